// Base of the segment builders: each build() makes one segment from `from` to `to`, starting at the
// section's `start`, until the section is complete.
#pragma once

#include "qorkit/geom/QORVector2D.h"

namespace kqcore::games::run {

class BaseBuilder {
public:
    explicit BaseBuilder(double segmentLength);
    virtual ~BaseBuilder();

    qorkit::Ref<qorkit::geom::QORVector2D> start;
    qorkit::Ref<qorkit::geom::QORVector2D> from;
    qorkit::Ref<qorkit::geom::QORVector2D> to;
    double _segmentLength = 100;
    bool complete = false;

    void baseInit(const qorkit::geom::QORVector2D& point);
    // Ends an endless section; nothing for the others.
    virtual void terminate() {}
    virtual void build() {}

protected:
    // Walks the wave y = amplitude * sin(x * 2pi / waveLength) forward from its point at x, `tries`
    // phase steps of `step` radians at most, to the first point at least `distance` from (x, y).
    static bool walkWave(double x, double y, double distance, double waveLength, double amplitude, double step,
                         int tries, qorkit::geom::QORVector2D& out);
};

}  // namespace kqcore::games::run
