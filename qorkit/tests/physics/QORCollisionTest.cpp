/*
 * Records contacts between circles, rectangles and lines in the detector's list and then lets
 * resolve() push the objects apart. A record holds the overlap amount, negative for a gap, and a
 * normal along which the first object is pushed. resolve() takes the largest positive overlap,
 * splits the move by mass, runs the callback and corrects other records that share a moved object.
 * It empties the list at the end, so positions and records must be checked on the proper side of
 * that call.
 */
#include "qorkit/QORObject.h"
#include "qorkit/physics/QORCollisionDetection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qorkit;
using namespace qorkit::physics;

namespace {

struct CollisionTest : ::testing::Test {
    QORCollisionDetection detector;

    Ref<QORObject> at(double x, double y, const char* name = "") {
        auto o = make<QORObject>();
        o->setPosition(x, y);
        o->name = name;
        return o;
    }
    static double x(const Ref<QORObject>& o) { return o->get_position().x; }
    static double y(const Ref<QORObject>& o) { return o->get_position().y; }
};

TEST_F(CollisionTest, NearContactIsRecordedButNotResolved) {
    auto a = at(25, 0), b = at(0, 0);
    EXPECT_TRUE(detector.circleCircle(*a, 10, 1, *b, 10, 1));
    ASSERT_EQ(detector._list.length, 1);
    // The radii add up to 20 and the centres are 25 apart, which gives 20 - 25 = -5. A true result
    // therefore means "recorded" and not "overlapping".
    EXPECT_DOUBLE_EQ(detector._list.first->info.amount, -5);
    detector.resolve();
    EXPECT_EQ(x(a), 25);
    EXPECT_EQ(x(b), 0);
    EXPECT_EQ(detector._list.first, nullptr);
}

TEST_F(CollisionTest, HeavierObjectMovesLess) {
    auto a = at(15, 0, "a"), b = at(0, 0, "b");
    detector.circleCircle(*a, 10, 1, *b, 10, 3);
    EXPECT_EQ(detector._list.first->toString(), "{ Dynamic (a-b), 1, { 5, [1, 0] } }");
    detector.resolve();
    // The overlap of 5 is split by the other object's share of the total mass 4: b moves 5 * 1/4 =
    // 1.25 and a moves 5 * 3/4 = 3.75.
    EXPECT_DOUBLE_EQ(x(b), -1.25);
    EXPECT_DOUBLE_EQ(x(a), 18.75);
}

TEST_F(CollisionTest, ShapeTestsWithPaddingCorrection) {
    struct Case {
        const char* what;
        bool hit;
        double amount;
        double nx, ny;
    };
    auto a = at(0, 0), b = at(15, 0);
    // The normal depends on argument order: a lies left of b, so a is pushed along (-1, 0), and b
    // along (1, 0) when it comes first. For the floor, the rectangle reaches down to y 10 and the
    // plane is at 6, hence 4 deep.
    std::vector<std::pair<Case, std::function<bool()>>> cases = {
        {{"rects overlapping 5", true, 5, -1, 0}, [&] { return detector.rectRect(*a, 20, 20, 1, *b, 20, 20, 1); }},
        {{"rect against circle", true, 5, -1, 0}, [&] { return detector.rectCircle(*a, 20, 20, 1, *b, 10, 1); }},
        {{"circle against rect", true, 5, 1, 0},
         [&] { return detector.circleRect(*b, 15, 0, 10, 1, *a, -10, -10, 20, 20, 1); }},
        {{"rects far apart", false, 0, 0, 0},
         [&] { return detector.rectRectCustom(*a, 0, 0, 10, 10, 1, *b, 100, 0, 10, 10, 1); }},
        {{"circle pressed into a wall", true, 2, 0, -1},
         [&] { return detector.circleLineCustom(*a, 0, -8, 10, -50, 0, 50, 0); }},
        {{"rect sunk into the floor", true, 4, 0, -1}, [&] { return detector.rectHorizontalPlane(*a, 20, 20, 6); }},
    };
    for (auto& [c, test] : cases) {
        EXPECT_EQ(test(), c.hit) << c.what;
        if (c.hit) {
            const auto& info = detector._list.first->info;
            EXPECT_NEAR(info.amount, c.amount, 1e-9) << c.what;
            EXPECT_NEAR(info.normalX, c.nx, 1e-9) << c.what;
            EXPECT_NEAR(info.normalY, c.ny, 1e-9) << c.what;
        }
        // Records from one case must go before the next, since the checks look at the first entry
        // in the list.
        detector._list.clear();
    }
}

TEST_F(CollisionTest, StaticCollisionMovesTheObjectByTheWholeAmount) {
    auto a = at(0, -8);
    detector.circleLines(*a, 10, {-50, 0, 50, 0});
    detector.resolve();
    // A line takes no share of the move: 10 - 8 = 2 deep, and a goes the full 2 units from -8 to
    // -10.
    EXPECT_DOUBLE_EQ(y(a), -10);
    EXPECT_DOUBLE_EQ(x(a), 0);
}

TEST_F(CollisionTest, PolylineOfFiveNumbersTestsTwoSegmentsEndingAtZero) {
    auto a = at(0, 0);
    // Segments (100,100)-(0,5) with offset (0, 0), and (0,5)-(200,0): the last point reads y 0.
    EXPECT_TRUE(detector.circleLinesCustom(*a, 100, 0, 1, {100, 100, 0, 5, 200}));
    EXPECT_EQ(detector._list.length, 1) << "only the second segment passes near (100, 0)";
    // One point makes no segment, so nothing is tested.
    EXPECT_FALSE(detector.circleLinesCustom(*a, 0, 0, 1, {0, 0}));
}

TEST_F(CollisionTest, SharedObjectCorrectsTheOtherOverlap) {
    auto a = at(0, 0), b = at(15, 0), c = at(-18, 0);
    // a is the second object in this record and the first in the next, so the correction has to
    // recognise it in either place. With equal masses b and a each move 2.5.
    detector.circleCircle(*b, 10, 1, *a, 10, 1);  // 5 deep
    detector.circleCircle(*a, 10, 1, *c, 10, 1);  // 2 deep
    detector.resolve(1);
    // Resolving the larger pushes a by -2.5, which deepens the other pair to 4.5 (not run: one pass).
    EXPECT_DOUBLE_EQ(x(a), -2.5);
    EXPECT_DOUBLE_EQ(x(b), 17.5);
    EXPECT_DOUBLE_EQ(x(c), -18);

    // Here d's move out of the first pair takes it exactly out of the second, so resolving ends.
    auto d = at(0, 0), e = at(15, 0), f = at(17.5, 0);
    detector.circleCircle(*e, 10, 1, *d, 10, 1);  // 5 deep: d moves by -2.5
    detector.circleCircle(*d, 10, 1, *f, 10, 1);  // 2.5 deep, pushing d along (-1, 0)
    detector.resolve();
    EXPECT_DOUBLE_EQ(x(d), -2.5);
    EXPECT_DOUBLE_EQ(x(f), 17.5);
}

TEST_F(CollisionTest, ResolveZeroPassesStillClearsAndEmptyListDoesNothing) {
    detector.resolve();
    auto a = at(15, 0), b = at(0, 0);
    detector.circleCircle(*a, 10, 1, *b, 10, 1);
    // With no passes allowed the overlap of 5 stays, but the records are still dropped.
    detector.resolve(0);
    EXPECT_EQ(x(a), 15);
    EXPECT_EQ(detector._list.length, 0);
    EXPECT_EQ(detector._list.first, nullptr);
}

TEST_F(CollisionTest, CallbacksOnlyForResolvedCollisionsAndOnlyOnce) {
    auto a = at(15, 0), b = at(0, 0), far = at(-25, 0);
    int resolved = 0, never = 0;
    detector.circleCircle(*a, 10, 1, *b, 10, 1, [&](QORCollision& c) {
        ++resolved;
        EXPECT_EQ(c.object1, a.get());
    });
    // Near contacts: recorded, but never the largest positive overlap.
    EXPECT_TRUE(detector.circleCircle(*far, 10, 1, *b, 10, 1, [&](QORCollision&) { ++never; }));
    EXPECT_TRUE(detector.circleCircle(*far, 10, 1, *a, 10, 1, [&](QORCollision&) { ++never; }));
    detector.resolve();
    EXPECT_EQ(resolved, 1);
    EXPECT_EQ(never, 0);
}

TEST_F(CollisionTest, CoincidingCentresNeverMoveToNaN) {
    auto a = at(5, 5), b = at(5, 5);
    // With a distance of 0 there is no direction to push along, and dividing by that length would
    // put NaN into both positions.
    detector.circleCircle(*a, 10, 1, *b, 10, 1);
    detector.resolve();
    EXPECT_FALSE(std::isnan(x(a)) || std::isnan(y(a)) || std::isnan(x(b)) || std::isnan(y(b)));
}

TEST_F(CollisionTest, StaticOverlapOfTheOtherObjectUsesItsOwnMove) {
    // b (mass 3 of 4) is pushed by -1.25 when a and b separate; b's own wall overlap of 3 along (1, 0)
    // then grows by exactly that move.
    auto a = at(15, 0), b = at(0, 0);
    detector.circleCircle(*a, 10, 1, *b, 10, 3);        // 5 deep
    detector.circleLineCustom(*b, 0, 0, 10, -7, -50, -7, 50);  // wall at x -7: 3 deep, normal (1, 0)
    // New records go to the front of the list, so the wall comes first and the earlier pair
    // follows it.
    QORCollision* wall = detector._list.first;
    QORCollision* pair = wall->next;
    // The arguments are the moves of a and of b. Although b is the first object of the wall
    // record, the second move applies to it: 3 + 1.25 = 4.25. Using a's 3.75 would give a wrong
    // amount.
    double total = detector._list.update(*pair, 3.75, 0, -1.25, 0);
    EXPECT_DOUBLE_EQ(wall->info.amount, 4.25);
    EXPECT_DOUBLE_EQ(total, 4.25);
    // resolve() is not called in this test, so the records are cleared by hand.
    detector._list.clear();
}

}  // namespace
