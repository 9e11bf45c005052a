// UI events end to end: stage pointer and key events through the adapter, the input hub and the
// world's notifier to the listeners of a running world, stepped headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kqtest/RunningWorld.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/FlashAPI.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"

using namespace qorkit;
using namespace qorkit::ui;
using Log = std::vector<std::string>;

namespace {

class UIEventsTest : public kqtest::RunningWorld {
protected:
    // A 40 x 40 pressable square centred on (x, y), logging its events under `name`.
    QORUIEventListener* button(const std::string& name, double x, double y, QORObject* parent = nullptr) {
        auto o = make<QORObject>();
        o->shape = make<geom::QORRect>(-20, -20, 40, 40);
        o->setPosition(x, y);
        auto l = make<QORUIEventListener>();
        auto note = [this, name](const char* what) {
            return [this, name, what](QORUIEvent* e) {
                log.push_back(name + " " + what + (e->target && e->target->name == name ? "" : " (wrong target)"));
            };
        };
        o->name = name;
        l->onInputDown.connect(note("down"));
        l->onInputUp.connect(note("up"));
        l->onInputUpOutside.connect(note("upOutside"));
        l->onInputEnter.connect(note("enter"));
        l->onInputExit.connect(note("exit"));
        l->onInputMove.connect(note("move"));
        l->onInputWheel.connect([this, name](QORUIEvent* e) { log.push_back(name + " wheel " + std::to_string(int(e->position->y))); });
        o->add(l.get());
        if (parent)
            parent->addObject(o.get());
        else
            world->add(o.get());
        return l.get();
    }
    // Reports between frames, then enough frames for the pointer's movement to reach the notifier.
    void settle() { stepper->frames(2); }

    Log log;
};

TEST_F(UIEventsTest, ThePointerHoversPressesAndReleases) {
    button("a", 100, 100);
    input->mouseMove(105, 100);
    settle();
    input->mouseDown(105, 100);
    settle();
    input->mouseUp(105, 100);
    settle();
    EXPECT_EQ(log, (Log{"a enter", "a down", "a up"}));
}

TEST_F(UIEventsTest, OverlapsGoToTheFirstFoundUnlessAHigherZIndex) {
    struct Case {
        int zOfSecond;
        const char* pressed;
    };
    for (Case c : {Case{0, "first down"}, Case{1, "second down"}}) {
        log.clear();
        auto* first = button("first", 300, 300);
        auto* second = button("second", 305, 300);
        second->owner->set_zIndex(c.zOfSecond);
        input->mouseMove(302, 300);
        input->mouseDown(302, 300);
        settle();
        input->mouseUp(302, 300);
        settle();
        EXPECT_NE(std::find(log.begin(), log.end(), c.pressed), log.end()) << c.zOfSecond;
        first->owner->kill();
        second->owner->kill();
    }
}

TEST_F(UIEventsTest, DraggingOutsideEndsWithUpOutsideAndANewHover) {
    button("a", 100, 100);
    button("b", 200, 100);
    input->mouseMove(100, 100);
    input->mouseDown(100, 100);
    settle();
    input->mouseMove(200, 100);  // over b while a is pressed: only a hears it
    settle();
    input->mouseUp(200, 100);
    settle();
    EXPECT_EQ(log, (Log{"a enter", "a down", "a move", "a upOutside", "a exit", "b enter"}));
}

TEST_F(UIEventsTest, LeavingTheStageWhilePressedEndsThePress) {
    button("a", 100, 100);
    input->mouseMove(100, 100);
    input->mouseDown(100, 100);
    settle();
    input->mouseLeave();
    settle();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "a up");
}

TEST_F(UIEventsTest, HiddenAndDisabledListeners) {
    auto* faded = button("faded", 100, 100);
    faded->owner->set_alpha(0);
    auto* closed = button("closed", 300, 100);
    closed->set_interactionEnabled(false);
    button("under closed", 0, 0, closed->owner);  // a child of the disabled listener, at the same place

    for (double x : {100.0, 300.0}) {
        input->mouseMove(x, 100);
        input->mouseDown(x, 100);
        settle();
        input->mouseUp(x, 100);
        settle();
    }
    EXPECT_TRUE(log.empty()) << log.front();

    closed->set_interactionEnabled(true);
    input->mouseMove(301, 100);
    settle();
    EXPECT_EQ(log, Log{"closed enter"});
}

TEST_F(UIEventsTest, TheWheelGoesToTheHover) {
    button("a", 100, 100);
    input->mouseMove(90, 100);  // entering the stage reports no movement; the next move does
    input->mouseMove(100, 100);
    settle();
    game->_api->onWheel.emit(Dynamic(3));
    settle();
    EXPECT_EQ(log, (Log{"a enter", "a wheel 3"}));
}

TEST_F(UIEventsTest, KeysGoToTheFocusedListener) {
    auto* field = button("field", 100, 100);
    std::vector<std::string> typed;
    int gained = 0, lost = 0;
    field->onKeyDown.connect([&](QORUIKeyEvent* e) { typed.push_back(e->string.value_or("<none>") + (e->shift ? "+shift" : "")); });
    field->onKeyFocus.connect([&] { ++gained; });
    field->onLostKeyFocus.connect([&] { ++lost; });

    input->keyPress(65, 97);  // no focus yet: dropped
    settle();
    input->mouseMove(100, 100);
    input->mouseDown(100, 100);
    settle();
    auto* notifier = world->getComponent<QORUIEventNotifier>();
    ASSERT_TRUE(notifier);
    EXPECT_EQ(notifier->keyFocus.get(), field);
    EXPECT_EQ(gained, 1);
    EXPECT_TRUE(game->_api->_keyboardOpenRequested || stepper->stage().get_softKeyboardShown());

    input->keyDown(16);
    input->keyDown(66, 66, true);
    input->keyUp(66);
    input->keyUp(16);
    settle();
    input->keyPress(13, 13);
    settle();
    EXPECT_EQ(typed, (std::vector<std::string>{"<none>+shift", "B+shift", "<none>"}));

    // A press on empty space clears the focus and closes the soft keyboard.
    input->mouseUp(100, 100);
    settle();
    input->mouseMove(700, 500);
    input->mouseDown(700, 500);
    settle();
    EXPECT_EQ(notifier->keyFocus.get(), nullptr);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(stepper->stage().get_softKeyboardShown());
}

TEST_F(UIEventsTest, AFocusWithoutKeyListenersIsSilent) {
    auto* plain = button("plain", 100, 100);
    int gained = 0;
    plain->onKeyFocus.connect([&] { ++gained; });
    input->mouseMove(100, 100);
    input->mouseDown(100, 100);
    settle();
    auto* notifier = world->getComponent<QORUIEventNotifier>();
    EXPECT_EQ(notifier->keyFocus.get(), plain);
    EXPECT_EQ(gained, 0);
    EXPECT_FALSE(game->_api->_keyboardOpenRequested);
}

TEST_F(UIEventsTest, OneNotifierPerWorldAndRemovalGivesUpFocus) {
    auto* a = button("a", 100, 100);
    auto* notifier = world->getComponent<QORUIEventNotifier>();
    ASSERT_TRUE(notifier);
    auto* b = button("b", 200, 100);
    EXPECT_EQ(a->notifier.get(), notifier);
    EXPECT_EQ(b->notifier.get(), notifier);

    int lost = 0;
    a->onKeyDown.connect([](QORUIKeyEvent*) {});
    a->onLostKeyFocus.connect([&] { ++lost; });
    input->mouseMove(100, 100);
    input->mouseDown(100, 100);
    settle();
    ASSERT_EQ(notifier->keyFocus.get(), a);
    Ref<QORObject> keep(a->owner);
    a->owner->kill();
    EXPECT_EQ(notifier->keyFocus.get(), nullptr);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(a->notifier.get(), nullptr);
}

TEST_F(UIEventsTest, DisposeClearsThePointerSignalsOnly) {
    auto* a = button("a", 100, 100);
    int keys = 0;
    a->onKeyDown.connect([&](QORUIKeyEvent*) { ++keys; });
    a->dispose();
    EXPECT_FALSE(a->onInputDown.get_hasConnections());
    EXPECT_FALSE(a->onInputExit.get_hasConnections());
    EXPECT_TRUE(a->onInputWheel.get_hasConnections());
    EXPECT_TRUE(a->onKeyDown.get_hasConnections());
}

TEST_F(UIEventsTest, KeysArriveOnceAfterTheWorldIsAddedAgain) {
    auto* field = button("field", 100, 100);
    int keys = 0;
    field->onKeyDown.connect([&](QORUIKeyEvent*) { ++keys; });
    input->mouseMove(100, 100);
    input->mouseDown(100, 100);
    settle();
    world->onAdded.emit();  // as when the world is handed to another game
    input->keyPress(65, 97);
    settle();
    EXPECT_EQ(keys, 1);
}

}  // namespace
