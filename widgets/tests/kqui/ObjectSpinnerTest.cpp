// The object spinner: slots on half an ellipse, wrapping, the hidden middle and eased scrolling.
#include "WidgetWorld.h"

#include "kqui/ObjectSpinner.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qorkit;
using kqui::ObjectSpinner;

namespace {

class ObjectSpinnerTest : public kqtest::WidgetWorld {
protected:
    Ref<ObjectSpinner> spinner(int count, double xRadius = 350, double yRadius = 100) {
        Ref<ObjectSpinner> s = make<ObjectSpinner>(xRadius, yRadius, 7, 80.0);
        s->setPosition(400, 300);
        world->add(s.get());
        for (int i = 0; i < count; ++i) s->addObjectToSpinner(make<QORObject>());
        return s;
    }
};

TEST_F(ObjectSpinnerTest, SevenSlotsOnTheArc) {
    Ref<ObjectSpinner> s = spinner(9);
    s->set_scrollPosition(4);
    // Slots 0..6 show objects 1..7; the middle one (object 4) is hidden.
    struct Slot {
        int object;
        double x, y, alpha;
        int z;
    };
    const Slot slots[] = {{1, 350, 0, 0.25, 50},      {2, 303.1, -50, 0.5625, 75}, {3, 175, -86.6, 0.870, 93},
                          {4, 0, -100, 0, -1},        {5, -175, -86.6, 0.870, 93}, {6, -303.1, -50, 0.5625, 75},
                          {7, -350, 0, 0.25, 50}};
    for (int m = 0; m < 7; ++m) {
        const QORObject& o = *s->objects[slots[m].object];
        EXPECT_NEAR(o.get_position().x, slots[m].x, 0.1) << m;
        EXPECT_NEAR(o.get_position().y, slots[m].y, 0.1) << m;
        EXPECT_NEAR(o.get_alpha(), slots[m].alpha, 1e-3) << m;
        EXPECT_EQ(o.state, m - 3) << m;
        if (slots[m].z >= 0) {
            EXPECT_EQ(o.get_zIndex(), slots[m].z) << m;
        }
    }
    EXPECT_EQ(s->objects[0]->get_alpha(), 0);  // outside the window
    EXPECT_EQ(s->objects[8]->get_alpha(), 0);
    // The band the objects sweep: end to end, item radius above the arc's top.
    auto hit = cast<geom::QORRect>(s->shape);
    EXPECT_EQ(hit->x, -350);
    EXPECT_EQ(hit->y, -180);
    EXPECT_EQ(hit->height, 260);
}

TEST_F(ObjectSpinnerTest, TheMiddleGrowsInBetweenWholePositionsAndTheRingWraps) {
    Ref<ObjectSpinner> s = spinner(5);
    std::vector<int> selected;
    s->onSelectedIndexChange = [&](ObjectSpinner* who, int i) {
        EXPECT_EQ(who, s.get());
        selected.push_back(i);
    };
    s->set_scrollPosition(2.5);  // rounds half up: object 3 in the middle, fully shown
    EXPECT_EQ(s->_selectedObjectIndex, 3);
    EXPECT_DOUBLE_EQ(s->objects[3]->get_alpha(), 1);
    s->set_scrollPosition(2.6);
    s->set_scrollPosition(3);
    EXPECT_EQ(s->objects[3]->get_alpha(), 0);
    s->set_scrollPosition(12);  // far past the end: 12 mod 5
    EXPECT_EQ(s->_selectedObjectIndex, 2);
    s->set_scrollPosition(-1);
    EXPECT_EQ(s->_selectedObjectIndex, 4);
    EXPECT_EQ(selected, (std::vector<int>{3, 2, 4}));
}

TEST_F(ObjectSpinnerTest, TwoObjectsFillThreeSlotsTheLaterWinning) {
    Ref<ObjectSpinner> s = spinner(2);
    EXPECT_EQ(s->_totalToDisplay, 3);
    // Slots show 1, 0, 1: object 1 ends where slot 2 puts it.
    EXPECT_NEAR(s->objects[1]->get_position().x, -350, 1e-9);
    EXPECT_EQ(s->objects[1]->state, 1);
    EXPECT_EQ(s->objects[0]->get_alpha(), 0);  // centred, hidden
}

TEST_F(ObjectSpinnerTest, OneObjectOrNoneIsLaidOutWithoutDividingByZero) {
    Ref<ObjectSpinner> empty = spinner(0);
    empty->set_scrollPosition(1.5);
    empty->scrollBy(30);
    Ref<ObjectSpinner> single = spinner(1);
    EXPECT_EQ(single->_totalToDisplay, 1);
    EXPECT_EQ(single->objects[0]->get_alpha(), 0);  // the middle, hidden
    EXPECT_NEAR(single->objects[0]->get_position().y, -100, 1e-9);
    single->scrollBy(350);  // a quarter of the whole arc's width
    EXPECT_TRUE(std::isfinite(single->scrollPosition));
    EXPECT_NEAR(single->scrollPosition, 0.5, 1e-9);
    EXPECT_TRUE(std::isfinite(single->objects[0]->get_position().x));
    EXPECT_DOUBLE_EQ(single->objects[0]->get_alpha(), 1);
}

TEST_F(ObjectSpinnerTest, ScrollingJumpsOrEases) {
    Ref<ObjectSpinner> s = spinner(7);
    s->setScrollPosition(2, 0.0);
    EXPECT_EQ(s->scrollPosition, 2);
    s->setScrollPosition(3);
    EXPECT_EQ(s->scrollPosition, 3);
    s->scrollBy(350.0 / 3);  // one slot's width to the right: one object on
    EXPECT_NEAR(s->scrollPosition, 4, 1e-9);

    s->setScrollPosition(6, 0.5);
    EXPECT_TRUE(s->get_animating());
    stepper->frames(6);
    EXPECT_NEAR(s->scrollPosition, 4 + 2 * 0.36, 0.01);  // eased out: a fifth of the time, 36% of the way
    EXPECT_LT(s->scrollPosition, 6);
    stepper->frames(40);
    EXPECT_EQ(s->scrollPosition, 6);
    EXPECT_FALSE(s->get_animating());
}

}  // namespace
