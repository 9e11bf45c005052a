/*
 * Tests the base screen of the front end: its modal layer, titles, back button and the calls made
 * around a transition. One modal is current at a time, and the system back button first deals with
 * that modal before it counts as a press on the screen itself. The fixture installs the font
 * first, since the screen and its panels create text. Some tests leave the screen outside the
 * world, where modals disappear without waiting for frames.
 */
#include "kqcore/Content.h"
#include "kqcore/ui/FrontEndScreen.h"
#include "kqcore/ui/Panel.h"
#include "kqcore/ui/RectButton.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/QORGroup.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <gtest/gtest.h>

#include <string>

using namespace kqcore::ui;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

class Screen : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::primaryFont() = make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        screen = make<FrontEndScreen>(800.0, 600.0);
    }
    void TearDown() override {
        screen = nullptr;
        kqcore::Content::resetForTests();
        RunningWorld::TearDown();
    }
    // The buttons of the current modal panel, in order.
    std::vector<RectButton*> buttons() {
        std::vector<RectButton*> out;
        // A modal must be up, as the pointer is dereferenced unchecked. The pointers returned are
        // borrowed from the modal's children, so use them before that modal is dismissed.
        for (const auto& c : *screen->_modal->children)
            if (auto* b = dynamic_cast<RectButton*>(c.get())) out.push_back(b);
        return out;
    }
    Ref<FrontEndScreen> screen;
};

TEST_F(Screen, BackButtonAndModals) {
    world->add(screen.get());
    EXPECT_TRUE(screen->systemBackButtonActivated());  // no modal
    screen->presentLoading();
    stepper->frames(20);
    // False means the press was used up by the modal, even though this one refuses to go.
    EXPECT_FALSE(screen->systemBackButtonActivated());
    EXPECT_EQ(screen->_modal, screen->_loading);  // not dismissable
    int completions = 0;
    // Presenting the modal that is already up runs the completion immediately and takes over the
    // new dismissable flag, so the next back press removes it.
    screen->presentModal(screen->_loading, [&completions] { ++completions; }, -1, true);
    EXPECT_EQ(completions, 1);  // already shown: at once
    EXPECT_FALSE(screen->systemBackButtonActivated());
    EXPECT_FALSE(screen->_modal);
}

TEST_F(Screen, MessageWidthsAndAlertButtons) {
    struct Case {
        std::size_t length;
        int width;
        double expected;
    };
    // A width of -1 lets the length decide: 79 characters get 400, 80 get 700. A positive width is
    // taken literally, even 1, while 0 and -5 give the 400 of a short message.
    for (const Case c : {Case{79, -1, 400}, Case{80, -1, 700}, Case{10, 1, 1}, Case{10, 0, 400}, Case{10, -5, 400}}) {
        screen->presentMessage(std::string(c.length, 'a'), {}, {}, c.width);
        EXPECT_DOUBLE_EQ(dynamic_cast<Panel*>(screen->_modal.get())->_width, c.expected) << c.length << " " << c.width;
    }
    int further = 0;
    screen->presentAlert("Careful", -1, -1, 2, {"More"}, {[&further](qorkit::ui::QORUIEvent*) { ++further; }});
    auto b = buttons();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0]->get_label(), "OK");
    // OK comes first and further buttons follow. A further button runs its own callback and leaves
    // the alert open; OK closes it.
    b[1]->activate();
    EXPECT_EQ(further, 1);
    EXPECT_TRUE(screen->_modal);
    b[0]->activate();
    EXPECT_FALSE(screen->_modal);  // outside a world: gone at once
    EXPECT_FALSE(screen->_overlay->parent);
}

TEST_F(Screen, TitlesTransitionsAndNavigation) {
    screen->setSubtitle(std::nullopt);
    EXPECT_FALSE(screen->_subtitle);
    screen->setSubtitle(std::string("Sub"), 0x112233);
    // Clearing an existing subtitle empties its text but keeps the object and its colour, whereas
    // clearing before one was set creates nothing.
    screen->setSubtitle(std::nullopt);
    EXPECT_EQ(screen->_subtitle->get_text(), std::nullopt);
    EXPECT_EQ(screen->_subtitle->get_textColor(), 0x112233);
    // A size of 1 is replaced by 30, but 2 is used as given.
    EXPECT_EQ(FrontEndScreen::createText("x", std::nullopt, 1)->get_textSize(), 30);
    EXPECT_EQ(FrontEndScreen::createText("x", std::nullopt, 2)->get_textSize(), 2);
    int navigations = 0;
    screen->onInternalNavigation = [&navigations] { ++navigations; };
    screen->set_backButtonEnabled(true);
    EXPECT_EQ(navigations, 1);
    // Input is off from willAppear until didAppear, so a screen cannot be pressed while it moves
    // in.
    screen->willAppear();
    EXPECT_TRUE(screen->transitioning);
    EXPECT_FALSE(screen->get_interactionEnabled());
    screen->didAppear();
    EXPECT_TRUE(screen->get_interactionEnabled());
    world->add(screen.get());
    screen->didDisappear();
    EXPECT_EQ(screen->world, nullptr);
}

}  // namespace
