/*
 * Converts between raw bytes and base64 text. encode turns each 3 bytes into 4 characters and pads
 * the last group; decode strips the padding first, then feeds 6 bits per character into an
 * accumulator and takes a byte out whenever 8 are ready. Both work in one pass with no shared
 * state, and decode throws rather than return partial output.
 */
#include "qorkit/runtime/Base64.h"

#include "qorkit/runtime/Error.h"

#include <cstdint>
#include <cstdio>

namespace qorkit {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 marks a character outside the alphabet. '=' is one, so padding that decode did not strip is
// reported as an unexpected character.
int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::string shown(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) return std::string("'") + c + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02x", u);
    return buf;
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Absent bytes count as zero bits, so one byte 0x41 gives v = 0x410000 and "QQ==".
        uint32_t v = at(i) << 16 | (rest == 2 ? at(i + 1) << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::decode(std::string_view text) {
    std::size_t end = text.size();
    std::size_t padding = 0;
    while (end > 0 && text[end - 1] == '=' && padding < 2) --end, ++padding;
    // "QQ" and "QQ==" both decode, but "QQ=" is refused.
    if (padding > 0 && text.size() % 4 != 0) {
        throw Error("Invalid base64: padded text of a length that is not a multiple of 4");
    }
    std::string out;
    out.reserve(end / 4 * 3 + 2);
    uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < end; ++i) {
        int v = valueOf(text[i]);
        if (v < 0) {
            throw Error("Invalid base64: unexpected character " + shown(text[i]) + " at offset " +
                        std::to_string(i));
        }
        // At most 6 unread bits are pending here, so the older bits shifted out of the top were
        // already written.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    // A lone last character carries 6 bits, less than a byte: no encoding ends that way.
    if (end % 4 == 1) {
        throw Error("Invalid base64: length " + std::to_string(text.size()) + " is not a valid encoding");
    }
    return out;
}

}  // namespace qorkit
