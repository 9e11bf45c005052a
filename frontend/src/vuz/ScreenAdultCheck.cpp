/*
 * Shows four digit slots above a pad of ten buttons and passes the completed year to a callback.
 * Pad presses and keyboard digits go through the same routine, which fills the slots from the left
 * and asks the callback once the last is filled. A refusal clears the slots, plays a sound and
 * shakes the panel, with input off until the shake ends. The handlers share one state object,
 * which refers back to the panel only weakly.
 */
#include "vuz/ScreenAdultCheck.h"

#include "kqcore/Audio.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "kqui/RoundButton.h"
#include "kqui/Style.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/core/QORSignalConnection.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "vuz/VuzUtils.h"

#include <array>
#include <memory>
#include <string>

using namespace qorkit;

namespace vuz {

namespace {

// What one screen keeps while it lives; shared by its handlers.
struct AdultCheckState {
    // Counts up for the life of the screen and is not reset, so the developer id is reported at
    // most once.
    int taps = 0;
    // An underscore marks an empty slot; the slots themselves are the only record of what has been
    // typed.
    std::array<Ref<text::QORTextVisual>, 4> slots;
    // Weak because the panel's own handlers hold this state; a strong reference would close a
    // cycle and keep both alive.
    Weak<kqui::Panel> panel;
    ScreenAdultCheck::YearCallback onYear;
    ScreenAdultCheck::Listener listener;
    // Digits typed on a physical keyboard press the pad's digits; cut when the screen goes.
    core::QORSignalConnection typed;
    ~AdultCheckState() { typed.dispose(); }
};

// Moves 20 left, 20 right, 20 left and back to the start in steps of 0.1. Input is off meanwhile,
// which also keeps a second shake from starting midway and taking a displaced position as its
// home.
void shake(kqui::Panel& panel) {
    double x = panel.get_position().x, y = panel.get_position().y;
    panel.listener->set_interactionEnabled(false);
    // The panel may be gone before the animation ends, so the end handler looks it up again.
    Weak<kqui::Panel> weak(&panel);
    QORObjectAnim(panel.animate(0.1))
        .position(x - 20, y)
        .then(0.1)
        .position(x + 20, y)
        .then(0.1)
        .position(x - 20, y)
        .then(0.1)
        .position(x, y)
        .end([weak] {
            if (Ref<kqui::Panel> p = weak.lock()) p->listener->set_interactionEnabled(true);
        });
}

void digitPressed(AdultCheckState& s, int digit) {
    size_t slot = 0;
    while (slot < s.slots.size() && s.slots[slot]->text.value_or("") != "_") ++slot;
    // Four digits stay on display when the callback accepts the year or when there is none. The
    // next digit then starts a new year in the first slot.
    if (slot == s.slots.size()) {
        for (auto& v : s.slots) v->set_text("_");
        slot = 0;
    }
    s.slots[slot]->set_text(std::to_string(digit));
    if (slot != 3) return;
    int year = 0;
    // Slots fill from the left, so all four hold digits here. 1, 9, 8, 5 builds up as 1, 19, 198,
    // 1985.
    for (auto& v : s.slots) year = year * 10 + std::stoi(v->text.value_or("0"));
    if (!s.onYear || s.onYear(year)) return;
    for (auto& v : s.slots) v->set_text("_");
    kqcore::Audio::bounce();
    // The callback has already run and may have let the panel go, hence the lookup before shaking.
    if (Ref<kqui::Panel> p = s.panel.lock()) shake(*p);
}

}  // namespace

Ref<kqui::Panel> ScreenAdultCheck::_new(const Dynamic& style, const Listener& listener, const YearCallback& onYear) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 1120, -1, false);
    auto state = std::make_shared<AdultCheckState>();
    state->panel = panel;
    state->onYear = onYear;
    state->listener = listener;

    Dynamic titleStyle = style["titleTextStyle"];
    panel->addTextLink(
        "Enter your year of birth",
        [state](ui::QORUIEvent* e) {
            // The test is for inequality, so only the tenth tap passes; earlier and later ones do
            // nothing.
            if (++state->taps != DEVELOPER_TAP_COUNT) return;
            if (e->target && e->target->visual) e->target->visual->setColorInt24(0xFF0000, 1);
            if (state->listener) state->listener(e);
        },
        BTN_ID_DEV, titleStyle, 0.5);
    panel->endHeader();
    panel->addPadding(90);

    Ref<QORObject> display = make<QORObject>();
    for (int i = 0; i < 4; ++i) {
        Ref<text::QORTextVisual> slot = make<text::QORTextVisual>(Ref<RefCounted>());
        slot->set_font(kqui::Style::font(titleStyle));
        slot->set_textSize(85);
        // The style colour carries alpha in its top byte; the mask drops it, turning 0xFF404040
        // into 0x404040.
        slot->set_textColor(int(kqui::Style::color(titleStyle, "textColor", 0xFF404040) & 0xFFFFFF));
        slot->set_text("_");
        // The slots stand at x = 0, 85, 170 and 255 within the display object.
        slot->setPosition(85.0 * i, 0);
        display->add(slot.get());
        state->slots[i] = slot;
    }
    panel->addPanelObject(*display);

    panel->setColumnSize(0.2);
    panel->componentPadding = 40;
    for (int digit = 0; digit <= 9; ++digit) {
        Ref<kqui::RoundButton> button = panel->addRoundButton(
            80, std::nullopt, nullptr, [state, digit](ui::QORUIEvent*) { digitPressed(*state, digit); }, digit,
            style["subtleButtonStyle"]);
        Ref<text::QORText> label = panel->createText(std::to_string(digit));
        label->set_textColor(0x404040);
        // Centring the anchor before doubling the scale makes the digit grow around its middle.
        if (label->visual) label->visual->setAnchor(0.5, 0.5);
        label->setScale(2);
        button->addObject(label.get());
    }
    panel->componentPadding = 60;
    panel->setColumnSize(0);
    panel->addPadding();
    panel->addText("The information is not stored and only used for age verification", style["smallTextStyle"]);
    panel->addBackground();

    if (input::QORKeyboard* keys = input::QORInput::keys()) {
        // The state owns this connection. A strong capture would let the handler keep the state
        // alive, and the destructor that cuts the connection would not run.
        std::weak_ptr<AdultCheckState> weak = state;
        state->typed = keys->get_onDown().connect([weak](int, int charCode) {
            auto s = weak.lock();
            Ref<kqui::Panel> p = s ? s->panel.lock() : Ref<kqui::Panel>();
            // Only while the pad is shown and taking input (not while it shakes).
            if (!p || !p->world || !p->listener->interactionEnabled) return;
            if (charCode >= '0' && charCode <= '9') digitPressed(*s, charCode - '0');
        });
    }
    return panel;
}

}  // namespace vuz
