// A segment from (x1, y1) to (x2, y2): track pieces of the running games and an operand of the
// intersection tests.
#pragma once

#include "qorkit/geom/QORVector2D.h"

#include <string>

namespace qorkit::geom {

class QORLine : public RefCounted {
public:
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    QORLine() = default;
    QORLine(double x1_, double y1_ = 0, double x2_ = 0, double y2_ = 0) : x1(x1_), y1(y1_), x2(x2_), y2(y2_) {}

    QORLine& set(double x1_, double y1_, double x2_, double y2_) {
        x1 = x1_;
        y1 = y1_;
        x2 = x2_;
        y2 = y2_;
        return *this;
    }
    // t is clamped to 0..1.
    QORVector2D& getPoint(double t, QORVector2D& out) const {
        return QORVector2D::lerpF(x1, y1, x2, y2, t, out);
    }
    Ref<QORVector2D> getPoint(double t) const { return QORVector2D::lerpF(x1, y1, x2, y2, t); }
    // The fraction of the nearest point along the segment; the point goes into out only when given.
    double getNearestPoint(double x, double y, QORVector2D* out = nullptr) const;
    // This segment first, the other second; the crossing point goes into out on a hit.
    bool intersects(const QORLine& line, QORVector2D* out = nullptr) const;
    // "{[x1, y1], [x2, y2]}"
    std::string toString() const;
};

}  // namespace qorkit::geom
