// Segment queries through the shared intersection tests.
#include "qorkit/geom/QORLine.h"

#include "qorkit/geom/QORGeomUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"
#include "qorkit/runtime/NumberFormat.h"

namespace qorkit::geom {

namespace {
// Built on the first call and reused afterwards, so the table is ready no matter when registration
// asks for it. The entries are member pointers, so writes through them reach the four coordinates
// directly with no setter in between.
const PropertyTable& lineProperties() {
    static const PropertyTable table = [] {
        PropertyTable t;
        t.field("x1", &QORLine::x1).field("y1", &QORLine::y1).field("x2", &QORLine::x2).field("y2", &QORLine::y2);
        return t;
    }();
    return table;
}

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORLine>("qorkit.geom.QORLine")
                          .factory()
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              constexpr auto n = &ClassRegistry::numberArg;
                              return Ref<RefCounted>(new QORLine(n(a, 0), n(a, 1), n(a, 2), n(a, 3)));
                          })
                          .properties(lineProperties()));
}  // namespace

// The query point goes first and the segment after it, the order lineClosestPoint takes. For the
// segment (0, 0) to (10, 0) and the point (4, 3) the fraction is 0.4 and out becomes (4, 0).
double QORLine::getNearestPoint(double x, double y, QORVector2D* out) const {
    return QORGeomUtils::lineClosestPoint(x, y, x1, y1, x2, y2, out);
}

// Operand order matters: swapping the two lines flips the sign of the cross product that decides
// whether end points count, so a.intersects(b) and b.intersects(a) may differ when the lines only
// meet at an end.
bool QORLine::intersects(const QORLine& l, QORVector2D* out) const {
    return QORGeomUtils::lineIntersection(x1, y1, x2, y2, l.x1, l.y1, l.x2, l.y2, out);
}

std::string QORLine::toString() const {
    return "{[" + formatNumber(x1) + ", " + formatNumber(y1) + "], [" + formatNumber(x2) + ", " + formatNumber(y2) +
           "]}";
}

}  // namespace qorkit::geom
