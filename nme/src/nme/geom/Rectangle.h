// Axis-aligned rectangle of the framework's geometry package; a plain value. A rectangle with a
// width or height of 0 or less is empty: it contains nothing and vanishes from unions.
#pragma once

#include "nme/geom/Point.h"

namespace nme::geom {

class Rectangle {
public:
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

    Rectangle& setTo(double x_, double y_, double w, double h);
    double get_left() const { return x; }
    double get_top() const { return y; }
    double get_right() const { return x + width; }
    double get_bottom() const { return y + height; }
    Point get_topLeft() const { return {x, y}; }
    Point get_bottomRight() const { return {x + width, y + height}; }

    bool isEmpty() const { return !(width > 0 && height > 0); }
    void setEmpty() { x = y = width = height = 0; }
    // Left and top edges are inside, right and bottom edges are not.
    bool contains(double px, double py) const;
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }
    // Empty (all zero) when the two do not overlap.
    Rectangle intersection(const Rectangle& r) const;
    Rectangle unionWith(const Rectangle& r) const;
    void inflate(double dx, double dy) { x -= dx; y -= dy; width += 2 * dx; height += 2 * dy; }
    void offset(double dx, double dy) { x += dx; y += dy; }
    Rectangle clone() const { return *this; }
    bool equals(const Rectangle& r) const {
        return x == r.x && y == r.y && width == r.width && height == r.height;
    }
};

}  // namespace nme::geom
