// What the engine sees of an object's physics body.
#pragma once

#include "qorkit/core/QORSignal.h"

#include <vector>

namespace qorkit {
class QORObject;
}
namespace qorkit::geom {
class QORVector2D;
}

namespace qorkit::physics {

// Setters return a value that the implementation chooses, which need not be the one passed in:
// QORBody's set_friction returns 0 for any argument.
class IQORBody {
public:
    virtual ~IQORBody() = default;

    // A mutable reference, not a copy; in QORBody it refers to the stored vector, which the call
    // has just zeroed.
    virtual geom::QORVector2D& get_velocity() = 0;
    virtual const geom::QORVector2D& set_velocity(const geom::QORVector2D& v) = 0;
    virtual int set_type(int t) = 0;
    virtual bool get_fixedRotation() const = 0;
    virtual bool set_fixedRotation(bool b) = 0;
    virtual int set_collisionGroup(int g) = 0;
    virtual int set_collisionMask(int m) = 0;
    virtual core::QORSignal3<QORObject*, double, double>& get_onCollide() = 0;
    virtual core::QORSignal1<QORObject*>& get_onSeparate() = 0;
    virtual double set_friction(double f) = 0;
    // The shape calls return the body so that they can be chained, as in addCircle(8, 0,
    // 0).addRectangle(0, 0, 4, 4).
    virtual IQORBody& addCircle(double radius, double x, double y) = 0;
    virtual IQORBody& addRectangle(double x, double y, double width, double height) = 0;
    virtual IQORBody& addPolygon(const std::vector<double>& points, double x, double y) = 0;
    virtual void setPosition(double x, double y) = 0;
    virtual void setRotation(double angle) = 0;
    virtual void setVelocity(double x, double y) = 0;
    virtual void addImpulse(double x, double y) = 0;
};

}  // namespace qorkit::physics
