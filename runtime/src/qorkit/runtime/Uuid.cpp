/*
 * Fills 16 bytes from the system's random device or from a given Random, then sets the fixed bits
 * and prints the text in format.
 */
#include "qorkit/runtime/Uuid.h"

#include "qorkit/runtime/Random.h"

#include <array>
#include <cstdint>
#include <random>

namespace qorkit {

namespace {

std::string format(std::array<uint8_t, 16> b) {
    // The upper four bits are replaced, so 0xFF becomes 0x4F; the next line turns 0xFF into 0xBF,
    // leaving 8, 9, a or b as the digit.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[b[i] >> 4];
        out += digits[b[i] & 0xF];
    }
    return out;
}

}  // namespace

std::string Uuid::v4() {
    std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t word = device();
        // Four 32-bit words fill the array, lowest byte first.
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    return format(bytes);
}

std::string Uuid::v4(Random& source) {
    std::array<uint8_t, 16> bytes{};
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(source.nextInt(256));
    return format(bytes);
}

}  // namespace qorkit
