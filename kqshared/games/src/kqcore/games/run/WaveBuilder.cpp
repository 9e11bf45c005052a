/*
 * Extends a run piece by piece along a sine. Each build starts where the last one ended, walks the
 * wave in small steps until the chord is long enough and moves `to` there. The builder is complete
 * once the length is reached or terminate is called.
 */
#include "kqcore/games/run/WaveBuilder.h"

#include <cmath>

namespace kqcore::games::run {

namespace {
constexpr double kRadius = 159.15494309188486;  // 1000 / 2pi: the wave's x per radian of phase
// One step is 0.5 in x, so a chord overshoots 150 only slightly.
constexpr double kPhaseStep = 0.00314159265359;
constexpr double kAmplitude = 50;
constexpr double kChordSq = 150 * 150;
}  // namespace

WaveBuilder& WaveBuilder::init(const qorkit::geom::QORVector2D& point, double length, double, double) {
    _length = length;
    _currentLength = 0;
    baseInit(point);
    return *this;
}

void WaveBuilder::build() {
    from->setFrom(*to);
    const double lx = to->x - start->x, ly = to->y - start->y;
    double phase = lx / kRadius, px = lx, py = ly;
    // x grows with every step, so the walk always ends.
    do {
        phase += kPhaseStep;
        px = phase * kRadius;
        py = kAmplitude * std::sin(phase);
    } while ((px - lx) * (px - lx) + (py - ly) * (py - ly) < kChordSq);
    to->set(start->x + px, start->y + py);
    _currentLength = px;
    // The last segment may pass the length: with 200, the first ends near x 145 and the second,
    // near 294, completes the run.
    if (_length != -1 && px >= _length) complete = true;
}

void WaveBuilder::terminate() {
    if (_length == -1) _length = 0;
    complete = true;
}

qorkit::geom::QORVector2D* WaveBuilder::getPointOnWaveAFixedDistanceFrom(double x, double y, double distance,
                                                                         double waveLength, double amplitude,
                                                                         double steps, qorkit::geom::QORVector2D& out) {
    if (distance > waveLength) return nullptr;
    return walkWave(x, y, distance, waveLength, amplitude, 6.28318530718 / steps, 10000, out) ? &out : nullptr;
}

}  // namespace kqcore::games::run
