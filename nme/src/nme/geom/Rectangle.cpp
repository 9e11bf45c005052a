/*
 * Tests and combines rectangles by their edges, taking right and bottom as x + width and y +
 * height.
 */
#include "nme/geom/Rectangle.h"

#include <algorithm>

namespace nme::geom {

Rectangle& Rectangle::setTo(double x_, double y_, double w, double h) {
    x = x_;
    y = y_;
    width = w;
    height = h;
    return *this;
}

bool Rectangle::contains(double px, double py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
}

// Edges may coincide here, unlike the right and bottom ones in contains(), so a non-empty
// rectangle contains itself.
bool Rectangle::containsRect(const Rectangle& r) const {
    if (r.isEmpty()) return false;
    return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
}

Rectangle Rectangle::intersection(const Rectangle& r) const {
    double l = std::max(x, r.x);
    double t = std::max(y, r.y);
    double rt = std::min(x + width, r.x + r.width);
    double b = std::min(y + height, r.y + r.height);
    // Touching is not overlapping: spans 0 to 10 and 10 to 20 give l = rt = 10.
    if (rt <= l || b <= t) return {};
    return {l, t, rt - l, b - t};
}

Rectangle Rectangle::unionWith(const Rectangle& r) const {
    // An empty rectangle's position must not stretch the union. When both are empty, r comes back
    // as it is, position included.
    if (isEmpty()) return r;
    if (r.isEmpty()) return *this;
    double l = std::min(x, r.x);
    double t = std::min(y, r.y);
    return {l, t, std::max(x + width, r.x + r.width) - l, std::max(y + height, r.y + r.height) - t};
}

}  // namespace nme::geom
