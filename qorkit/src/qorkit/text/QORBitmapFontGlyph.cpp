#include "qorkit/text/QORBitmapFontGlyph.h"

#include <cstdint>

namespace qorkit::text {

int QORBitmapFontGlyph::readDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Wraps like the runtime's 32-bit integers rather than overflowing.
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + uint32_t(text[i] - '0');
    return static_cast<int32_t>(negative ? 0u - value : value);
}

void QORBitmapFontGlyph::unarchive(const PropertyMap& map) {
    auto get = [&map](const char* key) {
        auto it = map.find(key);
        return it == map.end() ? 0 : readDecimal(it->second);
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
    right = static_cast<int>(static_cast<uint32_t>(xOffset) + static_cast<uint32_t>(width));
}

}  // namespace qorkit::text
