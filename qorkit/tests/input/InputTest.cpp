// Keyboard, pointer, touch and the hub, driven through the adapter's signals as the stage would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nme/geom/Matrix.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/input/QORTouch.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/FlashAPI.h"

using namespace qorkit;
using namespace qorkit::input;
using qorkit::sys::flash::FlashAPI;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHooks::resetAll();
        api = Ref<FlashAPI>(new FlashAPI());
    }
    void TearDown() override { ResetHooks::resetAll(); }

    void start(bool touchDevice) {
        api->isTouch = touchDevice;
        QORInput::init(api.get());
    }
    // Phases of one input over frames; each frame first runs its reports, then reads, then updates.
    template <class Read>
    std::vector<int> frames(std::vector<std::function<void()>> reports, Read read) {
        std::vector<int> seen;
        for (auto& r : reports) {
            if (r) r();
            seen.push_back(read());
            QORInput::update();
        }
        return seen;
    }

    Ref<FlashAPI> api;
    std::vector<std::string> log;
};

TEST_F(InputTest, KeyReportsBecomePhasesAndSignals) {
    start(false);
    QORKeyboard& keys = *QORInput::keys();
    keys.get_onDown().connect([&](int code, int ch) { log.push_back("down " + std::to_string(code) + " " + std::to_string(ch)); });
    keys.get_onUp().connect([&](int code) { log.push_back("up " + std::to_string(code)); });

    struct Case {
        int code;
        std::vector<int> phases;
    };
    // Letters and the punctuation codes above 128 both go round the whole cycle.
    for (const Case& c : {Case{65, {1, 2, 3, 0}}, Case{190, {1, 2, 3, 0}}, Case{222, {1, 2, 3, 0}}}) {
        log.clear();
        auto seen = frames({[&] {
                                api->onKeyDown.emit(c.code, 97, 1);
                                api->onKeyUp.emit(c.code, 0);
                            },
                            nullptr, nullptr, nullptr},
                           [&] { return keys.get(c.code); });
        EXPECT_EQ(seen, c.phases) << c.code;
        EXPECT_EQ(log, (std::vector<std::string>{"down " + std::to_string(c.code) + " 97", "up " + std::to_string(c.code)}));
    }

    log.clear();
    keys.triggerKeypress(32, 32);
    EXPECT_EQ(log, (std::vector<std::string>{"down 32 32", "up 32"}));
    EXPECT_TRUE(keys.justDown(32));
    EXPECT_TRUE(keys.down(32));
    QORInput::update();
    QORInput::update();
    EXPECT_TRUE(keys.justUp(32));
    EXPECT_TRUE(keys.keyIs(32, 3));
}

TEST_F(InputTest, SoftKeyboardGoesToBothHandlersOrToTheAdapter) {
    start(false);
    QORKeyboard& keys = *QORInput::keys();
    keys.softKeyboardCreate = [&] { log.push_back("create"); };
    keys.requestSoftKeyboard();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(api->_keyboardOpenRequested);
    keys.dismissSoftKeyboard();
    EXPECT_FALSE(api->_keyboardOpenRequested);

    keys.softKeyboardDestroy = [&] { log.push_back("destroy"); };
    keys.requestSoftKeyboard();
    keys.dismissSoftKeyboard();
    EXPECT_EQ(log, (std::vector<std::string>{"create", "destroy"}));
    EXPECT_FALSE(api->_keyboardOpenRequested);
}

TEST_F(InputTest, TheHubOutlivesTheAdapterItWasMadeWith) {
    start(false);
    api->cursorHidden = true;
    EXPECT_TRUE(QORInput::pointer()->get_cursorHidden());
    api.reset();
    // The game that owned the adapter is gone but the hub has not been reset yet.
    QORInput::keys()->requestSoftKeyboard();
    QORInput::keys()->dismissSoftKeyboard();
    EXPECT_FALSE(QORInput::pointer()->get_cursorHidden());
    EXPECT_TRUE(QORInput::pointer()->set_cursorHidden(true));
    QORInput::pointer()->set_transform(nullptr);
    QORInput::update();
}

TEST_F(InputTest, PointerOnAMouseDevice) {
    start(false);
    QORPointer& p = *QORInput::pointer();
    p.get_onLeave().connect([&] { log.push_back("leave"); });
    api->onMouseMove.emit(10, 20);
    api->onMouseLeave.emit();
    EXPECT_FALSE(p.active);
    EXPECT_EQ(log, std::vector<std::string>{"leave"});
    EXPECT_DOUBLE_EQ(p.position->x, 10);  // leaving does not move the pointer
    EXPECT_DOUBLE_EQ(p.position->y, 20);
    api->onMouseMove.emit(11, 20);  // any report on a mouse device means the pointer is there
    EXPECT_TRUE(p.active);
}

TEST_F(InputTest, PointerOnATouchDevice) {
    start(true);
    QORPointer& p = *QORInput::pointer();
    nme::geom::Matrix toGame(0.5, 0, 0, 0.5, -10, 4);
    QORInput::set_transform(&toGame);
    p.get_onMove().connect([&](QORPointerEvent* e) {
        log.push_back("move " + std::to_string(int(e->position->x)) + (p.active ? " active" : ""));
    });
    p.get_onDown().connect([&](QORPointerEvent* e) { log.push_back("down " + std::to_string(int(e->position->y))); });
    p.get_onUp().connect([&](QORPointerEvent*) { log.push_back(std::string("up") + (p.active ? " active" : "")); });
    log.clear();

    api->onMouseMove.emit(100, 100);
    EXPECT_FALSE(p.active);  // a finger that is not down is not there
    EXPECT_DOUBLE_EQ(p.hoverPosition->x, 40);
    api->onMouseDown.emit(0, 200, 100);
    EXPECT_TRUE(p.active);
    EXPECT_TRUE(p.get_justDown());
    QORInput::update();
    EXPECT_DOUBLE_EQ(p.delta->x, 0) << "a finger put down somewhere new has not moved there";
    api->onMouseUp.emit(0, 200, 100);
    EXPECT_FALSE(p.active);
    EXPECT_EQ(log, (std::vector<std::string>{"move 40", "move 90", "down 54", "move 90 active", "up"}));
    EXPECT_TRUE(p.get_cursorHidden() == api->cursorHidden);

    // A desktop's mouse moved with its button up is no finger: the finger stays where it was
    // lifted, and nothing that follows the pointer sees it move.
    api->mouseHovers = true;
    QORInput::update();
    api->onMouseMove.emit(300, 100);
    QORInput::update();
    EXPECT_DOUBLE_EQ(p.position->x, 90);
    EXPECT_DOUBLE_EQ(p.delta->x, 0);
    EXPECT_DOUBLE_EQ(p.hoverPosition->x, 140);
    EXPECT_TRUE(p.hoverMoved);
    QORInput::update();
    EXPECT_FALSE(p.hoverMoved);
    nme::geom::Matrix same(1, 0, 0, 1, 0, 0);
    QORInput::set_transform(&same);
    EXPECT_DOUBLE_EQ(p.position->x, 200) << "a new transform places the lifted finger again";
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(InputTest, PointerDeltasAndWheelLastOneFrame) {
    start(false);
    QORPointer& p = *QORInput::pointer();
    api->onMouseMove.emit(10, 10);
    QORInput::update();
    QORInput::update();
    api->onMouseMove.emit(15, 30);
    EXPECT_DOUBLE_EQ(p.delta->x, 0);  // the move shows in delta after the frame
    api->onWheel.emit(Dynamic(1.0));
    api->onWheel.emit(Dynamic(-3.0));
    QORInput::update();
    EXPECT_DOUBLE_EQ(p.delta->x, 5);
    EXPECT_DOUBLE_EQ(p.delta->y, 20);
    EXPECT_DOUBLE_EQ(p.wheelDelta, -3);
    QORInput::update();
    EXPECT_DOUBLE_EQ(p.delta->x, 0);
    EXPECT_DOUBLE_EQ(p.wheelDelta, 0);

    // A new transform re-reads the position (with a move) and reports no movement for the jump.
    int moves = 0;
    p.get_onMove().connect([&](QORPointerEvent*) { ++moves; });
    nme::geom::Matrix toGame(2, 0, 0, 2, 0, 0);
    QORInput::set_transform(&toGame);
    EXPECT_EQ(moves, 1);
    QORInput::update();
    EXPECT_DOUBLE_EQ(p.delta->x, 0);
}

TEST_F(InputTest, TouchIndexesAreSmallAndStable) {
    start(true);
    QORTouch& t = *QORInput::touches();
    api->onTouchBegin.emit(501, 1, 1);
    api->onTouchBegin.emit(502, 2, 2);
    QORInput::update();
    api->onTouchEnd.emit(501, 0, 0);
    api->onTouchBegin.emit(503, 3, 3);
    EXPECT_EQ(t.getTouchWithNativeId(503)->index, 0);
    EXPECT_EQ(t.getTouchWithNativeId(502)->index, 1);
    EXPECT_EQ(t.activeTouches, 2);

    // Up to ten fingers; the eleventh and reports for unknown fingers change nothing.
    for (int id = 600; id < 610; ++id) api->onTouchBegin.emit(id, 5, 5);
    EXPECT_EQ(t.activeTouches, 10);
    int signals = 0;
    t.get_onBegin().connect([&](QORTouchEvent*) { ++signals; });
    t.get_onMove().connect([&](QORTouchEvent*) { ++signals; });
    t.get_onEnd().connect([&](QORTouchEvent*) { ++signals; });
    api->onTouchBegin.emit(777, 5, 5);
    api->onTouchMove.emit(777, 6, 6);
    api->onTouchEnd.emit(777, 6, 6);
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(t.activeTouches, 10);
}

TEST_F(InputTest, TouchEndAndBeginBeforeAFrame) {
    start(true);
    QORTouch& t = *QORInput::touches();
    t.get_onEnd().connect([&](QORTouchEvent* e) {
        log.push_back("end " + std::to_string(e->index) + " at " + std::to_string(int(e->position->x)));
    });
    t.get_onBegin().connect([&](QORTouchEvent* e) { log.push_back("begin " + std::to_string(e->index)); });
    api->onTouchBegin.emit(9, 10, 10);
    QORInput::update();
    log.clear();
    geom::QORVector2D* live = t.position(0);
    api->onTouchMove.emit(9, 40, 10);
    EXPECT_DOUBLE_EQ(live->x, 40);  // the record's own vector

    auto record = t.getTouchWithIndex(0);
    api->onTouchEnd.emit(9, 0, 0);
    EXPECT_EQ(record->nativeId, -1);
    EXPECT_DOUBLE_EQ(record->position->x, -1);
    api->onTouchBegin.emit(9, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"end 0 at 40", "begin 0"}));
    EXPECT_EQ(t.get(0), 2);  // still held: no second just-down
}

TEST_F(InputTest, ARepeatedBeginForAFingerThatIsDownMovesIt) {
    start(true);
    QORTouch& t = *QORInput::touches();
    api->onTouchBegin.emit(4, 10, 10);
    api->onTouchBegin.emit(4, 20, 30);
    EXPECT_EQ(t.activeTouches, 1);
    EXPECT_DOUBLE_EQ(t.position(0)->y, 30);
    EXPECT_EQ(t.position(1), nullptr);
    QORInput::update();
    api->onTouchEnd.emit(4, 0, 0);
    EXPECT_EQ(t.activeTouches, 0);
    EXPECT_EQ(t.getFirstFreeTouch(), t.firstTouch.get());
}

TEST_F(InputTest, MouseEmulatesTouch) {
    start(false);
    nme::geom::Matrix toGame(0.5, 0, 0, 0.5, 0, 0);
    QORInput::set_transform(&toGame);
    EXPECT_FALSE(QORInput::get_isTouch());
    QORInput::set_mouseEmulatesTouch(true);
    QORInput::set_mouseEmulatesTouch(true);
    EXPECT_TRUE(QORInput::get_mouseEmulatesTouch());
    EXPECT_TRUE(QORInput::get_isTouch());

    QORTouch& t = *QORInput::touches();
    int begins = 0;
    t.get_onBegin().connect([&](QORTouchEvent*) { ++begins; });
    api->onMouseDown.emit(0, 100, 60);
    EXPECT_EQ(begins, 1);  // installed once
    EXPECT_TRUE(t.justDown(0));
    EXPECT_DOUBLE_EQ(t.position(0)->x, 50);  // the pointer's game position, transformed once
    api->onMouseMove.emit(120, 60);
    EXPECT_DOUBLE_EQ(t.position(0)->x, 60);
    QORInput::update();
    api->onMouseUp.emit(0, 120, 60);
    EXPECT_EQ(t.activeTouches, 0);
}

// On a slow frame a quick tap can go down and up between two steps: the step still finds the finger
// where it was put down, and the release follows at the next update.
TEST_F(InputTest, ATapBetweenTwoStepsIsSeenWhereItWasPutDown) {
    start(true);
    QORTouch& t = *QORInput::touches();
    int ends = 0;
    t.get_onEnd().connect([&](QORTouchEvent*) { ++ends; });
    api->onTouchBegin.emit(7, 30, 40);
    api->onTouchEnd.emit(7, 30, 40);
    ASSERT_TRUE(t.justDown(0));
    ASSERT_NE(t.position(0), nullptr);
    EXPECT_DOUBLE_EQ(t.position(0)->y, 40);
    EXPECT_EQ(ends, 0);
    QORInput::update();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(t.activeTouches, 0);
    QORInput::update();
    EXPECT_TRUE(t.justUp(0));
    // A finger that a step has seen down is released at once, as before.
    api->onTouchBegin.emit(8, 1, 1);
    QORInput::update();
    api->onTouchEnd.emit(8, 1, 1);
    EXPECT_EQ(ends, 2);
}

// A quick click (or a touchpad's tap) goes down and up between two steps. The adapter follows the
// release with a leave, as a lifted finger is gone; the step still sees the pointer pressed and
// there, and the next one sees it gone.
TEST_F(InputTest, AClickBetweenTwoStepsIsSeenPressedWhereItWentDown) {
    start(true);
    api->mouseHovers = true;
    QORPointer& p = *QORInput::pointer();
    auto press = [&] { api->onMouseDown.emit(0, 30, 40); };
    auto lift = [&] {
        api->onMouseUp.emit(0, 30, 40);
        api->onMouseLeave.emit();
    };
    struct Case {
        const char* name;
        std::vector<std::function<void()>> gap;
        std::vector<int> phases;
        std::vector<int> active;
    };
    for (const Case& c : {Case{"click", {press, lift}, {1, 2, 3, 0}, {1, 0, 0, 0}},
                          Case{"click and press", {press, lift, press}, {1, 3, 1, 2}, {1, 1, 1, 1}}}) {
        std::vector<int> phases, active;
        for (const auto& report : c.gap) report();
        for (std::size_t frame = 0; frame < c.phases.size(); ++frame) {
            phases.push_back(p.get(0));
            active.push_back(p.active);
            if (frame == 0) {
                EXPECT_DOUBLE_EQ(p.position->y, 40) << c.name;
            }
            QORInput::update();
        }
        EXPECT_EQ(phases, c.phases) << c.name;
        EXPECT_EQ(active, c.active) << c.name;
        lift();
        for (int i = 0; i < 4; ++i) QORInput::update();
    }
    // A press that a step has seen is let go at once, as before.
    press();
    QORInput::update();
    lift();
    EXPECT_FALSE(p.active);
}

TEST_F(InputTest, MouseEmulationIsRefusedOnATouchDevice) {
    start(true);
    QORInput::set_mouseEmulatesTouch(true);
    EXPECT_FALSE(QORInput::get_mouseEmulatesTouch());
}

}  // namespace
