/*
 * Keeps text to a single line, either by escaping it so that the exact bytes can be read back or
 * by flattening its breaks to spaces.
 */
#include "nme/utils/OneLine.h"

#include <algorithm>

namespace nme::utils {

namespace {
// Without the cast, bytes from 0x80 up would be negative where char is signed and count as below
// 0x20, so UTF-8 names would be escaped.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }
}  // namespace

std::string OneLine::quoted(std::string_view text) {
    if (std::none_of(text.begin(), text.end(), isControl)) return std::string(text);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\':
        case '"': out += {'\\', c}; break;
        default: out += isControl(c) ? std::string{'\\', 'x', HEX[byte >> 4], HEX[byte & 15]} : std::string(1, c);
        }
    }
    return out + "\"";
}

std::string OneLine::joined(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t') c = ' ';
    return text;
}

}  // namespace nme::utils
