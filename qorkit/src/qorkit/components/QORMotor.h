// The component that moves its owner: integrates a per-axis velocity with acceleration, drag and a
// speed limit every update and moves the owner by it (semi-implicit Euler). When the owner carries a
// physics body the velocity is handed to the body instead and the owner is not moved.
#pragma once

#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/QORVector2D.h"

namespace qorkit::components {

class QORMotor : public QORComponent {
public:
    Ref<geom::QORVector2D> _velocity = make<geom::QORVector2D>();
    Ref<geom::QORVector2D> acceleration = make<geom::QORVector2D>();
    // Deceleration towards rest, used on an axis only while it has no acceleration.
    Ref<geom::QORVector2D> drag = make<geom::QORVector2D>();
    // 10000 on an axis means no limit.
    Ref<geom::QORVector2D> maxSpeed = make<geom::QORVector2D>(10000, 10000);

    // Runs before the visuals (priority 99).
    QORMotor() { priority = 10; }

    bool get_hasBody() const;
    geom::QORVector2D& get_velocity() const;
    geom::QORVector2D& set_velocity(const geom::QORVector2D& v);
    void setVelocity(double x, double y);
    geom::QORVector2D& set_acceleration(const geom::QORVector2D& v) { return acceleration->setFrom(v); }
    geom::QORVector2D& set_drag(const geom::QORVector2D& v) { return drag->setFrom(v); }
    geom::QORVector2D& set_maxSpeed(const geom::QORVector2D& v) { return maxSpeed->setFrom(v); }
    void setAcceleration(double x, double y) { acceleration->set(x, y); }
    void setDrag(double x, double y) { drag->set(x, y); }
    void setMaxSpeed(double x, double y) { maxSpeed->set(x, y); }

    // Velocity of `speed` in the direction of the target.
    void moveTowards(const geom::QORVector2D& target, double speed);
    void accelerateTowards(const geom::QORVector2D& target, double amount);
    // The steering rule of QORMovementUtils::chase on the owner; returns the distance to the target.
    double chase(const geom::QORVector2D& target, double speed, double ignored, double damping, double stopRadius,
                 double slowRadius = 0, double minSpeed = 0);

    void update(double dt) override;

private:
    double _directionTo(const geom::QORVector2D& target) const;
};

}  // namespace qorkit::components
