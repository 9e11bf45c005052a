// Circle against circle goes through the shared intersection test.
#include "qorkit/geom/QORCircle.h"

#include "qorkit/geom/QORGeomUtils.h"

namespace qorkit::geom {

bool QORCircle::intersects(const QORCircle& c) const {
    return QORGeomUtils::circleIntersection(cx, cy, radius, c.cx, c.cy, c.radius);
}

}  // namespace qorkit::geom
