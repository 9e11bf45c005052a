// An endless running track built while it is run: a fixed cache of platform nodes re-used oldest
// first for each new segment its builder makes, until the track's end has left the view given each
// frame. It tells its delegate about new sections and built segments, places objects queued for a
// section's end, and answers the nearest-node, progress, next-point and run-start questions of the
// running world. Positions are in the track's own space.
#pragma once

#include "kqcore/games/run/TrackObject.h"
#include "qorkit/QORObject.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace kqcore::games::run {

class Builder;
class ITrackDelegate;
class TrackNode;

class Track : public qorkit::QORObject {
public:
    Track();
    ~Track() override;

    std::unique_ptr<Builder> builder;
    TrackNode* firstNode = nullptr;  // the oldest segment; every node is a child of the track
    double lastObjectAddedAt = 0;
    double platformLength = 100;
    int32_t _currentSectionAttributes = -1;
    int32_t _currentSectionIndex = -1;
    TrackNode* _lastNode = nullptr;  // the newest segment
    int32_t _nodeCacheSize = 30;
    std::map<int32_t, TrackObject> _objects;
    std::deque<int32_t> _pendingSectionAttributes;
    ITrackDelegate* delegate = nullptr;  // not owned
    double currentSectionLength = 0;

    using QORObject::init;
    // At least two nodes; the asset must give the nodes a visual.
    void init(double x, double y, int32_t nodeCacheSize, const qorkit::Ref<qorkit::RefCounted>& platformAsset);

    // The builder's live end vector.
    qorkit::geom::QORVector2D& get_end() const;

    // Restarts the track at (x, y): the builder drops its queued sections and restarts its index.
    // The track's own bookkeeping stays (attribute queue, queued objects, last section index seen),
    // so the first section after a reset is a new one only when its index differs from the last one
    // seen. Nodes already built stay until they are re-used.
    void reset(double x, double y);
    Track& addStraight(double length, double angle = 0, int32_t attributes = 0, double waveLength = 0,
                       double waveAmplitude = 0);
    Track& addCircle(double radius, int32_t attributes = 0);
    Track& addGap(double dx, double dy);
    Track& addCallback(qorkit::Func<void()> callback);
    void endCurrentSection();
    Track& addObjectAt(const qorkit::Ref<qorkit::QORObject>& object, double xOffset, double yOffset, bool align = false);
    void addObjectToEnd(const qorkit::Ref<qorkit::QORObject>& object, bool align, double xOffset, double yOffset);
    void buildForViewRect(const qorkit::geom::QORRect* rect);
    TrackNode* getFirstNodeAndMoveToEnd();
    TrackNode* getNearestTrackNode(const qorkit::geom::QORVector2D& position, qorkit::geom::QORVector2D& out) const;
    double getProgressAlongTrackNode(const TrackNode& node, const qorkit::geom::QORVector2D& position) const;
    TrackNode* getNextPoint(const qorkit::geom::QORVector2D& position, double distance,
                            qorkit::geom::QORVector2D& out) const;
    TrackNode* findFirstTrackNodeInContinuousSectionContainingNode(TrackNode* node) const;
};

}  // namespace kqcore::games::run
