// The framework's 2D affine matrix: (x, y) maps to (a·x + c·y + tx, b·x + d·y + ty). A plain value;
// every operation that changes it applies the new step after the existing ones.
#pragma once

#include "nme/geom/Point.h"
#include "nme/geom/Rectangle.h"

namespace nme::geom {

class Matrix {
public:
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix() = default;
    Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    Matrix& setTo(double a_, double b_, double c_, double d_, double tx_, double ty_);
    Matrix& identity() { return setTo(1, 0, 0, 1, 0, 0); }
    Matrix clone() const { return *this; }
    void copyFrom(const Matrix& m) { *this = m; }

    // A singular matrix inverts to a zero linear part with its translation negated, so every
    // point maps to (-tx, -ty).
    Matrix& invert();
    // Rotation by an angle in radians (towards +y, which points down on screen).
    Matrix& rotate(double angle);
    Matrix& scale(double sx, double sy);
    Matrix& translate(double dx, double dy);
    // This matrix first, then m.
    Matrix& concat(const Matrix& m);
    // Scale, then rotation, then translation, replacing the current value.
    Matrix& createBox(double scaleX, double scaleY, double rotation = 0, double tx_ = 0, double ty_ = 0);

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace nme::geom
