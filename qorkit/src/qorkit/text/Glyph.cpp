#include "qorkit/text/Glyph.h"

#include "qorkit/text/Font.h"

namespace qorkit::text {

const Ref<geom::Path>& Glyph::get_path() {
    if (path) return path;
    path = make<geom::Path>();
    if (!_components || !font) return path;
    _building = true;
    ++font->_componentDepth;
    for (const GlyphComp& comp : *_components) {
        if (comp.index >= font->_glyphCount || comp.index < 0 ||
            comp.index >= static_cast<int>(font->glyphs.size())) {
            continue;
        }
        Glyph* part = font->glyphs[static_cast<std::size_t>(comp.index)].get();
        if (!part || part->_building || font->_componentDepth > Font::kMaxComponentDepth) continue;
        const Ref<geom::Path>& partPath = part->get_path();
        const int64_t numbers = static_cast<int64_t>(partPath->_data.size());
        if (numbers > font->_compositeBudget) continue;
        font->_compositeBudget -= numbers;
        partPath->applyToTransformed(path.get(), comp.ta, comp.tb, comp.tc, comp.td, comp.tx, comp.ty);
    }
    --font->_componentDepth;
    _building = false;
    _components.reset();
    return path;
}

}  // namespace qorkit::text
