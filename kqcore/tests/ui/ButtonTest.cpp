/*
 * Runs buttons in a stepped world with simulated mouse input and checks their events, press and
 * hover scaling, enabled states, colours and icon fit. Input takes effect as frames run, so the
 * interactive cases post an input, step some frames and then read the log or the scale. The
 * drawing cases need no world and read colours, assets and scale factors straight from the
 * objects. The last case covers helpers that give press behaviour to a plain object and switch a
 * whole group.
 */
#include "kqcore/ui/Button.h"
#include "kqcore/ui/RectButton.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/UIUtils.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/sys/flash/FlashAPI.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using kqcore::ui::Button;
using kqcore::ui::RectButton;
using kqcore::ui::RoundButton;
using qorkit::make;
using qorkit::Ref;
using qorkit::ui::QORUIEvent;

namespace {

class Buttons : public kqtest::RunningWorld {
protected:
    // The handlers write to the fixture's log, which therefore shows the order of events as well
    // as their number. The world is handed a plain pointer, while the caller keeps the returned
    // reference.
    Ref<RoundButton> placed(double x, double y, int style = 1) {
        Ref<RoundButton> b = make<RoundButton>(40.0, style);
        b->setPosition(x, y);
        world->add(b.get());
        b->get_onActivate().connect([this](QORUIEvent*) { log.push_back("activate"); });
        b->get_onUp().connect([this](QORUIEvent*) { log.push_back("up"); });
        return b;
    }
    // Two frames are enough for an input and its instant feedback. Tweens need longer, which is
    // why some calls pass 12 or 20.
    void settle(int frames = 2) { stepper->frames(frames); }
    std::vector<std::string> log;
};

TEST_F(Buttons, ActivatesOnPressAndReportsReleaseInsideOnly) {
    Ref<RoundButton> b = placed(200, 200);
    input->mouseDown(200, 200);
    settle();
    EXPECT_EQ(log, std::vector<std::string>{"activate"});
    // Pressed: snapped to 0.9, tweening back to 1 over 0.1 s.
    EXPECT_LT(b->get_scale().x, 1);
    // Five points off the centre is still inside the button, so up is reported. The activation
    // came with the press and is not repeated here.
    input->mouseUp(205, 200);
    settle(12);
    EXPECT_EQ(log, (std::vector<std::string>{"activate", "up"}));
    EXPECT_DOUBLE_EQ(b->get_scale().x, 1);

    log.clear();
    input->mouseDown(200, 200);
    settle();
    input->mouseUp(500, 500);
    settle();
    EXPECT_EQ(log, std::vector<std::string>{"activate"});
}

TEST_F(Buttons, HoverGrowsByTenPointsAndLeavingShrinksBack) {
    Ref<RoundButton> b = placed(200, 200);
    // The growth is a fixed 10 points on the larger side, so the factor depends on the size: a
    // visual 80 points wide would grow to 90 / 80 = 1.125.
    const double d = std::max(b->visual->get_width(), b->visual->get_height());
    // Hover feedback is for pointers that are not touches.
    qorkit::input::QORInput::_api()->isTouch = false;
    // Parking the pointer elsewhere first makes the next move an entry into the button.
    input->mouseMove(600, 500);
    settle();
    input->mouseMove(200, 200);
    settle();
    EXPECT_NEAR(b->get_scale().x, (10 + d) / d, 1e-9);
    input->mouseMove(600, 500);
    settle(20);
    EXPECT_DOUBLE_EQ(b->get_scale().x, 1);

    // Touches never hover.
    qorkit::input::QORInput::_api()->isTouch = true;
    input->mouseMove(200, 200);
    settle();
    EXPECT_DOUBLE_EQ(b->get_scale().x, 1);

    // A desktop's mouse plays as a finger yet is seen between presses: the feedback stays.
    qorkit::input::QORInput::_api()->mouseHovers = true;
    // isTouch stays true here, so the growth below shows that mouseHovers takes precedence over
    // it.
    input->mouseMove(600, 500);
    settle();
    input->mouseMove(200, 200);
    settle();
    EXPECT_NEAR(b->get_scale().x, (10 + d) / d, 1e-9);
}

TEST_F(Buttons, DisabledAndInertButtons) {
    Ref<RoundButton> b = placed(200, 200);
    b->set_enabled(false);
    EXPECT_DOUBLE_EQ(b->get_alpha(), 0.5);
    input->mouseDown(200, 200);
    settle();
    input->mouseUp(200, 200);
    settle();
    EXPECT_TRUE(log.empty());
    // A programmatic press still activates, with the press feedback.
    b->activate();
    EXPECT_EQ(log, std::vector<std::string>{"activate"});
    EXPECT_LT(b->get_scale().x, 1);

    b->set_enabled(true);
    // The two switches are separate. Turning interaction off leaves the opacity at 1, unlike
    // disabling, yet get_enabled then reports false although enabled was just set to true.
    b->set_interactionEnabled(false);
    EXPECT_DOUBLE_EQ(b->get_alpha(), 1);
    EXPECT_FALSE(b->get_enabled());
}

TEST_F(Buttons, SelectedBackgroundOnlyForTheOutlinedStyle) {
    struct Case {
        int style;
        bool swaps;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        Ref<RoundButton> b = make<RoundButton>(40.0, c.style);
        // Assets are compared by address. Style 1 has to show another object while selected and
        // the very same one afterwards, so the button must hold on to its normal asset.
        const qorkit::RefCounted* normal = b->visual->asset.get();
        b->set_selected(true);
        EXPECT_TRUE(b->selected);
        EXPECT_EQ(b->visual->asset.get() != normal, c.swaps) << c.style;
        b->set_selected(false);
        EXPECT_EQ(b->visual->asset.get(), normal);
    }
    // The base button has no visual, so selecting it has to set the flag without reaching for one.
    Ref<Button> plain = make<Button>();
    plain->set_selected(true);
    EXPECT_TRUE(plain->selected);
    EXPECT_EQ(plain->visual, nullptr);
}

TEST_F(Buttons, ColourRules) {
    using Draw = qorkit::sys::flash::Draw;
    // The top-byte rule holds for the filled style. The outlined one falls back to its defaults
    // when given 0, but takes 0x123456 and 0x4B88A7 as they are.
    struct Case {
        bool outlined;
        uint32_t colour, outline;
        uint32_t fill, line;  // the drawing's styles (line only for outlined)
    };
    const Case cases[] = {
        {false, 0x00FF00, 0, 0xFF5EA6C8, 0},  // a colour without its top byte counts as none
        {false, 0xFF00FF00, 0, 0xFF00FF00, 0},
        {true, 0, 0, 0xFFFFFF, 0xFF5EA6C8},
        {true, 0x123456, 0x4B88A7, 0x123456, 0x4B88A7},
    };
    for (const Case& c : cases) {
        Ref<Draw> d = Button::createEmptyVisForStyle(c.outlined, c.colour, c.outline);
        EXPECT_EQ(d->_fillColor, c.fill);
        if (c.outlined) {
            EXPECT_EQ(d->_lineColor, c.line);
            EXPECT_EQ(d->_lineWidth, 5);
        }
    }
    // The label of an outlined pill takes its outline colour, unless that lacks a top byte.
    EXPECT_EQ(make<RectButton>(200.0, 60.0, 1, 0u, 0u, 0x4B88A7u, std::string("Go"))->get_textColor(), 0x5EA6C8);
    // The text colour is a signed int, so a colour with its top bit set reads back as a negative
    // number; the cast gives the expected value the same bits.
    EXPECT_EQ(make<RectButton>(200.0, 60.0, 1, 0u, 0u, 0xFF4B88A7u, std::string("Go"))->get_textColor(),
              static_cast<int>(0xFF4B88A7u));
    Ref<RectButton> plain = make<RectButton>(200.0, 60.0, 0, 0u, 0u, 0u, std::string("Go"));
    EXPECT_EQ(plain->get_textColor(), 0xFFFFFF);
    EXPECT_EQ(plain->get_label(), "Go");
    EXPECT_EQ(plain->_text->textWidth, 200);
}

TEST_F(Buttons, IconFitsItsDiagonalInsideTheDisc) {
    Ref<qorkit::sys::flash::Draw> icon = make<qorkit::sys::flash::Draw>(0xFF0000u);
    icon->rectangle(0, 0, 30, 40);
    Ref<RoundButton> b = make<RoundButton>(40.0, 0, icon);
    const double discWidth = b->visual->bounds.width;
    // The icon is fitted by its diagonal: 30 by 40 gives 50. The default padding of 5 comes off
    // both sides of the disc, so a disc 80 wide would give (80 - 10) / 50 = 1.4, and a padding of
    // 15 would give 1.
    EXPECT_NEAR(b->iconVisual->get_scaleFactor(), (discWidth - 10) / 50, 1e-9);
    b->set_iconPadding(15);
    EXPECT_NEAR(b->iconVisual->get_scaleFactor(), (discWidth - 30) / 50, 1e-9);
    // With scaling off, the padding no longer matters and the icon shows at its own size. Both
    // setters take effect at once, without a frame.
    b->set_iconScaled(false);
    EXPECT_DOUBLE_EQ(b->iconVisual->get_scaleFactor(), 1);
    EXPECT_EQ(b->get_icon().get(), icon.get());
}

}  // namespace

namespace {

TEST_F(Buttons, ButtonifyReusesTheListenerAndGroupsSwitchInput) {
    Ref<qorkit::QORObject> o = make<qorkit::QORObject>(Ref<qorkit::RefCounted>(make<qorkit::sys::flash::Draw>()));
    int presses = 0;
    auto* first = kqcore::ui::UIUtils::buttonify(*o, [&presses](QORUIEvent*) { ++presses; });
    // The second call finds the listener made by the first and adds its handler beside the earlier
    // one, so one press runs both: 1 + 10 = 11.
    auto* second = kqcore::ui::UIUtils::buttonify(*o, [&presses](QORUIEvent*) { presses += 10; });
    EXPECT_EQ(first, second);
    world->add(o.get());
    // The signal is emitted by hand with a null event, so handlers connected here must not read
    // it.
    first->onInputDown.emit(nullptr);
    EXPECT_EQ(presses, 11);
    EXPECT_LT(o->get_scale().x, 1);

    Ref<RoundButton> a = make<RoundButton>(40.0, 1), b = make<RoundButton>(40.0, 1);
    Ref<qorkit::QORObject> plain = make<qorkit::QORObject>();
    // The plain object in the middle is no button, and the call has to cope with it. The last
    // argument dims the visual of a switched-off button to 0.5.
    kqcore::ui::UIUtils::setGroupInteractionEnabled({a.get(), plain.get(), b.get()}, false, true);
    EXPECT_FALSE(a->get_interactionEnabled());
    EXPECT_DOUBLE_EQ(a->visual->get_alpha(), 0.5);
    EXPECT_DOUBLE_EQ(a->get_alpha(), 1);  // the button itself (and its icon) keep their opacity
    // Without the last argument the helper switches interaction and leaves the opacity as it was,
    // so the 0.5 from the earlier call remains.
    kqcore::ui::UIUtils::setGroupInteractionEnabled({a.get()}, true);
    EXPECT_TRUE(a->get_interactionEnabled());
    EXPECT_DOUBLE_EQ(a->visual->get_alpha(), 0.5);
}

}  // namespace
