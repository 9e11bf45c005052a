/*
 * Narrows a fixed table of letter-sound groups to those the caller can supply, then builds a
 * screen with one button per group. Tokens from the table are matched to records in
 * resolveAvailableGPCGroups, and its result is what _new expects. A press is resolved from two
 * numbers, the scroller's page index and the button's index, so pages and buttons must be added in
 * the order of that same nested vector.
 */
#include "vuz/ScreenPracticeGPCSetSelect.h"

#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqui/Panel.h"
#include "kqui/PagedScroller.h"
#include "kqui/RectButton.h"
#include "qorkit/text/IFont.h"
#include "qorkit/ui/QORUIEvent.h"

using namespace qorkit;
using kqcore::phonics::GPCData;

namespace vuz {

// Nesting is page, group, token. The table is built on the first call and lives until the program
// ends, so the returned reference stays valid.
const ScreenPracticeGPCSetSelect::TokenPages& ScreenPracticeGPCSetSelect::POTENTIAL_GPC_GROUPS() {
    static const TokenPages pages = {
        {{"s", "a", "t", "p"},
         {"i", "n", "m", "d"},
         {"g", "o", "c", "k"},
         {"ck", "e", "u", "r"},
         {"h", "b", "f", "ff"},
         {"l", "ll", "ss"},
         {"j", "qu", "v", "w"},
         {"x", "y", "z", "zz"}},
        {{"ch", "sh"},
         {"th", "th2", "ng"},
         {"ai", "ee", "igh"},
         {"oa", "oo", "oo2"},
         {"ar", "or", "ur"},
         {"ow", "oi", "ear"},
         {"air", "ure", "er"}},
    };
    return pages;
}

// Each token takes the first record that carries it, and comparing sizes reveals a missing one:
// with no "ss" record, {"l", "ll", "ss"} yields two of three and is dropped.
ScreenPracticeGPCSetSelect::Pages ScreenPracticeGPCSetSelect::resolveAvailableGPCGroups(const GPCs& gpcs,
                                                                                         const TokenPages& pages) {
    Pages result;
    for (const auto& page : pages) {
        std::vector<GPCs> groups;
        for (const auto& tokens : page) {
            GPCs group;
            for (const std::string& token : tokens)
                for (const Ref<GPCData>& g : gpcs)
                    if (g && g->token == token) {
                        group.push_back(g);
                        // Without this stop, a duplicate "l" record could make up the count for a
                        // missing "ss" and let a wrong group through.
                        break;
                    }
            if (!group.empty() && group.size() == tokens.size()) groups.push_back(group);
        }
        if (!groups.empty()) result.push_back(groups);
    }
    return result;
}

Ref<kqui::Panel> ScreenPracticeGPCSetSelect::_new(const Dynamic& style, const Pages& pages, const Listener& listener) {
    Ref<kqui::PagedScroller> scroller = make<kqui::PagedScroller>(1024, 568);
    scroller->setPosition(0, 140);
    // The buttons inside the scroller keep the handler, so a strong reference here would let the
    // scroller keep itself alive.
    Weak<kqui::PagedScroller> scrollerWeak(scroller);
    // The handler holds the pages; the scroller tells which one is shown.
    auto handler = [scrollerWeak, pages, listener](ui::QORUIEvent* e) {
        Ref<kqui::PagedScroller> s = scrollerWeak.lock();
        if (!s || !e->target || !listener) return;
        // A negative index becomes a huge size_t and fails the bounds check below.
        size_t page = size_t(s->pageIndex), group = size_t(e->target->index);
        if (page < pages.size() && group < pages[page].size()) listener(pages[page][group]);
    };
    for (const auto& page : pages) {
        Ref<QORObject> holder = make<QORObject>();
        size_t n = page.size();
        for (size_t j = 0; j < n; ++j) {
            Ref<kqui::RectButton> button = make<kqui::RectButton>(nullptr, style["subtleButtonStyle"], 450, 110);
            button->index = int(j);
            button->get_onActivate().connect(handler);
            size_t m = page[j].size();
            for (size_t k = 0; k < m; ++k) {
                Ref<kqcore::phonics::BubbleView> bubble = make<kqcore::phonics::BubbleView>(page[j][k], 0, 45);
                // Centres the row at 90 units a bubble: four bubbles land at -135, -45, 45 and
                // 135, three at -90, 0 and 90.
                bubble->setPosition(90 * ((1 - double(m)) / 2 + double(k)), 0);
                button->addObject(bubble.get());
            }
            // Integer division puts two buttons in a row: j = 0 and 1 give y = 0, j = 2 and 3 give
            // y = 130.
            double y = 130.0 * double(j / 2);
            holder->addObject(button.get());
            // An odd last button is centred under the two columns, which span 0 to 495 + 450 =
            // 945, hence 472.5.
            if (n % 2 == 1 && j == n - 1) button->setPositionAtAnchor(472.5, y, 0.5, 0);
            else button->setPositionAtAnchor(j % 2 == 0 ? 0 : 495, y, 0, 0);
        }
        scroller->addPage(holder.get());
    }
    Ref<kqui::Panel> panel = make<kqui::Panel>(0);
    panel->addObject(scroller.get());
    return panel;
}

}  // namespace vuz
