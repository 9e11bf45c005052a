// What a running track tells its world: a new section was reached (start is null when the builder
// has nothing left to build) and a segment was built (with the current section's length so far).
#pragma once

#include <cstdint>

namespace qorkit::geom {
class QORVector2D;
}

namespace kqcore::games::run {

class Track;
class TrackNode;

class ITrackDelegate {
public:
    virtual ~ITrackDelegate() = default;
    virtual void startedTrackSection(Track& track, int32_t sectionIndex, const qorkit::geom::QORVector2D* start) = 0;
    virtual void builtTrackSegment(Track& track, TrackNode& node, double sectionLength) = 0;
    // The track never calls it.
    virtual void ranOutOfTrackSections(Track& track) = 0;
};

}  // namespace kqcore::games::run
