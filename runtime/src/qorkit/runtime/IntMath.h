// 32-bit integer arithmetic with the runtime's rules: wrap-around, and "Mod by 0 Error." for a
// modulo by zero.
#pragma once

#include "qorkit/runtime/Error.h"

#include <cstdint>

namespace qorkit {

// The remainder of a / b with the sign of a (as C++ `%`). Throws "Mod by 0 Error." when b is 0;
// INT32_MIN % -1 gives 0 instead of trapping.
inline int32_t imod(int32_t a, int32_t b) {
    if (b == 0) throw Error::modByZero();
    if (b == -1) return 0;
    return a % b;
}

// Sum, difference and product wrapped to 32 bits, as Int arithmetic does.
inline int32_t iadd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t isub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t imul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace qorkit
