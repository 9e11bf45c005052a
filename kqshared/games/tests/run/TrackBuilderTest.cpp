// The section builders: where straights, loops, gaps and callbacks put the track's segments.
#include "kqcore/games/run/Builder.h"
#include "kqcore/games/run/CircleBuilder.h"
#include "kqcore/games/run/StraightBuilder.h"
#include "kqcore/games/run/WaveBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using kqcore::games::run::Builder;
using kqcore::games::run::StraightBuilder;
using kqcore::games::run::WaveBuilder;
using qorkit::geom::QORVector2D;

namespace {

struct Point {
    double x, y;
};

// Builds until nothing more is built (or `limit` segments), returning the segment ends.
std::vector<Point> buildAll(Builder& b, int limit = 100) {
    std::vector<Point> ends;
    for (int i = 0; i < limit; ++i) {
        b.build();
        if (!b.get_to()) break;
        if (!ends.empty() && ends.back().x == b.get_to()->x && ends.back().y == b.get_to()->y) break;
        ends.push_back({b.get_to()->x, b.get_to()->y});
    }
    return ends;
}

}  // namespace

TEST(TrackBuilder, StraightRunsAreWholeSegmentsAndCompleteAtTheirLength) {
    struct Case {
        double length, angle;
        int segments;
        Point last;
    };
    const Case cases[] = {
        {250, 0, 3, {300, 0}},                       // the last segment reaches past the length
        {300, 0, 3, {300, 0}},
        {0, 0, 1, {100, 0}},                         // a run of length 0 still has one segment
        {200, M_PI / 2, 2, {0, 200}},                // downwards: y grows down
        {100, -0.3, 1, {100 * std::cos(0.3), -100 * std::sin(0.3)}},
    };
    for (const Case& c : cases) {
        Builder b(0, 0, 100);
        b.addStraight(c.length, c.angle);
        int built = 0;
        for (int i = 0; i < 10; ++i) {
            b.build();
            if (!b.get_to()) break;
            ++built;
            if (static_cast<StraightBuilder*>(b._currentBuilder)->complete) break;
        }
        EXPECT_EQ(built, c.segments) << c.length;
        EXPECT_NEAR(b.end->x, c.last.x, 1e-9) << c.length;
        EXPECT_NEAR(b.end->y, c.last.y, 1e-9) << c.length;
        b.build();  // the completed run is left; nothing is queued, nothing is built
        EXPECT_EQ(b.get_to(), nullptr);
    }
}

TEST(TrackBuilder, AnEndlessStraightRunsUntilEndedAndTheNextSectionFollowsOn) {
    Builder b(0, 0, 100);
    b.addStraight(-1).addStraight(100, M_PI / 2);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(b.build(), 0);
    EXPECT_DOUBLE_EQ(b.end->x, 5000);
    b.endCurrentSection();
    EXPECT_EQ(b.build(), 1);
    EXPECT_NEAR(b.get_from()->x, 5000, 1e-9);
    EXPECT_NEAR(b.get_to()->y, 100, 1e-9);
}

TEST(TrackBuilder, LoopsCloseAtTheirStartWithChordsOfOneSegment) {
    struct Case {
        double radius;
        int segments;
    };
    // r * 2pi of about 6.3 segments gives 6; a radius too small for any chord (n = 0 would divide by
    // zero) gives the smallest closed loop, a triangle.
    const Case cases[] = {{100, 6}, {600, 38}, {30, 3}, {0, 3}};
    for (const Case& c : cases) {
        Builder b(50, 400, 100);
        b.addCircle(c.radius);
        const std::vector<Point> ends = buildAll(b);
        ASSERT_EQ(static_cast<int>(ends.size()), c.segments) << c.radius;
        Point previous{50, 400};
        for (const Point& p : ends) {
            EXPECT_NEAR(std::hypot(p.x - previous.x, p.y - previous.y), 100, 1e-6) << c.radius;
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            previous = p;
        }
        EXPECT_NEAR(ends.back().x, 50, 1e-6) << c.radius;
        EXPECT_NEAR(ends.back().y, 400, 1e-6) << c.radius;
        // The loop leaves rightwards and upwards, and lies above its start.
        EXPECT_GT(ends.front().x, 50);
        EXPECT_LT(ends.front().y, 400);
        for (const Point& p : ends) EXPECT_LE(p.y, 400 + 1e-6);
    }
}

TEST(TrackBuilder, GapsMoveTheEndAndCallbacksRunWhenReached) {
    Builder b(0, 0, 100);
    std::vector<int> order;
    b.addStraight(100).addGap(400, -50).addStraight(100);
    b.addCallback([&] {
        order.push_back(b._currentSectionIndex);
        b.addStraight(100, M_PI / 2);  // reached at once
        b.addStraight(100);            // queued behind it
    });
    EXPECT_EQ(b.get_sectionCount(), 3);
    EXPECT_FALSE(b.get_complete());
    EXPECT_EQ(b.build(), 0);
    EXPECT_EQ(b.build(), 2);  // the gap is passed over within one build
    EXPECT_DOUBLE_EQ(b.get_from()->x, 500);
    EXPECT_DOUBLE_EQ(b.get_from()->y, -50);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(b.build(), 4);
    EXPECT_EQ(order, std::vector<int>{3});
    EXPECT_DOUBLE_EQ(b.get_to()->y, 50);
    EXPECT_EQ(b.build(), 5);
    EXPECT_DOUBLE_EQ(b.get_to()->x, 700);
    EXPECT_TRUE(b.get_complete());
}

TEST(TrackBuilder, ACallbackAfterAnEndlessStraightWaitsForItsEnd) {
    Builder b(0, 0, 100);
    int calls = 0;
    b.addStraight(-1).addCallback([&] { ++calls; });
    for (int i = 0; i < 20; ++i) b.build();
    EXPECT_EQ(calls, 0);
    b.endCurrentSection();
    b.build();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(b.get_to(), nullptr);
}

TEST(TrackBuilder, ResetDropsTheQueueAndRestartsTheIndex) {
    Builder b(0, 0, 100);
    b.addStraight(100).addStraight(100).addStraight(100);
    EXPECT_EQ(b.get_sectionCount(), 2);
    b.reset(10, 20);
    EXPECT_EQ(b.get_sectionCount(), -1);
    EXPECT_TRUE(b.get_complete());
    EXPECT_EQ(b.get_from(), nullptr);
    b.addStraight(100);
    EXPECT_EQ(b.get_sectionCount(), 0);
    EXPECT_TRUE(b.get_complete());  // nothing queued, though the straight is still to be built
    EXPECT_EQ(b.build(), 0);
    EXPECT_DOUBLE_EQ(b.get_to()->x, 110);
    EXPECT_DOUBLE_EQ(b.get_to()->y, 20);
}

TEST(TrackBuilder, AWavyStraightSwingsAcrossItsTiltedDirection) {
    Builder b(0, 0, 100);
    b.addStraight(3000, -0.3, 1000, 30);
    const std::vector<Point> ends = buildAll(b);
    ASSERT_GT(ends.size(), 20u);
    double minAcross = 0, maxAcross = 0;
    Point previous{0, 0};
    for (const Point& p : ends) {
        EXPECT_GE(std::hypot(p.x - previous.x, p.y - previous.y), 100 - 1e-9);
        // Into the run's frame: along and across its direction.
        const double across = p.y * std::cos(-0.3) - p.x * std::sin(-0.3);
        minAcross = std::min(minAcross, across);
        maxAcross = std::max(maxAcross, across);
        previous = p;
    }
    EXPECT_NEAR(maxAcross, 30, 1);
    EXPECT_NEAR(minAcross, -30, 1);
    EXPECT_LT(ends.back().y, -800);  // rises to the upper right
    EXPECT_GT(ends.back().x, 2800);
}

TEST(TrackBuilder, WavePointsFallBackToAStraightStepWhenTheWaveIsTooShort) {
    QORVector2D out;
    StraightBuilder::getPointOnWaveAFixedDistanceFrom(10, 5, 100, 80, 30, 1000, out);
    EXPECT_DOUBLE_EQ(out.x, 110);
    EXPECT_DOUBLE_EQ(out.y, 5);
    StraightBuilder::getPointOnWaveAFixedDistanceFrom(0, 0, 100, 1000, 0, 1000, out);
    EXPECT_NEAR(out.x, 100, 1);
    EXPECT_DOUBLE_EQ(out.y, 0);
}

// The wave builder's wave is fixed (length 1000, amplitude 50, chords of at least 150) whatever it
// is given, and its length is measured along x.
TEST(TrackBuilder, TheWaveBuilderFollowsItsFixedWave) {
    WaveBuilder w(100);
    w.init(QORVector2D(10, 20), 1000, 300, 5);
    Point previous{10, 20};
    std::vector<Point> ends;
    for (int i = 0; i < 100 && !w.complete; ++i) {
        w.build();
        EXPECT_DOUBLE_EQ(w.from->x, previous.x);
        const Point p{w.to->x, w.to->y};
        const double chord = std::hypot(p.x - previous.x, p.y - previous.y);
        EXPECT_GE(chord, 150);
        EXPECT_LT(chord, 151);
        EXPECT_NEAR(p.y - 20, 50 * std::sin((p.x - 10) * 6.28318530718 / 1000), 1e-6);
        ends.push_back(p);
        previous = p;
    }
    ASSERT_TRUE(w.complete);
    ASSERT_GE(ends.size(), 2u);
    EXPECT_GE(w._currentLength, 1000);
    EXPECT_LT(ends[ends.size() - 2].x - 10, 1000);
    double highest = 0, lowest = 0;
    for (const Point& p : ends) {
        highest = std::max(highest, p.y - 20);
        lowest = std::min(lowest, p.y - 20);
    }
    EXPECT_NEAR(highest, 50, 2);
    EXPECT_NEAR(lowest, -50, 2);

    // An endless wave runs until terminated; terminating completes any wave.
    w.init(QORVector2D(0, 0), -1, 0, 0);
    for (int i = 0; i < 50; ++i) w.build();
    EXPECT_FALSE(w.complete);
    w.terminate();
    EXPECT_TRUE(w.complete);
    EXPECT_EQ(w._length, 0);

    QORVector2D out;
    EXPECT_EQ(WaveBuilder::getPointOnWaveAFixedDistanceFrom(0, 0, 1200, 1000, 50, 1000, out), nullptr);
    ASSERT_EQ(WaveBuilder::getPointOnWaveAFixedDistanceFrom(0, 0, 100, 1000, 0, 1000, out), &out);
    EXPECT_NEAR(out.x, 100, 7);
    EXPECT_DOUBLE_EQ(out.y, 0);
}
