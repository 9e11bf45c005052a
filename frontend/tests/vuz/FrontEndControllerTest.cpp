/*
 * Drives a front end controller through screen changes, modals and aligned components, then checks
 * what it recorded and what is on display. The fixture supplies the shared `ui`, `stepper` and
 * `input`. A call to transitionToScreen() starts animations that need frames to finish, so checks
 * on the final display follow settle(). Checks placed before settle() are about what the call
 * itself must have done, so moving one across it changes what it proves.
 */
#include "ControllerFixture.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qorkit::QORObject;
using qorkit::Ref;
using vuz::FrontEndController;
using vuz::ModalEntry;
using vuz::ScreenEntry;
using vuz::TransitionOptions;

namespace {

class Controller : public controllertest::ControllerWorld {
protected:
    // The shape gives layout something to measure: centred, a 200 by 100 screen has its corner 100
    // left of and 50 above the centre.
    static Ref<QORObject> screen(const std::string& name) {
        auto obj = qorkit::make<QORObject>();
        obj->name = name;
        obj->shape = qorkit::make<qorkit::geom::QORRect>(0, 0, 200, 100);
        return obj;
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& e : ui->stack()) out.push_back(e->id);
        return out;
    }
    // Being attached to a world is what counts, not opacity or scale, so a check that the button
    // is gone has to come after settle().
    bool backShown() const { return ui->backButton()->obj->world != nullptr; }
};

TEST_F(Controller, TransientTopIsReplaced) {
    ui->transitionToScreen("a", screen("a"), {}, {}, ScreenEntry::SCREEN_OPT_TRANSIENT);
    ui->transitionToScreen("b", screen("b"));
    settle();
    EXPECT_EQ(ids(), std::vector<std::string>{"b"});
    EXPECT_FALSE(backShown());
}

TEST_F(Controller, ReuseCutsTheStackAndKeepsStoredFields) {
    int presented = 0;
    TransitionOptions fade;
    fade.styleIn = 1;
    ui->transitionToScreen("a", screen("a"));
    ui->transitionToScreen("x", screen("x1"), fade, {}, 0, [&](ScreenEntry&) { ++presented; });
    ui->transitionToScreen("b", screen("b"));
    ui->transitionToScreen("x", screen("x2"));
    ui->transitionToScreen("c", screen("c"));
    // The stack is now a, x, b, x, c. Reuse takes the x nearest the top, drops c above it and
    // gives that entry the new object.
    auto fresh = screen("x3");
    ScreenEntry* e = ui->transitionToScreen("x", fresh, {}, {}, ScreenEntry::SCREEN_OPT_REUSE);
    settle();
    EXPECT_EQ(ids(), (std::vector<std::string>{"a", "x", "b", "x"}));
    EXPECT_EQ(e->obj, fresh);
    EXPECT_EQ(ui->get_screen(), e);
    EXPECT_EQ(e->styleIn, std::nullopt);  // the upper occurrence was reused, with its own fields
    // The count comes from the lower x arriving the first time; the upper entry was stored without
    // a callback, so its reuse adds nothing.
    EXPECT_EQ(presented, 1);
    EXPECT_TRUE(backShown());
}

TEST_F(Controller, SuspendedTransitionOnlyRecords) {
    auto first = screen("a");
    ScreenEntry* a = ui->transitionToScreen("a", first);
    ui->suspendNextTransition();
    // Suspension outranks the reuse option: a second "a" is pushed, though the entry on top has
    // that id, while the call returns the entry still on display.
    ScreenEntry* result = ui->transitionToScreen("a", screen("a2"), {}, {}, ScreenEntry::SCREEN_OPT_REUSE);
    settle();
    EXPECT_EQ(result, a);
    EXPECT_EQ(ui->get_screen(), a);
    EXPECT_EQ(ids(), (std::vector<std::string>{"a", "a"}));
    EXPECT_NE(first->parent, nullptr);
    EXPECT_TRUE(backShown());
}

// Also told once when the first of a screen change's several transitions starts and once when the
// last ends, however many overlap (the leaving screen's, the arriving one's and its components').
TEST_F(Controller, InputIsBlockedWhileAnimating) {
    std::vector<bool> told;
    ui->onTransitioningChange = [&told](bool transitioning) { told.push_back(transitioning); };
    ui->transitionToScreen("a", screen("a"));
    EXPECT_TRUE(ui->get_transitioning());
    settle();
    EXPECT_FALSE(ui->get_transitioning());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    auto b = screen("b");
    ui->transitionToScreen("b", b);
    EXPECT_TRUE(ui->get_transitioning());
    settle();
    EXPECT_FALSE(ui->get_transitioning());
    EXPECT_EQ(b->parent, ui.get());
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

// A press in the last moments of a change, which already looks finished, is given to the arriving
// screen when the change ends, held or already released; one made early in it (a double tap's
// second tap on the screen before) is not.
TEST_F(Controller, APressInAChangesLastMomentsCountsOnceItEnds) {
    int changeFrames = 0;
    // Measures the change frame by frame; its length also places the presses in the later changes
    // to b, so those must take as long as this one.
    for (ui->transitionToScreen("a", screen("a")); ui->get_transitioning(); ++changeFrames) stepper->frames(1);
    ASSERT_GT(changeFrames, 25) << "a change long enough to tell its early part from its last moments";
    struct Case {
        int pressAt, releaseAt;  // frames into the change
        bool counts;
    };
    const int last = changeFrames - 6;  // a tenth of a second before the end
    // Were the change 30 frames long, last would be 24: the first case releases at 27, still
    // inside it, the second at 34, after it has ended, and the third is over by frame 6.
    for (Case c : {Case{last, last + 3, true}, Case{last, changeFrames + 4, true}, Case{3, 6, false}}) {
        auto b = screen("b");
        b->shape = qorkit::make<qorkit::geom::QORRect>(-5000, -5000, 10000, 10000);  // taking a press anywhere
        auto listener = qorkit::make<qorkit::ui::QORUIEventListener>();
        int ups = 0;
        listener->onInputUp.connect([&ups](qorkit::ui::QORUIEvent*) { ++ups; });
        b->add(listener.get());
        ui->transitionToScreen("b", b);
        // The latest release is at changeFrames + 4, so the loop has to run past it or that case
        // would never let go.
        for (int frame = 0; frame <= changeFrames + 6; ++frame) {
            if (frame == c.pressAt) input->mouseDown(700, 500);
            if (frame == c.releaseAt) input->mouseUp(700, 500);
            stepper->frames(1);
        }
        settle();
        EXPECT_EQ(ups, c.counts ? 1 : 0) << "pressed " << c.pressAt << ", released " << c.releaseAt;
        ui->transitionBack();
        settle();
    }
}

// The keyboard going away (or coming) while a screen slides in, as when a form's field loses the
// keys to the next screen: the slide still ends, gives input back and leaves the screen in place.
TEST_F(Controller, AKeyboardChangeWhileAScreenArrivesLetsItsArrivalEnd) {
    auto a = screen("a");
    ui->transitionToScreen("a", a);
    settle();
    const double x = a->get_position().x, y = a->get_position().y;
    // The first round brings the keyboard up in mid-slide, the second starts with it up and takes
    // it away.
    for (double height : {400.0, 0.0}) {
        auto b = screen("b");
        ui->transitionToScreen("b", b);
        stepper->frames(2);
        ui->setKeyboardHeight(height);
        settle();
        EXPECT_FALSE(ui->get_transitioning()) << "keyboard " << height;
        EXPECT_DOUBLE_EQ(b->get_position().x, x);
        EXPECT_DOUBLE_EQ(b->get_position().y, y);
        ui->transitionBack();
        settle();
    }
}

TEST_F(Controller, VetoKeepsEverything) {
    bool allow = false;
    std::vector<bool> asked;
    auto a = screen("a");
    // The last callback decides whether a may be left. It captures `allow` by reference, so the
    // one stored callback can refuse first and agree later.
    ui->transitionToScreen("a", a, {}, {}, 0, nullptr, [&](ScreenEntry&, bool isBack) {
        asked.push_back(isBack);
        return allow;
    });
    settle();
    ScreenEntry* kept = ui->transitionToScreen("b", screen("b"));
    EXPECT_EQ(kept->id, "a");
    EXPECT_EQ(ids(), std::vector<std::string>{"a"});
    allow = true;
    ui->transitionToScreen("b", screen("b"));
    settle();
    EXPECT_EQ(a->parent, nullptr);  // left the display, not disposed
    EXPECT_EQ(asked, (std::vector<bool>{false, false}));
}

TEST_F(Controller, BackWithoutAnimationShowsTheTargetAtOnce) {
    std::vector<std::string> events;
    auto a = screen("a");
    ui->transitionToScreen("a", a, {}, {}, 0, [&](ScreenEntry&) { events.push_back("present a"); });
    ui->onScreenChange = [&](ScreenEntry* e, ScreenEntry*) { events.push_back("change " + e->id); };
    ui->transitionToScreen("b", screen("b"));
    settle();
    events.clear();
    ui->transitionBack();
    // Checked before any frame runs: the target's own callback comes first, then onScreenChange,
    // both inside transitionBack().
    EXPECT_EQ(events, (std::vector<std::string>{"present a", "change a"}));
    EXPECT_EQ(ids(), std::vector<std::string>{"a"});
    settle();
    EXPECT_FALSE(backShown());
    // Going back took b off the stack, so its id is no longer a target and the call reports false.
    EXPECT_FALSE(ui->transitionBackToScreenId("b"));
}

TEST_F(Controller, SharedComponentsStayAndTheTopCentreLowersTheSafeBand) {
    auto logo = qorkit::make<QORObject>();
    logo->shape = qorkit::make<qorkit::geom::QORRect>(0, 0, 100, 50);
    auto left = qorkit::make<QORObject>();
    left->shape = qorkit::make<qorkit::geom::QORRect>(0, 0, 40, 40);
    ui->addAlignedObject(logo, 0.5, 0, 0, 0, 3);
    ui->addAlignedObject(left, 0, 1, 0, 0, 1);
    logo->kill();
    left->kill();
    auto a = screen("a");
    ui->transitionToScreen("a", a, {}, {logo, left});
    settle();
    // Centred in the band from 170 to 1125: 170 + 477.5 - 50 = 597.5. Without the logo's share the
    // whole height would give 562.5 - 50 = 512.5.
    EXPECT_DOUBLE_EQ(a->get_position().y, 170 + (1125 - 170) / 2.0 - 50);
    EXPECT_DOUBLE_EQ(a->get_position().x, 750 - 100);
    ui->transitionToScreen("b", screen("b"), {}, {logo});
    stepper->frame();
    EXPECT_DOUBLE_EQ(logo->get_scale().x, 1);  // shared: not animated
    EXPECT_EQ(logo->parent, ui.get());
    settle();
    EXPECT_EQ(left->parent, nullptr);
}

TEST_F(Controller, RightAlignedButtonsLineUpLeftwards) {
    auto square = [] {
        auto draw = qorkit::make<qorkit::sys::flash::Draw>(0xff00ff00u);
        draw->rectangle(0, 0, 80, 80);
        return qorkit::make<QORObject>(Ref<qorkit::RefCounted>(draw));
    };
    auto one = square(), two = square();
    ui->addAlignedObject(one, 1, 0, 0, 0);
    ui->addAlignedObject(two, 1, 0, 0, 0);
    // The first square ends 20 short of the right edge, at 1480, and so starts at 1400; the second
    // ends 20 left of that, at 1380, and starts at 1300.
    EXPECT_DOUBLE_EQ(one->getBounds()->x + 80, 1500 - 20);
    EXPECT_DOUBLE_EQ(two->getBounds()->x + 80, one->getBounds()->x - 20);
    EXPECT_DOUBLE_EQ(one->getBounds()->y, 20);
}

TEST_F(Controller, ModalsQueueAndOverlayDismissal) {
    auto m1 = screen("m1"), m2 = screen("m2"), m3 = screen("m3");
    std::vector<std::string> events;
    ui->presentModal(m1, 0, nullptr, [&](QORObject* o) { events.push_back("dismiss " + o->name); });
    ui->presentModal(m2, 0, [&](QORObject* o) { events.push_back("present " + o->name); }, nullptr,
                     ModalEntry::MODAL_OPT_OVERLAY_DISMISS);
    ui->presentModal(m3);
    EXPECT_EQ(ui->currentModal()->obj, m1);
    EXPECT_EQ(ui->queuedModalCount(), 2u);
    // Naming a waiting modal takes it out of the queue and leaves the one on display alone.
    ui->dismissModal(m3.get());
    EXPECT_EQ(ui->queuedModalCount(), 1u);
    EXPECT_EQ(ui->currentModal()->obj, m1);
    ui->overlayActivate(nullptr);  // m1 has no overlay dismissal
    EXPECT_EQ(ui->currentModal()->obj, m1);
    ui->dismissModal();
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"dismiss m1", "present m2"}));
    EXPECT_EQ(ui->overlay()->parent, ui.get());
    EXPECT_EQ(m1->parent, nullptr);
    EXPECT_EQ(m2->get_zIndex(), FrontEndController::MODAL_Z);
    // m2 was given the overlay option, and with m3 already out of the queue nothing follows it, so
    // the overlay goes as well.
    ui->overlayActivate(nullptr);
    settle();
    EXPECT_FALSE(ui->get_modalPresented());
    EXPECT_EQ(ui->overlay()->parent, nullptr);
}

TEST_F(Controller, BackButtonKeepsFullOpacityThroughModalsAndStackChanges) {
    ui->transitionToScreen("a", screen("a"));
    ui->transitionToScreen("b", screen("b"));
    settle();
    ui->presentModal(screen("m"), 1);
    // No settle() between these calls, so the modal's arrival, the step back and the dismissal
    // overlap. An animation taking its end value from a half-faded button would leave it short of
    // 1 in the checks below.
    ui->transitionBack();
    ui->dismissModal();
    settle();
    ui->transitionToScreen("c", screen("c"));
    settle();
    ASSERT_TRUE(backShown());
    EXPECT_DOUBLE_EQ(ui->backButton()->obj->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(ui->backButton()->obj->get_scale().x, 1);
}

}  // namespace
