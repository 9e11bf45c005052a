/*
 * Tests the form controls: checkbox, slider, text field and the panel that stacks them. Checkbox
 * and slider receive simulated mouse input at world positions, with two frames stepped after a
 * press or release so that it is handled before the next one. Text field and panel are called
 * directly and checked by their state and bounds. The fixture sets the shared primary font before
 * any control is built and resets the content afterwards.
 */
#include "kqcore/Content.h"
#include "kqcore/ui/Checkbox.h"
#include "kqcore/ui/Panel.h"
#include "kqcore/ui/RectButton.h"
#include "kqcore/ui/Slider.h"
#include "kqcore/ui/TextField.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kqcore::ui;
using qorkit::make;
using qorkit::Ref;

namespace {

class Form : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::primaryFont() = make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
    }
    void TearDown() override {
        kqcore::Content::resetForTests();
        RunningWorld::TearDown();
    }
};

TEST_F(Form, CheckboxTogglesOnReleaseOverIt) {
    Ref<Checkbox> box = make<Checkbox>(40.0);
    box->setPosition(100, 100);
    world->add(box.get());
    input->mouseDown(120, 120);
    stepper->frames(2);
    input->mouseUp(120, 120);
    stepper->frames(2);
    EXPECT_TRUE(box->selected);  // nobody asked for the signal: nothing emitted
    std::vector<bool> toggles;
    box->get_onToggle().connect([&toggles](Checkbox*, bool on) { toggles.push_back(on); });
    input->mouseDown(120, 120);
    stepper->frames(2);
    // A press alone changes nothing; the toggle depends on where the button is released. The box
    // therefore stays selected, and the next full click turns it off, giving the single false in
    // the list.
    input->mouseUp(400, 400);  // released outside: no toggle
    stepper->frames(2);
    input->mouseDown(120, 120);
    stepper->frames(2);
    input->mouseUp(120, 120);
    stepper->frames(2);
    EXPECT_EQ(toggles, std::vector<bool>{false});
    // Setting the state from code updates the tick picture but emits no signal, so the count stays
    // at 1.
    box->set_selected(true);
    EXPECT_TRUE(box->_tickVisual->enabled);
    EXPECT_EQ(toggles.size(), 1u);
}

TEST_F(Form, SliderStepsClampsAndReportsInOrder) {
    struct Case {
        double min, max, step, at, expected;  // at: fraction of the track
    };
    // Values snap to the nearest multiple of the step: 0.3 / 0.25 = 1.2 gives 0.25, and 0.4 / 0.25
    // = 1.6 gives 0.5. The last case shows that multiples count from 0, not from the minimum: a
    // raw 0.5 with step 1 becomes 1.
    const Case cases[] = {{0, 1, 0.25, 0.3, 0.25}, {0, 1, 0.25, 0.4, 0.5}, {0.5, 2, 1, 0, 1}};
    for (const Case& c : cases) {
        Ref<Slider> s = make<Slider>(240.0);
        s->setPosition(100, 100);
        world->add(s.get());
        s->set_max(c.max);
        s->set_min(c.min);
        s->set_stepBy(c.step);
        std::vector<std::string> log;
        s->onChange.connect([&log](Slider* sl) { log.push_back("change from " + std::to_string(sl->value)); });
        s->onStart.connect([&log](Slider*) { log.push_back("start"); });
        s->onEnd.connect([&log](Slider*) { log.push_back("end"); });
        // The ball's centre travels from 20 to 220 of the 240 wide slider. With the slider at x =
        // 100, a fraction of 0.3 is pressed at 180.
        const double x = 100 + 20 + c.at * 200;
        input->mouseDown(x, 120);
        stepper->frames(2);
        input->mouseUp(x, 120);
        stepper->frames(2);
        EXPECT_DOUBLE_EQ(s->value, c.expected) << c.at;
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log.back(), "end");
        // With start and end as the last two entries, any change was logged before them: the value
        // is already the pressed one when start is reported.
        EXPECT_EQ(log[log.size() - 2], "start");
        // Removes the slider so that the next case, placed at the same spot, gets the input alone.
        s->kill();
    }
    // A range of nothing or a track no wider than the ball is guarded instead of dividing by zero.
    Ref<Slider> flat = make<Slider>(240.0);
    flat->set_max(0);
    EXPECT_DOUBLE_EQ(flat->set_value(5), 0);
    EXPECT_TRUE(std::isfinite(flat->_ball->get_position().x));
    Ref<Slider> narrow = make<Slider>(30.0);
    world->add(narrow.get());
    EXPECT_DOUBLE_EQ(narrow->updateValueForInputPosition(qorkit::geom::QORVector2D(10, 10)), 0);
    EXPECT_TRUE(std::isfinite(narrow->_ball->get_position().x));
}

TEST_F(Form, TextFieldBoxAndEnterChaining) {
    // The box is at least one and a half times the text size high: 20 is raised to 45 for size 30,
    // while 60 is kept.
    EXPECT_EQ(make<TextField>(300, 20, 30)->textHeight, 45);
    EXPECT_EQ(make<TextField>(300, 60, 30)->textHeight, 60);
    Ref<TextField> a = make<TextField>(300), b = make<TextField>(300);
    world->add(a.get());
    world->add(b.get());
    a->nextField = b;
    int entered = 0;
    a->onEnter = [&entered](TextField*) { ++entered; };
    a->focus();
    qorkit::ui::QORUIKeyEvent enter;
    enter.init(13, 13, false);
    // Enter does two things in one key press: it calls onEnter and hands the focus to nextField.
    a->keyDown(enter);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(b->get_focused());
    EXPECT_FALSE(a->get_focused());
}

TEST_F(Form, PanelStacksAndCentres) {
    Ref<Panel> p = make<Panel>(400.0);
    Ref<RectButton> first = p->addButton("One");
    EXPECT_DOUBLE_EQ(p->_lastBounds.height, first->getBounds(true)->height);
    const double firstBottom = p->_lastBottom;
    Ref<RectButton> second = p->addButton("Two");
    // Components are stacked with a gap of 15 below the previous bottom, and the first one starts
    // 15 from the top.
    EXPECT_DOUBLE_EQ(second->getBounds(true)->y, firstBottom + 15);
    EXPECT_DOUBLE_EQ(first->getBounds(true)->y, 15);
    auto text = p->addText("Hello", 1);
    EXPECT_EQ(text->get_textSize(), 30);
    // The text leaves a margin of 15 on both sides: 400 - 2 x 15 = 370.
    EXPECT_EQ(text->get_textWidth(), 370);
    // A slider right after a text sits directly below it.
    const double afterText = p->_lastBottom;
    Ref<Slider> slider = p->addSlider();
    EXPECT_DOUBLE_EQ(slider->getBounds(true)->y, afterText);
    p->setNextComponentY(200);
    // The position set by hand is used as it is, without the gap of 15 being added.
    EXPECT_DOUBLE_EQ(p->addText("Down")->getBounds(true)->y, 200);

    Ref<Panel> empty = make<Panel>(400.0);
    empty->addBackground(1.2);
    // With no components the background still has the two gaps of 15 as its height.
    EXPECT_DOUBLE_EQ(empty->visual->bounds.height, 30);
}

}  // namespace
