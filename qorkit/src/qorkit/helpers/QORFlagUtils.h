// Bit helpers on 32-bit flag values.
#pragma once

#include <cstdint>

namespace qorkit::helpers {

struct QORFlagUtils {
    // Every bit of flags is set in value (true for no flags).
    static bool has(int32_t value, int32_t flags) { return (flags & ~value) == 0; }
    // The overlap, read as a signed integer, is positive: an overlap including bit 31 answers false.
    static bool hasAny(int32_t value, int32_t flags) { return (value & flags) > 0; }
    static int32_t setBits(int32_t value, int32_t flags) { return value | flags; }
    static int32_t unsetBits(int32_t value, int32_t flags) { return value & ~flags; }
    // The index wraps at 32.
    static int32_t setBitAtIndex(int32_t value, int index, bool on) {
        int32_t mask = static_cast<int32_t>(1u << (static_cast<unsigned>(index) & 31u));
        return on ? (value | mask) : (value & ~mask);
    }
    static bool getBit(int32_t value, int index) {
        return ((static_cast<uint32_t>(value) >> (static_cast<unsigned>(index) & 31u)) & 1u) != 0;
    }
};

}  // namespace qorkit::helpers
