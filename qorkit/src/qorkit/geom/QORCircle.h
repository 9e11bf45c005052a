// A circle shape: hit-tested like a rectangle through IQORShape (the rim belongs to it).
#pragma once

#include "qorkit/geom/IQORShape.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"

namespace qorkit::geom {

class QORCircle : public IQORShape {
public:
    double cx = 0;
    double cy = 0;
    double radius = 0;

    QORCircle(double cx_, double cy_, double radius_) : cx(cx_), cy(cy_), radius(radius_) {}

    QORCircle& set(double cx_, double cy_, double radius_) {
        cx = cx_;
        cy = cy_;
        radius = radius_;
        return *this;
    }
    // Copies the three values, so the two circles stay independent.
    QORCircle& setFrom(const QORCircle& c) { return set(c.cx, c.cy, c.radius); }
    Ref<QORCircle> copy() const { return make<QORCircle>(cx, cy, radius); }

    // Compares squared distances, which avoids a square root. A radius of 0 contains just the
    // centre. QORGeomUtils::circleContains differs: it leaves the rim out.
    bool contains(double x, double y) const override {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    }
    bool containsPoint(const QORVector2D& p) const override { return contains(p.x, p.y); }
    // Circles that only touch do not intersect.
    bool intersects(const QORCircle& c) const;

    QORVector2D& getCenter(QORVector2D& out) const override { return out.set(cx, cy); }
    Ref<QORVector2D> getCenter() const override { return make<QORVector2D>(cx, cy); }
    // Overwrites out with the enclosing square, given as corner and size: centre (5, 5) with
    // radius 2 becomes (3, 3, 4, 4).
    QORRect& getBounds(QORRect& out) const override {
        return out.set(cx - radius, cy - radius, 2 * radius, 2 * radius);
    }
    // Allocates a new rectangle on each call; use the overload above to reuse one.
    Ref<QORRect> getBounds() const override {
        Ref<QORRect> r = make<QORRect>();
        getBounds(*r);
        return r;
    }
};

}  // namespace qorkit::geom
