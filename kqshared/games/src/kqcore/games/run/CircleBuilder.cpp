/*
 * Lays a loop chord by chord, each build() turning by one fixed angle step around a centre set in
 * init.
 */
#include "kqcore/games/run/CircleBuilder.h"

#include <cmath>
#include <numbers>

namespace kqcore::games::run {

CircleBuilder::CircleBuilder(double segmentLength)
    : BaseBuilder(segmentLength), _center(qorkit::make<qorkit::geom::QORVector2D>()) {}

CircleBuilder& CircleBuilder::init(const qorkit::geom::QORVector2D& point, double radius, double sliceRadians,
                                   double startAngle) {
    baseInit(point);
    _sliceRadians = sliceRadians;
    // Rounds to whole chords: a full turn with segment length 100 and radius 200 gives 12.57, so
    // 13.
    int n = static_cast<int>(std::floor(std::abs(sliceRadians) * radius / _segmentLength + 0.5));
    if (n < MIN_SEGMENTS) n = MIN_SEGMENTS;
    _angleStep = sliceRadians / n;
    // Solves chord = 2r * sin(|step| / 2) for r. A positive step makes r negative, which moves the
    // centre to the other side of the point.
    _radius = _segmentLength / (2 * std::cos((std::numbers::pi + _angleStep) * 0.5));
    _currentAngle = _startAngle = std::numbers::pi * 0.5 + startAngle;
    _center->set(point.x, point.y - _radius);
    return *this;
}

void CircleBuilder::build() {
    _currentAngle += _angleStep;
    from->setFrom(*to);
    to->set(_center->x + _radius * std::cos(_currentAngle), _center->y + _radius * std::sin(_currentAngle));
    // Summed steps carry rounding error, hence the tolerance.
    if (std::abs((_currentAngle - _startAngle) - _sliceRadians) < 0.05) complete = true;
}

}  // namespace kqcore::games::run
