// Rectangle edge rules, union growth and transformed bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "ExpectRect.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ClassRegistry.h"

using geomtest::expectRect;
using qorkit::Dynamic;
using qorkit::geom::QORRect;

namespace {
struct Mat {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
}  // namespace

TEST(QORRect, ContainsExcludesRightAndBottomEdges) {
    struct Case { double px, py; bool in; };
    const Case cases[] = {{0, 0, true}, {10, 5, false}, {5, 10, false}, {9.999, 9.999, true}, {-0.001, 5, false}};
    QORRect r(0, 0, 10, 10);
    for (const auto& c : cases) EXPECT_EQ(r.contains(c.px, c.py), c.in) << c.px << "," << c.py;
    EXPECT_FALSE(QORRect().contains(0, 0));
    EXPECT_FALSE(QORRect(0, 0, -5, 5).contains(-1, 1));
    EXPECT_TRUE(r.containsRect(r));
    EXPECT_FALSE(r.containsRect(QORRect(1, 1, 10, 1)));
}

TEST(QORRect, IntersectsIsInclusive) {
    struct Case { QORRect other; bool hit; };
    const Case cases[] = {
        {QORRect(10, 0, 5, 5), true},
        {QORRect(10, 10, 1, 1), true},
        {QORRect(10.001, 0, 5, 5), false},
        {QORRect(5, -3, 0, 0), false},
        {QORRect(5, 0, 0, 0), true},
    };
    QORRect r(0, 0, 10, 10);
    for (const auto& c : cases) EXPECT_EQ(r.intersects(c.other), c.hit) << c.other.toString();
}

TEST(QORRect, UnionKeepsOldEdgesAndGrowsToZeroSizeRects) {
    struct Case { QORRect a, b; double x, y, w, h; };
    const Case cases[] = {
        {QORRect(0, 0, 10, 10), QORRect(20, 20, 0, 0), 0, 0, 20, 20},
        {QORRect(5, 5, 10, 10), QORRect(0, 0, 2, 2), 0, 0, 15, 15},
        {QORRect(0, 0, 10, 10), QORRect(2, 2, 2, 2), 0, 0, 10, 10},
        {QORRect(0, 0, 0, 0), QORRect(-5, 3, 2, 2), -5, 0, 5, 5},
    };
    for (auto c : cases) {
        c.a.union_(c.b);
        expectRect(c.a, c.x, c.y, c.w, c.h);
    }
}

TEST(QORRect, EdgeSettersExtendAndInflate) {
    QORRect r(0, 0, 10, 10);
    EXPECT_EQ(r.set_left(2), 2);
    expectRect(r, 2, 0, 8, 10);
    r.set_right(5);
    expectRect(r, 2, 0, 3, 10);
    r.set_top(-4);
    r.set_bottom(20);
    expectRect(r, 2, -4, 3, 24);

    QORRect e(0, 0, 10, 10);
    e.extend(5, 5).extend(-2, 12);
    expectRect(e, -2, 0, 12, 12);
    QORRect i(0, 0, 10, 10);
    expectRect(i.inflate(1, 2), -1, -2, 12, 14);
}

TEST(QORRect, TransformedBounds) {
    Mat rot{0, 1, -1, 0, 0, 0};  // 90 degrees
    expectRect(*QORRect(0, 0, 10, 20).getTransformedBounds(rot), -20, 0, 20, 10);
    Mat scaleMove{2, 0, 0, -1, 5, 5};
    QORRect out(99, 99, 99, 99);
    QORRect(1, 1, 2, 2).getTransformedBounds(scaleMove, out);
    expectRect(out, 7, 2, 4, 2);
}

TEST(QORRect, TextAndCenter) {
    EXPECT_EQ(QORRect(1, 2, 3.5, 4).toString(), "(x=1, y=2, width=3.5, height=4)");
    auto c = QORRect(0, 0, 10, 4).getCenter();
    EXPECT_EQ(c->x, 5);
    EXPECT_EQ(c->y, 2);
}

TEST(QORRect, MadeByNameFromArgumentsWithMissingOrNonNumbersAsZero) {
    const auto& r = qorkit::ClassRegistry::instance();
    auto rect = r.createAs<QORRect>("qorkit.geom.QORRect", "qorkit.geom.QORRect",
                                    std::vector<Dynamic>{Dynamic(1.5), Dynamic("7"), Dynamic(3)});
    expectRect(*rect, 1.5, 0, 3, 0);
}
