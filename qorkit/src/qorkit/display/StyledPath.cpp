/*
 * Copies a styled outline and measures it, reporting no bounds when the outline is missing or
 * cannot be measured.
 */
#include "qorkit/display/StyledPath.h"

#include "qorkit/geom/QORRect.h"

namespace qorkit::display {

Ref<StyledPath> StyledPath::copy() const {
    Ref<StyledPath> p = make<StyledPath>();
    p->strokeWidth = strokeWidth;
    p->strokeColor = strokeColor;
    p->fillColor = fillColor;
    p->path = path ? path->copy() : nullptr;
    return p;
}

geom::QORRect* StyledPath::getBounds(geom::QORRect& destination) const {
    if (!path || !path->getBounds(destination)) return nullptr;
    if (strokeWidth > 0) {
        // Half the stroke lies on each side of the outline, so a stroke of 4 turns x 10, width 20
        // into x 8, width 24.
        destination.x -= strokeWidth / 2;
        destination.y -= strokeWidth / 2;
        destination.width += strokeWidth;
        destination.height += strokeWidth;
    }
    return &destination;
}

Ref<geom::QORRect> StyledPath::getBounds() const {
    Ref<geom::QORRect> r(new geom::QORRect(0, 0, 0, 0));
    return getBounds(*r) ? r : nullptr;
}

}  // namespace qorkit::display
