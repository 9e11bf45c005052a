// Vector arithmetic, interpolation and the temporary pool.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "qorkit/geom/QORVector2D.h"

using qorkit::Ref;
using qorkit::geom::QORVector2D;

TEST(QORVector2D, ConstructionLengthAndNormalize) {
    EXPECT_TRUE(QORVector2D().equal(QORVector2D(0, 0)));
    EXPECT_TRUE(QORVector2D(3).equal(QORVector2D(3, 0)));
    QORVector2D v(3, 4);
    EXPECT_EQ(v.get_length(), 5);
    EXPECT_EQ(v.get_lengthSq(), 25);
    v.normalize();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
    QORVector2D zero;
    zero.normalize();
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    EXPECT_FALSE(std::isnan(zero.x));
}

TEST(QORVector2D, RotateUsesOldCoordinates) {
    QORVector2D v(1, 0);
    v.rotate(M_PI / 2);
    EXPECT_NEAR(v.x, 0, 1e-12);
    EXPECT_NEAR(v.y, 1, 1e-12);
    QORVector2D w(1, 1);
    w.rotate(M_PI);
    EXPECT_NEAR(w.x, -1, 1e-12);
    EXPECT_NEAR(w.y, -1, 1e-12);
}

TEST(QORVector2D, StaticMeasures) {
    QORVector2D a(0, 0), b(3, 4), e(1, 0);
    EXPECT_FALSE(QORVector2D::inRange(a, b, 5));  // strictly less
    EXPECT_TRUE(QORVector2D::inRange(a, b, 5.0001));
    EXPECT_EQ(QORVector2D::distance(a, b), 5);
    EXPECT_EQ(QORVector2D::distanceF(0, 0, 3, 4), 5);
    EXPECT_EQ(QORVector2D::dot(b, e), 3);
    EXPECT_DOUBLE_EQ(QORVector2D::angleBetween(a, e), M_PI);
    EXPECT_DOUBLE_EQ(QORVector2D::angleBetween(e, a), 0);
}

TEST(QORVector2D, LerpClampsAndMayWriteIntoAnInput) {
    struct Case { double t, x, y; };
    const Case cases[] = {{1.5, 10, 20}, {-1, 0, 0}, {0.25, 2.5, 5}};
    QORVector2D a(0, 0), b(10, 20);
    for (const auto& c : cases) {
        Ref<QORVector2D> r = QORVector2D::lerp(a, b, c.t);
        EXPECT_EQ(r->x, c.x) << c.t;
        EXPECT_EQ(r->y, c.y) << c.t;
    }
    QORVector2D& out = QORVector2D::lerp(a, b, 0.5, a);
    EXPECT_EQ(&out, &a);
    EXPECT_TRUE(a.equal(QORVector2D(5, 10)));
}

TEST(QORVector2D, TextForm) {
    EXPECT_EQ(QORVector2D(1, 2.5).toString(), "[1, 2.5]");
    EXPECT_EQ(QORVector2D(-0.1, 1e20).toString(), "[-0.1, 1e+20]");
}

TEST(QORVector2D, PoolHandsOutMostRecentlyReturnedFirst) {
    QORVector2D::_resetPool();
    EXPECT_EQ(QORVector2D::_poolCount(), 200u);
    QORVector2D* head = &QORVector2D::temp();
    EXPECT_EQ(&QORVector2D::temp(), head);
    EXPECT_EQ(QORVector2D::_poolCount(), 200u);

    std::vector<Ref<QORVector2D>> taken;
    std::set<QORVector2D*> distinct;
    for (int i = 0; i < 200; ++i) {
        taken.push_back(QORVector2D::get());
        distinct.insert(taken.back().get());
    }
    EXPECT_EQ(distinct.size(), 200u);
    EXPECT_EQ(QORVector2D::_poolCount(), 0u);
    Ref<QORVector2D> extra = QORVector2D::get();  // empty pool still gives a usable vector
    ASSERT_TRUE(extra);

    taken[7]->set(4, 5);
    QORVector2D* returned = taken[7].get();
    taken[7]->dispose();
    taken[7].reset();  // the pool now owns it
    Ref<QORVector2D> again = QORVector2D::get();
    EXPECT_EQ(again.get(), returned);
    EXPECT_EQ(again->x, 0);
    EXPECT_EQ(again->y, 0);
    QORVector2D::_resetPool();
}
