// One glyph of a bitmap font: its rectangle on a page image, its offsets from the pen and line top,
// and its advance, read from the key map of a "char" line of an AngelCode text description.
#pragma once

#include "qorkit/text/IGlyph.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace qorkit::text {

class QORBitmapFontGlyph : public IGlyph {
public:
    using PropertyMap = std::unordered_map<std::string, std::string>;

    QORBitmapFontGlyph() = default;
    explicit QORBitmapFontGlyph(const PropertyMap& map) { unarchive(map); }
    void unarchive(const PropertyMap& map);

    // A decimal integer after optional spaces and a sign, read up to the first non-digit; 0 when the
    // text has no digits.
    static int readDecimal(std::string_view text);

    int get_right() const override { return right; }
    int get_xAdvance() const override { return xAdvance; }
    int get_height() const override { return height; }

    int id = 0;
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    int xAdvance = 0;
    int right = 0;
    int xOffset = 0;
    int yOffset = 0;
    int page = 0;
    // The first key of the line whose value holds no number (read as 0), or empty.
    std::string unreadableKey;
};

}  // namespace qorkit::text
