/*
 * Produces a straight or wavy run one segment at a time. init stores the run's shape and start,
 * each build moves `from` to the old end and computes a new `to`, and the run is marked complete
 * once its length is reached. An endless run completes only through terminate.
 */
#include "kqcore/games/run/StraightBuilder.h"

#include <cmath>

namespace kqcore::games::run {

StraightBuilder& StraightBuilder::init(const qorkit::geom::QORVector2D& point, double length, double angle,
                                       double waveLength, double waveAmplitude) {
    _length = length;
    _angle = angle;
    _cosAngle = std::cos(angle);
    _sinAngle = std::sin(angle);
    _waveLength = waveLength;
    _waveAmplitude = waveAmplitude;
    _currentLength = 0;
    baseInit(point);
    return *this;
}

void StraightBuilder::build() {
    from->setFrom(*to);
    if (_waveLength > 0) {
        // Turns the current end back by the angle into the run's own frame, where the wave lies
        // along the x axis; the new point is turned forward again below.
        double lx = to->x - start->x, ly = to->y - start->y;
        if (_angle != 0) {
            const double rx = lx * _cosAngle + ly * _sinAngle;
            ly = ly * _cosAngle - lx * _sinAngle;
            lx = rx;
        }
        qorkit::geom::QORVector2D p;
        getPointOnWaveAFixedDistanceFrom(lx, ly, _segmentLength, _waveLength, _waveAmplitude, 2000, p);
        // Progress is the distance along the run's axis, not along the curve, so a wavy run takes
        // more segments than a straight one of equal length.
        _currentLength = p.x;
        double px = p.x, py = p.y;
        if (_angle != 0) {
            px = p.x * _cosAngle - p.y * _sinAngle;
            py = p.x * _sinAngle + p.y * _cosAngle;
        }
        to->set(start->x + px, start->y + py);
    } else {
        to->addf(_segmentLength * _cosAngle, _segmentLength * _sinAngle);
        _currentLength += _segmentLength;
    }
    // Checked after a whole segment, so a run may overshoot: length 250 with segments of 100
    // completes at 300.
    if (_length != -1 && _currentLength >= _length) complete = true;
}

void StraightBuilder::terminate() {
    if (_length != -1) return;
    _length = 0;
    complete = true;
}

qorkit::geom::QORVector2D& StraightBuilder::getPointOnWaveAFixedDistanceFrom(double x, double y, double distance,
                                                                            double waveLength, double amplitude,
                                                                            double steps,
                                                                            qorkit::geom::QORVector2D& out) {
    // The steps together cover one wave length: 2000 steps on a wave of 1000 advance x by 0.5
    // each.
    if (waveLength > distance && steps > 0 &&
        walkWave(x, y, distance, waveLength, amplitude, TWO_PI / steps, static_cast<int>(std::ceil(steps)), out))
        return out;
    return out.set(x + distance, y);
}

}  // namespace kqcore::games::run
