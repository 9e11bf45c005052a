// The button base, driven by pointer events through a running world.
#include "WidgetWorld.h"

#include "kqui/Button.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqui::Button;

namespace {

// Presses and releases the pointer over a button in a running world, and watches its scale, its
// activations and the click sound. The button() helper places a fresh button and connects a
// handler that counts activations and notes how many sounds are playing at that moment, which lets
// a test check that the click comes first. Activation from code and the drawing made from a style
// are checked apart from the pointer.
class ButtonTest : public kqtest::WidgetWorld {
protected:
    // An 80 x 80 button centred on (200, 200).
    Ref<Button> button() {
        Ref<Button> b = make<Button>();
        // The area is local to the button, so at (200, 200) it covers 160 to 240 on both axes:
        // releases at x 210 fall inside, those at 400 outside.
        b->shape = make<geom::QORRect>(-40, -40, 80, 80);
        b->setPosition(200, 200);
        world->add(b.get());
        b->get_onActivate().connect([this](ui::QORUIEvent*) {
            ++activations;
            soundsAtActivation = playing();
        });
        return b;
    }
    int activations = 0;
    int soundsAtActivation = -1;
};

TEST_F(ButtonTest, PressShrinksAndReleaseClicksAndActivatesOnlyInside) {
    struct Case {
        const char* name;
        bool animate, enabled;
        double releaseX;
        double heldScale;
        int activations, sounds;
    };
    // A release outside still clicks and restores the scale, but does not activate. A disabled
    // button neither shrinks nor sounds.
    const Case cases[] = {
        {"release inside", true, true, 210, 0.92, 1, 1},
        {"release outside", true, true, 400, 0.92, 0, 1},
        {"no scaling", false, true, 210, 1, 1, 1},
        {"disabled", true, false, 210, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture and would otherwise add up across the cases.
        activations = 0;
        Ref<Button> b = button();
        b->animateActivate = c.animate;
        b->set_enabled(c.enabled);
        EXPECT_EQ(b->get_interactionEnabled(), c.enabled) << c.name;
        press(205, 205);
        EXPECT_DOUBLE_EQ(b->get_scale().x, c.heldScale) << c.name;
        EXPECT_EQ(playing(), 0) << c.name;
        release(c.releaseX, 205);
        EXPECT_DOUBLE_EQ(b->get_scale().x, 1) << c.name;
        EXPECT_DOUBLE_EQ(b->get_scale().y, 1) << c.name;
        EXPECT_EQ(activations, c.activations) << c.name;
        EXPECT_EQ(playing(), c.sounds) << c.name;
        if (c.activations) {
            EXPECT_EQ(soundsAtActivation, 1) << c.name << ": the click comes before the handlers";
        }
        // The next case puts its button in the same place, so this one has to leave the world
        // first.
        b->kill();
        // A click still playing would break the next case's check that a press alone makes no
        // sound.
        stepper->frames(30);  // the click ends
    }
}

TEST_F(ButtonTest, ActivateFromCodeEmitsWithACopyOfThePosition) {
    Ref<Button> b = button();
    // Disabling stops pointer input, yet activate() still emits and clicks.
    b->set_enabled(false);
    // The handler copies the x while the event is being delivered; afterwards this pointer is just
    // tested for null.
    ui::QORUIEvent* seen = nullptr;
    double seenX = 0;
    b->get_onActivate().connect([&](ui::QORUIEvent* e) {
        seen = e;
        seenX = e->position->x;
        b->setPosition(500, 500);
        EXPECT_EQ(e->position->x, 200);  // moving the button afterwards leaves the event alone
    });
    b->activate();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seenX, 200);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(playing(), 1);

    // Outside a world the click is skipped; the handlers still run.
    Ref<Button> loose = make<Button>();
    int looseActivations = 0;
    // Adds one when the event's target is this button, so the total checks both the number of
    // calls and the target.
    loose->get_onActivate().connect([&](ui::QORUIEvent* e) { looseActivations += e->target == loose.get(); });
    loose->activate();
    EXPECT_EQ(looseActivations, 1);
    // Still the first button's click: no frames have run since, and the loose button added none.
    EXPECT_EQ(playing(), 1);
}

TEST(ButtonStyle, DrawForStyle) {
    struct Case {
        const char* name;
        Dynamic style;
        uint32_t fill;
        double lineWidth;
        uint32_t lineColor;
    };
    // Widths are cut to whole numbers before use: 2.7 draws a line of 2, while 0.9 becomes 0, and
    // then the outline colour is ignored too and the default stays.
    const Case cases[] = {
        {"no style", nullptr, 0xFFFFFFFF, 0, 0xFF00AAD1},
        {"fractional width truncates to no line", Dynamic::object({{"outlineWidth", 0.9}, {"outlineColor", 0xFF112233u}}),
         0xFFFFFFFF, 0, 0xFF00AAD1},
        {"width alone", Dynamic::object({{"outlineWidth", 3}}), 0xFFFFFFFF, 3, 0xFF00AAD1},
        {"everything", Dynamic::object({{"fillColor", 0xFFEF6596u}, {"outlineWidth", 2.7}, {"outlineColor", 0xFF112233u}}),
         0xFFEF6596, 2, 0xFF112233},
        {"null fields count as absent", Dynamic::object({{"fillColor", nullptr}, {"outlineWidth", nullptr}}), 0xFFFFFFFF, 0,
         0xFF00AAD1},
    };
    for (const Case& c : cases) {
        Ref<sys::flash::Draw> d = Button::createDrawForStyle(c.style);
        EXPECT_EQ(d->_fillColor, c.fill) << c.name;
        EXPECT_EQ(d->_lineWidth, c.lineWidth) << c.name;
        EXPECT_EQ(d->_lineColor, c.lineColor) << c.name;
    }
}

}  // namespace
