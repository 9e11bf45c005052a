/*
 * Keeps a linked list of platform nodes, oldest first, and feeds it from the builder. The add
 * methods only queue sections; buildForViewRect does the work, asking the builder for segments and
 * moving the oldest node to the end for each one. Section attributes and objects wait in their own
 * containers until the builder reports a change of section index. The query methods at the end
 * walk the same list, so they know only the segments still held in it.
 */
#include "kqcore/games/run/Track.h"

#include "kqcore/games/run/Builder.h"
#include "kqcore/games/run/ITrackDelegate.h"
#include "kqcore/games/run/TrackNode.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kqcore::games::run {

using qorkit::geom::QORVector2D;

Track::Track() = default;
Track::~Track() = default;

void Track::init(double x, double y, int32_t nodeCacheSize, const qorkit::Ref<qorkit::RefCounted>& platformAsset) {
    _nodeCacheSize = nodeCacheSize;
    QORObject::init(qorkit::Ref<qorkit::RefCounted>());
    for (int32_t i = 0; i < nodeCacheSize; ++i) {
        qorkit::Ref<TrackNode> node = qorkit::make<TrackNode>(this, platformAsset);
        addObject(node.get());
        if (_lastNode) _lastNode->next = node.get();
        else firstNode = node.get();
        _lastNode = node.get();
    }
    // The builder uses this width as its segment length, so it has to be read before the builder
    // is made.
    if (firstNode && firstNode->visual) platformLength = firstNode->visual->bounds.width;
    builder = std::make_unique<Builder>(x, y, platformLength);
}

QORVector2D& Track::get_end() const { return *builder->end; }

void Track::reset(double x, double y) {
    builder->reset(x, y);
}

Track& Track::addStraight(double length, double angle, int32_t attributes, double waveLength, double waveAmplitude) {
    // One entry is queued for each straight or circle and none for gaps and callbacks, as those
    // build no segments. buildForViewRect takes one entry per section that does, which keeps the
    // two in step.
    _pendingSectionAttributes.push_back(attributes);
    builder->addStraight(length, angle, waveLength, waveAmplitude);
    return *this;
}

Track& Track::addCircle(double radius, int32_t attributes) {
    _pendingSectionAttributes.push_back(attributes);
    builder->addCircle(radius);
    return *this;
}

Track& Track::addGap(double dx, double dy) {
    builder->addGap(dx, dy);
    return *this;
}

Track& Track::addCallback(qorkit::Func<void()> callback) {
    builder->addCallback(std::move(callback));
    return *this;
}

void Track::endCurrentSection() { builder->endCurrentSection(); }

Track& Track::addObjectAt(const qorkit::Ref<qorkit::QORObject>& object, double xOffset, double yOffset, bool align) {
    // There is one place per section count, so a second object added before another section is
    // queued replaces the first.
    _objects[builder->get_sectionCount()] = TrackObject{object, xOffset, yOffset, align};
    return *this;
}

void Track::addObjectToEnd(const qorkit::Ref<qorkit::QORObject>& object, bool align, double xOffset, double yOffset) {
    if (!object->world && world) world->add(object.get());
    lastObjectAddedAt = currentSectionLength + xOffset;
    // The fraction along the newest node, where 1 is its end. With platforms of 100, an xOffset of
    // -50 gives 0.5, the node's middle, and 50 gives 1.5, beyond the end.
    const double t = (platformLength + xOffset) / platformLength;
    const qorkit::geom::QORLine& l = _lastNode->line;
    object->setPosition(l.x1 + t * (l.x2 - l.x1), l.y1 + t * (l.y2 - l.y1));
    if (yOffset != 0) {
        // A quarter turn from the node's slope, so yOffset moves the object square to the track;
        // on level track a positive value moves it down.
        const double r = _lastNode->get_rotation() + std::numbers::pi / 2;
        object->move(std::cos(r) * yOffset, std::sin(r) * yOffset);
    }
    if (align) object->set_rotation(get_rotation());
}

void Track::buildForViewRect(const qorkit::geom::QORRect* rect) {
    if (!firstNode || !rect || !builder) return;
    for (int32_t i = 1;; ++i) {
        // Nothing is built while the track's end lies outside the view, so the track grows only as
        // the view reaches its end.
        if (!rect->contains(builder->end->x, builder->end->y)) return;
        const int32_t s = builder->build();
        if (s != _currentSectionIndex) {
            // Places the object of the section just finished. This must happen before the new
            // segment takes a node below, because addObjectToEnd measures from _lastNode, which is
            // still that section's last segment.
            if (auto found = _objects.find(_currentSectionIndex); found != _objects.end()) {
                TrackObject queued = std::move(found->second);
                _objects.erase(found);
                addObjectToEnd(queued.object, queued.align, queued.xOffset, queued.yOffset);
            }
            // Objects queued under sections passed over (gaps and callbacks) can never be placed.
            if (s > _currentSectionIndex) _objects.erase(_objects.begin(), _objects.lower_bound(_currentSectionIndex));
            _currentSectionIndex = s;
            if (_pendingSectionAttributes.empty()) {
                _currentSectionAttributes = 0;
            } else {
                _currentSectionAttributes = _pendingSectionAttributes.front();
                _pendingSectionAttributes.pop_front();
            }
            if (delegate) {
                currentSectionLength = 0;
                lastObjectAddedAt = 0;
                delegate->startedTrackSection(*this, s, builder->get_from());
            }
        }
        const QORVector2D* to = builder->get_to();
        // A null `to` means the builder produced no segment; the call then ends instead of asking
        // again.
        if (to) {
            TrackNode* node = getFirstNodeAndMoveToEnd();
            node->reset(*builder->get_from(), *to, _currentSectionIndex, _currentSectionAttributes);
            // Added before the delegate is told, so the length it gets includes this segment.
            currentSectionLength += platformLength;
            if (delegate) delegate->builtTrackSegment(*this, *node, currentSectionLength);
        }
        // One call builds at most as many segments as there are nodes; more would overwrite
        // segments built in the same call.
        if (!to || i == _nodeCacheSize) return;
    }
}

// firstNode moves on before the node's link is cleared, or the rest of the list would be lost.
// Pointers to the node stay valid, but it soon describes a new segment. A list of one node is
// returned unchanged.
TrackNode* Track::getFirstNodeAndMoveToEnd() {
    TrackNode* node = firstNode;
    if (node == _lastNode) return node;
    firstNode = node->next;
    node->next = nullptr;
    _lastNode->next = node;
    _lastNode = node;
    return node;
}

// Compares squared distances, which give the same order without a root. On a tie the older node
// wins; with no nodes it returns null and leaves `out` at (0, 0).
TrackNode* Track::getNearestTrackNode(const QORVector2D& position, QORVector2D& out) const {
    TrackNode* best = nullptr;
    double bestSq = std::numeric_limits<double>::infinity();
    QORVector2D p;
    out.set(0, 0);
    for (TrackNode* n = firstNode; n; n = n->next) {
        n->line.getNearestPoint(position.x, position.y, &p);
        const double d = QORVector2D::distanceSq(p, position);
        if (d < bestSq) {
            bestSq = d;
            best = n;
            out.setFrom(p);
        }
    }
    return best;
}

double Track::getProgressAlongTrackNode(const TrackNode& node, const QORVector2D& position) const {
    return node.line.getNearestPoint(position.x, position.y);
}

TrackNode* Track::getNextPoint(const QORVector2D& position, double distance, QORVector2D& out) const {
    TrackNode* n = getNearestTrackNode(position, out);
    if (!n) return nullptr;
    // t counts in platform lengths, so every node is taken to be that long. From 0.75 along a
    // platform of 100, a distance of 60 gives 1.35, which becomes 0.35 on the next node.
    double t = n->line.getNearestPoint(position.x, position.y) + distance / platformLength;
    while (t > 1) {
        // At the newest node the point stops at its end.
        if (!n->next) {
            t = 1;
            break;
        }
        n = n->next;
        t -= 1;
    }
    n->line.getPoint(t, out);
    return n;
}

// Walks from the oldest node and remembers the latest one that did not continue its predecessor.
// With A and B joined, a gap, then C and D joined, asking for D gives C.
TrackNode* Track::findFirstTrackNodeInContinuousSectionContainingNode(TrackNode* node) const {
    TrackNode* candidate = nullptr;
    const TrackNode* previous = nullptr;
    for (TrackNode* n = firstNode; n; n = n->next) {
        if (n == node) return candidate ? candidate : node;
        // Exact comparison works because a builder segment starts from a copy of the previous end
        // point. A change of attributes breaks the run even where the platforms touch.
        const bool continues = previous && n->line.x1 == previous->line.x2 && n->line.y1 == previous->line.y2 &&
                               n->attributes == previous->attributes;
        if (!continues) candidate = n;
        previous = n;
    }
    // The node is not in the list; it is handed back, so the result is null only for a null
    // argument.
    return node;
}

}  // namespace kqcore::games::run
