// Polygon storage and its point test.
#include "qorkit/geom/QORPolygon.h"

#include "qorkit/geom/QORGeomUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <algorithm>

namespace qorkit::geom {

namespace {
// The points: the creation arguments as numbers, or one array of them.
std::vector<double> pointsOf(const std::vector<Dynamic>& a) {
    std::vector<double> out;
    const std::vector<Dynamic>* list = &a;
    Dynamic::Array inner;
    // A lone array argument is unpacked into inner, which must outlive the loop below because list
    // only points at it. Otherwise the arguments themselves are the numbers.
    if (a.size() == 1 && a[0].isArray()) {
        for (std::size_t i = 0; i < a[0].size(); ++i) inner.push_back(a[0].get(i));
        list = &inner;
    }
    // A non-number becomes 0 instead of being dropped, so later values keep their place in the x,
    // y pairs: 1, "a", 3, 4 gives 1, 0, 3, 4.
    for (const Dynamic& d : *list) out.push_back(d.isNumber() ? d.asFloat() : 0.0);
    return out;
}

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORPolygon>("qorkit.geom.QORPolygon")
                          .factory()
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              return Ref<RefCounted>(new QORPolygon(pointsOf(a)));
                          }));
}  // namespace

const std::vector<double>& QORPolygon::set_points(const std::vector<double>& p) {
    points = p;
    if (p.size() >= 2) {
        // Seeded from the first point, not from zeros, which would pull the origin into the bounds
        // of a shape lying wholly at 5..10.
        bounds = {p[0], p[1], p[0], p[1]};
        for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
            bounds[0] = std::min(bounds[0], p[i]);
            bounds[2] = std::max(bounds[2], p[i]);
            bounds[1] = std::min(bounds[1], p[i + 1]);
            bounds[3] = std::max(bounds[3], p[i + 1]);
        }
        std::size_t n = p.size() & ~std::size_t(1);
        // The triangle 0,0, 10,0, 10,10 gains a final 0,0, while a list that already ends on its
        // first point is left as it is.
        if (p[n - 2] != p[0] || p[n - 1] != p[1]) {
            points.push_back(p[0]);
            points.push_back(p[1]);
        }
    }
    return points;
}

bool QORPolygon::contains(double px, double py) const {
    // Four comparisons spare most far-away points the walk over the edges in polyContains.
    if (px < bounds[0] || py < bounds[1] || px > bounds[2] || py > bounds[3]) return false;
    return QORGeomUtils::polyContains(points, px, py);
}

}  // namespace qorkit::geom
