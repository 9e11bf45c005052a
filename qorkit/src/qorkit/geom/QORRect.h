// The engine's axis-aligned rectangle: bounds, view and hit areas. A mutable value shared by
// reference; most operations write into the rectangle and return it for chaining. Sizes are never
// normalised: a negative width keeps x + width as the right edge.
#pragma once

#include <string>

#include "qorkit/geom/IQORShape.h"
#include "qorkit/geom/QORVector2D.h"

namespace qorkit::geom {

class QORRect : public IQORShape {
public:
    double x = 0;
    double y = 0;
    double height = 0;
    double width = 0;

    QORRect() = default;
    QORRect(double x_, double y_, double width_ = 0, double height_ = 0)
        : x(x_), y(y_), height(height_), width(width_) {}
    QORRect(const QORRect& r) : IQORShape(), x(r.x), y(r.y), height(r.height), width(r.width) {}
    QORRect& operator=(const QORRect& r) { return setFrom(r); }

    double get_left() const { return x; }
    // Moves the left edge, keeping the right edge.
    double set_left(double v) { width += x - v; x = v; return v; }
    double get_top() const { return y; }
    double set_top(double v) { height += y - v; y = v; return v; }
    double get_bottom() const { return y + height; }
    double set_bottom(double v) { height = v - y; return v; }
    double get_right() const { return x + width; }
    double set_right(double v) { width = v - x; return v; }

    QORRect& set(double x_, double y_, double width_, double height_) {
        x = x_; y = y_; width = width_; height = height_;
        return *this;
    }
    QORRect& setFrom(const QORRect& r) { return set(r.x, r.y, r.width, r.height); }
    QORRect& setBounds(double left, double top, double right, double bottom) {
        return set(left, top, right - left, bottom - top);
    }
    QORRect& copy(QORRect& out) const { return out.set(x, y, width, height); }
    Ref<QORRect> copy() const { return Ref<QORRect>(new QORRect(x, y, width, height)); }

    QORRect& getBounds(QORRect& out) const override { return copy(out); }
    Ref<QORRect> getBounds() const override { return copy(); }
    QORVector2D& getCenter(QORVector2D& out) const override {
        return out.set(x + width * 0.5, y + height * 0.5);
    }
    Ref<QORVector2D> getCenter() const override {
        return Ref<QORVector2D>(new QORVector2D(x + width * 0.5, y + height * 0.5));
    }

    // Left and top edges belong to the rectangle, right and bottom do not.
    bool contains(double px, double py) const override {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool containsPoint(const QORVector2D& p) const override { return contains(p.x, p.y); }
    // All edges inclusive: a rectangle contains itself.
    bool containsRect(const QORRect& r) const {
        return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
    }
    // Inclusive: touching rectangles intersect.
    bool intersects(const QORRect& r) const {
        return x <= r.x + r.width && r.x <= x + width && y <= r.y + r.height && r.y <= y + height;
    }
    bool equal(const QORRect& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }

    QORRect& union_(const QORRect& r) { return unionVals(r.x, r.y, r.width, r.height); }
    QORRect& unionVals(double rx, double ry, double rw, double rh) {
        double oldRight = x + width, oldBottom = y + height;
        if (x > rx) { width += x - rx; x = rx; }
        if (y > ry) { height += y - ry; y = ry; }
        if (oldRight < rx + rw) width = rx + rw - x;
        if (oldBottom < ry + rh) height = ry + rh - y;
        return *this;
    }
    QORRect& extend(double px, double py) {
        if (px < x) { width += x - px; x = px; }
        else if (px > x + width) width = px - x;
        if (py < y) { height += y - py; y = py; }
        else if (py > y + height) height = py - y;
        return *this;
    }
    QORRect& offset(double dx, double dy) { x += dx; y += dy; return *this; }
    QORRect& inflate(double dx, double dy) {
        x -= dx; y -= dy; width += 2 * dx; height += 2 * dy;
        return *this;
    }

    // Bounds of the four corners mapped through a 2D matrix (any type with a, b, c, d, tx, ty).
    template <class Matrix>
    QORRect& getTransformedBounds(const Matrix& m, QORRect& out) const {
        double x0 = x, y0 = y, x1 = x + width, y1 = y + height;
        auto mx = [&](double px, double py) { return m.a * px + m.c * py + m.tx; };
        auto my = [&](double px, double py) { return m.b * px + m.d * py + m.ty; };
        out.set(mx(x0, y0), my(x0, y0), 0, 0);
        out.extend(mx(x1, y0), my(x1, y0));
        out.extend(mx(x0, y1), my(x0, y1));
        out.extend(mx(x1, y1), my(x1, y1));
        return out;
    }
    template <class Matrix>
    Ref<QORRect> getTransformedBounds(const Matrix& m) const {
        Ref<QORRect> out(new QORRect());
        getTransformedBounds(m, *out);
        return out;
    }

    std::string toString() const;
};

}  // namespace qorkit::geom
