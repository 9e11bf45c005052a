/*
 * Runs the front-end controller in a live world and checks its pop-ups (loading, errors, alerts,
 * questions, information, the update prompt) and the launch screen. A typical test shows something
 * through the fixture's controller, lets settle() run the transition to its end, then reads the
 * texts of the current modal or presses the buttons found by walking its object tree. Timing is
 * part of what is tested: some checks are made on purpose before a transition has ended, so moving
 * or dropping a settle() changes their meaning.
 */
#include "ControllerFixture.h"
#include "kqui/Button.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "nme/display/BitmapData.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"
#include "vuz/ScreenLaunch.h"
#include "vuz/ScreenLoading.h"
#include "vuz/ScreenUpdatePrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using qorkit::QORObject;
using qorkit::Ref;

namespace {

// Every text shown under an object, depth first.
void collectTexts(QORObject* obj, std::vector<std::string>& out) {
    if (auto* t = dynamic_cast<qorkit::text::QORText*>(obj))
        if (auto text = t->get_text()) out.push_back(*text);
    // A button's text is read from its label. With the texts in child order, an alert gives its
    // message first and its button last, as in "Hello", "Ok".
    if (auto* b = dynamic_cast<kqui::RectButton*>(obj))
        if (b->label && b->label->text) out.push_back(*b->label->text);
    // There is no count to run to: the loop ends at the first index for which get() returns null,
    // or at once for an object without children.
    for (int i = 0;; ++i) {
        QORObject* child = obj->children ? obj->children->get(i) : nullptr;
        if (!child) break;
        collectTexts(child, out);
    }
}

// Lists the buttons depth first, a parent before its children, so for a question index 0 is the
// first answer and index 1 the second.
std::vector<kqui::Button*> buttons(QORObject* obj) {
    std::vector<kqui::Button*> out;
    std::function<void(QORObject*)> walk = [&](QORObject* o) {
        if (auto* b = dynamic_cast<kqui::Button*>(o)) out.push_back(b);
        for (int i = 0;; ++i) {
            QORObject* child = o->children ? o->children->get(i) : nullptr;
            if (!child) break;
            walk(child);
        }
    };
    walk(obj);
    return out;
}

class Alerts : public controllertest::ControllerWorld {
protected:
    // Gives an empty list when no modal is shown.
    std::vector<std::string> modalTexts() {
        std::vector<std::string> out;
        if (ui->currentModal()) collectTexts(ui->currentModal()->obj.get(), out);
        return out;
    }
};

TEST_F(Alerts, LoadingIsCountedAndShowsOnePanel) {
    int presented = 0;
    // The first call puts up the panel and has its callback run. The two after it just raise the
    // count to 3: their text and callback are not used.
    ui->presentLoading(std::nullopt, [&](QORObject*) { ++presented; });
    ui->presentLoading(std::string("ignored"), [&](QORObject*) { ++presented; });
    ui->presentLoading();
    settle();
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(modalTexts(), std::vector<std::string>{"Loading"});
    EXPECT_EQ(ui->getModalWithName(vuz::ScreenLoading::ID), ui->currentModal()->obj.get());
    ui->dismissLoading();
    ui->dismissLoading();
    // Two dismissals bring the count from 3 to 1, so the panel is still up; the third reaches 0
    // and takes it away.
    EXPECT_TRUE(ui->get_modalPresented());
    ui->dismissLoading();
    ui->dismissLoading();  // already 0: stays 0
    settle();
    EXPECT_FALSE(ui->get_modalPresented());
    EXPECT_EQ(ui->loadingCount(), 0);
}

TEST_F(Alerts, ErrorCodesReplaceTheLoadingPanel) {
    ui->presentLoading();
    // Code 0 means no error: the call returns false and shows no message, yet it still ends the
    // loading panel.
    EXPECT_FALSE(ui->presentErrorIfNeededAndDismissLoading(0));
    settle();
    EXPECT_FALSE(ui->get_modalPresented());

    struct Case {
        int code;
        std::string text;
    };
    const Case cases[] = {
        {50, "Unrecognised email or password."},
        // A code without a message of its own still says that something failed.
        {3, "An error occurred. Check your internet connection or try again later."},
    };
    for (const Case& c : cases) {
        ui->presentLoading();
        settle();
        EXPECT_TRUE(ui->presentErrorIfNeededAndDismissLoading(c.code));
        settle();
        ASSERT_TRUE(ui->get_modalPresented());
        EXPECT_EQ(modalTexts(), (std::vector<std::string>{c.text, "Ok"}));
        EXPECT_EQ(ui->getModalWithName(vuz::ScreenLoading::ID), nullptr);
        // Clears the message so that the next code starts without a modal.
        ui->dismissModal();
        settle();
    }
}

TEST_F(Alerts, AlertWithoutHandlerDismissesItself) {
    // Without a handler the given button text "Go" is not used: the button reads "Ok" and closes
    // the alert itself.
    ui->alert(std::string("Hello"), std::string("Go"));
    settle();
    EXPECT_EQ(modalTexts(), (std::vector<std::string>{"Hello", "Ok"}));
    auto list = buttons(ui->currentModal()->obj.get());
    ASSERT_EQ(list.size(), 1u);
    list[0]->activate();
    settle();
    EXPECT_FALSE(ui->get_modalPresented());
}

// On a computer Enter presses a message's only button, once the message is shown, and only the
// message on top; a question with two answers waits for a choice.
TEST_F(Alerts, EnterPressesTheOnlyButtonOfTheMessageOnTop) {
    qorkit::input::QORKeyboard* keys = qorkit::input::QORInput::keys();
    ASSERT_TRUE(keys);
    auto enter = [&] {
        keys->keyDown(13, 13, 0);
        keys->keyUp(13, 0);
    };
    int went = 0;
    // With a handler, closing the alert is the handler's task, hence the dismissModal() in it.
    ui->alert(std::string("First"), std::string("Go"), [&](qorkit::ui::QORUIEvent*) {
        ++went;
        ui->dismissModal();
    });
    // Raised while the first is still up, this alert comes into view after the first has been
    // dismissed.
    ui->alert(std::string("Second"));
    enter();  // still popping in
    EXPECT_EQ(went, 0);
    settle();
    // The button pressed to bring the message up holds the keys, as every press does.
    auto pressed = buttons(ui->currentModal()->obj.get());
    ASSERT_EQ(pressed.size(), 1u);
    qorkit::ui::QORUIEventNotifier* notifier = pressed[0]->listener->notifier.get();
    ASSERT_TRUE(notifier);
    notifier->setKeyFocus(pressed[0]->listener.get());
    enter();
    EXPECT_EQ(went, 1);
    settle();
    EXPECT_EQ(modalTexts(), (std::vector<std::string>{"Second", "Ok"}));
    enter();
    settle();
    EXPECT_FALSE(ui->get_modalPresented());
    EXPECT_EQ(went, 1) << "the first message's button is gone with it";

    bool answered = false;
    ui->confirm("Sure?", "Yes", "No", [&] { answered = true; });
    settle();
    enter();
    settle();
    // With two answers Enter neither picks one nor closes the question.
    EXPECT_FALSE(answered);
    EXPECT_TRUE(ui->get_modalPresented());
}

TEST_F(Alerts, ConfirmDismissesBeforeTheAnswerRuns) {
    std::vector<std::string> events;
    ui->confirm("Sure?", "Yes", "No", [&] {
        // Notes whether the question is still up at the moment the answer runs; a plain "yes"
        // means that it had already been dismissed.
        events.push_back(ui->get_modalPresented() ? "yes while shown" : "yes");
        // A modal raised from inside an answer must survive. If the question were dismissed after
        // the answer, that dismissal could take this alert away instead.
        ui->alert(std::string("Next"));
    });
    settle();
    auto list = buttons(ui->currentModal()->obj.get());
    ASSERT_EQ(list.size(), 2u);
    list[0]->activate();
    // Checked without running frames: the answer is called within activate() itself.
    EXPECT_EQ(events, std::vector<std::string>{"yes"});
    settle();
    EXPECT_EQ(modalTexts(), (std::vector<std::string>{"Next", "Ok"}));
}

TEST_F(Alerts, UpdatePromptForms) {
    std::vector<int> ids;
    for (bool forced : {false, true}) {
        auto panel = vuz::ScreenUpdatePrompt::_new(ui->style, forced, [&](qorkit::ui::QORUIEvent* e) { ids.push_back(e->target->index); });
        EXPECT_EQ(panel->name, vuz::ScreenUpdatePrompt::ID);
        for (auto* b : buttons(panel.get())) b->activate();
    }
    // The optional prompt has two buttons, reporting 1 and 2, and the forced one keeps just button
    // 1.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 1}));
}

TEST_F(Alerts, LaunchWithoutUserPlaysByItself) {
    int played = 0, arrived = 0;
    auto screen = vuz::ScreenLaunch::_new(ui->style, true, [&](qorkit::ui::QORUIEvent* e) {
        EXPECT_EQ(e->target->index, vuz::ScreenLaunch::BTN_ID_PLAY);
        ++played;
    });
    vuz::TransitionOptions options;
    options.funcIn = &vuz::ScreenLaunch::animIn;
    ui->transitionToScreen(vuz::ScreenLaunch::ID, screen, options, {}, 0, [&](vuz::ScreenEntry&) { ++arrived; });
    // Nothing has been played after 120 frames. By frame 210 the screen has reported Play by
    // itself, once, without a press.
    stepper->frames(120);
    EXPECT_EQ(played, 0);
    stepper->frames(90);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(screen->state, 1);
}

TEST_F(Alerts, LaunchWithUserRestsAndBreathes) {
    int played = 0, arrived = 0;
    auto screen = vuz::ScreenLaunch::_new(ui->style, false, [&](qorkit::ui::QORUIEvent*) { ++played; });
    vuz::TransitionOptions options;
    options.funcIn = &vuz::ScreenLaunch::animIn;
    ui->transitionToScreen(vuz::ScreenLaunch::ID, screen, options, {}, 0, [&](vuz::ScreenEntry&) { ++arrived; });
    stepper->frames(150);
    EXPECT_EQ(arrived, 0);
    stepper->frames(60);
    EXPECT_EQ(arrived, 1);
    // With a user the screen arrives as well but waits for a press: no Play is reported and the
    // state stays 0.
    EXPECT_EQ(played, 0);
    EXPECT_EQ(screen->state, 0);
    stepper->frames(15);
    // Once at rest the button pulses, so its scale is checked against a range, from 1 to 1.1, and
    // not against one value.
    double s = screen->_playBtn->get_scale().x;
    EXPECT_GE(s, 1.0);
    EXPECT_LE(s, 1.1);
}

// Pop-up panels are opaque: over the dimmed screen, the screen's own picture never shows through
// their text (the dimming overlay itself stays see-through).
TEST_F(Alerts, PopUpPanelsHideTheScreenBehindThem) {
    // Black, so that a panel with any transparency would give a darker pixel than pure white.
    auto backdrop = qorkit::make<qorkit::sys::flash::Draw>(0xFF000000u);
    backdrop->rectangle(0, 0, 1500, 1125);
    auto screen = qorkit::make<QORObject>(backdrop);
    if (screen->visual) screen->visual->setAnchor(0, 0);
    world->add(screen.get());
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"alert", [&] { ui->alert(std::string("A message long enough to take a few lines of text")); }},
        {"confirm", [&] { ui->confirm("Sure?", "Yes", "No", nullptr, nullptr); }},
        {"info", [&] { ui->presentInfo("Some information"); }},
        {"loading", [&] { ui->presentLoading(); }},
        {"update prompt", [&] { ui->presentModal(vuz::ScreenUpdatePrompt::_new(ui->style, false, nullptr), 1); }},
    };
    for (const Case& c : cases) {
        c.show();
        settle();
        ASSERT_TRUE(ui->get_modalPresented()) << c.name;
        auto* panel = dynamic_cast<kqui::Panel*>(ui->currentModal()->obj.get());
        // The modal's object may be the panel itself or hold it further down.
        if (!panel) panel = ui->currentModal()->obj->getChildByType<kqui::Panel>(true);
        ASSERT_TRUE(panel) << c.name;
        qorkit::geom::QORRect r;
        panel->getBoundsInternal(r, true, QORObject::SPACE_WORLD);
        // Just inside the card's left edge, below its rounded corner and away from its content.
        qorkit::geom::QORVector2D at;
        // The bounds are in world units but the picture is read in pixels, so the point is
        // converted first. Its height is the middle of the card, capped at 590: a card from 300 to
        // 700 is read at 500, one from 300 to 1000 at 590 instead of 650.
        world->camera->worldToViewport(qorkit::geom::QORVector2D(r.x + 12, std::min(r.y + r.height / 2, 590.0)), at);
        auto picture = stepper->host().captureFrame();
        EXPECT_EQ(picture->getPixel(int(at.x), int(at.y)), 0xFFFFFFu) << c.name;
        // The next case has to start without a modal, otherwise its check could read the panel of
        // this one.
        ui->dismissModal();
        settle();
    }
}

}  // namespace
