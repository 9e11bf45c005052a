// The paged scroller: pages shown one at a time, centred, with arrows that step between them.
#include "WidgetWorld.h"

#include "kqui/PagedScroller.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqui::PagedScroller;

namespace {

// A page that counts how often it enters and leaves the world.
class CountingPage : public QORObject {
public:
    void added() override { ++entered; }
    void removed() override { ++left; }
    int entered = 0, left = 0;
};

class PagedScrollerTest : public kqtest::WidgetWorld {
protected:
    Ref<PagedScroller> scroller() {
        Ref<PagedScroller> s = make<PagedScroller>(600.0, 400.0);
        s->setPosition(100, 100);
        world->add(s.get());
        return s;
    }
    // A 200 x 100 page whose drawing starts at its origin.
    static Ref<CountingPage> page() {
        auto p = make<CountingPage>();
        auto d = make<sys::flash::Draw>(0xFF00FF00u);
        d->rectangle(0, 0, 200, 100);
        p->addVisual(d)->setAnchorDefault();
        return p;
    }
};

TEST_F(PagedScrollerTest, ArrowsShowOnlyWhereThereIsAPage) {
    Ref<PagedScroller> s = scroller();
    EXPECT_EQ(s->_navButtons[0]->get_alpha(), 0);
    EXPECT_EQ(s->_navButtons[1]->get_alpha(), 0);
    Ref<CountingPage> first = page();
    s->addPage(first);
    EXPECT_EQ(s->_currentPage, first);
    EXPECT_EQ(s->_navButtons[1]->get_alpha(), 0);
    s->addPage(page());
    EXPECT_EQ(s->_navButtons[0]->get_alpha(), 0);
    EXPECT_EQ(s->_navButtons[1]->get_alpha(), 1);
    EXPECT_EQ(s->_navButtons[0]->get_position().x, 300);
    EXPECT_EQ(s->_navButtons[1]->get_position().y, 400);
    // Each arrow draws a node of its own: with one shared node the up arrow was never seen.
    EXPECT_NE(s->_navButtons[0]->visual->node, s->_navButtons[1]->visual->node);
}

TEST_F(PagedScrollerTest, PagesAreCentredByTheBoundsTheyHadWhenAdded) {
    Ref<PagedScroller> s = scroller();
    Ref<CountingPage> a = page(), b = page();
    s->addPage(a);
    s->addPage(b);
    EXPECT_EQ(a->get_position().x, 200);  // (600 - 200) / 2
    EXPECT_EQ(a->get_position().y, 150);
    b->setScale(2);  // after it was added: its centring does not change
    s->setPageIndex(1);
    EXPECT_EQ(b->get_position().x, 200);
    EXPECT_EQ(a->parent, nullptr);
    // Showing the page already shown changes nothing.
    const int entered = b->entered, left = b->left;
    s->setPageIndex(1);
    s->setPageIndex(2);
    s->setPageIndex(-1);
    EXPECT_EQ(b->entered, entered);
    EXPECT_EQ(b->left, left);
    EXPECT_EQ(s->pageIndex, 1);
}

TEST_F(PagedScrollerTest, TappingTheArrowsTurnsThePagesWithAClick) {
    Ref<PagedScroller> s = scroller();
    for (int i = 0; i < 3; ++i) s->addPage(page());
    stepper->frames(2);
    auto arrowAt = [&](int i) {
        geom::QORRect r;
        s->_navButtons[i]->getBoundsWorld(r, true);
        return std::pair<double, double>{r.x + r.width / 2, r.y + r.height / 2};
    };
    auto [dx, dy] = arrowAt(1);
    tap(dx, dy);
    EXPECT_EQ(s->pageIndex, 1);
    EXPECT_EQ(playing(), 1);
    tap(dx, dy);
    EXPECT_EQ(s->pageIndex, 2);
    EXPECT_EQ(s->_navButtons[1]->get_alpha(), 0);
    auto [ux, uy] = arrowAt(0);
    tap(ux, uy);
    EXPECT_EQ(s->pageIndex, 1);
}

}  // namespace
