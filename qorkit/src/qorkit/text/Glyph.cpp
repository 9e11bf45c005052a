/*
 * Joins the parts of a composite glyph into one path the first time it is asked for, building each
 * part's own path first by recursion. Depth and copying limits are counted in the font, so they
 * hold across nested glyphs.
 */
#include "qorkit/text/Glyph.h"

#include "qorkit/text/Font.h"

namespace qorkit::text {

namespace {

// The offset that puts the part's transformed point on the parent's point; false when either
// point number names no point.
bool matchPoints(const GlyphComp& comp, const std::vector<double>& parent, const std::vector<double>& part,
                 double& tx, double& ty) {
    const std::size_t p = 2 * static_cast<std::size_t>(comp.parentPoint);
    const std::size_t c = 2 * static_cast<std::size_t>(comp.childPoint);
    // Points are stored as pairs, so point 3 occupies entries 6 and 7.
    if (p + 1 >= parent.size() || c + 1 >= part.size()) return false;
    const double x = part[c], y = part[c + 1];
    // If the parent's point is (100, 0) and the part's transformed point is (40, -10), the offset
    // is (60, 10).
    tx = parent[p] - (comp.ta * x + comp.tc * y);
    ty = parent[p + 1] - (comp.tb * x + comp.td * y);
    return true;
}

}  // namespace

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
        // The flag breaks cycles, including a glyph that names itself.
        if (!part || part->_building || font->_componentDepth > Font::kMaxComponentDepth) continue;
        const Ref<geom::Path>& partPath = part->get_path();
        // Counted only after get_path, which fills the points of a composite part.
        const int64_t numbers = static_cast<int64_t>(partPath->_data.size() + part->_points.size());
        if (numbers > font->_compositeBudget) continue;
        double tx = comp.tx, ty = comp.ty;
        // Only points of parts already joined can be matched, so the order of the parts matters.
        if (comp.childPoint >= 0 && !matchPoints(comp, _points, part->_points, tx, ty)) continue;
        font->_compositeBudget -= numbers;
        partPath->applyToTransformed(path.get(), comp.ta, comp.tb, comp.tc, comp.td, tx, ty);
        for (std::size_t i = 0; i + 1 < part->_points.size(); i += 2) {
            const double x = part->_points[i], y = part->_points[i + 1];
            _points.insert(_points.end(), {comp.ta * x + comp.tc * y + tx, comp.tb * x + comp.td * y + ty});
        }
    }
    --font->_componentDepth;
    _building = false;
    _components.reset();
    return path;
}

}  // namespace qorkit::text
