// A shape that points of its owner's local space can be tested against (rectangles, circles,
// lines, polygons). Shapes are shared by reference, so the interface is reference counted.
#pragma once

#include "qorkit/runtime/Ref.h"

namespace qorkit::geom {

class QORVector2D;
class QORRect;

class IQORShape : public RefCounted {
public:
    virtual bool contains(double x, double y) const = 0;
    virtual bool containsPoint(const QORVector2D& point) const = 0;
    // Each writes into the destination and returns it, or into a new object without one.
    virtual QORVector2D& getCenter(QORVector2D& out) const = 0;
    virtual Ref<QORVector2D> getCenter() const = 0;
    virtual QORRect& getBounds(QORRect& out) const = 0;
    virtual Ref<QORRect> getBounds() const = 0;
};

}  // namespace qorkit::geom
