/*
 * Tests a point against the drawing itself or its bounding box, whose edges count as inside.
 */
#include "nme/display/Shape.h"

namespace nme::display {

bool Shape::_hitTestLocal(double x, double y, bool shapeFlag) const {
    if (shapeFlag) return _graphicsData.hitTest(x, y);
    geom::Rectangle r;
    return _graphicsData.bounds(r) && x >= r.x && y >= r.y && x <= r.get_right() && y <= r.get_bottom();
}

}  // namespace nme::display
