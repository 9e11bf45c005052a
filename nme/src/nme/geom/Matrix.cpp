/*
 * Changes a matrix in place and returns it, so that calls chain. Where new values depend on
 * several old ones, all six are worked out before setTo() stores the first, so no step reads a
 * half-changed matrix, even when one is concatenated with itself.
 */
#include "nme/geom/Matrix.h"

#include <algorithm>
#include <cmath>

namespace nme::geom {

Matrix& Matrix::setTo(double a_, double b_, double c_, double d_, double tx_, double ty_) {
    a = a_;
    b = b_;
    c = c_;
    d = d_;
    tx = tx_;
    ty = ty_;
    return *this;
}

Matrix& Matrix::invert() {
    double det = a * d - b * c;
    // Only an exact zero counts as singular; a tiny determinant still divides and gives very large
    // values.
    if (det == 0) return setTo(0, 0, 0, 0, -tx, -ty);
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The old translation goes through the inverse linear part and is negated. With a = d = 2 and
    // tx = 10, x = 3 maps to 16; the inverse has ia = 0.5 and tx = -5, which takes 16 back to 3.
    return setTo(ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty));
}

Matrix& Matrix::rotate(double angle) {
    double co = std::cos(angle), si = std::sin(angle);
    return setTo(a * co - b * si, a * si + b * co, c * co - d * si, c * si + d * co,
                 tx * co - ty * si, tx * si + ty * co);
}

Matrix& Matrix::scale(double sx, double sy) {
    return setTo(a * sx, b * sy, c * sx, d * sy, tx * sx, ty * sy);
}

Matrix& Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
    return *this;
}

Matrix& Matrix::concat(const Matrix& m) {
    return setTo(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                 tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
}

Matrix& Matrix::createBox(double scaleX, double scaleY, double rotation, double tx_, double ty_) {
    identity();
    // Each call acts after the ones before it, so a point is rotated, then scaled along the axes,
    // then moved.
    rotate(rotation);
    scale(scaleX, scaleY);
    return translate(tx_, ty_);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    const Point corners[4] = {transformPoint({r.x, r.y}), transformPoint({r.x + r.width, r.y}),
                              transformPoint({r.x, r.y + r.height}),
                              transformPoint({r.x + r.width, r.y + r.height})};
    // Starting from a real corner, not from zero, keeps the origin out of the bounds. All four
    // corners are compared because rotation or a negative scale can make any of them the
    // outermost.
    double l = corners[0].x, t = corners[0].y, rt = l, bt = t;
    for (const Point& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rt = std::max(rt, p.x);
        bt = std::max(bt, p.y);
    }
    return {l, t, rt - l, bt - t};
}

}  // namespace nme::geom
