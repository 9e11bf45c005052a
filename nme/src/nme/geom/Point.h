// A 2D point or vector of the framework's geometry package; a plain value.
#pragma once

#include <cmath>

namespace nme::geom {

// Holds two coordinates with the small vector arithmetic on them. setTo() and offset() change the
// point itself, while add(), subtract() and clone() return new points.
class Point {
public:
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}

    Point& setTo(double x_, double y_) { x = x_; y = y_; return *this; }
    void offset(double dx, double dy) { x += dx; y += dy; }
    double get_length() const { return std::hypot(x, y); }
    Point add(const Point& p) const { return {x + p.x, y + p.y}; }
    Point subtract(const Point& p) const { return {x - p.x, y - p.y}; }
    Point clone() const { return *this; }
    bool equals(const Point& p) const { return x == p.x && y == p.y; }

    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // f is the weight of a, not of b: 0 gives b and 1 gives a. With a.x = 10, b.x = 20 and f =
    // 0.25, x is 17.5. Nothing clamps f, so values outside 0 to 1 extrapolate.
    static Point interpolate(const Point& a, const Point& b, double f) {
        return {b.x + f * (a.x - b.x), b.y + f * (a.y - b.y)};
    }
};

}  // namespace nme::geom
