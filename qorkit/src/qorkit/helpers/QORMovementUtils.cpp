// Steering rules used by the motor and by game code.
#include "qorkit/helpers/QORMovementUtils.h"

#include <algorithm>
#include <cmath>

namespace qorkit::helpers {

using geom::QORVector2D;

// Computes steering steps from the values passed in and keeps no state of its own.
// calculateVelocity advances the speed of one axis, and chase rewrites a velocity but leaves the
// position for the caller to advance. attractTowards, in contrast, shifts the position directly.
double QORMovementUtils::calculateVelocity(double v, double dt, double a, double d, double m) {
    if (a != 0) {
        v += a * dt;
    } else if (d != 0) {
        // Drag pulls towards zero and stops there instead of crossing it. With d * dt = 5, a speed
        // of 8 becomes 3, -8 becomes -3, and 3 becomes 0.
        v = v - d * dt > 0 ? v - d * dt : std::min(v + d * dt, 0.0);
    }
    if (v != 0 && m != 10000) v = std::max(-m, std::min(v, m));
    return v;
}

double QORMovementUtils::chase(const QORVector2D& target, const QORVector2D& position, QORVector2D& velocity,
                               double speed, double, double damping, double stopRadius, double slowRadius,
                               double minSpeed) {
    // Keeps the factor 1 - damping within 0..1, so damping can neither reverse the velocity nor
    // increase it.
    damping = std::clamp(damping, 0.0, 1.0);
    double dist = QORVector2D::distance(position, target);
    if (dist > stopRadius) {
        if (dist < slowRadius) speed = minSpeed + (speed - minSpeed) * dist / (slowRadius - stopRadius);
        double theta = std::atan2(target.y - position.y, target.x - position.x);
        velocity.set(speed * std::cos(theta), speed * std::sin(theta));
    } else if (velocity.get_length() > 2) {
        velocity.mult(1 - damping);
    } else if (velocity.x != 0 || velocity.y != 0) {
        // Lengths of 2 or less snap to zero, since repeated scaling would only creep towards it.
        velocity.set(0, 0);
    }
    return dist;
}

QORVector2D& QORMovementUtils::moveTowards(const QORVector2D& target, const QORVector2D& position, double distance,
                                           QORVector2D& out) {
    // When both points coincide atan2 gives 0, so the result lies `distance` to the right.
    double theta = std::atan2(target.y - position.y, target.x - position.x);
    return out.set(position.x + distance * std::cos(theta), position.y + distance * std::sin(theta));
}

Ref<QORVector2D> QORMovementUtils::moveTowards(const QORVector2D& target, const QORVector2D& position,
                                               double distance) {
    Ref<QORVector2D> out = make<QORVector2D>();
    moveTowards(target, position, distance, *out);
    return out;
}

double QORMovementUtils::attractTowards(const QORVector2D& target, QORVector2D& position, double radius,
                                        double strength) {
    double ox = target.x - position.x, oy = target.y - position.y;
    double s = ox * ox + oy * oy;
    // The negated test also returns early for NaN, and a radius of 0 never gets as far as the
    // division below.
    if (!(s < radius * radius)) return s;
    double dist = std::sqrt(s);
    // The pull fades with the square of the closeness: halfway out with strength 0.4, k is 0.4 *
    // 0.5 * 0.5 = 0.1, a tenth of the remaining offset.
    double k = strength * (1 - dist / radius) * (1 - dist / radius);
    position.addf(ox * k, oy * k);
    return dist;
}

double QORMovementUtils::calculateMagneticForce(const QORVector2D&, double distance, double radius,
                                                double strength) {
    // The edge itself needs no case of its own, because the formula already gives 0 there.
    if (distance > radius) return 0;
    return strength * (1 - distance / radius) * (1 - distance / radius);
}

}  // namespace qorkit::helpers
