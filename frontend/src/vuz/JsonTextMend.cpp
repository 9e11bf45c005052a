#include "vuz/JsonTextMend.h"

#include "qorkit/runtime/Utf8.h"

namespace vuz {

namespace {

// The value of the four hex digits of an escape "\uXXXX" starting at `at`, or -1.
long escapedUnit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    long value = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

bool isHighSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<std::string> JsonTextMend::mended(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool changed = false;
    bool inString = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x80) {
            // Each code point is written anew: a well-formed one is the same bytes, a malformed
            // byte U+FFFD.
            const std::size_t start = pos;
            const std::string letter = qorkit::Utf8::encode(qorkit::Utf8::decode(text, pos));
            changed |= letter != text.substr(start, pos - start);
            out += letter;
            continue;
        }
        if (inString && c == '\\') {
            const long unit = escapedUnit(text, pos);
            if (isHighSurrogate(unit) && isLowSurrogate(escapedUnit(text, pos + 6))) {
                out.append(text.substr(pos, 12));
                pos += 12;
            } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
                out += "\\ufffd";
                pos += 6;
                changed = true;
            } else {
                // Any other escape, two characters; a malformed one stays for the reader to refuse.
                out.append(text.substr(pos, pos + 1 < text.size() ? 2 : 1));
                pos += 2;
            }
            continue;
        }
        if (c == '"') inString = !inString;
        out += static_cast<char>(c);
        ++pos;
    }
    if (!changed) return std::nullopt;
    return out;
}

}  // namespace vuz
