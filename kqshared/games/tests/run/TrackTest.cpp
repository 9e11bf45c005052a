// The running track: building ahead of a view from the node cache, attribute flags and queued
// objects per section, and the nearest-node, next-point and run-start queries.
#include "kqcore/games/run/Builder.h"
#include "kqcore/games/run/ITrackDelegate.h"
#include "kqcore/games/run/Track.h"
#include "kqcore/games/run/TrackNode.h"
#include "qorkit/sys/flash/Draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

using kqcore::games::run::Track;
using kqcore::games::run::TrackNode;
using qorkit::Ref;
using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;

namespace {

class Recorder : public kqcore::games::run::ITrackDelegate {
public:
    void startedTrackSection(Track&, int32_t index, const QORVector2D* start) override {
        sections.push_back(std::to_string(index) + (start ? "" : ":null"));
    }
    void builtTrackSegment(Track&, TrackNode& node, double length) override {
        attributes.push_back(node.attributes);
        lengths.push_back(length);
    }
    void ranOutOfTrackSections(Track&) override {}
    std::vector<std::string> sections;
    std::vector<int32_t> attributes;
    std::vector<double> lengths;
};

Ref<qorkit::RefCounted> platform() {
    auto draw = qorkit::make<qorkit::sys::flash::Draw>(0x336633u);
    draw->rectangle(0, 0, 100, 20);
    return draw;
}

Ref<Track> makeTrack(int nodes = 10) { return qorkit::make<Track>(0.0, 0.0, nodes, platform()); }

const QORRect kWide(-5000, -5000, 20000, 10000);

// Node lines from oldest to newest that have been built (off-stage nodes skipped).
std::vector<const TrackNode*> built(const Track& t) {
    std::vector<const TrackNode*> out;
    for (TrackNode* n = t.firstNode; n; n = n->next)
        if (n->line.x1 > -1000) out.push_back(n);
    return out;
}

}  // namespace

TEST(Track, SegmentsArePlatformLongAndNodesStandAtTheirStartTurnedAlong) {
    auto track = makeTrack();
    EXPECT_DOUBLE_EQ(track->platformLength, 100);
    track->addStraight(200).addStraight(100, M_PI / 2);
    track->buildForViewRect(&kWide);
    const auto nodes = built(*track);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[2]->line.toString(), "{[200, 0], [200, 100]}");
    EXPECT_DOUBLE_EQ(nodes[2]->get_position().x, 200);
    EXPECT_NEAR(nodes[2]->get_rotation(), M_PI / 2, 1e-12);
    EXPECT_EQ(nodes[2]->sectionIndex, 1);
    EXPECT_EQ(track->_lastNode, nodes[2]);
}

TEST(Track, BuildsNothingWhileItsEndIsOutsideTheView) {
    const QORRect views[] = {
        {10, -50, 500, 100},    // the end lies behind (left of) the view
        {-600, -50, 500, 100},  // ahead of it
        {-50, 10, 500, 100},    // above it
        {-50, -200, 500, 100},  // below it
        {-50, -50, 50, 100},    // on its right edge, which is outside
    };
    for (const QORRect& view : views) {
        auto track = makeTrack();
        track->addStraight(-1);
        track->buildForViewRect(&view);
        EXPECT_TRUE(built(*track).empty()) << view.toString();
    }
}

TEST(Track, AnEndlessStraightBuildsToTheViewsEdgeOrTheCacheSizeInOneCall) {
    auto track = makeTrack(10);
    track->addStraight(-1);
    const QORRect view(-50, -50, 450, 100);
    track->buildForViewRect(&view);
    EXPECT_DOUBLE_EQ(track->get_end().x, 400);
    track->buildForViewRect(&kWide);
    EXPECT_DOUBLE_EQ(track->get_end().x, 1400);  // ten more, the whole cache
    EXPECT_DOUBLE_EQ(track->firstNode->line.x1, 400);  // the oldest nodes were re-used
    track->endCurrentSection();
    track->addStraight(100, M_PI / 2);
    track->buildForViewRect(&kWide);
    EXPECT_EQ(track->_lastNode->line.toString(), "{[1400, 0], [1400, 100]}");
}

TEST(Track, SectionFlagsReachEveryNodeInOrderAndSectionsAreAnnounced) {
    auto track = makeTrack(20);
    Recorder recorder;
    track->delegate = &recorder;
    track->addStraight(200, 0, 2).addCircle(100, 1).addGap(300, 0).addStraight(100, 0, 16).addGap(50, 0);
    track->buildForViewRect(&kWide);
    EXPECT_EQ(recorder.attributes, (std::vector<int32_t>{2, 2, 1, 1, 1, 1, 1, 1, 16}));
    EXPECT_EQ(recorder.lengths, (std::vector<double>{100, 200, 100, 200, 300, 400, 500, 600, 100}));
    // The trailing gap is a section of its own, with no start and the next flags (none left: 0).
    EXPECT_EQ(recorder.sections, (std::vector<std::string>{"0", "1", "3", "4:null"}));
    EXPECT_EQ(track->_currentSectionAttributes, 0);
    EXPECT_NEAR(track->get_end().x, 200 + 300 + 100 + 50, 1e-9);
}

TEST(Track, QueuedObjectsGoToTheEndOfTheirSectionWhenTheNextStarts) {
    auto track = makeTrack(20);
    Recorder recorder;
    track->delegate = &recorder;
    auto replaced = qorkit::make<qorkit::QORObject>();
    auto sign = qorkit::make<qorkit::QORObject>();
    auto late = qorkit::make<qorkit::QORObject>();
    replaced->setPosition(-7, -7);
    track->addStraight(300);
    track->addObjectAt(replaced, 0, 0).addObjectAt(sign, 0, -40);  // the second replaces the first
    track->addStraight(-1, M_PI / 2);
    track->addObjectAt(late, -100, 0);  // waits for a later section
    track->buildForViewRect(&kWide);
    EXPECT_DOUBLE_EQ(sign->get_position().x, 300);
    EXPECT_DOUBLE_EQ(sign->get_position().y, -40);  // across a rightward segment: up
    EXPECT_DOUBLE_EQ(replaced->get_position().x, -7);
    EXPECT_DOUBLE_EQ(late->get_position().x, 0);
    track->endCurrentSection();
    track->addStraight(100);
    track->buildForViewRect(&kWide);
    // The start of the endless run's last segment.
    EXPECT_NEAR(late->get_position().x, 300, 1e-9);
    EXPECT_NEAR(late->get_position().y, track->_lastNode->line.y1 - 100, 1e-9);
}

TEST(Track, ResetKeepsTheTracksOwnBookkeeping) {
    using Names = std::vector<std::string>;
    auto track = makeTrack(20);
    Recorder recorder;
    track->delegate = &recorder;
    track->addStraight(100, 0, 4).addStraight(-1, 0, 16);
    auto waiting = qorkit::make<qorkit::QORObject>();
    track->addObjectAt(waiting, 0, 0);  // for section 1, not reached before the reset
    const QORRect start(-50, -50, 150, 100);
    track->buildForViewRect(&start);
    ASSERT_EQ(recorder.sections, Names{"0"});
    // The builder restarts at index 0, the index the track saw last: no new section, so its
    // segments keep the flags and the running length of the section before.
    track->reset(0, 500);
    track->addStraight(200, M_PI / 2);
    track->buildForViewRect(&kWide);
    EXPECT_EQ(recorder.sections, Names{"0"});
    EXPECT_EQ(recorder.attributes, (std::vector<int32_t>{4, 4, 4}));
    EXPECT_EQ(recorder.lengths, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(track->_pendingSectionAttributes, (std::deque<int32_t>{16, 0}));
    ASSERT_EQ(track->_objects.count(1), 1u);
    // Index 1 is new: it takes the next queued flags, still those from before the reset.
    track->addStraight(100);
    track->buildForViewRect(&kWide);
    EXPECT_EQ(recorder.sections, (Names{"0", "1"}));
    EXPECT_EQ(track->_lastNode->attributes, 16);
    // The object queued for section 1 goes to its end when section 2 starts.
    track->addStraight(100);
    track->buildForViewRect(&kWide);
    EXPECT_NEAR(waiting->get_position().x, 100, 1e-9);
    EXPECT_NEAR(waiting->get_position().y, 700, 1e-9);
    EXPECT_TRUE(track->_objects.empty());
}

TEST(Track, NearestNodeAndProgressAlongIt) {
    auto track = makeTrack(10);
    track->addStraight(300);
    track->buildForViewRect(&kWide);
    const auto nodes = built(*track);
    struct Case {
        QORVector2D at;
        int node;
        double x, y, t;
    };
    const Case cases[] = {
        {QORVector2D(150, -40), 1, 150, 0, 0.5},
        {QORVector2D(100, 30), 0, 100, 0, 1},  // equally near two nodes: the older one
        {QORVector2D(-80, 5), 0, 0, 0, 0},
        {QORVector2D(900, 0), 2, 300, 0, 1},
    };
    for (const Case& c : cases) {
        QORVector2D out;
        TrackNode* n = track->getNearestTrackNode(c.at, out);
        EXPECT_EQ(n, nodes[static_cast<std::size_t>(c.node)]) << c.at.x;
        EXPECT_DOUBLE_EQ(out.x, c.x);
        EXPECT_DOUBLE_EQ(out.y, c.y);
        EXPECT_DOUBLE_EQ(track->getProgressAlongTrackNode(*n, c.at), c.t);
    }
}

TEST(Track, NextPointWalksOnAlongTheTrackAndStopsAtItsEnd) {
    auto track = makeTrack(10);
    track->addStraight(200).addStraight(200, M_PI / 2);
    track->buildForViewRect(&kWide);
    const auto nodes = built(*track);
    struct Case {
        double fromX, distance;
        int node;
        double x, y;
    };
    const Case cases[] = {
        {50, 30, 0, 80, 0},
        {50, 180, 2, 200, 30},     // round the corner into the downward run
        {50, 10000, 3, 200, 200},  // past the newest node: its end
        {150, -120, 1, 100, 0},    // backwards never leaves the nearest node
    };
    for (const Case& c : cases) {
        QORVector2D out;
        TrackNode* n = track->getNextPoint(QORVector2D(c.fromX, -10), c.distance, out);
        EXPECT_EQ(n, nodes[static_cast<std::size_t>(c.node)]) << c.distance;
        EXPECT_NEAR(out.x, c.x, 1e-9) << c.distance;
        EXPECT_NEAR(out.y, c.y, 1e-9) << c.distance;
    }
}

TEST(Track, RunStartsStopAtGapsAndFlagChanges) {
    auto track = makeTrack(6);
    track->addStraight(200).addGap(100, 0).addStraight(300).addStraight(100, 0, 4);
    track->buildForViewRect(&kWide);
    const auto n = built(*track);
    ASSERT_EQ(n.size(), 6u);
    auto* t = track.get();
    auto first = [t](const TrackNode* node) {
        return t->findFirstTrackNodeInContinuousSectionContainingNode(const_cast<TrackNode*>(node));
    };
    EXPECT_EQ(first(n[0]), n[0]);  // the first node yields itself
    EXPECT_EQ(first(n[1]), n[0]);
    EXPECT_EQ(first(n[2]), n[0]);  // the first after the gap: the start of the run before it
    EXPECT_EQ(first(n[4]), n[2]);  // later ones after the gap: the first after it
    EXPECT_EQ(first(n[5]), n[2]);  // begins a run (new flags): the run before
    auto other = makeTrack(3);
    EXPECT_EQ(first(other->firstNode), other->firstNode);
}

TEST(Track, InRectExcludesTheRightAndBottomEdges) {
    auto track = makeTrack(2);
    TrackNode& node = *track->firstNode;
    node.reset(QORVector2D(0, 0), QORVector2D(100, 50), 0, 0);
    EXPECT_TRUE(node.inRect(QORRect(0, 0, 101, 51)));
    EXPECT_FALSE(node.inRect(QORRect(0, 0, 100, 51)));
    EXPECT_FALSE(node.inRect(QORRect(0, 0, 101, 50)));
    EXPECT_FALSE(node.inRect(QORRect(1, 0, 100, 51)));
}
