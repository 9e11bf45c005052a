// Straight runs at an angle, one segment length per build; a wavy run snaps every point onto a sine
// wave in the run's own frame and measures its length along the run's direction.
#pragma once

#include "kqcore/games/run/BaseBuilder.h"

namespace kqcore::games::run {

class StraightBuilder : public BaseBuilder {
public:
    static constexpr double TWO_PI = 6.28318530718;

    explicit StraightBuilder(double segmentLength) : BaseBuilder(segmentLength) {}

    double _angle = 0;
    double _cosAngle = 1;
    double _currentLength = 0;
    double _length = 0;  // -1: endless
    double _sinAngle = 0;
    double _waveAmplitude = 0;
    double _waveLength = 0;

    StraightBuilder& init(const qorkit::geom::QORVector2D& from, double length, double angle = 0, double waveLength = 0,
                          double waveAmplitude = 0);
    void build() override;
    void terminate() override;

    // The first point of the wave y = amplitude * sin(x * 2pi / waveLength), walking forward from the
    // wave point at x in `steps` phase steps, that lies at least `distance` from (x, y); (x + distance,
    // y) when the wave is no longer than the distance or no such point is found.
    static qorkit::geom::QORVector2D& getPointOnWaveAFixedDistanceFrom(double x, double y, double distance,
                                                                      double waveLength, double amplitude, double steps,
                                                                      qorkit::geom::QORVector2D& out);
};

}  // namespace kqcore::games::run
