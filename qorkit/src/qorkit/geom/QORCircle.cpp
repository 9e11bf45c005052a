// Circle against circle goes through the shared intersection test.
#include "qorkit/geom/QORCircle.h"

#include "qorkit/geom/QORGeomUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"

namespace qorkit::geom {

namespace {
double arg(const std::vector<Dynamic>& a, std::size_t i) { return i < a.size() && a[i].isNumber() ? a[i].asFloat() : 0.0; }

const PropertyTable& properties() {
    static const PropertyTable table = [] {
        PropertyTable t;
        t.field("cx", &QORCircle::cx).field("cy", &QORCircle::cy).field("radius", &QORCircle::radius);
        return t;
    }();
    return table;
}

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORCircle>("qorkit.geom.QORCircle")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              return Ref<RefCounted>(new QORCircle(arg(a, 0), arg(a, 1), arg(a, 2)));
                          })
                          .properties(properties()));
}  // namespace

bool QORCircle::intersects(const QORCircle& c) const {
    return QORGeomUtils::circleIntersection(cx, cy, radius, c.cx, c.cy, c.radius);
}

}  // namespace qorkit::geom
