// A font of either kind (outline or bitmap): glyphs by Unicode code point plus the two metrics every
// layout needs, the design size that text sizes are divided by and the line height, in font units.
#pragma once

#include "qorkit/runtime/Ref.h"

namespace qorkit::text {

class IGlyph;

class IFont : public RefCounted {
public:
    // Null when the font has no glyph for the code point. The font owns the glyph.
    virtual IGlyph* getGlyph(int charCode) const = 0;
    virtual double get_size() const = 0;
    virtual int get_lineHeight() const = 0;
};

}  // namespace qorkit::text
