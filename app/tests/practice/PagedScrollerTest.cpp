// The paged scroller the practice screens use: which arrows show on which page, the arrows turning pages, and a page centred
// in the area by the bounds it had when it was added.
#include "kqui/PagedScroller.h"

#include "kqtest/RunningWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqui::PagedScroller;

namespace {

class PagedScrollerTest : public kqtest::RunningWorld {
protected:
    // The drawing spans exactly w by h and its anchor is the top left corner, so a page's position
    // is that corner and the centring sums below come out whole.
    Ref<QORObject> page(double w, double h) {
        auto box = make<sys::flash::Draw>(0xFFFFFFu);
        box->fillColor(0xFFFFFF).rectangle(0, 0, w, h);
        auto p = make<QORObject>(box);
        p->visual->setAnchor(0, 0);
        return p;
    }
    // Calls the handler directly with the arrow as the event's target, so an arrow at alpha 0 can
    // be pressed too.
    void press(PagedScroller& s, int arrow) {
        auto e = make<ui::QORUIEvent>();
        e->target = s._navButtons[arrow].get();
        s.arrowActivated(e.get());
    }
};

TEST_F(PagedScrollerTest, ArrowsShowWhereThereIsAPageToGoTo) {
    auto s = make<PagedScroller>(1000, 500);
    s->addPage(page(100, 50));
    EXPECT_EQ(s->_navButtons[0]->get_alpha(), 0);
    EXPECT_EQ(s->_navButtons[1]->get_alpha(), 0);
    s->addPage(page(200, 80));
    s->addPage(page(300, 90));
    struct Step {
        int arrow;
        int page;
        double up, down;
    };
    // Three pages, indexes 0 to 2; arrow 1 goes forward and arrow 0 back. The repeated steps press
    // an arrow at its end, where the index must stay put and not wrap.
    for (Step st : {Step{1, 1, 1, 1}, Step{1, 2, 1, 0}, Step{1, 2, 1, 0}, Step{0, 1, 1, 1}, Step{0, 0, 0, 1},
                    Step{0, 0, 0, 1}}) {
        press(*s, st.arrow);
        EXPECT_EQ(s->pageIndex, st.page);
        EXPECT_EQ(s->_navButtons[0]->get_alpha(), st.up) << st.page;
        EXPECT_EQ(s->_navButtons[1]->get_alpha(), st.down) << st.page;
        EXPECT_EQ(s->_currentPage, s->_pages[st.page]);
        EXPECT_EQ(s->_currentPage->parent, s.get());
    }
    // Page 0 is showing by now: a page turned away from loses its parent but stays in the list.
    EXPECT_EQ(s->_pages[1]->parent, nullptr);
}

TEST_F(PagedScrollerTest, APageIsCentredInTheArea) {
    auto s = make<PagedScroller>(1000, 500);
    s->addPage(page(200, 100));
    // (1000 - 200) / 2 = 400 across and (500 - 100) / 2 = 200 down.
    EXPECT_DOUBLE_EQ(s->_currentPage->get_position().x, 400);
    EXPECT_DOUBLE_EQ(s->_currentPage->get_position().y, 200);
}

}  // namespace
