/*
 * Pins the edge rules of circles, lines and polygons with coordinates that fall exactly on a rim,
 * an end or a side, where a changed comparison shows up first. The last test builds the same
 * shapes by class name from a list of dynamic arguments and checks that these reach the right
 * fields.
 */
#include "qorkit/geom/QORCircle.h"
#include "qorkit/geom/QORLine.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"

#include <gtest/gtest.h>

using namespace qorkit;
using namespace qorkit::geom;

namespace {

TEST(QORCircle, RimBelongsButTouchingCirclesDoNotIntersect) {
    QORCircle c(0, 0, 10);
    EXPECT_TRUE(c.contains(10, 0));
    EXPECT_TRUE(c.contains(6, 8));
    EXPECT_FALSE(c.contains(10.001, 0));
    // The centres are 10 apart and the radii add up to 10, so the comparison has to be strict,
    // unlike the one in contains().
    EXPECT_FALSE(QORCircle(0, 0, 5).intersects(QORCircle(10, 0, 5)));
    EXPECT_TRUE(QORCircle(0, 0, 5).intersects(QORCircle(9.9, 0, 5)));
    EXPECT_TRUE(c.getBounds()->equal(QORRect(-10, -10, 20, 20)));
    const IQORShape& shape = c;
    EXPECT_TRUE(shape.containsPoint(QORVector2D(0, -10)));
}

TEST(QORLine, PointsNearestAndText) {
    QORLine l(0, 0, 10, 0);
    // The position along the line is held to 0..1, so 2 gives the end and -1 the start.
    EXPECT_TRUE(l.getPoint(2)->equal(QORVector2D(10, 0)));
    EXPECT_TRUE(l.getPoint(-1)->equal(QORVector2D(0, 0)));
    QORVector2D p(-1, -1);
    EXPECT_DOUBLE_EQ(l.getNearestPoint(5, 5), 0.5);
    EXPECT_DOUBLE_EQ(l.getNearestPoint(5, 5, &p), 0.5);
    EXPECT_TRUE(p.equal(QORVector2D(5, 0)));
    EXPECT_TRUE(l.intersects(QORLine(5, -5, 5, 5), &p));
    EXPECT_EQ(QORLine(1, 2.5, -3, 0).toString(), "{[1, 2.5], [-3, 0]}");
}

TEST(QORPolygon, StoresClosedCopyAndMeasuresBounds) {
    std::vector<double> tri{0, 0, 10, 0, 0, 10};
    QORPolygon p(tri);
    EXPECT_EQ(p.points, (std::vector<double>{0, 0, 10, 0, 0, 10, 0, 0}));
    EXPECT_EQ(tri.size(), 6u);
    EXPECT_EQ(p.bounds, (std::array<double, 4>{0, 0, 10, 10}));
    QORPolygon closed(p.points);
    EXPECT_EQ(closed.points, p.points);
    // A maximum that started from 0 would stay 0 here; the largest x is -2.
    QORPolygon neg({-5, -1, -2, -3, -4, -8});
    EXPECT_EQ(neg.bounds[2], -2);
}

TEST(QORPolygon, ContainsByBoundsThenEvenOdd) {
    QORPolygon p({0, 0, 10, 0, 0, 10});
    struct Case {
        double x, y;
        bool inside;
    };
    // (6, 6) lies within the bounds, so the even-odd count has to reject it, while (20, 5) already
    // fails the bounds. Edge points differ by side: the slanted edge counts as inside, the tested
    // points on the two straight sides and the corner do not.
    const Case cases[] = {
        {1, 1, true}, {5, 5, true},   // on the slanted edge
        {6, 6, false}, {0, 5, false}, {5, 0, false}, {0, 0, false},
        {20, 5, false},
    };
    for (const auto& c : cases) EXPECT_EQ(p.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    QORPolygon empty;
    EXPECT_FALSE(empty.contains(0, 0));
    EXPECT_TRUE(empty.getBounds()->equal(QORRect()));
    EXPECT_TRUE(empty.getCenter()->equal(QORVector2D()));
}

}  // namespace

namespace {

TEST(Shapes, MadeByNameFromTheirCreationArguments) {
    const auto& registry = ClassRegistry::instance();
    auto c = cast<QORCircle>(registry.create("qorkit.geom.QORCircle", "qorkit.geom.QORCircle",
                                             std::vector<Dynamic>{1, 2.5, 3}));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->radius, 3);
    EXPECT_EQ(registry.propertyTable("qorkit.geom.QORCircle")->get(*c, "cy"), 2.5);
    // Arguments left out read as 0, which makes the end point [0, 0].
    auto l = cast<QORLine>(registry.create("qorkit.geom.QORLine", "qorkit.geom.QORLine", std::vector<Dynamic>{1, 2}));
    EXPECT_EQ(l->toString(), "{[1, 2], [0, 0]}");
    auto p = cast<QORPolygon>(registry.create("qorkit.geom.QORPolygon", "qorkit.geom.QORPolygon",
                                              std::vector<Dynamic>{Dynamic::array({0, 0, 4, 0, 0, 4})}));
    // Six numbers come in and the repeated start point adds two.
    EXPECT_EQ(p->points.size(), 8u);
}

}  // namespace
