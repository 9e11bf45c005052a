// Lower and upper casing of Unicode text by a fixed table (Latin-1 Supplement, Latin Extended-A,
// common Latin Extended-B and Additional, Greek, Cyrillic, Armenian, fullwidth Latin), one code point
// to one code point, independent of the locale. Code points outside the table are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace qorkit {

class UnicodeCase {
public:
    static char32_t lowerChar(char32_t cp) noexcept;
    static char32_t upperChar(char32_t cp) noexcept;
    static std::string toLowerCase(std::string_view text);
    static std::string toUpperCase(std::string_view text);
};

}  // namespace qorkit
