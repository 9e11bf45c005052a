// Places sets of objects by setting their positions: on a circle, in a grid of equal cells, in a
// row or column of objects of different sizes with fixed or shared spacing, or one object at a
// relative point of an area with an anchor on its bounds. Any sequence of objects (raw pointers or
// references) is visited in its order; nothing is rounded.
#pragma once

#include <vector>

#include "qorkit/geom/QORVector2D.h"

namespace qorkit {
class QORObject;
}
namespace qorkit::geom {
class QORRect;
}

namespace qorkit::helpers {

class QORLayoutUtils {
public:
    QORLayoutUtils() = delete;

    // A spacing entry that shares the free space with the other automatic ones.
    static constexpr double AUTO_SPACE_VALUE = -1.0;

    template <class Seq>
    static void circle(const Seq& objects, const geom::QORVector2D& centre, double radius, double start = 0,
                       bool forward = true) {
        circleOf(collect(objects), centre, radius, start, forward);
    }
    // Cell centres, row by row from the left; throws "Mod by 0 Error." when no column fits.
    template <class Seq>
    static void layoutGrid(const Seq& objects, double width, double cellWidth, double cellHeight, double x, double y,
                           bool centre = false, double height = 0, int first = 0, int count = 0) {
        gridOf(collect(objects), width, cellWidth, cellHeight, x, y, centre, height, first, count);
    }
    // Direction 1 is horizontal, anything else vertical. A given spacing list is extended in place
    // with automatic entries up to one more than the number of objects.
    template <class Seq>
    static void layoutVariableSized(const Seq& objects, double x, double y, double width, double height,
                                    int direction = 0, std::vector<double>* spacings = nullptr) {
        variableSizedOf(collect(objects), x, y, width, height, direction, spacings);
    }
    template <class Seq>
    static void layoutVariableSizedVertically(const Seq& objects, double x, double y, double width, double height,
                                              std::vector<double>* spacings = nullptr) {
        variableSizedOf(collect(objects), x, y, width, height, 0, spacings);
    }
    template <class Seq>
    static void layoutVariableSizedHorizontally(const Seq& objects, double x, double y, double width,
                                                double height, std::vector<double>* spacings = nullptr) {
        variableSizedOf(collect(objects), x, y, width, height, 1, spacings);
    }
    template <class Seq>
    static void layoutVariableSizedWithinRect(const Seq& objects, const geom::QORRect& rect, int direction,
                                              std::vector<double>* spacings);
    // Puts the point (anchorX, anchorY) of the object's bounds (its current coordinate on an axis
    // whose anchor is negative) on the point (relX, relY) of the area.
    static void positionObject(QORObject* object, double width, double height, double x, double y, double relX,
                               double relY, double anchorX = -1, double anchorY = -1);

    static void circleOf(const std::vector<QORObject*>& objects, const geom::QORVector2D& centre, double radius,
                         double start, bool forward);
    static void gridOf(const std::vector<QORObject*>& objects, double width, double cellWidth, double cellHeight,
                       double x, double y, bool centre, double height, int first, int count);
    static void variableSizedOf(const std::vector<QORObject*>& objects, double x, double y, double width,
                                double height, int direction, std::vector<double>* spacings);

private:
    template <class Seq>
    static std::vector<QORObject*> collect(const Seq& objects) {
        std::vector<QORObject*> out;
        for (const auto& o : objects) out.push_back(&*o);
        return out;
    }
};

}  // namespace qorkit::helpers

#include "qorkit/geom/QORRect.h"

template <class Seq>
void qorkit::helpers::QORLayoutUtils::layoutVariableSizedWithinRect(const Seq& objects, const geom::QORRect& rect,
                                                                    int direction, std::vector<double>* spacings) {
    variableSizedOf(collect(objects), rect.x, rect.y, rect.width, rect.height, direction, spacings);
}
