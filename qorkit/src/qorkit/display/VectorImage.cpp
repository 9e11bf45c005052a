/*
 * Builds an ordered list of styled outlines, and copies, transforms and measures that list. A new
 * shape is appended with its style already set, and its outline is then filled in through the
 * returned path. Measuring merges the outlines' bounds into one cached rectangle, which later
 * calls answer from and a copy of the image takes along.
 */
#include "qorkit/display/VectorImage.h"

#include "nme/geom/Matrix.h"
#include "qorkit/geom/QORRect.h"

#include <algorithm>
#include <limits>

namespace qorkit::display {

namespace {
// Held in the cached rectangle's x to say that no bounds are known; a finite left edge can never
// equal it.
constexpr double kNotComputed = -std::numeric_limits<double>::infinity();
}

Ref<geom::Path> VectorImage::beginPath(double x, double y, uint32_t fillColor, double strokeWidth,
                                       uint32_t strokeColor) {
    Ref<StyledPath> p = make<StyledPath>();
    p->fillColor = fillColor;
    p->strokeWidth = strokeWidth;
    p->strokeColor = strokeColor;
    p->path->moveTo(x, y);
    paths.push_back(p);
    return p->path;
}

Ref<StyledPath> VectorImage::rect(uint32_t fillColor, double strokeWidth, uint32_t strokeColor, double x, double y,
                                  double width, double height) {
    beginPath(x, y, fillColor, strokeWidth, strokeColor)
        ->lineTo(x + width, y)
        .lineTo(x + width, y + height)
        .lineTo(x, y + height)
        .close();
    return paths.back();
}

Ref<VectorImage> VectorImage::copy() const {
    Ref<VectorImage> out = make<VectorImage>();
    for (const Ref<StyledPath>& p : paths) out->paths.push_back(p->copy());
    if (_cachedBounds) out->_cachedBounds = _cachedBounds->copy();
    return out;
}

VectorImage& VectorImage::transform(const nme::geom::Matrix& m) {
    for (const Ref<StyledPath>& p : paths)
        if (p->path) p->path->transform(m.a, m.b, m.c, m.d, m.tx, m.ty);
    return *this;
}

geom::QORRect& VectorImage::getBounds(geom::QORRect& destination) {
    if (!_cachedBounds) _cachedBounds = Ref<geom::QORRect>(new geom::QORRect(kNotComputed, 0, 0, 0));
    geom::QORRect& cache = *_cachedBounds;
    if (cache.x == kNotComputed) {
        bool any = false;
        double left = 0, top = 0, right = 0, bottom = 0;
        for (const Ref<StyledPath>& p : paths) {
            // The cache doubles as scratch space for the path's bounds, which is why the union is
            // gathered in locals and written back only after the loop.
            if (!p->getBounds(cache)) continue;
            if (!any) {
                left = cache.x, top = cache.y, right = cache.x + cache.width, bottom = cache.y + cache.height;
                any = true;
            } else {
                left = std::min(left, cache.x), top = std::min(top, cache.y);
                right = std::max(right, cache.x + cache.width), bottom = std::max(bottom, cache.y + cache.height);
            }
        }
        // Bounds (0, 0, 10, 10) and (5, -5, 10, 10) give the edges 0, -5, 15, 10 and so a cached
        // (0, -5, 15, 15). With nothing measurable the marker goes back in, so the next call
        // measures again.
        if (any) cache.set(left, top, right - left, bottom - top);
        else cache.set(kNotComputed, 0, 0, 0);
    }
    if (cache.x == kNotComputed) destination.set(0, 0, 0, 0);
    else destination.set(cache.x, cache.y, cache.width, cache.height);
    return destination;
}

Ref<geom::QORRect> VectorImage::getBounds() {
    Ref<geom::QORRect> r(new geom::QORRect());
    getBounds(*r);
    return r;
}

}  // namespace qorkit::display
