/*
 * Tests the two scrolling containers. The grid lays objects out in pages and scrolls by points,
 * with a previous and a next button; the spinner places objects around a centre and scrolls by
 * places, reporting the centred object as selected. Both position, fade and attach their objects
 * from the scroll position, so the tests set that position and read the objects. Tweened scrolling
 * needs the container in the world and frames stepped.
 */
#include "kqcore/ui/ObjectGridScroller.h"
#include "kqcore/ui/ObjectSpinner.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/UIUtils.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <gtest/gtest.h>

#include <vector>

using kqcore::ui::ObjectGridScroller;
using kqcore::ui::ObjectSpinner;
using kqcore::ui::UIUtils;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

std::vector<Ref<QORObject>> squares(int n) {
    std::vector<Ref<QORObject>> out;
    for (int i = 0; i < n; ++i) {
        Ref<QORObject> o = make<QORObject>();
        // The shape is centred on the object's origin, so the position read in a test is the
        // middle of a 40 x 40 square.
        o->shape = make<qorkit::geom::QORRect>(-20, -20, 40, 40);
        o->index = i;
        out.push_back(o);
    }
    return out;
}

class Scrollers : public kqtest::RunningWorld {};

TEST_F(Scrollers, GridPagesAndFades) {
    // 700 / 100 = 7 columns and 200 / 100 = 2 rows make 14 places, so 15 objects need a second
    // page.
    EXPECT_EQ(ObjectGridScroller::getNumberOfObjectsPerPage(700, 200, 100, 100), 14);
    auto objects = squares(15);
    Ref<ObjectGridScroller> grid = UIUtils::createScrollerForObjects(objects, 700, 200, 100, 100, false);
    world->add(grid.get());
    EXPECT_EQ(grid->pageCount, 2);
    // The fifteenth object starts page 2 on its own at the left, centred vertically.
    EXPECT_DOUBLE_EQ(objects[14]->get_position().x, 750);
    EXPECT_DOUBLE_EQ(objects[14]->get_position().y, 100);
    EXPECT_DOUBLE_EQ(objects[7]->get_position().y, 150);
    EXPECT_EQ(objects[14]->parent, nullptr);  // far outside: detached

    QORObject& previous = *(*grid->scrollButtons)[0];
    QORObject& next = *(*grid->scrollButtons)[1];
    EXPECT_DOUBLE_EQ(previous.get_alpha(), 0.2);
    EXPECT_FALSE(previous.getComponent<qorkit::ui::QORUIEventListener>()->interactionEnabled);
    EXPECT_DOUBLE_EQ(next.get_alpha(), 1);

    // An object 20 points beyond the edge is half faded.
    grid->set_scrollPosition(-70);
    EXPECT_NEAR(objects[6]->get_alpha(), 0.5, 1e-9);
    grid->set_scrollPosition(70);
    EXPECT_NEAR(objects[0]->get_alpha(), 0.5, 1e-9);
    grid->set_scrollPosition(0);

    // With two pages, -1 and 2 lie just outside the valid range. Both are ignored, without even
    // starting an animation.
    for (int bad : {-1, 2}) {
        grid->setPageIndex(bad, true);
        EXPECT_EQ(grid->get_pageIndex(), 0);
        EXPECT_FALSE(grid->get_animating());
    }
    // Next pages over 0.75 s with input off, then restates the buttons.
    next.getComponent<qorkit::ui::QORUIEventListener>()->onInputDown.emit(nullptr);
    // The page index changes with the press, while the scroll position catches up: 0.75 s are 45
    // frames, so 10 frames are midway and 50 are past the end.
    EXPECT_EQ(grid->get_pageIndex(), 1);
    stepper->frames(10);
    EXPECT_FALSE(grid->get_interactionEnabled());
    EXPECT_FALSE(next.getComponent<qorkit::ui::QORUIEventListener>()->interactionEnabled);
    stepper->frames(40);
    EXPECT_TRUE(grid->get_interactionEnabled());
    EXPECT_DOUBLE_EQ(grid->scrollPosition, 700);
    EXPECT_DOUBLE_EQ(previous.get_alpha(), 1);
    EXPECT_DOUBLE_EQ(next.get_alpha(), 0.2);
    EXPECT_NE(objects[14]->parent, nullptr);

    // A jump lands on the next update, not at once.
    grid->set_pageIndex(0);
    EXPECT_DOUBLE_EQ(grid->scrollPosition, 700);
    stepper->frames(1);
    EXPECT_DOUBLE_EQ(grid->scrollPosition, 0);
}

TEST_F(Scrollers, OnePageHidesBothArrowsAndACellWiderThanTheGridIsRefused) {
    Ref<ObjectGridScroller> grid = UIUtils::createScrollerForObjects(squares(3), 700, 200, 100, 100, true);
    for (const auto& b : *grid->scrollButtons) EXPECT_DOUBLE_EQ(b->get_alpha(), 0);
    Ref<ObjectGridScroller> narrow = make<ObjectGridScroller>(50.0, 50.0, 100.0, 100.0, true);
    narrow->setObjects(squares(2));
    // 50 / 100 gives no column at all, so there are no pages instead of a division by zero.
    EXPECT_EQ(narrow->pageCount, 0);
}

TEST_F(Scrollers, SpinnerLayoutAndSelection) {
    Ref<ObjectSpinner> spinner = make<ObjectSpinner>(300.0, 50.0, 7, 40.0);
    auto objects = squares(4);
    for (const auto& o : objects) spinner->addObjectToSpinner(o);
    // Seven places are asked for, but four objects fill only five, from two left of the centre to
    // two right of it.
    EXPECT_EQ(spinner->_totalToDisplay, 5);
    std::vector<int> reported;
    spinner->onSelectedIndexChange = [&reported](ObjectSpinner*, int i) { reported.push_back(i); };
    world->add(spinner.get());
    EXPECT_TRUE(reported.empty());  // object 0 in the centre was already the selection

    spinner->set_scrollPosition(2.0);
    EXPECT_EQ(reported, std::vector<int>{2});
    // The object exactly in the centre is fully faded out. A quarter of a place away, at 2.25, it
    // is back to half.
    EXPECT_DOUBLE_EQ(objects[2]->get_alpha(), 0);
    EXPECT_EQ(objects[2]->state, 0);
    spinner->set_scrollPosition(2.25);
    EXPECT_NEAR(objects[2]->get_alpha(), 0.5, 1e-9);
    spinner->set_scrollPosition(2.5);
    // Halfway between two objects the selection already goes to the next one: 2.5 counts as 3.
    EXPECT_EQ(reported, (std::vector<int>{2, 3}));
    // Two places right of the centre repeats two places left; the later (left) slot wins.
    spinner->set_scrollPosition(0);
    EXPECT_EQ(objects[2]->state, 2);
    EXPECT_LT(objects[2]->get_position().x, 0);

    // The position is not wrapped to the four objects and may go on to 5. The 0.2 s tween takes 12
    // frames, so 20 are enough; without a duration the next call jumps at once.
    spinner->setScrollPosition(5, 0.2);
    EXPECT_TRUE(spinner->get_animating());
    stepper->frames(20);
    EXPECT_DOUBLE_EQ(spinner->scrollPosition, 5);
    spinner->setScrollPosition(6);
    EXPECT_DOUBLE_EQ(spinner->scrollPosition, 6);
    spinner->scrollBy(150);  // the slot spacing is 2 x 300 / 4
    EXPECT_DOUBLE_EQ(spinner->scrollPosition, 7);
}

TEST_F(Scrollers, SpinnerWithOneObjectOrNoneDoesNotDivideByZero) {
    Ref<ObjectSpinner> empty = make<ObjectSpinner>(300.0);
    world->add(empty.get());
    // Nothing to assert: an empty spinner has to get through both calls without dividing by its
    // object count.
    empty->set_scrollPosition(1);
    empty->scrollBy(10);

    Ref<ObjectSpinner> one = make<ObjectSpinner>(300.0, 50.0);
    auto objects = squares(1);
    one->addObjectToSpinner(objects[0]);
    world->add(one.get());
    one->set_scrollPosition(0.25);
    one->scrollBy(10);
    EXPECT_EQ(one->_totalToDisplay, 1);
    // The slot spacing divides by the places minus one (600 / 4 = 150 for five places). With one
    // place that would be 0, so scrollBy leaves the position at 0.25.
    EXPECT_DOUBLE_EQ(one->scrollPosition, 0.25);
    EXPECT_TRUE(std::isfinite(objects[0]->get_position().x));
    EXPECT_TRUE(std::isfinite(objects[0]->get_scale().x));
}

}  // namespace
