#include "qorkit/tween/QORTweenedFloat.h"
#include "qorkit/tween/QORTweenedVector2D.h"

#include <gtest/gtest.h>

using namespace qorkit;
using namespace qorkit::tween;

namespace {

TEST(QORTweenedFloat, LinearByDefaultAndFrozenAfterCompletion) {
    auto f = make<QORTweenedFloat>(0.0, 10.0, 2.0);
    f->update(0.5);
    EXPECT_DOUBLE_EQ(f->current, 2.5);
    for (int i = 0; i < 3; ++i) f->update(0.5);
    EXPECT_DOUBLE_EQ(f->current, 10);
    EXPECT_TRUE(f->get_complete());
    f->update(0.5);
    EXPECT_DOUBLE_EQ(f->elapsed, 2.5);
    EXPECT_DOUBLE_EQ(f->current, 10);
}

TEST(QORTweenedFloat, ZeroDurationIsCompleteAtOnce) {
    QORTweenedFloat f(5, 9, 0);
    EXPECT_DOUBLE_EQ(f.current, 9);
    EXPECT_TRUE(f.get_complete());
}

TEST(QORTweenedFloat, EasingAppliesAndReinitWithoutEasingIsLinear) {
    QORTweenedFloat f(0, 100, 1, QOREasing::quadraticEaseIn);
    f.update(0.5);
    EXPECT_DOUBLE_EQ(f.current, 25);
    f.init(0, 100, 1, QOREasing::bounceEaseOut);
    f.init(0, 100, 1);
    f.update(0.5);
    EXPECT_DOUBLE_EQ(f.current, 50);
}

TEST(QORTweenedFloat, OvershootingEasingEndsEarlyBeyondTheEnd) {
    QORTweenedFloat f(0, 100, 1, QOREasing::elasticOut);
    int updates = 0;
    while (!f.get_complete() && updates < 100) {
        f.update(1.0 / 60);
        ++updates;
    }
    EXPECT_EQ(updates, 5);
    EXPECT_NEAR(f.current, 109.7, 0.1);
    f.update(1.0 / 60);
    EXPECT_NEAR(f.current, 109.7, 0.1);
}

TEST(QORTweenedFloat, NullEasingOnARunningCurveThrowsNullFunctionPointer) {
    QORTweenedFloat f(0, 1, 1);
    f.easing = nullptr;
    EXPECT_THROW(f.update(0.1), Error);
}

TEST(QORTweenedVector2D, CopiesItsInputsAndKeepsItsCurrentVector) {
    auto a = make<geom::QORVector2D>(0, 0);
    auto b = make<geom::QORVector2D>(10, 20);
    QORTweenedVector2D t(a.get(), b.get(), 1);
    geom::QORVector2D* current = t.current.get();
    b->set(100, 100);
    t.update(0.5);
    EXPECT_DOUBLE_EQ(t.current->x, 5);
    EXPECT_DOUBLE_EQ(t.current->y, 10);
    t.init(b.get(), a.get(), 2);
    EXPECT_EQ(t.current.get(), current);
    EXPECT_DOUBLE_EQ(t.current->x, 100);
}

}  // namespace
