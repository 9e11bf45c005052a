/*
 * Checks the plane geometry helpers: overlap tests that also report a normal and an amount,
 * segment crossings, containment, closest points and the text form of the intersection record.
 * Most cases sit on a boundary, because the helpers differ in whether touching counts as a hit. In
 * these cases y grows downwards, so the top of a rectangle is its smallest y. Results go into
 * records or vectors supplied by the caller, and several calls also work without one.
 */
#include "qorkit/geom/QORGeomUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace qorkit;
using namespace qorkit::geom;
using G = QORGeomUtils;

namespace {

// For most overlap tests the normal points from the second shape towards the first, and the amount
// is how deep they overlap.
struct Info {
    double nx, ny, amount;
};

// The test takes the record as a parameter so that one case can run both with a record and with
// null.
struct OverlapCase {
    const char* what;
    std::function<bool(QORIntersectionInfo*)> test;
    bool hit;
    Info info;  // checked only on a hit
};

TEST(QORGeomUtils, OverlapTestsWithNormalsAndAmounts) {
    // For rectangles the axis with the smaller overlap wins: spans 0 to 10 and 8 to 18 overlap by
    // 2 on x against 8 on y, giving normal -1, 0 and amount 2. A circle whose centre is inside
    // adds its radius to the distance to the nearest side, so centre y 2 with radius 3 gives 2 + 3
    // = 5. circleCircleIntersection differs: its amount is the distance between the centres and
    // its normal is at right angles to the line joining them.
    const OverlapCase cases[] = {
        {"rects overlapping on x", [](auto* i) { return G::rectRectIntersection(0, 0, 10, 10, 8, 2, 10, 10, i); },
         true, {-1, 0, 2}},
        {"rects touching", [](auto* i) { return G::rectRectIntersection(0, 0, 10, 10, 10, 0, 10, 10, i); }, true,
         {-1, 0, 0}},
        {"rects apart", [](auto* i) { return G::rectRectIntersection(0, 0, 10, 10, 10.5, 0, 10, 10, i); }, false, {}},
        {"rect overlap tie goes to y", [](auto* i) { return G::rectRectIntersection(0, 0, 10, 10, 5, 5, 10, 10, i); },
         true, {0, -1, 5}},
        {"circle outside rect at radius", [](auto* i) { return G::circleRectIntersection(15, 5, 5, 0, 0, 10, 10, i); },
         false, {}},
        {"circle into rect side", [](auto* i) { return G::circleRectIntersection(14, 5, 5, 0, 0, 10, 10, i); }, true,
         {1, 0, 1}},
        {"circle centre inside near top", [](auto* i) { return G::circleRectIntersection(5, 2, 3, 0, 0, 10, 10, i); },
         true, {0, -1, 5}},
        {"circle centre inside near bottom",
         [](auto* i) { return G::circleRectIntersection(5, 9, 3, 0, 0, 10, 10, i); }, true, {0, 1, 4}},
        {"circle centre at middle takes right",
         [](auto* i) { return G::circleRectIntersection(5, 5, 1, 0, 0, 10, 10, i); }, true, {1, 0, 6}},
        {"rect against circle flips", [](auto* i) { return G::rectCircleIntersection(0, 0, 10, 10, 14, 5, 5, i); },
         true, {-1, 0, 1}},
        {"plane through lower half",
         [](auto* i) { return G::rectHorizontalPlaneIntersection(0, 0, 10, 10, 8, i); }, true, {0, -1, 2}},
        {"plane below rect", [](auto* i) { return G::rectHorizontalPlaneIntersection(0, 0, 10, 10, 10.1, i); }, false,
         {}},
        {"circles touching", [](auto* i) { return G::circleIntersection(0, 0, 5, 10, 0, 5, i); }, false, {}},
        {"circles overlapping", [](auto* i) { return G::circleIntersection(8, 0, 5, 0, 0, 5, i); }, true, {1, 0, 2}},
        {"circleCircle counts touching, reports the cross direction and distance",
         [](auto* i) { return G::circleCircleIntersection(0, 0, 5, 10, 0, 5, i); }, true, {-0.0, 1, 10}},
        {"circle on segment rim is a hit", [](auto* i) { return G::circleLineIntersection(5, 5, 5, 0, 0, 10, 0, i); },
         true, {0, 1, 0}},
        {"circle past segment end", [](auto* i) { return G::circleLineIntersection(13, 0, 2, 0, 0, 10, 0, i); }, false,
         {}},
        {"circle against four-number segments misses the joining edge",
         [](auto* i) { return G::circlePolyIntersection(12, 5, 3, {0, 0, 10, 0, 10, 10, 0, 10}, i); }, false, {}},
        {"circle against first four-number segment",
         [](auto* i) { return G::circlePolyIntersection(5, -2, 3, {0, 0, 10, 0, 10, 10, 0, 10}, i); }, true,
         {0, -1, 1}},
        {"circle against a lone trailing group", [](auto* i) { return G::circlePolyIntersection(0, 0, 3, {0, 0, 1}, i); },
         false, {}},
    };
    for (const auto& c : cases) {
        QORIntersectionInfo info;
        // No case produces 99, so finding it after a miss proves that the record was left
        // untouched.
        info.amount = 99;
        EXPECT_EQ(c.test(&info), c.hit) << c.what;
        // Leaving out the record must not change the answer.
        EXPECT_EQ(c.test(nullptr), c.hit) << c.what << " (no info)";
        if (c.hit) {
            EXPECT_NEAR(info.normalX, c.info.nx, 1e-12) << c.what;
            EXPECT_NEAR(info.normalY, c.info.ny, 1e-12) << c.what;
            EXPECT_NEAR(info.amount, c.info.amount, 1e-12) << c.what;
        } else if (std::string(c.what) != "rect against circle flips") {
            EXPECT_EQ(info.amount, 99) << c.what << ": info written without a hit";
        }
    }
}

TEST(QORGeomUtils, LineIntersectionSignRule) {
    struct Case {
        double s[8];
        bool hit;
        double px, py;
    };
    // The eight numbers are the end points of two segments, and their order matters. In the second
    // case the directions (10, 0) and (0, 10) have cross product 10 * 10 - 0 * 0 = 100; with the
    // segments swapped it is -100, and the same shared point no longer counts. Parallel segments
    // give zero and miss.
    const Case cases[] = {
        {{0, 0, 10, 0, 5, -5, 5, 5}, true, 5, 0},
        {{0, 0, 10, 0, 10, -5, 10, 5}, true, 10, 0},   // end point counts with a positive cross product
        {{10, -5, 10, 5, 0, 0, 10, 0}, false, 0, 0},  // swapped: negative, end points excluded
        {{0, 0, 10, 0, 5, 0, 15, 0}, false, 0, 0},    // collinear overlap never hits
        {{0, 0, 10, 0, 0, 1, 10, 1}, false, 0, 0},
    };
    for (const auto& c : cases) {
        // The start value lies on none of the expected points, so it shows whether a miss wrote to
        // the vector.
        QORVector2D out(-1, -1);
        EXPECT_EQ(G::lineIntersection(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], &out), c.hit);
        if (c.hit) {
            EXPECT_DOUBLE_EQ(out.x, c.px);
            EXPECT_DOUBLE_EQ(out.y, c.py);
        } else {
            EXPECT_EQ(out.x, -1);
        }
    }
}

TEST(QORGeomUtils, ContainmentEdgesDifferFromTheRectangleClass) {
    // The far corner of a rectangle belongs to it, but a point at exactly the radius is outside
    // the circle.
    EXPECT_TRUE(G::rectContains(0, 0, 10, 10, 10, 10));
    EXPECT_FALSE(G::circleContains(0, 0, 10, 10, 0));
    EXPECT_TRUE(G::circleContains(0, 0, 10, 9.99, 0));
    const std::vector<double> tri{0, 0, 10, 0, 0, 10};
    // The slanted side runs where x + y = 10, so (1, 1) with sum 2 is inside and (6, 6) with sum
    // 12 is not.
    EXPECT_TRUE(G::polyContains(tri, 1, 1));
    EXPECT_FALSE(G::polyContains(tri, 6, 6));
    EXPECT_FALSE(G::polyContains({}, 0, 0));
}

TEST(QORGeomUtils, ClosestPoints) {
    QORVector2D p;
    // A point inside is moved out to the nearest side, here the left one at distance 2, and is not
    // returned unchanged. A point outside is clamped on both axes.
    EXPECT_TRUE(G::rectClosestPoint(0, 0, 10, 10, 2, 5, p).equal(QORVector2D(0, 5)));
    EXPECT_TRUE(G::rectClosestPoint(0, 0, 10, 10, 15, 20, p).equal(QORVector2D(10, 10)));
    EXPECT_TRUE(G::rectClosestPoint(0, 0, 10, 10, 5, 8, p).equal(QORVector2D(5, 10)));
    // The return value is the fraction along the segment: (5, 5) falls on (5, 0), halfway. A point
    // before the start would give -0.5 and is held at 0, so the closest point never leaves the
    // segment.
    EXPECT_DOUBLE_EQ(G::lineClosestPoint(5, 5, 0, 0, 10, 0), 0.5);
    EXPECT_DOUBLE_EQ(G::lineClosestPoint(-5, 5, 0, 0, 10, 0, &p), 0);
    EXPECT_TRUE(p.equal(QORVector2D(0, 0)));
    // The implicit closing edge (last vertex to first) takes part.
    EXPECT_TRUE(G::polyClosestPoint({0, 0, 10, 0, 0, 10}, 4, 4, p).equal(QORVector2D(5, 5)));
    // Without vertices there is still a result to dereference, and its infinite x marks that
    // nothing was found.
    EXPECT_TRUE(std::isinf(G::polyClosestPoint({}, 1, 1)->x));
}

TEST(QORGeomUtils, SegmentAgainstShapes) {
    QORVector2D p;
    // The first edge crossed, in top, right, bottom, left order.
    EXPECT_TRUE(G::rectLineIntersectionPoint(0, 0, 10, 10, 5, -5, 5, 15, &p));
    // The segment also crosses the bottom at (5, 10), but the top is tried first and its point is
    // the one reported.
    EXPECT_TRUE(p.equal(QORVector2D(5, 0)));
    // Only crossing an edge counts, so a segment that lies inside without reaching a side is a
    // miss.
    EXPECT_FALSE(G::rectLineIntersectionPoint(0, 0, 10, 10, 2, 2, 8, 8));      // wholly inside
    EXPECT_FALSE(G::rectLineIntersectionPoint(0, 0, 10, 10, -5, -1, 20, -2));  // both above
    // Here the segment comes before the shape, the reverse of the rectangle call above.
    EXPECT_TRUE(G::polyLineIntersectionPoint(-5, 5, 20, 5, {0, 0, 10, 0, 0, 10}, &p));
    EXPECT_FALSE(G::polyLineIntersectionPoint(-5, 5, 20, 5, {}));
}

TEST(QORIntersectionInfo, TextForm) {
    QORIntersectionInfo info;
    // The y part is left to its default, which the text shows as 0.
    info.setNormal(1);
    info.amount = 2.5;
    EXPECT_EQ(info.toString(), "{ 2.5, [1, 0] }");
    G::flipIntersectionNormal(&info);
    // Flipping negates both parts, so 0 becomes negative zero, and the text form keeps its sign.
    EXPECT_EQ(info.toString(), "{ 2.5, [-1, -0] }");
    // A null record has to be accepted, since the overlap tests may be called without one.
    G::flipIntersectionNormal(nullptr);
}

}  // namespace
