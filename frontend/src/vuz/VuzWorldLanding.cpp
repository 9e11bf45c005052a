// VuzWorld: the landing (plain or schools-free), the join pop-over and the user-type choice.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/session/WebAuth.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/ScreenChooseUserType.h"
#include "vuz/ScreenJoin.h"
#include "vuz/ScreenLanding.h"
#include "vuz/ScreenLandingSchoolsFree.h"
#include "kqui/Panel.h"

namespace vuz {

using kqcore::net::RecordValue;
using qorkit::Dynamic;

namespace {
// Shows the landing and routes its buttons to login, sign-up or play without an account. In
// schools-free mode another landing is used, whose login and sign-up open the app's own screens
// or, behind an adult check, start a web authentication. The join pop-over leads to the landing as
// well, and the user-type screen turns its buttons into the numbers that transitionToSignUp takes.
// The handlers read the pressed button through buttonId, where -1 stands for an event without a
// target.
int buttonId(const qorkit::ui::QORUIEvent* event) { return event && event->target ? event->target->index : -1; }
}  // namespace

void VuzWorld::transitionToCreateUserLanding(std::optional<bool> hideNoAccount) {
    if (_schoolsFreeMode) {
        TransitionOptions options;
        options.funcIn = &ScreenLandingSchoolsFree::animIn;
        _ui->transitionToScreen(ScreenLandingSchoolsFree::ID,
                                ScreenLandingSchoolsFree::_new(_ui->style, _on(&VuzWorld::handleLandingSchoolsFreeButton)),
                                options, {}, ScreenEntry::SCREEN_OPT_ADULT_BACKGROUND);
        return;
    }
    // Only this plain landing uses hideNoAccount, as the schools-free branch has already returned.
    // A caller that gives no value gets false, while handleJoinButton passes true.
    _ui->transitionToScreen(ScreenLanding::ID,
                            ScreenLanding::_new(_ui->style, _on(&VuzWorld::handleLandingButton), hideNoAccount.value_or(false)));
}

void VuzWorld::handleLandingButton(Event* event) {
    switch (buttonId(event)) {
        case ScreenLanding::BTN_ID_LOGIN: transitionToLogin(); break;
        case ScreenLanding::BTN_ID_SIGN_UP: transitionToChooseUserType(); break;
        case ScreenLanding::BTN_ID_PLAY_WITHOUT_ACCOUNT: transitionToPlayWithoutAccount(); break;
        default: break;
    }
}

void VuzWorld::handleLandingSchoolsFreeButton(Event* event) {
    // Either source is enough to stay inside the app: the world's own flag or native_auth in the
    // settings' config.
    bool inApp = _useNativeAuth || FrontEndOptions::truthy(_settings.get("config").get("native_auth"));
    int id = buttonId(event);
    qorkit::Weak<VuzWorld> self(this);
    // A web sign-up carries the current user's guid, or a fresh one made when the gate is passed.
    auto webSignUp = [self](int userType) {
        return [self, userType] {
            VuzWorld* w = self.get();
            if (!w) return;
            std::optional<std::string> guid = w->curUser.isObject() ? RecordValue::textOf(w->curUser, "guid")
                                                                    : std::optional<std::string>(kqcore::net::WebUtils::generateUID());
            w->startWebAuth(kqcore::session::WebAuth::createSignUpCfg(w->_productId, userType, guid));
        };
    };
    switch (id) {
        case ScreenLandingSchoolsFree::BTN_ID_LOGIN:
            if (inApp) transitionToLogin();
            else
                transitionToAdultCheck([self] {
                    if (VuzWorld* w = self.get()) w->startWebAuth(kqcore::session::WebAuth::createLoginCfg(w->_productId));
                });
            break;
        case ScreenLandingSchoolsFree::BTN_ID_SIGN_UP_HOME:
            // Home is 2 and school is 1 on both the in-app and the web road.
            // handleChooseUserTypeButton uses the same numbers for parent and teacher, so a change
            // has to be made in all these places.
            if (inApp) transitionToSignUp(2);
            else transitionToAdultCheck(webSignUp(2));
            break;
        case ScreenLandingSchoolsFree::BTN_ID_SIGN_UP_SCHOOL:
            if (inApp) transitionToSignUp(1);
            else transitionToAdultCheck(webSignUp(1));
            break;
        case ScreenLandingSchoolsFree::BTN_ID_NO_ACCOUNT: transitionToPlayWithoutAccount(); break;
        default: break;
    }
}

void VuzWorld::presentJoinPopOver(Event*) {
    _ui->presentModal(ScreenJoin::_new(_ui->style, _on(&VuzWorld::handleJoinButton)), 0, nullptr, nullptr,
                      ModalEntry::MODAL_OPT_OVERLAY_DISMISS);
}

void VuzWorld::handleJoinButton(Event* event) {
    // The pop-over closes first whichever button was pressed, so a button other than "get started"
    // does nothing but dismiss it.
    _ui->dismissModal(nullptr);
    if (buttonId(event) == ScreenJoin::BTN_ID_GET_STARTED) transitionToCreateUserLanding(true);
}

void VuzWorld::transitionToChooseUserType() {
    if (_analytics) _analytics->log("signup_screen01");
    _ui->transitionToScreen(ScreenChooseUserType::ID,
                            ScreenChooseUserType::_new(_ui->style, _on(&VuzWorld::handleChooseUserTypeButton)));
}

void VuzWorld::handleChooseUserTypeButton(Event* event) {
    switch (buttonId(event)) {
        case ScreenChooseUserType::BTN_ID_TEACHER: transitionToSignUp(1); break;
        case ScreenChooseUserType::BTN_ID_PARENT: transitionToSignUp(2); break;
        case ScreenChooseUserType::BTN_ID_HOME_EDU: transitionToSignUp(4); break;
        case ScreenChooseUserType::BTN_ID_HAVE_ACCOUNT: transitionToLogin(); break;
        // Every remaining index signs up as type 3, so a button added to that screen needs a case
        // of its own above to do anything else.
        default: transitionToSignUp(3); break;
    }
}

}  // namespace vuz
