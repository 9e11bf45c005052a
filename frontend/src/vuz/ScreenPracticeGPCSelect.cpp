/*
 * Builds the letter-sound picker, in a single form that reports the pressed sound at once and a
 * several form that collects sounds in a row of slots until play is pressed. Presses in the
 * scroller and on the slots both change one shared Choice, then redraw the affected bubbles and
 * the play button from it. The Choice is owned by a handler inside the panel, the play button's
 * or, in the single form, the scroller's; the other handlers hold it weakly. It therefore lives as
 * long as the screen does.
 */
#include "vuz/ScreenPracticeGPCSelect.h"

#include "kqcore/phonics/BubbleView.h"
#include "kqcore/Content.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqui/ElementContent.h"
#include "kqui/GridScroller.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextUtils.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "vuz/KQ123Strings.h"
#include "vuz/VuzUtils.h"

#include <algorithm>
#include <memory>

using namespace qorkit;
using kqcore::phonics::BubbleView;
using kqcore::phonics::GPCData;

namespace vuz {

namespace {

// The several form's choice, shared by the screen's handlers.
struct Choice {
    // The sounds on offer, in the same order as scrollerBubbles, so one index serves both.
    ScreenPracticeGPCSelect::GPCs gpcs;
    // The picked sounds in slot order without gaps: chosen[i] is shown in slots[i].
    ScreenPracticeGPCSelect::GPCs chosen;
    ScreenPracticeGPCSelect::Bubbles scrollerBubbles;
    ScreenPracticeGPCSelect::Bubbles slots;
    // Weak because the play button's handler owns this Choice; a strong reference back would keep
    // both alive.
    Weak<kqui::RectButton> play;

    void updatePlay() {
        Ref<kqui::RectButton> p = play.lock();
        if (!p) return;
        p->set_enabled(!chosen.empty());
        p->set_alpha(chosen.empty() ? 0.5 : 1);
    }
};

constexpr const char* kExampleWordName = "example_word";

// Two sounds written alike ("th" in thin and in this, "oo" in moon and in book) would show the same
// letters: each of them also shows its example word under the letters.
void showExampleWordIfShared(BubbleView& bubble, const Ref<GPCData>& gpc, const ScreenPracticeGPCSelect::GPCs& all) {
    // Slots are reused for other sounds, so an old caption has to go first or captions would pile
    // up.
    if (QORObject* old = bubble.getChildByName(kExampleWordName)) bubble.remove(old);
    // The list includes the sound itself, so a count of 1 means its letters are unique and 2 or
    // more that they are shared. A null sound is never shared, which is how an emptied slot loses
    // its caption.
    const bool shared = gpc && std::count_if(all.begin(), all.end(), [&](const Ref<GPCData>& g) {
                                   return g && g->grapheme == gpc->grapheme;
                               }) > 1;
    Ref<kqcore::phonics::WordData> word = shared ? gpc->demoWord.lock() : nullptr;
    const std::optional<std::string> text = word ? word->get_text() : std::nullopt;
    // The letters move up by 12 to make room for the caption, and back to 0 when there is none.
    bubble.setContentOffset(0, text ? -12 : 0);
    if (!text) return;
    constexpr int kWidth = 100;
    Ref<text::QORText> caption = make<text::QORText>(text, Ref<text::IFont>(kqcore::Content::readableFont()), 24, kWidth,
                                                     0x1EFFFFFF, text::QORTextUtils::ALIGN_CENTER);
    caption->name = kExampleWordName;
    // Half the width to the left, -50, centres the caption on the bubble's origin.
    caption->setPosition(-kWidth / 2.0, 20);
    bubble.addObject(caption.get());
}

}  // namespace

// The alpha is also the record of use: the pick handler takes any value other than 1 as already
// chosen. Fading these bubbles for another reason would confuse it.
void ScreenPracticeGPCSelect::setScrollerBubbleUsed(BubbleView& bubble, bool used) { bubble.set_alpha(used ? 0.5 : 1); }

// Rewrites the whole row from the front, so a removal closes the gap. If b is taken from a, b, c,
// the first two slots show a and c, and the rest are empty at half alpha.
void ScreenPracticeGPCSelect::repopulateSelectedBubbles(const Bubbles& bubbles, const GPCs& gpcs, const GPCs& all) {
    for (size_t i = 0; i < bubbles.size(); ++i) {
        bool has = i < gpcs.size();
        bubbles[i]->setContent(has ? gpcs[i] : Ref<GPCData>());
        showExampleWordIfShared(*bubbles[i], has ? gpcs[i] : Ref<GPCData>(), all);
        bubbles[i]->set_alpha(has ? 1 : 0.5);
    }
}

// Appends to bubblesOut without clearing it, in the order of gpcs; callers that match the two by
// index must pass in an empty list.
Ref<kqui::GridScroller> ScreenPracticeGPCSelect::createGPCScroller(
    const GPCs& gpcs, const std::function<void(BubbleView*, const Ref<GPCData>&)>& onSelect, Bubbles& bubblesOut,
    double width, double height) {
    Ref<kqui::GridScroller> scroller = make<kqui::GridScroller>(width, height, 130, 130);
    scroller->set_horizontalScrolling(true);
    scroller->animateActivation = true;
    scroller->setScrollButtonColor(0xFFFFFF);
    scroller->setScrollButtonSize(80, 150);
    std::vector<Ref<QORObject>> objects;
    for (const Ref<GPCData>& g : gpcs) {
        Ref<BubbleView> bubble = make<BubbleView>(g, 0, 60);
        showExampleWordIfShared(*bubble, g, gpcs);
        bubblesOut.push_back(bubble);
        objects.push_back(bubble);
    }
    scroller->setObjects(objects);
    // The handler outlives this call, so it keeps its own copy of the list to turn a position into
    // a sound.
    GPCs list = gpcs;
    scroller->onActivateObject = [list, onSelect](int position, QORObject* object) {
        if (!onSelect || position < 0 || size_t(position) >= list.size()) return;
        onSelect(dynamic_cast<BubbleView*>(object), list[position]);
    };
    return scroller;
}

Ref<QORObject> ScreenPracticeGPCSelect::createSelectedGPCsWidget(int count,
                                                                 const std::function<void(ui::QORUIEvent*)>& onSelect,
                                                                 Bubbles& bubblesOut) {
    Ref<QORObject> row = make<QORObject>();
    for (int i = 0; i < count; ++i) {
        Ref<BubbleView> slot = make<BubbleView>(Ref<GPCData>(), 0, 60);
        // The slot handler reads this index to know which chosen sound was pressed.
        slot->index = i;
        slot->setPosition(140.0 * i, 0);
        slot->set_alpha(0.5);
        Ref<ui::QORUIEventListener> input = make<ui::QORUIEventListener>();
        if (onSelect) input->onInputUp.connect(onSelect);
        slot->add(input.get());
        row->addObject(slot.get());
        bubblesOut.push_back(slot);
    }
    return row;
}

Ref<kqui::Panel> ScreenPracticeGPCSelect::_new(const Dynamic& style, const GPCs& gpcs, bool single,
                                               const Listener& listener) {
    Ref<kqui::Panel> panel = make<kqui::Panel>(1120);
    VuzUtils::applyFrontEndStyleToPanel(*panel, style);
    panel->addText(single ? KQ123Strings::TitleChooseGPC : KQ123Strings::TitleChooseGPCs);

    auto choice = std::make_shared<Choice>();
    choice->gpcs = gpcs;
    std::weak_ptr<Choice> weakChoice = choice;
    auto onPick = [weakChoice, single, listener](BubbleView* bubble, const Ref<GPCData>& gpc) {
        auto c = weakChoice.lock();
        if (!c || !bubble) return;
        if (int(c->chosen.size()) >= MAX_SELECTED_GPCS) return;
        if (single) {
            // The single form never adds to chosen, so the limit above does not come into play
            // here.
            if (listener) listener({gpc});
            return;
        }
        if (bubble->get_alpha() != 1) {
            setScrollerBubbleUsed(*bubble, false);
            auto at = std::find(c->chosen.begin(), c->chosen.end(), gpc);
            if (at != c->chosen.end()) c->chosen.erase(at);
            repopulateSelectedBubbles(c->slots, c->chosen, c->gpcs);
        } else {
            setScrollerBubbleUsed(*bubble, true);
            // The next free slot equals the number chosen so far, so it has to be read before the
            // push below. Earlier slots do not change and need no redraw.
            size_t slot = c->chosen.size();
            if (slot < c->slots.size()) {
                c->slots[slot]->setContent(gpc);
                showExampleWordIfShared(*c->slots[slot], gpc, c->gpcs);
                c->slots[slot]->set_alpha(1);
            }
            c->chosen.push_back(gpc);
        }
        c->updatePlay();
    };
    Ref<kqui::GridScroller> scroller =
        createGPCScroller(gpcs, onPick, choice->scrollerBubbles, panel->get_width(), single ? 700 : 390);
    panel->addPanelObject(*scroller);
    panel->addBackground();
    if (single) {
        // The scroller's handler holds the choice for the single form's life.
        scroller->onActivateObject = [choice, inner = scroller->onActivateObject](int p, QORObject* o) { inner(p, o); };
        return panel;
    }

    auto onSlot = [weakChoice](ui::QORUIEvent* e) {
        auto c = weakChoice.lock();
        if (!c || !e->target) return;
        // A negative index becomes a huge size_t, so the one comparison below rejects it along
        // with presses on empty slots.
        size_t i = size_t(e->target->index);
        if (i >= c->chosen.size()) return;
        // Copied before the erase, since the sound is still needed to find its bubble in the
        // scroller.
        Ref<GPCData> gpc = c->chosen[i];
        c->chosen.erase(c->chosen.begin() + long(i));
        repopulateSelectedBubbles(c->slots, c->chosen, c->gpcs);
        for (size_t k = 0; k < c->gpcs.size(); ++k)
            if (c->gpcs[k] == gpc && k < c->scrollerBubbles.size()) {
                // Restores full alpha on the scroller bubble, so that the sound can be picked
                // again.
                setScrollerBubbleUsed(*c->scrollerBubbles[k], false);
                break;
            }
        c->updatePlay();
    };
    Ref<QORObject> slots = createSelectedGPCsWidget(MAX_SELECTED_GPCS, onSlot, choice->slots);
    panel->addPanelObject(*slots);
    Ref<kqui::RectButton> play = panel->buildButton(kqui::ElementContent::fromString(KQ123Strings::BtnPlay));
    // Must be set before the updatePlay call at the end, which does nothing without a button.
    choice->play = play;
    // This strong capture is what keeps the Choice alive in the several form. If it were weak too,
    // the Choice would be gone when _new returns and presses would do nothing.
    play->get_onActivate().connect([choice, listener](ui::QORUIEvent*) {
        if (listener && !choice->chosen.empty()) listener(choice->chosen);
    });
    panel->addPanelObject(*play);
    panel->addBackground();
    // Nothing is chosen yet, so this first call disables the button and dims it to 0.5.
    choice->updatePlay();
    return panel;
}

}  // namespace vuz
