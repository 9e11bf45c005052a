// Steering rules: per-axis velocity integration with acceleration, drag and a speed limit, chasing a
// target with slow-down and stop radii, and simple attraction helpers.
#pragma once

#include "qorkit/geom/QORVector2D.h"

namespace qorkit::helpers {

class QORMovementUtils {
public:
    // A limit of exactly 10000 means the axis is not limited; drag acts only without acceleration.
    static double calculateVelocity(double velocity, double dt, double acceleration = 0, double drag = 0,
                                    double maxSpeed = 10000);
    // Sets the velocity towards the target (slower inside slowRadius) or damps it inside stopRadius;
    // returns the distance measured before. `ignored` takes no part.
    static double chase(const geom::QORVector2D& target, const geom::QORVector2D& position,
                        geom::QORVector2D& velocity, double speed, double ignored, double damping,
                        double stopRadius, double slowRadius = 0, double minSpeed = 0);
    // The point `distance` from position towards the target (it may pass the target).
    static geom::QORVector2D& moveTowards(const geom::QORVector2D& target, const geom::QORVector2D& position,
                                          double distance, geom::QORVector2D& out);
    static Ref<geom::QORVector2D> moveTowards(const geom::QORVector2D& target, const geom::QORVector2D& position,
                                              double distance);
    // Pulls position towards the target within radius; returns the distance, or the squared
    // distance when out of range.
    static double attractTowards(const geom::QORVector2D& target, geom::QORVector2D& position, double radius,
                                 double strength);
    static double calculateMagneticForce(const geom::QORVector2D& ignored, double distance, double radius,
                                         double strength);
};

}  // namespace qorkit::helpers
