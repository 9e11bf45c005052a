/*
 * Holds the point-keeping shared by the segment builders and a search that steps along a sine wave
 * to find the next segment end.
 */
#include "kqcore/games/run/BaseBuilder.h"

#include <cmath>

namespace kqcore::games::run {

BaseBuilder::BaseBuilder(double segmentLength)
    : start(qorkit::make<qorkit::geom::QORVector2D>()),
      from(qorkit::make<qorkit::geom::QORVector2D>()),
      to(qorkit::make<qorkit::geom::QORVector2D>()),
      _segmentLength(segmentLength) {}

BaseBuilder::~BaseBuilder() = default;

void BaseBuilder::baseInit(const qorkit::geom::QORVector2D& point) {
    start->setFrom(point);
    from->setFrom(point);
    to->setFrom(point);
    complete = false;
}

// The result can overshoot by part of a step: with amplitude 0, waveLength 628.318, step 0.2 and
// distance 50 from x = 0, each step moves about 20, so the third one returns x = 60. On false, out
// is left untouched. waveLength must not be zero.
bool BaseBuilder::walkWave(double x, double y, double distance, double waveLength, double amplitude, double step,
                           int tries, qorkit::geom::QORVector2D& out) {
    const double k = waveLength / 6.28318530718;
    const double distanceSq = distance * distance;
    double phase = x / k;
    for (int i = 0; i < tries; ++i) {
        phase += step;
        const double px = k * phase, py = amplitude * std::sin(phase);
        if ((px - x) * (px - x) + (py - y) * (py - y) >= distanceSq) {
            out.set(px, py);
            return true;
        }
    }
    return false;
}

}  // namespace kqcore::games::run
