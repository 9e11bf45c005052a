// One platform of a running track: the platform graphic laid along one straight segment (standing at
// the segment's start, turned to its direction), with the section's index and attribute flags.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORLine.h"

#include <cstdint>

namespace kqcore::games::run {

class Track;

class TrackNode : public qorkit::QORObject {
public:
    int32_t attributes = 0;
    qorkit::geom::QORLine line;
    TrackNode* next = nullptr;  // the newer neighbour; the track owns every node
    int32_t sectionIndex = 0;
    Track* track = nullptr;

    using QORObject::init;
    void init(Track* owner, const qorkit::Ref<qorkit::RefCounted>& platformAsset);
    void reset(const qorkit::geom::QORVector2D& from, const qorkit::geom::QORVector2D& to, int32_t index,
               int32_t flags);
    // Both ends inside, right and bottom edges excluded.
    bool inRect(const qorkit::geom::QORRect& rect) const;
};

}  // namespace kqcore::games::run
