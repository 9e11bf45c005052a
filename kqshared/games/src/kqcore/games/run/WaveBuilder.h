// Segments along one fixed sine wave (wave length 1000, amplitude 50) from the section's start,
// each chord at least 150 long whatever the segment length; the run's length is measured along x.
#pragma once

#include "kqcore/games/run/BaseBuilder.h"

namespace kqcore::games::run {

class WaveBuilder : public BaseBuilder {
public:
    explicit WaveBuilder(double segmentLength) : BaseBuilder(segmentLength) {}

    double _length = 0;  // -1: endless
    double _currentLength = 0;

    // The wave is fixed: the wave length and amplitude given here are not used.
    WaveBuilder& init(const qorkit::geom::QORVector2D& from, double length, double waveLength, double amplitude);
    void build() override;
    void terminate() override;

    // The first point of the wave y = amplitude * sin(x * 2pi / waveLength), walking forward from the
    // wave point at x in phase steps of 2pi / steps (10000 at most), that lies at least `distance`
    // from (x, y), written into `out`; null when the distance exceeds the wave length or no point
    // is found.
    static qorkit::geom::QORVector2D* getPointOnWaveAFixedDistanceFrom(double x, double y, double distance,
                                                                      double waveLength, double amplitude, double steps,
                                                                      qorkit::geom::QORVector2D& out);
};

}  // namespace kqcore::games::run
