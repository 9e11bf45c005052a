// The front end's own keyboard in the running world, driven by real pointer and key events: tapping
// a field brings the keyboard up, its keys type into the focused field, Enter moves on to the next
// field and finally presses the form's button, and the physical keyboard types as well.
#include "VuzWorldFixture.h"

#include "kqtest/InputInjector.h"
#include "kqui/TextField.h"
#include "kqcore/net/WebUtils.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "vuz/ScreenCreatePlayer.h"
#include "vuz/ScreenLogin.h"
#include "vuz/ScreenSignUp.h"
#include "vuz/SoftKeyboard.h"

#include <cctype>

using qorkit::QORObject;
using vuztest::PointerWorldFixture;

namespace {

class Keyboard : public PointerWorldFixture {
protected:
    void SetUp() override {
        PointerWorldFixture::SetUp();
        vuz::VuzWorld::launchShown() = true;
    }
    kqui::TextField* field(const std::string& name) {
        QORObject* screen = world->ui()->get_screen()->obj.get();
        return dynamic_cast<kqui::TextField*>(screen->getChildByName(name, true));
    }
    void tapField(kqui::TextField& f) {
        qorkit::geom::QORRect r;
        f.getBoundsInternal(r, false, QORObject::SPACE_WORLD);
        tapStage(stageOf(r.x + r.width / 2, r.y + r.height / 2));
        stepper->frames(20);  // the screen moves up above the keyboard, which slides in
    }
    vuz::SoftKeyboard* keyboard() const { return world->keyboard(); }
    void softKey(int keyCode) {
        vuz::SoftKeyboard& kb = *keyboard();
        for (const auto& key : *kb._keyData) {
            if (key.keyCode != keyCode) continue;
            const auto& b = key.keyVis->bounds;
            tapStage(stageOf(kb.get_position().x + b.x + b.width / 2, kb.get_position().y + b.y + b.height / 2));
            return;
        }
        ADD_FAILURE() << "no key " << keyCode;
    }
    void softType(const std::string& letters) {
        for (char c : letters) softKey(std::toupper(static_cast<unsigned char>(c)));
    }
    void physicalType(const std::string& text) {
        for (char c : text) {
            const int code = std::isalpha(static_cast<unsigned char>(c)) ? std::toupper(static_cast<unsigned char>(c))
                             : c == '.' ? 190 : c == '@' ? 50 : c;
            input->keyPress(code, c);
            stepper->frame();
        }
    }
    bool keyboardShown() const { return keyboard() && keyboard()->world; }
};

TEST_F(Keyboard, SoftAndPhysicalKeysFillTheLoginFormAndEnterSubmitsIt) {
    service.addUser("ann@example.com", "pass");
    start();
    world->transitionToLogin(false, false, std::nullopt, {});
    settle();
    ASSERT_EQ(topId(), vuz::ScreenLogin::ID);
    kqui::TextField* email = field(vuz::ScreenLogin::TXT_ID_HOME_EMAIL);
    kqui::TextField* password = field(vuz::ScreenLogin::TXT_ID_HOME_PASSWORD);
    ASSERT_TRUE(email && password);
    // The screen focuses its first field, which brings the keyboard up.
    EXPECT_TRUE(email->get_focused());
    EXPECT_TRUE(keyboardShown());
    tapField(*password);
    EXPECT_TRUE(password->get_focused());
    tapField(*email);
    ASSERT_TRUE(email->get_focused());
    ASSERT_TRUE(keyboardShown());
    EXPECT_EQ(keyboard()->get_zIndex(), vuz::VuzWorld::KEYBOARD_Z);
    EXPECT_NEAR(keyboard()->get_position().y + keyboard()->get_height(), world->camera->viewportHeight, 1e-6);

    softType("ann");
    EXPECT_TRUE(email->get_focused()) << "tapping the keyboard keeps the field's focus";
    EXPECT_EQ(email->get_text(), "ann");

    softKey(13);  // Enter: on to the password field, the keyboard staying up
    stepper->frames(30);
    EXPECT_FALSE(email->get_focused());
    ASSERT_TRUE(password->get_focused());
    EXPECT_TRUE(keyboardShown());
    EXPECT_NEAR(keyboard()->get_position().y + keyboard()->get_height(), world->camera->viewportHeight, 1e-6);

    softType("pas");
    softKey(8);  // backspace
    softType("ss");
    EXPECT_EQ(password->get_text(), "pass");

    // The computer's keyboard types as well, and puts the on-screen one away.
    tapField(*email);
    physicalType("@example.com");
    EXPECT_EQ(email->get_text(), "ann@example.com");
    stepper->frames(30);
    EXPECT_FALSE(keyboardShown());
    input->keyPress(13, 13);  // Enter: on to the password field
    stepper->frames(2);
    ASSERT_TRUE(password->get_focused());
    input->keyPress(13, 13);  // Enter on the last field presses the form's button: the login runs
    settle();
    EXPECT_TRUE(kqcore::net::WebUtils::userIsLoggedIn(world->curUser));
    EXPECT_FALSE(keyboardShown()) << "no field has focus any more";
}

// While the keyboard is up, the form (the focused field and the buttons) stays above it; a key of
// the computer's keyboard puts it away for good and the form comes back to its own size.
TEST_F(Keyboard, TheFormStaysAboveTheKeyboardUntilTheComputersKeyboardIsUsed) {
    start();
    world->transitionToSignUp(2);
    settle();
    ASSERT_EQ(topId(), vuz::ScreenSignUp::ID);
    kqui::TextField* email = field(vuz::ScreenSignUp::TXT_ID_EMAIL);
    kqui::TextField* password = field(vuz::ScreenSignUp::TXT_ID_PASSWORD);
    ASSERT_TRUE(email && password && email->get_focused() && keyboardShown());
    QORObject* screen = world->ui()->get_screen()->obj.get();
    QORObject* signUp = nullptr;
    std::function<void(QORObject*)> find = [&](QORObject* o) {
        if (o->index == vuz::ScreenSignUp::BTN_ID_OK && dynamic_cast<kqui::Button*>(o)) signUp = o;
        for (int i = 0; o->children && o->children->get(i); ++i) find(o->children->get(i));
    };
    find(screen);
    ASSERT_TRUE(signUp);
    auto bounds = [](QORObject& o) {
        qorkit::geom::QORRect r;
        o.getBoundsInternal(r, true, QORObject::SPACE_WORLD);
        return r;
    };
    for (kqui::TextField* focused : {email, password}) {
        tapField(*focused);
        ASSERT_TRUE(focused->get_focused());
        const double keyboardTop = keyboard()->get_position().y;
        for (QORObject* o : {static_cast<QORObject*>(focused), signUp}) {
            const qorkit::geom::QORRect r = bounds(*o);
            EXPECT_GE(r.y, 0) << (o == signUp ? "button" : o->name);
            EXPECT_LE(r.y + r.height, keyboardTop) << (o == signUp ? "button" : o->name);
        }
    }
    physicalType("a");
    stepper->frames(30);
    EXPECT_EQ(password->get_text(), "a");
    EXPECT_FALSE(keyboardShown());
    EXPECT_DOUBLE_EQ(screen->get_scale().x, 1);
    tapField(*email);
    EXPECT_TRUE(email->get_focused());
    EXPECT_FALSE(keyboardShown()) << "the computer's keyboard is there";
    const qorkit::geom::QORRect r = bounds(*signUp);
    EXPECT_LE(r.y + r.height, world->camera->viewportHeight);
}

// A tap on the form's button while the keyboard is up presses it, quick or held as a child holds a
// tap: the form does not move away from under the finger as the keyboard goes.
TEST_F(Keyboard, OneTapOnTheButtonWithTheKeyboardUpPressesIt) {
    start(kqcore::net::WebUtils::createUser());
    struct Case {
        const char* name;
        int heldFrames;  // of 1/60 s
    };
    for (const Case& c : {Case{"mia", 0}, Case{"bo", 10}, Case{"ann", 30}}) {
        world->transitionToCreatePlayer(false);
        settle();
        ASSERT_EQ(topId(), vuz::ScreenCreatePlayer::ID);
        kqui::TextField* name = field(vuz::ScreenCreatePlayer::TXT_ID_NAME);
        ASSERT_TRUE(name && name->get_focused() && keyboardShown()) << c.name;
        softType(c.name);
        const int players = kqcore::net::WebUtils::getPlayerCountForUser(world->curUser);
        QORObject* ok = world->ui()->get_screen()->obj->getChildByIndex(vuz::ScreenCreatePlayer::BTN_ID_OK, true);
        ASSERT_TRUE(ok);
        const qorkit::geom::QORVector2D at = centreOf(*ok);
        input->mouseMove(at.x, at.y);
        input->mouseDown(at.x, at.y);
        stepper->frames(c.heldFrames);
        input->mouseUp(at.x, at.y);
        settle();
        EXPECT_EQ(topId(), "player_list") << c.name;
        EXPECT_EQ(kqcore::net::WebUtils::getPlayerCountForUser(world->curUser), players + 1) << c.name;
    }
}

// A message's button takes the keys while the message is up; once it goes, the field that had them
// has them again, so the next typing is not lost.
TEST_F(Keyboard, TheFieldHasTheKeysAgainWhenAMessageGoes) {
    start();
    world->transitionToSignUp(2);
    settle();
    kqui::TextField* password = field(vuz::ScreenSignUp::TXT_ID_PASSWORD);
    ASSERT_TRUE(password);
    type(vuz::ScreenSignUp::TXT_ID_EMAIL, "ann@example.com");
    tapField(*password);
    physicalType("short");
    auto buttonIn = [](QORObject* root) {
        kqui::Button* found = nullptr;
        std::function<void(QORObject*)> find = [&](QORObject* o) {
            if (auto* b = dynamic_cast<kqui::Button*>(o); b && !found) found = b;
            for (int i = 0; o->children && o->children->get(i); ++i) find(o->children->get(i));
        };
        find(root);
        return found;
    };
    press(vuz::ScreenSignUp::BTN_ID_OK);
    settle();
    ASSERT_NE(alertText().find("at least 8 characters"), std::string::npos) << alertText();
    kqui::Button* ok = buttonIn(world->ui()->currentModal()->obj.get());
    ASSERT_TRUE(ok);
    tapStage(centreOf(*ok));
    settle();
    ASSERT_FALSE(world->ui()->currentModal());
    EXPECT_TRUE(password->get_focused());
    physicalType("r");
    EXPECT_EQ(password->get_text(), "shortr");
}

TEST_F(Keyboard, PresentTwiceSlidesInOnceAndTheHooksGoWithTheWorld) {
    start();
    world->dismissSoftKeyboard();  // before any keyboard: nothing
    EXPECT_FALSE(keyboard());
    qorkit::input::QORKeyboard* keys = qorkit::input::QORInput::keys();
    ASSERT_TRUE(keys && keys->softKeyboardCreate && keys->softKeyboardDestroy);
    keys->requestSoftKeyboard();
    stepper->frames(30);
    ASSERT_TRUE(keyboardShown());
    const double rest = keyboard()->get_position().y;
    keys->requestSoftKeyboard();
    stepper->frame();
    EXPECT_DOUBLE_EQ(keyboard()->get_position().y, rest);  // no second slide
    keys->dismissSoftKeyboard();
    stepper->frames(30);
    EXPECT_FALSE(keyboardShown());

    game->set_world(nullptr);
    EXPECT_FALSE(keys->softKeyboardCreate);
    EXPECT_FALSE(keys->softKeyboardDestroy);
}

}  // namespace
