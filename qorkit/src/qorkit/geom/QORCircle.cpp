// Circle against circle goes through the shared intersection test.
#include "qorkit/geom/QORCircle.h"

#include "qorkit/geom/QORGeomUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"

namespace qorkit::geom {

namespace {
// The table is built on the first call and shared afterwards. Being a function-local static, it is
// ready whenever the registration below asks for it, whatever the order of static initialisation.
const PropertyTable& circleProperties() {
    static const PropertyTable table = [] {
        PropertyTable t;
        t.field("cx", &QORCircle::cx).field("cy", &QORCircle::cy).field("radius", &QORCircle::radius);
        return t;
    }();
    return table;
}

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORCircle>("qorkit.geom.QORCircle")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              constexpr auto n = &ClassRegistry::numberArg;
                              // Arguments are read by position: centre x, centre y, radius.
                              return Ref<RefCounted>(new QORCircle(n(a, 0), n(a, 1), n(a, 2)));
                          })
                          .properties(circleProperties()));
}  // namespace

// Asks for the yes or no answer only, without contact details. Radii 3 and 4 with centres 7 apart
// give false, since the test is strict.
bool QORCircle::intersects(const QORCircle& c) const {
    return QORGeomUtils::circleIntersection(cx, cy, radius, c.cx, c.cy, c.radius);
}

}  // namespace qorkit::geom
