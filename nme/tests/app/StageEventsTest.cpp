// The stage as the engine sees it: the framework's event names, their order within a frame,
// where pointer and key events go, and the shell's display state, cursor and timer.
#include "kqtest/HeadlessStage.h"
#include "kqtest/InputInjector.h"

#include "nme/display/Shape.h"
#include "nme/events/KeyboardEvent.h"
#include "nme/events/MouseEvent.h"
#include "nme/events/TouchEvent.h"
#include "nme/ui/Mouse.h"
#include "qorkit/runtime/Error.h"

#include <string>
#include <vector>

using namespace nme;

namespace {

// The base fixture supplies stage(), root() and host(); step(n) runs n frames, one by default, and
// frame() returns the picture.
class StageEvents : public kqtest::HeadlessStage {};

TEST_F(StageEvents, InputThenTheMainThreadQueueThenEnterFrame) {
    // This frame must come before the listeners are added, or the start-up events would stand at
    // the head of seen.
    step();  // the window's own start-up events
    std::vector<std::string> seen;
    for (const char* type : {"mouseMove", "mouseDown", "mouseUp", "mouseLeave", "touchBegin", "touchMove", "touchEnd",
                             "keyDown", "keyUp", "focusIn", "focusOut", "activate", "deactivate", "resize",
                             "enterFrame"}) {
        // type is captured by value because the loop variable changes; it points to a string
        // literal, so it stays valid for as long as the listener does.
        stage().addEventListener(type, [&seen, type](events::Event& e) {
            EXPECT_EQ(e.type, type);
            seen.push_back(type);
        });
    }
    // Posted before any input is injected, yet expected after all of it: the place in the frame
    // decides the order, not the time of posting.
    qorkit::MainThreadQueue::instance().post([&] { seen.push_back("queue"); });
    kqtest::InputInjector in(stage(), &host());
    // From here on the injector leaves its events with the host until the next frame instead of
    // delivering them at once.
    in.queued();
    in.focusIn();
    in.activate();
    in.mouseMove(5, 5);
    in.mouseDown(5, 5);
    in.touchBegin(0, 5, 5);
    in.touchMove(0, 6, 5);
    in.touchEnd(0, 6, 5);
    in.mouseUp(6, 5);
    in.mouseLeave();
    in.keyDown(65);
    in.keyUp(65);
    in.resize(200, 100);
    in.focusOut();
    in.deactivate();
    EXPECT_TRUE(seen.empty());  // queued input waits for the frame
    step();
    // Input keeps the order of injection, across pointer, touch, key and window events. enterFrame
    // still arrives after deactivate, so a deactivated stage goes on running frames.
    const std::vector<std::string> expected = {"focusIn",  "activate", "mouseMove",  "mouseDown", "touchBegin",
                                               "touchMove", "touchEnd", "mouseUp",   "mouseLeave", "keyDown",
                                               "keyUp",    "resize",   "focusOut",   "deactivate", "queue",
                                               "enterFrame"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(stage().get_stageWidth(), 200);
    EXPECT_EQ(stage().get_stageHeight(), 100);
    // The resize has to reach the rendered picture as well as the stage's reported size.
    auto picture = frame();
    EXPECT_EQ(picture->get_width(), 200);
    EXPECT_EQ(picture->get_height(), 100);
}

TEST_F(StageEvents, PointerEventsGoToTheObjectUnderThePointerAndBubbleToTheStage) {
    auto button = qorkit::make<display::Sprite>();
    button->get_graphics().beginFill(0xFF0000);
    button->get_graphics().drawRect(0, 0, 40, 40);
    // With the button's corner at (50, 30) the press at (60, 35) has local coordinates (10, 5).
    // The square ends at x 90 and y 70, so the press at (150, 110) misses it.
    button->set_x(50);
    button->set_y(30);
    root().addChild(button);
    std::vector<std::string> seen;
    button->addEventListener("mouseDown", [&](events::Event& e) {
        auto& m = static_cast<events::MouseEvent&>(e);
        EXPECT_DOUBLE_EQ(m.localX, 10);
        EXPECT_DOUBLE_EQ(m.localY, 5);
        seen.push_back("button");
    });
    stage().addEventListener("mouseDown", [&](events::Event& e) {
        auto& m = static_cast<events::MouseEvent&>(e);
        // While the event bubbles, target stays the button, which tells the two presses apart:
        // stageX is 60 for the one that came through the button and 150 for the one on the bare
        // stage.
        EXPECT_DOUBLE_EQ(m.stageX, e.target == button.get() ? 60 : 150);
        seen.push_back(e.target == button.get() ? "stage via button" : "stage");
    });
    stage().addEventListener("touchBegin", [&](events::Event& e) {
        auto& t = static_cast<events::TouchEvent&>(e);
        EXPECT_EQ(t.touchPointID, 2);
        EXPECT_FALSE(t.isPrimaryTouchPoint);
        seen.push_back("touch");
    });
    kqtest::InputInjector in(stage(), &host());
    in.queued().mouseDown(60, 35);
    in.mouseDown(150, 110);
    in.touchBegin(2, 150, 110);
    step();
    // The button hears its press before the stage does, and both are finished before the second
    // press is delivered.
    EXPECT_EQ(seen, (std::vector<std::string>{"button", "stage via button", "stage", "touch"}));
    EXPECT_DOUBLE_EQ(stage().get_mouseX(), 150);
}

TEST_F(StageEvents, KeysCarryCodeCharacterAndModifiersToTheFocus) {
    auto field = qorkit::make<display::Sprite>();
    root().addChild(field);
    // The listener sits on the field alone, so seen is filled only if the key is sent to the
    // focused object.
    stage().set_focus(field.get());
    std::vector<int> seen;
    field->addEventListener("keyDown", [&](events::Event& e) {
        auto& k = static_cast<events::KeyboardEvent&>(e);
        // The three flags are stored as 1 or 0, which lets one vector compare a whole event.
        seen.insert(seen.end(), {k.keyCode, k.charCode, k.shiftKey, k.ctrlKey, k.altKey});
    });
    // The three flags are shift, control and alt in that order. The character is passed by hand
    // next to key 50 and must arrive unchanged.
    kqtest::InputInjector(stage(), &host()).queued().keyDown(50, '@', true, false, true);
    step();
    EXPECT_EQ(seen, (std::vector<int>{50, '@', 1, 0, 1}));
}

TEST_F(StageEvents, DisplayStateCursorAndTimer) {
    stage().set_displayState(display::StageDisplayState::FULL_SCREEN);
    EXPECT_EQ(stage().get_displayState(), display::StageDisplayState::FULL_SCREEN);
    ui::Mouse::hide();
    EXPECT_TRUE(ui::Mouse::isHidden());
    // The hidden state is reached through static calls, so it is put back here and does not carry
    // over into later tests.
    ui::Mouse::show();
    EXPECT_FALSE(ui::Mouse::isHidden());
    // Only the difference is compared, as the timer need not stand at zero here.
    const int before = Lib::getTimer();
    stage().set_frameRate(30);
    step(3);
    stage().set_frameRate(60);
    step(6);
    // 3 frames at 30 a second make 100 ms and 6 at 60 another 100. Fractions must be carried from
    // frame to frame: whole milliseconds of 33 and 16 would add up to 195.
    EXPECT_EQ(Lib::getTimer() - before, 200);  // headless time is exactly the frames' intervals
    EXPECT_THROW(Lib::create(nullptr, 10, 10), qorkit::Error);
}

}  // namespace
