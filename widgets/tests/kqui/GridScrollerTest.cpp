// The grid scroller: layout, paging, fading, taps, drags, flicks and arrow buttons, through pointer
// events in a running world.
#include "WidgetWorld.h"

#include "kqui/GridScroller.h"
#include "kqui/RoundButton.h"
#include "qorkit/display/QORVisual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace qorkit;
using kqui::GridScroller;

namespace {

// Each test builds a grid, drives it from code or with pointer events, steps the frames by hand
// and reads the result off the scroller's public members. World coordinates are the grid's own
// plus 200, so a cell centred at (150, 150) is pressed at (350, 350).
class GridScrollerTest : public kqtest::WidgetWorld {
protected:
    // A 400 x 200 viewport of 100 x 100 cells (8 a page) with its top-left corner at (200, 200).
    Ref<GridScroller> grid(int objects, bool horizontal = true, double w = 400, double h = 200) {
        Ref<GridScroller> g = make<GridScroller>(w, h, 100.0, 100.0);
        g->setPosition(200, 200);
        world->add(g.get());
        // The direction is set before the objects go in, so their first layout already runs along
        // the chosen axis.
        g->set_horizontalScrolling(horizontal);
        std::vector<Ref<QORObject>> list;
        for (int i = 0; i < objects; ++i) {
            auto o = make<QORObject>();
            // The shape is centred on the object's origin, so the object's position is its cell
            // centre and 10 units of the 100-unit cell stay free on each side.
            o->shape = make<geom::QORRect>(-40, -40, 80, 80);
            list.push_back(o);
        }
        g->setObjects(list);
        return g;
    }
    // The finger covers the way in four equal moves: 500 to 250 passes 437.5, 375, 312.5 and 250.
    // With no frames before the release the finger is still moving and the drag counts as a flick;
    // with 40 frames it has come to rest and only the distance counts.
    void drag(double fromX, double toX, double y, int framesBeforeRelease) {
        press(fromX, y);
        for (int i = 1; i <= 4; ++i) moveTo(fromX + (toX - fromX) * i / 4, y);
        stepper->frames(framesBeforeRelease);
        release(toX, y);
    }
    // A snap is still under way after 20 frames and over after 60 more, so anything that reads a
    // final scroll position has to wait here first.
    void finishSnap() { stepper->frames(60); }
    static double alphaOf(const Ref<kqui::RoundButton>& b) { return b->get_alpha(); }
};

TEST_F(GridScrollerTest, PagesOfCellsWithAShortLastPage) {
    struct Case {
        int objects, pages;
        int probe;
        double x, y;  // the probe's cell centre in the page container
    };
    // Pages lie 400 apart in the container. Object 12 of 13 is the fifth on page 2, so it takes
    // column 0 of row 1: x = 400 + 50, y = 100 + 50. Object 8 of 9 has the only row, which is
    // centred in the height of 200 and gives y = 100.
    const Case cases[] = {
        {0, 0, -1, 0, 0},
        {8, 1, 5, 150, 150},
        {9, 2, 8, 450, 100},   // alone on page 2: left-aligned, centred vertically by its one row
        {13, 2, 12, 450, 150}, // a second page of five: rows of four, the short row keeps left
    };
    for (const Case& c : cases) {
        Ref<GridScroller> g = grid(c.objects);
        EXPECT_EQ(g->pageCount, c.pages) << c.objects;
        EXPECT_EQ(g->scrollPosition, 0) << c.objects << ": no pages still rests on the first page";
        if (c.probe >= 0) {
            EXPECT_EQ(g->_objects[c.probe]->get_position().x, c.x) << c.objects;
            EXPECT_EQ(g->_objects[c.probe]->get_position().y, c.y) << c.objects;
        }
        // The next case puts its grid at the same place, so this one leaves the world first.
        g->kill();
    }
    EXPECT_EQ(GridScroller::getNumberOfObjectsPerPage(400, 200, 100, 100), 8);
}

TEST_F(GridScrollerTest, ButtonsShowWhereThereIsAPageToGoTo) {
    struct Case {
        int objects;
        double prevAlpha, nextAlpha;
        bool nextEnabled;
    };
    // Eight objects fill one page and 17 need three. With one page or none both arrows are
    // invisible; with more, the arrow that has nowhere to go is only dimmed to 0.2. The previous
    // arrow takes no input in these cases, since a new grid rests on its first page.
    for (Case c : {Case{0, 0, 0, false}, Case{8, 0, 0, false}, Case{17, 0.2, 1, true}}) {
        Ref<GridScroller> g = grid(c.objects);
        EXPECT_EQ(alphaOf(g->scrollButtons[0]), c.prevAlpha) << c.objects;
        EXPECT_EQ(alphaOf(g->scrollButtons[1]), c.nextAlpha) << c.objects;
        EXPECT_FALSE(g->scrollButtons[0]->get_interactionEnabled()) << c.objects;
        EXPECT_EQ(g->scrollButtons[1]->get_interactionEnabled(), c.nextEnabled) << c.objects;
        g->kill();
    }
    // Horizontal: just outside the left and right sides, centred on them.
    Ref<GridScroller> g = grid(17);
    // The button centres lie 25 units outside the 400-wide viewport, and half way down its height
    // of 200.
    EXPECT_NEAR(g->scrollButtons[0]->get_position().x, -25, 1e-6);
    EXPECT_NEAR(g->scrollButtons[1]->get_position().x, 425, 1e-6);
    EXPECT_EQ(g->scrollButtons[1]->get_position().y, 100);
    EXPECT_TRUE(g->scrollButtons[1]->iconVisual->get_flipHorizontal());
    // Each arrow draws a node of its own: with one shared node only one arrow was ever seen.
    EXPECT_NE(g->scrollButtons[0]->iconVisual->node, g->scrollButtons[1]->iconVisual->node);
}

TEST_F(GridScrollerTest, PageIndexFromCodeMovesAtOnceOrSnaps) {
    Ref<GridScroller> g = grid(20);  // three pages
    // The setter jumps without a snap: page 2 starts at 2 * 400 = 800, and the arrows are updated
    // in the same call.
    g->set_pageIndex(2);
    EXPECT_EQ(g->scrollPosition, 800);
    EXPECT_EQ(g->get_pageIndex(), 2);
    EXPECT_FALSE(g->scrollButtons[1]->get_interactionEnabled());
    EXPECT_TRUE(g->scrollButtons[0]->get_interactionEnabled());
    // Three pages have indices 0 to 2, so 3 is ignored and the position stays.
    g->setPageIndex(3, false);  // no such page
    EXPECT_EQ(g->scrollPosition, 800);

    g->setPageIndex(0, true);
    EXPECT_TRUE(g->get_animating());
    EXPECT_FALSE(g->get_interactionEnabled());
    // This arrow was enabled a moment ago on the last page, so the check shows that the snap
    // itself locks it, along with the grid.
    EXPECT_FALSE(g->scrollButtons[0]->get_interactionEnabled());
    // Part of the way through the snap the position must lie strictly between the two pages, which
    // tells an animation from a delayed jump.
    stepper->frames(20);
    EXPECT_GT(g->scrollPosition, 0);
    EXPECT_LT(g->scrollPosition, 800);
    finishSnap();
    EXPECT_EQ(g->scrollPosition, 0);
    EXPECT_FALSE(g->get_animating());
    EXPECT_TRUE(g->get_interactionEnabled());
    EXPECT_TRUE(g->scrollButtons[1]->get_interactionEnabled());
}

TEST_F(GridScrollerTest, CellsFadeBeyondTheEdgesAndLeaveWhenFaded) {
    Ref<GridScroller> g = grid(16);
    g->set_scrollPosition(30);  // the first column's centres (50) sit 20 short of the left edge
    EXPECT_DOUBLE_EQ(g->_objects[0]->get_alpha(), 1);
    // The first column's centre is now at 50 - 70 = -20, outside the viewport, and the cell is
    // half faded. At 100 it is at -50 and fully faded, and the object is taken out of the page
    // container rather than left there invisible.
    g->set_scrollPosition(70);
    EXPECT_DOUBLE_EQ(g->_objects[0]->get_alpha(), 0.5);
    EXPECT_EQ(g->_objects[0]->parent, g->_page.get());
    g->set_scrollPosition(100);
    EXPECT_EQ(g->_objects[0]->get_alpha(), 0);
    EXPECT_EQ(g->_objects[0]->parent, nullptr);
    EXPECT_EQ(g->_objects[8]->parent, g->_page.get());  // page 2's first column comes in
    // Scrolling back reverses both changes: object 0 is inside again, while object 8, centred at
    // 450, is 50 beyond the right edge and leaves.
    g->set_scrollPosition(0);
    EXPECT_EQ(g->_objects[0]->parent, g->_page.get());
    EXPECT_EQ(g->_objects[8]->parent, nullptr);
}

TEST_F(GridScrollerTest, TapsActivateObjectsAndDragsDoNot) {
    Ref<GridScroller> g = grid(16);
    // With this on, a pressed object shrinks to 0.9 until the press ends or turns into a drag.
    g->animateActivation = true;
    std::vector<int> activated;
    g->onActivateObject = [&](int i, QORObject* o) {
        EXPECT_EQ(o, g->_objects[i].get());
        activated.push_back(i);
    };
    // Object 5: column 1, row 1, centred on (350, 350).
    press(350, 350);
    EXPECT_DOUBLE_EQ(g->_objects[5]->get_scale().x, 0.9);
    moveTo(356, 352);  // within 10 units: still a tap
    release(356, 352);
    EXPECT_EQ(activated, std::vector<int>{5});
    EXPECT_DOUBLE_EQ(g->_objects[5]->get_scale().x, 1);
    EXPECT_FALSE(g->get_animating());

    press(350, 350);
    // There is no move event before this release, so the distance of 120 has to be noticed at the
    // release itself. The point lies over object 6, which must not activate either.
    release(470, 350);  // released off the object after moving: a drag, which snaps back
    EXPECT_EQ(activated.size(), 1u);
    // Input is off while the grid snaps, so the next press would be lost without this wait.
    finishSnap();

    press(350, 350);
    moveTo(330, 350);  // a drag: the press scale goes and nothing activates
    EXPECT_DOUBLE_EQ(g->_objects[5]->get_scale().x, 1);
    // The content follows the finger one to one: 20 units to the left scroll 20 forward.
    EXPECT_EQ(g->scrollPosition, 20);
    release(330, 350);
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(GridScrollerTest, DragsSnapAndFlicksGoOnePageFurther) {
    struct Case {
        const char* name;
        int objects, startPage;
        double from, to;
        int framesHeld;
        double end;
    };
    // Pages are 400 wide, so half a page is 200. A slow drag goes to the nearest page: 250 units
    // reach page 1, 150 fall back to page 0. A flick adds one page in its direction: 50 units
    // round to page 0 and end on 1, 250 round to page 1 and end on 2. The result is held between
    // the first and last page.
    const Case cases[] = {
        {"slow drag past half a page", 24, 0, 500, 250, 40, 400},
        {"slow drag short of half a page", 24, 0, 500, 350, 40, 0},
        {"flick short of half a page", 24, 0, 500, 450, 0, 400},
        {"flick past half a page", 24, 0, 500, 250, 0, 800},
        {"flick towards a page past the last", 16, 0, 500, 250, 0, 400},
        {"backward flick on the first page", 16, 0, 300, 500, 0, 0},
    };
    for (const Case& c : cases) {
        Ref<GridScroller> g = grid(c.objects);
        g->set_pageIndex(c.startPage);
        // At y = 300 the finger runs through the gap between the two rows of objects, so no object
        // is pressed.
        drag(c.from, c.to, 300, c.framesHeld);
        EXPECT_TRUE(g->get_animating()) << c.name;
        // While the snap runs, presses on the grid and the buttons go nowhere.
        press(500, 300);
        moveTo(300, 300);
        release(300, 300);
        finishSnap();
        EXPECT_EQ(g->scrollPosition, c.end) << c.name;
        g->kill();
        stepper->frames(2);
    }
}

TEST_F(GridScrollerTest, ArrowButtonsTurnThePage) {
    Ref<GridScroller> g = grid(20);
    // The button's position is local to the grid, so the grid's 200 is added: 200 + 425 = 625. The
    // height is the grid's middle, 200 + 100.
    const double nextX = 200 + g->scrollButtons[1]->get_position().x, y = 300;
    tap(nextX, y);
    finishSnap();
    EXPECT_EQ(g->scrollPosition, 400);
    tap(200 + g->scrollButtons[0]->get_position().x, y);
    finishSnap();
    EXPECT_EQ(g->scrollPosition, 0);
}

TEST_F(GridScrollerTest, VerticalModeStacksPagesDownwards) {
    Ref<GridScroller> g = grid(9, false);
    EXPECT_EQ(g->pageCount, 2);
    // Page 2 starts at y = 200, and its single row is centred in the page's height: 200 + 100.
    // Along the row the object still keeps left, at 50.
    EXPECT_EQ(g->_objects[8]->get_position().y, 300);
    EXPECT_EQ(g->_objects[8]->get_position().x, 50);
    EXPECT_EQ(g->scrollButtons[0]->get_position().x, 200);
    EXPECT_LT(g->scrollButtons[0]->get_position().y, 0);
    EXPECT_GT(g->scrollButtons[1]->get_position().y, 200);
    // The downward arrow is the same icon given a quarter turn instead of a mirror image.
    EXPECT_NEAR(g->scrollButtons[1]->iconVisual->get_rotation(), std::numbers::pi / 2, 1e-12);
    g->set_pageIndex(1);
    // A vertical page is as long as the viewport is high, 200, and the container moves up by the
    // scroll position.
    EXPECT_EQ(g->scrollPosition, 200);
    EXPECT_EQ(g->_page->get_position().y, -200);
}

TEST_F(GridScrollerTest, CellsLargerThanTheViewportGetOneEach) {
    // No whole 100-unit cell fits into 60, so rounding down would give zero columns and rows. At
    // least one cell is kept per page; pages are still 60 wide, which puts page 2 at 120.
    Ref<GridScroller> g = grid(3, true, 60, 60);
    EXPECT_EQ(g->pageCount, 3);
    g->set_pageIndex(2);
    EXPECT_EQ(g->scrollPosition, 120);
    // A division by zero columns would show up here as an infinite or undefined position.
    for (const auto& o : g->_objects) EXPECT_TRUE(std::isfinite(o->get_position().x));
}

}  // namespace
