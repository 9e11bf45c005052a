// One glyph of an outline font: its advance, its bounding box's right edge and top, and its outline
// as a path in font units (y down, baseline at 0). A composite glyph keeps its parts until the
// outline is first asked for, then joins their outlines once.
#pragma once

#include "qorkit/geom/Path.h"
#include "qorkit/text/GlyphComp.h"
#include "qorkit/text/IGlyph.h"

#include <optional>
#include <vector>

namespace qorkit::text {

class Font;

class Glyph : public RefCounted, public IGlyph {
public:
    Glyph(Font* font_, int index_) : font(font_), index(index_) {}

    // Built on first use; parts that refer back to a glyph still being built, or that would nest or
    // grow without bound, are left out so a hostile font cannot recurse forever, as are parts
    // matched to point numbers that name no point.
    const Ref<geom::Path>& get_path();

    int get_right() const override { return right; }
    int get_xAdvance() const override { return xAdvance; }
    int get_height() const override { return height; }

    Font* font = nullptr;  // the owning font outlives its glyphs
    int index = 0;
    int xAdvance = 0;
    int height = 0;
    int right = 0;
    Ref<geom::Path> path;
    std::optional<std::vector<GlyphComp>> _components;
    // The outline's points as x, y pairs in path units (a composite's: its parts' in order), which
    // parts placed by matching points refer to; kept only in fonts that have such parts.
    std::vector<double> _points;

private:
    bool _building = false;
};

}  // namespace qorkit::text
