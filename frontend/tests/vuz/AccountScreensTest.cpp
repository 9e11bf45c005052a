// Behaviour inside the account screens: the login tabs and the teacher flag, class mode, masked
// and visible passwords, the year-of-birth pad, the settings rows and slider, the class-code and
// developer inputs, and the about screen's diagnostic text.
#include "ScreenFixture.h"

#include "kqcore/net/WebApi2.h"
#include "kqui/Checkbox.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/runtime/Regex.h"
#include "kqui/TextField.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIKeyEvent.h"
#include "vuz/ScreenAbout.h"
#include "vuz/ScreenAddExistingPlayer.h"
#include "vuz/ScreenAdultCheck.h"
#include "vuz/ScreenChangePlayerName.h"
#include "vuz/ScreenClassModeSettings.h"
#include "vuz/ScreenConfirmPassword.h"
#include "vuz/ScreenCreatePlayer.h"
#include "vuz/ScreenDeveloper.h"
#include "vuz/ScreenEmailSent.h"
#include "vuz/ScreenLogin.h"
#include "vuz/ScreenSettings.h"
#include "vuz/ScreenSignUp.h"

#include <gtest/gtest.h>

using namespace qorkit;
using namespace vuz;

namespace {

// Finds the parts of a screen by name, index or label and fires their events directly, so the
// tests do not depend on where things are drawn.
class AccountScreens : public screentest::ScreenFixture {
protected:
    // Gives null both when no child has the name and when the child is of another type, so a test
    // checks the pointer before relying on it.
    template <class T>
    T* named(QORObject& root, const std::string& name) {
        return dynamic_cast<T*>(root.getChildByName(name, true));
    }
    // The object whose text-link or button index is `id`, searched depth-first.
    static QORObject* byIndex(QORObject& root, int id) { return root.getChildByIndex(id, true); }
    // Plays the end of a press on an object that is not a button, such as a text link or a title.
    // The object must have an event listener component, which is used unchecked.
    static void release(QORObject& o) {
        auto e = make<ui::QORUIEvent>();
        e->target = &o;
        o.getComponent<ui::QORUIEventListener>()->onInputUp.emit(e.get());
    }
    // Searches depth first and returns the first button with exactly this text. A null result is
    // also used as proof that a screen leaves a button out.
    static kqui::RectButton* buttonLabelled(QORObject& root, const std::string& text) {
        for (const auto& c : *root.children) {
            if (auto* b = dynamic_cast<kqui::RectButton*>(c.get()); b && b->label && b->label->text == text) return b;
            if (auto* found = buttonLabelled(*c, text)) return found;
        }
        return nullptr;
    }
    // Looks at direct children alone and keeps their order, so a comparison with a list checks the
    // order of the rows as well as their presence. A label without text gives an empty entry.
    static std::vector<std::string> buttonLabels(QORObject& root) {
        std::vector<std::string> out;
        for (const auto& c : *root.children)
            if (auto* b = dynamic_cast<kqui::RectButton*>(c.get()); b && b->label) out.push_back(b->label->text.value_or(""));
        return out;
    }
};

TEST_F(AccountScreens, LoginMasksOnlyTheAccountPasswordAndMarksTeacherLogins) {
    auto panel = ScreenLogin::_new(style, false, 1234, recorder());
    world->add(panel.get());
    auto* password = named<kqui::TextField>(*panel, ScreenLogin::TXT_ID_HOME_PASSWORD);
    auto* pupil = named<kqui::TextField>(*panel, ScreenLogin::TXT_ID_SCHOOL_PASSWORD);
    auto* code = named<kqui::TextField>(*panel, ScreenLogin::TXT_ID_SCHOOL_CLASS_CODE);
    ASSERT_TRUE(password && pupil && code);
    EXPECT_TRUE(password->get_password());
    EXPECT_FALSE(pupil->get_password());
    // Outside class mode a saved class code is ignored.
    EXPECT_EQ(code->get_text().value_or(""), "");
    EXPECT_TRUE(code->get_editable());

    QORObject* homeOk = byIndex(*panel, ScreenLogin::BTN_ID_HOME_OK);
    QORObject* teacherLink = byIndex(*panel, ScreenLogin::BTN_ID_SET_UP_CLASS_PLAY);
    ASSERT_TRUE(homeOk && teacherLink);
    // The state of the Ok button carries the teacher flag: 0 for an ordinary log-in, 1 once the
    // class-play link has been released.
    EXPECT_EQ(homeOk->state, 0);
    release(*teacherLink);
    // The link's effect is read after 30 frames, while the Home tab's effect below is expected as
    // soon as activate() returns.
    stepper->frames(30);
    EXPECT_EQ(homeOk->state, 1);
    // The Home tab ends teacher mode.
    kqui::RectButton* homeTab = buttonLabelled(*panel, "Home");
    ASSERT_TRUE(homeTab);
    homeTab->activate();
    EXPECT_EQ(homeOk->state, 0);
}

TEST_F(AccountScreens, ClassModeShowsTheSavedCodeReadOnly) {
    struct Case {
        bool classMode;
        int code;
        const char* shown;
        bool editable;
    };
    // The field is filled and locked just when class mode is on and the code is not 0. So 1234 is
    // shown read-only, 0 leaves an empty field that can be typed in, and 99 is ignored because
    // class mode is off.
    for (Case c : {Case{true, 1234, "1234", false}, Case{true, 0, "", true}, Case{false, 99, "", true}}) {
        auto panel = ScreenLogin::_new(style, c.classMode, c.code, recorder());
        auto* field = named<kqui::TextField>(*panel, ScreenLogin::TXT_ID_SCHOOL_CLASS_CODE);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->get_text().value_or(""), c.shown) << c.code;
        EXPECT_EQ(field->get_editable(), c.editable) << c.code;
        // Comparing with classMode checks both directions: the Home tab and the teacher link are
        // missing in class mode and present outside it.
        EXPECT_EQ(buttonLabelled(*panel, "Home") == nullptr, c.classMode);
        EXPECT_EQ(byIndex(*panel, ScreenLogin::BTN_ID_SET_UP_CLASS_PLAY) == nullptr, c.classMode);
    }
}

TEST_F(AccountScreens, PasswordsOfAdultsAreHidden) {
    auto signUp = ScreenSignUp::_new(style, recorder());
    auto existing = ScreenAddExistingPlayer::_new(style, recorder());
    auto confirm = ScreenConfirmPassword::_new(style, recorder(), std::string("Delete my account"));
    EXPECT_TRUE(named<kqui::TextField>(*signUp, ScreenSignUp::TXT_ID_PASSWORD)->get_password());
    EXPECT_TRUE(named<kqui::TextField>(*existing, ScreenAddExistingPlayer::TXT_ID_PASSWORD)->get_password());
    // This field is checked by its mask character instead of the password flag.
    EXPECT_EQ(named<kqui::TextField>(*confirm, ScreenConfirmPassword::TXT_ID_CONFIRM_PASSWORD)->hideChar, "*");
    // The button shows the text given to _new, so the screen can name the action that the password
    // confirms.
    EXPECT_EQ(dynamic_cast<kqui::RectButton*>(byIndex(*confirm, ScreenConfirmPassword::BTN_ID_OK))->label->text,
              "Delete my account");
    // The terms label reports 52 and leaves the box as it is.
    auto* terms = named<kqui::Checkbox>(*signUp, ScreenSignUp::CHK_ID_TERMS);
    ASSERT_TRUE(terms);
    pressAll(*terms);
    EXPECT_FALSE(terms->selected);
    // The whole list is compared, so a second report from the same press would fail the test too.
    EXPECT_EQ(reported, (std::vector<int>{ScreenSignUp::BTN_ID_LINK_TERMS}));
}

TEST_F(AccountScreens, TheYearPadHandsOverFourDigitsAndShakesOnARefusal) {
    std::vector<int> years;
    // Captured by reference, so the same panel can meet a refusal first and an acceptance later.
    bool accept = false;
    auto panel = ScreenAdultCheck::_new(style, recorder(), [&](int y) {
        years.push_back(y);
        return accept;
    });
    world->add(panel.get());
    // The index of a round button is its digit. The helper presses the first match and stops
    // there.
    auto digit = [&](int d) {
        for (auto* o : panel->getChildrenByName("", true))
            if (auto* b = dynamic_cast<kqui::RoundButton*>(o); b && b->index == d) return b->activate();
    };
    // The first three digits call nothing; the fourth hands over 2010 as one number.
    for (int d : {2, 0, 1, 0}) digit(d);
    ASSERT_EQ(years, (std::vector<int>{2010}));
    // A refusal switches input off while the pad shakes. Thirty frames are enough for the shake to
    // end and the pad to take digits again.
    EXPECT_FALSE(panel->listener->interactionEnabled);
    stepper->frames(30);
    EXPECT_TRUE(panel->listener->interactionEnabled);
    accept = true;
    // The pad counts digits and does not judge the value: 0, 0, 0, 7 arrives as the number 7. It
    // also shows that the refused 2010 was cleared, since four new digits make a complete entry.
    for (int d : {0, 0, 0, 7}) digit(d);
    EXPECT_EQ(years, (std::vector<int>{2010, 7}));
    EXPECT_TRUE(panel->listener->interactionEnabled);

    // The tenth tap on the title reports the developer id, once.
    QORObject* title = byIndex(*panel, ScreenAdultCheck::BTN_ID_DEV);
    ASSERT_TRUE(title);
    // Three taps more than needed, so that a repeated report would show up as a second entry in
    // the list.
    for (int i = 0; i < ScreenAdultCheck::DEVELOPER_TAP_COUNT + 3; ++i) release(*title);
    EXPECT_EQ(reported, (std::vector<int>{ScreenAdultCheck::BTN_ID_DEV}));
}

// On a computer the year is typed as well as tapped: digits only, only while the pad is shown and
// not while it shakes.
TEST_F(AccountScreens, DigitsTypedOnTheKeyboardPressThePad) {
    std::vector<int> years;
    auto panel = ScreenAdultCheck::_new(style, recorder(), [&](int y) {
        years.push_back(y);
        return false;
    });
    input::QORKeyboard* keys = input::QORInput::keys();
    ASSERT_TRUE(keys);
    // Sends each character as a full press and release. A letter's key code is that of its
    // capital, so 'a' goes out with code 65 and character 97, while digits and the space use one
    // value for both.
    auto type = [&](const std::string& text) {
        for (char c : text) {
            int code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            keys->keyDown(code, c, 0);
            keys->keyUp(code, 0);
        }
    };
    type("1980");
    EXPECT_TRUE(years.empty()) << "not shown yet";
    world->add(panel.get());
    // The letters and the space are skipped and take up no place: 1, 9, 8 and 0 remain and give
    // 1980. The callback refuses it, which starts the shake that the next step needs.
    type("19a8 x0");
    EXPECT_EQ(years, (std::vector<int>{1980}));
    type("2010");
    EXPECT_EQ(years.size(), 1u) << "typed while the refused pad shakes";
    stepper->frames(30);
    // The digits typed during the shake were dropped, not stored, so this entry starts from
    // nothing and adds a single 2010.
    type("2010");
    EXPECT_EQ(years, (std::vector<int>{1980, 2010}));
    // The test still holds a reference to the panel, so it is kill() and not destruction that must
    // stop it from listening to the keyboard.
    panel->kill();
    type("2011");
    EXPECT_EQ(years.size(), 2u) << "gone from the screen";
}

TEST_F(AccountScreens, SettingsRowsFollowTheOptionsAndTheSliderStaysInRange) {
    // Without options just the two fixed rows are there.
    auto none = ScreenSettings::_new(style, recorder(), nullptr);
    EXPECT_EQ(buttonLabels(*none), (std::vector<std::string>{"Help and support", "About"}));
    // Three options add four rows: the one for players stands above the two fixed rows, the other
    // three below them.
    auto all = ScreenSettings::_new(style, recorder(),
                                    Dynamic::object({{"includePlayerControls", true},
                                                     {"includesClassMode", true},
                                                     {"includeSignOut", true}}));
    EXPECT_EQ(buttonLabels(*all), (std::vector<std::string>{"Edit / delete players", "Help and support", "About",
                                                           "Class Mode Settings", "Delete my account", "Sign out"}));
    struct Case {
        Dynamic volume;
        double shown;
    };
    // The slider runs from 0.05 to 1: a volume of 0 is raised to 0.05, 1.7 is lowered to 1 and 0.5
    // stays. A value that is not a number, such as "loud", ends at the lower limit like 0.
    for (const Case& c : {Case{0, 0.05}, Case{1.7, 1}, Case{0.5, 0.5}, Case{"loud", 0.05}}) {
        auto panel = ScreenSettings::_new(style, recorder(), Dynamic::object({{"musicVolume", c.volume}}));
        auto* slider = named<kqui::Slider>(*panel, ScreenSettings::SLD_ID_MUSIC_VOL);
        ASSERT_TRUE(slider);
        EXPECT_DOUBLE_EQ(slider->value, c.shown) << c.volume;
    }
}

TEST_F(AccountScreens, TheClassCodeFieldFollowsTheCheckbox) {
    // Starts with class mode off and a saved code of 77: the code is shown, but it cannot be
    // edited until the box is ticked.
    auto panel = ScreenClassModeSettings::_new(style, false, 77, recorder());
    auto* box = named<kqui::Checkbox>(*panel, ScreenClassModeSettings::CHK_ID_CLASS_MODE);
    auto* field = named<kqui::TextField>(*panel, ScreenClassModeSettings::TXT_ID_CLASS_CODE);
    ASSERT_TRUE(box && field);
    EXPECT_FALSE(field->get_editable());
    EXPECT_EQ(field->get_text().value_or(""), "77");
    box->get_onToggle().emit(box, true);
    EXPECT_TRUE(field->get_editable());
    box->get_onToggle().emit(box, false);
    EXPECT_FALSE(field->get_editable());
    // Unticking does more than lock the field: it also clears the code, so 77 is gone after one
    // tick and untick.
    EXPECT_EQ(field->get_text().value_or(""), "");
    // The pattern is checked for null first because the next two lines call through it. It takes a
    // digit and turns a letter away.
    ASSERT_TRUE(field->allowed);
    EXPECT_FALSE(field->allowed->match("a"));
    EXPECT_TRUE(field->allowed->match("7"));
}

TEST_F(AccountScreens, TheStagingBoxAndTheServerFieldKeepInStep) {
    const std::string staging = kqcore::net::WebApi2::STAGING_URL;
    // The address is already the staging one while use_staging is false. The box starts from the
    // option, not from the address, and follows the address once a key event comes.
    auto panel = ScreenDeveloper::_new(style, recorder(),
                                       Dynamic::object({{"server_address", staging},
                                                        {"use_staging", false},
                                                        {"force_test_group", 7}}));
    world->add(panel.get());
    auto* box = named<kqui::Checkbox>(*panel, ScreenDeveloper::CHK_ID_USE_STAGING);
    auto* server = named<kqui::TextField>(*panel, ScreenDeveloper::TXT_SERVER_ADDRESS);
    auto* group = named<kqui::TextField>(*panel, ScreenDeveloper::TXT_TEST_GROUP);
    ASSERT_TRUE(box && server && group);
    EXPECT_FALSE(box->selected);
    EXPECT_EQ(group->get_text(), "7");
    EXPECT_EQ(group->maxLength, 2);
    // The text is set before the key event goes out, so whatever handles the event finds the new
    // address in the field.
    auto key = [&](const std::string& text) {
        server->set_text(text);
        auto e = make<ui::QORUIKeyEvent>();
        server->get_listener().onKeyDown.emit(e.get());
    };
    key(staging);
    EXPECT_TRUE(box->selected);
    // One extra character is enough to untick the box: the address has to match as a whole, not
    // just at its start.
    key(staging + "x");
    EXPECT_FALSE(box->selected);
    box->get_onToggle().emit(box, true);
    EXPECT_EQ(server->get_text(), staging);
    // Unticking empties the field; it does not bring back an address that stood there earlier.
    box->get_onToggle().emit(box, false);
    EXPECT_EQ(server->get_text().value_or(""), "");
}

TEST_F(AccountScreens, DiagnosticTextNamesWhatIsMissing) {
    struct Case {
        Dynamic info;
        const char* text;
    };
    const Case cases[] = {
        {Dynamic::object(),
         "App ID: null\nVersion: Unknown (null, release)\nBuild date: null\nDevice: null null\nUser ID: 0"},
        {Dynamic::object({{"appId", "a1"},
                          {"version", "1.2.3"},
                          {"gitHash", "abc"},
                          {"isDebug", true},
                          {"buildDate", "today"},
                          {"deviceManufacturer", "Acme"},
                          {"deviceModel", "X"},
                          {"userId", 42},
                          {"proxy", "10.0.0.1"}}),
         "App ID: a1\nVersion: 1.2.3 (abc, debug)\nBuild date: today\nDevice: Acme X\nUser ID: 42\n\nProxy: "
         "10.0.0.1:null"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenAbout::diagnosticText(c.info), c.text);
}

TEST_F(AccountScreens, SmallFormsKeepTheirLimitsAndTexts) {
    auto create = ScreenCreatePlayer::_new(style, recorder());
    auto* name = named<kqui::TextField>(*create, ScreenCreatePlayer::TXT_ID_NAME);
    // The name has 26 letters and the limit is 20, so the text ends at "t". The rename form below
    // cuts the name it is opened with in the same way.
    name->set_text(std::string("Abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(name->get_text(), "Abcdefghijklmnopqrst");
    auto rename = ScreenChangePlayerName::_new(style, recorder(), Dynamic::object({{"name", "Abcdefghijklmnopqrstuvwxyz"}}));
    EXPECT_EQ(named<kqui::TextField>(*rename, ScreenChangePlayerName::TXT_ID_NAME)->get_text(), "Abcdefghijklmnopqrst");
    // Adding a school's player: confirming a field moves on, and the class code does not press "Ok".
    auto existing = ScreenAddExistingPlayer::_new(style, recorder());
    auto* player = named<kqui::TextField>(*existing, ScreenAddExistingPlayer::TXT_ID_NAME);
    auto* password = named<kqui::TextField>(*existing, ScreenAddExistingPlayer::TXT_ID_PASSWORD);
    auto* code = named<kqui::TextField>(*existing, ScreenAddExistingPlayer::TXT_ID_CLASS_CODE);
    EXPECT_EQ(player->nextField.lock().get(), password);
    EXPECT_EQ(password->nextField.lock().get(), code);
    EXPECT_FALSE(code->nextField.lock());
    EXPECT_FALSE(code->nextButton.lock());
    // Without a text the button falls back to "Back to login"; a given text replaces it.
    for (auto [text, shown] : {std::pair<std::optional<std::string>, std::string>{std::nullopt, "Back to login"},
                               {std::string("Go back"), "Go back"}}) {
        auto sent = ScreenEmailSent::_new(style, recorder(), text);
        auto* back = dynamic_cast<kqui::RectButton*>(byIndex(*sent, ScreenEmailSent::BTN_ID_BACK_TO_SOURCE));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->label->text, shown);
    }
}

}  // namespace
