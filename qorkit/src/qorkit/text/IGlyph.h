// What text layout reads of a glyph of either font kind: its right edge and advance from the pen,
// and its height, all in the font's own units.
#pragma once

namespace qorkit::text {

class IGlyph {
public:
    virtual ~IGlyph() = default;
    virtual int get_right() const = 0;
    virtual int get_xAdvance() const = 0;
    virtual int get_height() const = 0;
};

}  // namespace qorkit::text
