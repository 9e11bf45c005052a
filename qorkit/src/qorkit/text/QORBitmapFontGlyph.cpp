/*
 * Turns the key map of a "char" line into glyph fields, reading numbers leniently but remembering
 * the first key that held none.
 */
#include "qorkit/text/QORBitmapFontGlyph.h"

#include <cstdint>

namespace qorkit::text {

namespace {
// Where the digits of a decimal integer start: past spaces and a sign.
std::size_t digitsStart(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    return i;
}
}  // namespace

int QORBitmapFontGlyph::readDecimal(std::string_view text) {
    std::size_t i = digitsStart(text);
    // digitsStart stops right after a sign, so the character before the digits tells whether there
    // was a minus.
    const bool negative = i > 0 && text[i - 1] == '-';
    // Wraps like the runtime's 32-bit integers rather than overflowing.
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + uint32_t(text[i] - '0');
    return static_cast<int32_t>(negative ? 0u - value : value);
}

void QORBitmapFontGlyph::unarchive(const PropertyMap& map) {
    unreadableKey.clear();
    // A missing key is simply 0; a key whose value has no leading digits is also 0 but is recorded
    // as unreadable. "12px" counts as 12.
    auto get = [&](const char* key) {
        auto it = map.find(key);
        if (it == map.end()) return 0;
        const std::size_t digits = digitsStart(it->second);
        const bool number = digits < it->second.size() && it->second[digits] >= '0' && it->second[digits] <= '9';
        if (!number && unreadableKey.empty()) unreadableKey = key;
        return readDecimal(it->second);
    };
    id = get("id");
    x = get("x");
    y = get("y");
    width = get("width");
    height = get("height");
    xAdvance = get("xadvance");
    xOffset = get("xoffset");
    yOffset = get("yoffset");
    page = get("page");
    // Added as unsigned so that huge values from a file wrap instead of overflowing.
    right = static_cast<int>(static_cast<uint32_t>(xOffset) + static_cast<uint32_t>(width));
}

}  // namespace qorkit::text
