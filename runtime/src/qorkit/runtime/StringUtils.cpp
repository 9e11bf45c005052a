/*
 * Splits, joins and trims text as bytes, decoding UTF-8 only when split gets an empty delimiter.
 * replace is a split followed by a join, so it inherits split's rules.
 */
#include "qorkit/runtime/StringUtils.h"

#include "qorkit/runtime/Utf8.h"

namespace qorkit {

std::vector<std::string> StringUtils::split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    if (delimiter.empty()) {
        for (std::size_t pos = 0; pos < text.size();) {
            std::size_t start = pos;
            // Moves pos past one code point; the loop relies on that to end. The part is cut from
            // the original bytes, not re-encoded.
            Utf8::decode(text, pos);
            parts.emplace_back(text.substr(start, pos - start));
        }
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(delimiter, start)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    // The remainder is added even when empty: "a," by "," gives {"a", ""}.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string StringUtils::join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::string StringUtils::ltrim(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    return std::string(text.substr(i));
}

std::string StringUtils::rtrim(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && isSpace(text[n - 1])) --n;
    return std::string(text.substr(0, n));
}

// The temporary string from rtrim lives until ltrim has copied out of it.
std::string StringUtils::trim(std::string_view text) { return ltrim(rtrim(text)); }

// "a-b-" with "-" to "+" splits into {"a", "b", ""} and joins as "a+b+"; inserted text is not
// searched again.
std::string StringUtils::replace(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

}  // namespace qorkit
