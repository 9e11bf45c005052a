// Circle, grid, variable-sized rows and columns, and anchored placement.
#include "qorkit/helpers/QORLayoutUtils.h"

#include <cmath>
#include <numbers>

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Error.h"

namespace qorkit::helpers {

// Turns layout requests into setPosition calls, visiting the objects in list order. The header's
// templates first collect a sequence into raw pointers and then call the functions here. Circle
// and grid positions follow from an object's index alone, while the variable-sized and anchored
// layouts also read its bounds. Nothing is remembered between calls, but a caller's spacing list
// can grow.
void QORLayoutUtils::circleOf(const std::vector<QORObject*>& objects, const geom::QORVector2D& centre, double radius,
                              double start, bool forward) {
    if (objects.empty()) return;
    const double step = 2 * std::numbers::pi / static_cast<double>(objects.size());
    for (std::size_t k = 0; k < objects.size(); ++k) {
        double i = static_cast<double>(k);
        // Turning backwards only negates the index, so the first object sits at the start angle
        // either way.
        double angle = start + (forward ? i : -i) * step;
        objects[k]->setPosition(centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius);
    }
}

void QORLayoutUtils::gridOf(const std::vector<QORObject*>& objects, double width, double cellWidth, double cellHeight,
                            double x, double y, bool centre, double height, int first, int count) {
    const int n = static_cast<int>(objects.size());
    const int s = first > 0 ? first : 0;
    if (s >= n) return;
    // A count of 0, or one reaching past the end, means all the rest: with 10 objects and first 4,
    // a count of 3 places 3 and a count of 8 places 6.
    const int c = (count > 0 && count + s < n) ? count : n - s;
    if (c <= 0) return;
    const double fit = std::floor(width / cellWidth);
    // The quotient is compared as a double before the cast, so a huge or infinite one becomes n
    // instead of overflowing int. A width of 100 with cells of 30 gives 3 columns.
    const int cols = fit < n ? static_cast<int>(fit < 0 ? 0 : fit) : n;
    if (cols == 0) throw Error::modByZero();
    const int rows = static_cast<int>(std::ceil(static_cast<double>(c) / cols));
    // Turns negative when the rows are taller than the height, so the grid sticks out equally
    // above and below.
    const double v = height > 0 ? (height - rows * cellHeight) * 0.5 : 0;
    const double h = centre ? (width - cols * cellWidth) * 0.5 : 0;
    for (int k = 0; k < c; ++k) {
        int column = k % cols, row = k / cols;
        objects[s + k]->setPosition(x + h + cellWidth * 0.5 + column * cellWidth,
                                    y + v + cellHeight * 0.5 + row * cellHeight);
    }
}

void QORLayoutUtils::variableSizedOf(const std::vector<QORObject*>& objects, double x, double y, double width,
                                     double height, int direction, std::vector<double>* spacings) {
    std::vector<double> own;
    // Without a caller's list the local one is filled with automatic entries, one before each
    // object and one after the last.
    std::vector<double>& space = spacings ? *spacings : own;
    const std::size_t n = objects.size();
    while (space.size() < n + 1) space.push_back(AUTO_SPACE_VALUE);
    const bool horizontal = direction == 1;

    // Every object's bounds are read before any is moved.
    std::vector<geom::QORRect> bounds;
    bounds.reserve(n);
    double sum = 0;
    for (QORObject* o : objects) {
        bounds.push_back(*o->getBounds());
        sum += horizontal ? bounds.back().width : bounds.back().height;
    }
    int autos = 0;
    for (double gap : space) {
        if (gap == AUTO_SPACE_VALUE)
            ++autos;
        else
            sum += gap;
    }
    const double extent = horizontal ? width : height;
    // Three objects 20 wide in a width of 100, all gaps automatic, give (100 - 60) / 4 = 10 and
    // left edges at 10, 40 and 70. Objects too large for the extent make the gap negative, so they
    // overlap.
    const double autoGap = autos > 0 ? (extent - sum) / autos : 0;

    double t = horizontal ? x : y;
    for (std::size_t k = 0; k < n; ++k) {
        const geom::QORRect& b = bounds[k];
        t += space[k] == AUTO_SPACE_VALUE ? autoGap : space[k];
        if (horizontal) {
            objects[k]->setPosition(t - b.x, y + (height - b.height) * 0.5 - b.y);
            t += b.width;
        } else {
            objects[k]->setPosition(x + (width - b.width) * 0.5 - b.x, t - b.y);
            t += b.height;
        }
    }
}

void QORLayoutUtils::positionObject(QORObject* object, double width, double height, double x, double y, double relX,
                                    double relY, double anchorX, double anchorY) {
    Ref<geom::QORRect> b = object->getBounds();
    const geom::QORVector2D& p = object->get_position();
    // The distance from the anchor point to the object's position: position 50, bounds from 40
    // with width 20 and anchor 0 give 10, so the left edge lands on the target.
    double ox = anchorX >= 0 ? p.x - (b->x + anchorX * b->width) : p.x;
    double oy = anchorY >= 0 ? p.y - (b->y + anchorY * b->height) : p.y;
    object->setPosition(x + relX * width + ox, y + relY * height + oy);
}

}  // namespace qorkit::helpers
