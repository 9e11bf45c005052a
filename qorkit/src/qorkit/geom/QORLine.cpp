// Segment queries through the shared intersection tests.
#include "qorkit/geom/QORLine.h"

#include "qorkit/geom/QORGeomUtils.h"
#include "qorkit/runtime/NumberFormat.h"

namespace qorkit::geom {

double QORLine::getNearestPoint(double x, double y, QORVector2D* out) const {
    return QORGeomUtils::lineClosestPoint(x, y, x1, y1, x2, y2, out);
}

bool QORLine::intersects(const QORLine& l, QORVector2D* out) const {
    return QORGeomUtils::lineIntersection(x1, y1, x2, y2, l.x1, l.y1, l.x2, l.y2, out);
}

std::string QORLine::toString() const {
    return "{[" + formatNumber(x1) + ", " + formatNumber(y1) + "], [" + formatNumber(x2) + ", " + formatNumber(y2) +
           "]}";
}

}  // namespace qorkit::geom
