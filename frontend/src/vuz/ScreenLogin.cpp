/*
 * Builds the login forms and returns them in one root panel, either the school form alone or both
 * forms as tabs. The two Ok buttons and the password link report to the caller's listener under
 * their own ids, while the links that switch between forms are handled here. Those handlers live
 * inside the panels they act on, so they hold weak references and lock them when pressed.
 */
#include "vuz/ScreenLogin.h"

#include "kqui/Button.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/text/QORText.h"
#include "kqui/TextField.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/QORText.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

#include <string>

using namespace qorkit;

namespace vuz {

namespace {

Dynamic fieldContent(const char* placeholder, const char* icon) {
    return Dynamic::object({{"text", placeholder}, {"image", assets::QORAssets::getGraphic(std::string(icon))}});
}

}  // namespace

Ref<kqui::Panel> ScreenLogin::_new(const Dynamic& style, bool classMode, int savedClassCode, const Listener& listener) {
    Ref<kqui::Panel> root = VuzUtils::createPanel(style, 990, -1, false);

    // The home form is built in class mode too, but then it is never added to the root.
    Ref<kqui::Panel> home = VuzUtils::createPanel(style, 990, -1, false);
    home->componentPadding = 40;
    Ref<kqui::TextField> email =
        home->addTextField(fieldContent("Enter email", Consts::ICON_EMAIL_PATH), "", nullptr, TXT_ID_HOME_EMAIL);
    Ref<kqui::TextField> password = home->addTextField(fieldContent("Enter password", Consts::ICON_PASSWORD_PATH),
                                                       "", nullptr, TXT_ID_HOME_PASSWORD);
    password->set_password(true);
    home->addTextLink("<u>Forgot your password?</u>", listener, BTN_ID_FORGOT_PASSWORD, style["smallTextStyle"], 0);
    Ref<kqui::Button> homeOk = home->addButton(kqui::ElementContent::fromString("Ok"), listener, BTN_ID_HOME_OK,
                                               style["tertiaryButtonStyle"]);
    // The fields are chained in reading order, ending at the Ok button. nextButton is given a
    // plain pointer, so the button has to live as long as the field; the shared panel sees to
    // that.
    email->nextField = password;
    password->nextButton = homeOk.get();
    // The root owns the tabs and through them this link. A strong reference in the link's handler
    // would close a cycle and keep the whole screen alive.
    Weak<kqui::Panel> rootWeak(root);
    Ref<text::QORText> studentLink = home->addTextLink(
        "To start playing, <u>login</u> as a student",
        [rootWeak](ui::QORUIEvent*) {
            // Index 1 is the school form, by its place in the addTabs call below.
            if (Ref<kqui::Panel> r = rootWeak.lock()) r->setTabIndex(1);
        },
        0, style["smallTextStyle"]);
    // Hidden until the school form's set-up link switches to the teacher login; the Home tab hides
    // it again.
    studentLink->set_alpha(0);

    Ref<kqui::Panel> school = VuzUtils::createPanel(style, 990, -1, false);
    school->componentPadding = 30;
    Ref<kqui::TextField> name = school->addTextField(fieldContent("Player name", Consts::ICON_PLAYER_NAME_PATH), "",
                                                     nullptr, TXT_ID_SCHOOL_NAME);
    // Pupils see the player password they type.
    Ref<kqui::TextField> pupilPassword = school->addTextField(
        fieldContent("Player password", Consts::ICON_PLAYER_PASSWORD_PATH), "", nullptr, TXT_ID_SCHOOL_PASSWORD);
    Ref<kqui::TextField> classCode = school->addTextField(fieldContent("Class code", Consts::ICON_CLASS_CODE_PATH),
                                                          "", nullptr, TXT_ID_SCHOOL_CLASS_CODE);
    // Only class mode with a code of 1 or more fills and locks the field: 1234 shows as a
    // read-only "1234", while 0 leaves it empty and editable. Outside class mode a saved code is
    // ignored.
    if (savedClassCode >= 1 && classMode) {
        classCode->set_text(std::to_string(savedClassCode));
        classCode->set_editable(false);
    }
    Ref<kqui::Button> schoolOk = school->addButton(kqui::ElementContent::fromString("Ok"), listener,
                                                   BTN_ID_SCHOOL_OK, style["tertiaryButtonStyle"]);
    name->nextField = pupilPassword;
    pupilPassword->nextField = classCode;
    classCode->nextButton = schoolOk.get();

    if (classMode) {
        root->addPanelObject(*school);
    } else {
        Weak<kqui::Panel> homeWeak(home), schoolWeak(school);
        Weak<text::QORText> linkWeak(studentLink);
        Weak<kqui::Button> okWeak(homeOk);
        school->addTextLink(
            "To set up class play, <u>log in</u> with your teacher account",
            [homeWeak, schoolWeak, linkWeak, okWeak](ui::QORUIEvent*) {
                Ref<kqui::Panel> h = homeWeak.lock(), s = schoolWeak.lock();
                Ref<text::QORText> l = linkWeak.lock();
                Ref<kqui::Button> ok = okWeak.lock();
                // All four parts are needed, so the switch happens completely or not at all.
                if (!h || !s || !l || !ok) return;
                QORAnimator::start(0.3);
                // The forms are swapped by alpha alone; the tab index is not touched here.
                s->set_alpha(0);
                h->set_alpha(1);
                l->set_alpha(1);
                QORAnimator::end();
                // The teacher login sends the same button id as the normal home login, so this
                // state is what lets the listener tell them apart.
                ok->set_state(1);
            },
            BTN_ID_SET_UP_CLASS_PLAY, style["smallTextStyle"]);
        // Attached to the Home tab, this undoes the teacher login: without it the Ok button would
        // keep state 1 after the user goes back to a plain home login.
        Dynamic leaveTeacherMode = [linkWeak, okWeak](const std::vector<Dynamic>&) -> Dynamic {
            if (Ref<text::QORText> l = linkWeak.lock()) l->set_alpha(0);
            if (Ref<kqui::Button> ok = okWeak.lock()) ok->set_state(0);
            return nullptr;
        };
        // The order here must match the panels passed to addTabs, home first and school second.
        std::vector<Dynamic> tabs{Dynamic::object({{"image", assets::QORAssets::getGraphic(std::string(Consts::ICON_HOME_PATH))},
                              {"text", "Home"},
                              {"link", leaveTeacherMode}}),
             Dynamic::object({{"image", assets::QORAssets::getGraphic(std::string(Consts::ICON_SCHOOL_PATH))},
                              {"text", "School"}})};
        Dynamic tabStyle =
            VuzUtils::resolveStyle(style["tabStyle"], Dynamic::object({{"fillColor", int64_t(Consts::COLOR_SOFT_PINK)}}));
        root->addTabs(tabs, {Ref<QORObject>(home), Ref<QORObject>(school)}, tabStyle);
    }
    root->addBackground();
    return root;
}

}  // namespace vuz
