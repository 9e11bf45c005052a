// Motor: velocity integration through the movement rules, then a move through the owner's setPosition.
#include "qorkit/components/QORMotor.h"

#include "qorkit/QORObject.h"
#include "qorkit/helpers/QORMovementUtils.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <cmath>

namespace qorkit::components {

using geom::QORVector2D;
using helpers::QORMovementUtils;

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORMotor>("qorkit.components.QORMotor", "qorkit.components.QORComponent")
                          .factory());

bool QORMotor::get_hasBody() const { return owner && owner->body; }

// With a body its velocity is the one that counts. The result is a live reference, not a copy.
QORVector2D& QORMotor::get_velocity() const { return get_hasBody() ? owner->body->get_velocity() : *_velocity; }

QORVector2D& QORMotor::set_velocity(const QORVector2D& v) {
    setVelocity(v.x, v.y);
    return get_velocity();
}

void QORMotor::setVelocity(double x, double y) {
    // The motor's own copy is set even with a body, because chase() steers from it.
    _velocity->set(x, y);
    if (get_hasBody()) owner->body->setVelocity(x, y);
}

double QORMotor::_directionTo(const QORVector2D& target) const {
    const QORVector2D& p = owner->get_position();
    // The angle is in radians. A target at the owner's own position gives 0, the direction of
    // positive x.
    return std::atan2(target.y - p.y, target.x - p.x);
}

void QORMotor::moveTowards(const QORVector2D& target, double speed) {
    if (!owner) return;
    double theta = _directionTo(target);
    // Speed 100 towards a target at an offset of (30, 40) gives a velocity of (60, 80).
    setVelocity(speed * std::cos(theta), speed * std::sin(theta));
}

void QORMotor::accelerateTowards(const QORVector2D& target, double amount) {
    if (!owner) return;
    double theta = _directionTo(target);
    // This replaces the acceleration and stays in force until it is set again, even once the
    // target is reached.
    acceleration->set(amount * std::cos(theta), amount * std::sin(theta));
}

double QORMotor::chase(const QORVector2D& target, double speed, double ignored, double damping, double stopRadius,
                       double slowRadius, double minSpeed) {
    if (!owner) return 0;
    double dist = QORMovementUtils::chase(target, owner->get_position(), *_velocity, speed, ignored, damping,
                                          stopRadius, slowRadius, minSpeed);
    // The steering works on _velocity, so a body has to be given the result. The owner isn't moved
    // here.
    if (get_hasBody()) owner->body->setVelocity(_velocity->x, _velocity->y);
    return dist;
}

void QORMotor::update(double dt) {
    QORComponent::update(dt);
    if (!enabled || !owner) return;
    // Read from the body when there is one, so a change made to its velocity since the last update
    // is carried on.
    const QORVector2D& v = get_hasBody() ? owner->body->get_velocity() : *_velocity;
    double vx = QORMovementUtils::calculateVelocity(v.x, dt, acceleration->x, drag->x, maxSpeed->x);
    double vy = QORMovementUtils::calculateVelocity(v.y, dt, acceleration->y, drag->y, maxSpeed->y);
    setVelocity(vx, vy);
    if (get_hasBody()) return;
    const QORVector2D& p = owner->get_position();
    // The velocity just computed is used: from x = 100, vx = 120 and dt = 0.5 lead to 160.
    owner->setPosition(p.x + vx * dt, p.y + vy * dt);
}

}  // namespace qorkit::components
