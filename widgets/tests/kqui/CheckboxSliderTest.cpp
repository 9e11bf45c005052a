// Checkbox taps and slider drags through pointer events in a running world.
#include "WidgetWorld.h"

#include "kqui/Checkbox.h"
#include "kqui/Slider.h"
#include "nme/display/BitmapData.h"
#include "qorkit/display/QORVisual.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qorkit;
using kqui::Checkbox;
using kqui::Slider;

namespace {

class CheckboxSliderTest : public kqtest::WidgetWorld {
protected:
    // A 500-wide slider with its top-left corner at (100, 200); handle radius 40.
    Ref<Slider> slider(double width = 500, double radius = 40) {
        Ref<Slider> s = make<Slider>(width, radius);
        s->setPosition(100, 200);
        world->add(s.get());
        s->onStart.connect([this](Slider* who) { log.push_back("start " + std::to_string(who->value)); });
        s->onChange.connect([this](Slider* who) { log.push_back("change " + std::to_string(who->value)); });
        s->onEnd.connect([this](Slider* who) { log.push_back("end " + std::to_string(who->value)); });
        return s;
    }
    // The stage x of a value of a 500-wide slider at x 100.
    static double xOf(double value) { return 100 + 40 + value * 420; }
    std::vector<std::string> log;
};

std::string v(double value) { return std::to_string(value); }

// The tick is white: a checkbox made without a style once drew a white box too, so a ticked box
// looked the same as an empty one.
TEST_F(CheckboxSliderTest, ATickedCheckboxWithoutAStyleShowsItsTick) {
    Ref<Checkbox> cb = make<Checkbox>(60.0);
    cb->setPosition(100, 100);
    world->add(cb.get());
    cb->set_selected(true);
    stepper->frames(2);
    Ref<nme::display::BitmapData> frame = stepper->host().captureFrame();
    ASSERT_TRUE(frame);
    // A corner of the box, and the tick's lowest point (its stroke is 14/96 of 48 points wide).
    const uint32_t box = frame->getPixel(106, 106), tick = frame->getPixel(125, 142);
    EXPECT_EQ(tick, 0xFFFFFFu);
    EXPECT_NE(box, tick);
}

TEST_F(CheckboxSliderTest, CheckboxTogglesOnTapWithClickAndSignal) {
    Ref<Checkbox> cb = make<Checkbox>(40.0);
    cb->setPosition(100, 100);
    world->add(cb.get());
    EXPECT_FALSE(cb->_tickVisual->enabled);
    tap(120, 120);  // nobody listens yet: the signal is never made
    EXPECT_TRUE(cb->selected);
    EXPECT_TRUE(cb->_tickVisual->enabled);
    EXPECT_FALSE(cb->_onToggle);
    EXPECT_EQ(playing(), 1);

    std::vector<bool> toggles;
    cb->get_onToggle().connect([&](Checkbox* who, bool on) {
        EXPECT_EQ(who, cb.get());
        toggles.push_back(on);
    });
    tap(120, 120);
    tap(120, 120);
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));

    stepper->frames(30);
    cb->set_selected(false);  // silent
    EXPECT_FALSE(cb->_tickVisual->enabled);
    EXPECT_EQ(toggles.size(), 2u);
    EXPECT_EQ(playing(), 0);
    // The tick is centred in the box at 0.8 of its side.
    EXPECT_NEAR(cb->_tickVisual->_transform->get_position().x, 20, 1e-9);
    EXPECT_LE(std::max(cb->_tickVisual->get_width(), cb->_tickVisual->get_height()), 32 + 1e-9);
}

TEST_F(CheckboxSliderTest, SliderValueClampsStepsAndMovesTheHandle) {
    struct Case {
        const char* name;
        double min, max, step, set;
        double value, ballX;
    };
    const Case cases[] = {
        {"half way", 0, 1, 0, 0.5, 0.5, 250},
        {"below min", 0, 1, 0, -3, 0, 40},
        {"above max", 0, 1, 0, 7, 1, 460},
        {"step rounds down", 0, 1, 0.25, 0.3, 0.25, 145},
        {"step rounds halves up", 0, 1, 0.25, 0.375, 0.5, 250},
        {"min equal to max: the handle stays at the start", 0.5, 0.5, 0, 0.9, 0.5, 40},
    };
    for (const Case& c : cases) {
        Ref<Slider> s = slider();
        EXPECT_EQ(s->_slideWidth, 420);
        s->set_max(c.max);
        s->set_min(c.min);
        s->set_stepBy(c.step);
        s->set_value(c.set);
        EXPECT_DOUBLE_EQ(s->value, c.value) << c.name;
        EXPECT_DOUBLE_EQ(s->_ball->get_position().x, c.ballX) << c.name;
        EXPECT_TRUE(std::isfinite(s->_ball->get_position().x)) << c.name;
        s->kill();
    }
}

TEST_F(CheckboxSliderTest, RaisingMinReclampsOnceAndTheSameValueIsSilent) {
    Ref<Slider> s = slider();
    s->set_min(0.05);
    EXPECT_EQ(log, std::vector<std::string>{"change " + v(0.05)});
    s->set_value(0.05);
    s->set_stepBy(0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(CheckboxSliderTest, DraggingReportsStartChangesAndEndAndStaysClamped) {
    Ref<Slider> s = slider();
    s->set_stepBy(0.25);
    press(xOf(0.3), 240);  // the handle jumps to the press: change before start
    moveTo(xOf(0.74), 240);
    moveTo(900, 240);       // far past the right end and off the slider
    release(900, 500);      // released outside
    EXPECT_EQ(log, (std::vector<std::string>{"change " + v(0.25), "start " + v(0.25), "change " + v(0.75),
                                              "change " + v(1), "end " + v(1)}));
}

TEST_F(CheckboxSliderTest, AHandleAsWideAsTheSliderHasOnePlace) {
    Ref<Slider> s = slider(80, 40);
    EXPECT_EQ(s->_slideWidth, 0);
    press(150, 240);
    moveTo(170, 240);
    release(170, 240);
    EXPECT_EQ(s->value, 0);
    EXPECT_DOUBLE_EQ(s->_ball->get_position().x, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"start " + v(0), "end " + v(0)}));
}

}  // namespace
