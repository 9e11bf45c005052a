// A full vertical loop of whole segments: the requested radius only sets the number of segments, and
// the loop's own radius makes every chord exactly one segment long.
#pragma once

#include "kqcore/games/run/BaseBuilder.h"

namespace kqcore::games::run {

class CircleBuilder : public BaseBuilder {
public:
    static constexpr double FULL_TURN = -6.28318530718;
    // A smaller loop would have no chords to build (or chords of infinite radius): a radius that
    // short of the segment length gets the smallest closed loop, a triangle.
    static constexpr int MIN_SEGMENTS = 3;

    explicit CircleBuilder(double segmentLength);

    double _angleStep = 0;
    qorkit::Ref<qorkit::geom::QORVector2D> _center;
    double _currentAngle = 0;
    double _radius = 0;
    double _sliceRadians = 0;
    double _startAngle = 0;

    // A negative slice (the default, one full turn) loops above `from`, a positive one below it.
    CircleBuilder& init(const qorkit::geom::QORVector2D& from, double radius, double sliceRadians = FULL_TURN,
                        double startAngle = 0);
    void build() override;
};

}  // namespace kqcore::games::run
