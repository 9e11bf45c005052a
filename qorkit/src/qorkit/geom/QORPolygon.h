// A polygon shape over x, y pairs, stored closed (the first point repeated at the end), with its
// bounds kept as [min x, min y, max x, max y].
#pragma once

#include "qorkit/geom/IQORShape.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"

#include <array>
#include <vector>

namespace qorkit::geom {

class QORPolygon : public IQORShape {
public:
    std::array<double, 4> bounds{0, 0, 0, 0};
    std::vector<double> points;

    QORPolygon() = default;
    explicit QORPolygon(const std::vector<double>& p) { set_points(p); }

    // Copies, closes and measures the points; the caller's array is never changed.
    const std::vector<double>& set_points(const std::vector<double>& p);

    // Bounds first (their edges pass), then the even-odd crossing test.
    bool contains(double x, double y) const override;
    bool containsPoint(const QORVector2D& p) const override { return contains(p.x, p.y); }
    QORRect& getBounds(QORRect& out) const override {
        return out.set(bounds[0], bounds[1], bounds[2] - bounds[0], bounds[3] - bounds[1]);
    }
    Ref<QORRect> getBounds() const override {
        Ref<QORRect> r = make<QORRect>();
        getBounds(*r);
        return r;
    }
    QORVector2D& getCenter(QORVector2D& out) const override {
        return out.set(bounds[0] + (bounds[2] - bounds[0]) * 0.5, bounds[1] + (bounds[3] - bounds[1]) * 0.5);
    }
    Ref<QORVector2D> getCenter() const override {
        Ref<QORVector2D> v = make<QORVector2D>();
        getCenter(*v);
        return v;
    }
};

}  // namespace qorkit::geom
