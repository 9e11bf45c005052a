/*
 * Sets up one platform in two stages: init builds the picture and a body from it and parks the
 * node at (-1000, -1000), then reset lays it along a real segment and may be called again for
 * another one.
 */
#include "kqcore/games/run/TrackNode.h"

#include "kqcore/games/run/Track.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/physics/QORBody.h"

#include <cmath>

namespace kqcore::games::run {

void TrackNode::init(Track* owner, const qorkit::Ref<qorkit::RefCounted>& platformAsset) {
    // Without an owner the parked line is 100 long.
    const double length = owner ? owner->platformLength : 100;
    line.set(-1000, -1000, length - 1000, -1000);
    QORObject::init(platformAsset);
    setPosition(-1000, -1000);
    double width = 0;
    if (visual) {
        visual->set_anchor(1);
        width = visual->bounds.width;
    }
    // One unit high and as wide as the picture, so a node without a picture gets a body of width
    // 0.
    qorkit::Ref<qorkit::physics::QORBody> made = qorkit::physics::QORBody::fromShape(qorkit::geom::QORRect(0, 0, width, 1));
    addComponent(made.get());
    track = owner;
}

void TrackNode::reset(const qorkit::geom::QORVector2D& from, const qorkit::geom::QORVector2D& to, int32_t index,
                      int32_t flags) {
    line.set(from.x, from.y, to.x, to.y);
    set_rotation(std::atan2(line.y2 - line.y1, line.x2 - line.x1));
    setPosition(line.x1, line.y1);
    sectionIndex = index;
    attributes = flags;
    if (body) body->set_collisionMask(1);
}

bool TrackNode::inRect(const qorkit::geom::QORRect& rect) const {
    return rect.contains(line.x1, line.y1) && rect.contains(line.x2, line.y2);
}

}  // namespace kqcore::games::run
