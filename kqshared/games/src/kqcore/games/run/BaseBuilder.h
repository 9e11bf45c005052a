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
};

}  // namespace kqcore::games::run
