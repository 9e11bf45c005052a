// VuzWorld: in-app sign-up: local checks, the e-mail check, a new account or the upgrade of the
// device's anonymous account, and the local players carried over.
#include "vuz/VuzWorld.h"

#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqui/Panel.h"
#include "qorkit/QORGame.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/Consts.h"
#include "vuz/ErrorCode.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/ScreenSignUp.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using kqcore::net::RecordValue;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

namespace {

// Takes a sign-up from the form through local checks and a server check of the e-mail to an
// account. An anonymous user is upgraded by an update, with plain creation as the fallback; others
// go to creation directly. Both routes meet in one success handler, which carries the local
// players over before it replaces the current user. The status codes mapped here come from failed
// requests and also from the e-mail check, which chooses matching numbers itself.
int signUpErrorCode(int status) {
    if (status == 406) return ErrorCode::EMAIL_INVALID;
    if (status == 409 || status == 422) return ErrorCode::ACCOUNT_EXISTS;
    return ErrorCode::REQUEST_FAILED;
}

}  // namespace

void VuzWorld::transitionToSignUp(int userType) {
    if (_analytics) _analytics->log("signup_screen02");
    qorkit::Weak<VuzWorld> self(this);
    // The user type is not part of the form, so the listener carries it along to the server calls.
    auto listener = [self, userType](Event* e) {
        if (VuzWorld* w = self.get()) w->handleSignUpButton(e, userType);
    };
    _ui->transitionToScreen(ScreenSignUp::ID, ScreenSignUp::_new(_ui->style, listener), {}, {},
                            ScreenEntry::SCREEN_OPT_ADULT_BACKGROUND);
}

void VuzWorld::handleSignUpButton(Event* event, int userType) {
    if (!event || !event->target) return;
    qorkit::Weak<VuzWorld> self(this);
    switch (event->target->index) {
        case ScreenSignUp::BTN_ID_OK:
            handleSignUp(userType, VuzUtils::getEventText(*event, ScreenSignUp::TXT_ID_EMAIL),
                         VuzUtils::getEventText(*event, ScreenSignUp::TXT_ID_PASSWORD),
                         VuzUtils::getEventBool(*event, ScreenSignUp::CHK_ID_TERMS),
                         VuzUtils::getEventBool(*event, ScreenSignUp::CHK_ID_MAILING_LIST));
            break;
        case ScreenSignUp::BTN_ID_HAVE_ACCOUNT: transitionToLogin(); break;
        case ScreenSignUp::BTN_ID_LINK_TERMS:
            // The terms page lies behind the adult check. Once passed, the sign-up screen is
            // brought back before the page opens, so it is what the user finds on returning to the
            // app.
            transitionToAdultCheck([self] {
                VuzWorld* w = self.get();
                if (!w) return;
                TransitionOptions atOnce;
                atOnce.styleCurOut = 0;
                atOnce.styleIn = 0;
                w->_ui->transitionBackToScreenId(ScreenSignUp::ID, atOnce);
                qorkit::QORGame::openURL(Consts::URL_TERMS);
            });
            break;
        default: break;
    }
}

void VuzWorld::handleSignUp(int userType, const Text& email, const Text& password, bool termsAccepted, bool marketingOptIn) {
    // One error at a time, password first: a bad password with the terms unticked reports
    // PASSWORD_RULE. The e-mail is not judged here; that is left to the server's check.
    int code = !VuzUtils::validateUserPassword(password) ? ErrorCode::PASSWORD_RULE
               : !termsAccepted                            ? ErrorCode::TERMS_NOT_ACCEPTED
                                                           : ErrorCode::NONE;
    // Stops before any request when an error was shown; with NONE the method goes on.
    if (_ui->presentErrorIfNeededAndDismissLoading(code)) return;
    _ui->presentLoading();
    // All form values are captured by copy, since they are needed again after the reply, when the
    // event's fields may no longer exist.
    qorkit::Weak<VuzWorld> self(this);
    _api->userEmailCheck(
        email,
        [self, userType, email, password, marketingOptIn](const Dynamic& answer) {
            if (VuzWorld* w = self.get()) w->handleEmailCheckSuccess(answer, userType, email, password, marketingOptIn);
        },
        [self](int status, const Dynamic& message) {
            if (VuzWorld* w = self.get()) w->handleEmailCheckFail(status, message);
        });
}

void VuzWorld::handleEmailCheckSuccess(const Dynamic& answer, int userType, const Text& email, const Text& password,
                                       bool marketingOptIn) {
    Dynamic data = answer.get("data");
    // The first match wins: an address that is both taken and badly formed gives 409, so
    // ACCOUNT_EXISTS. Zero means that the address can be used. A missing is_email_format_valid is
    // not truthy and gives 406.
    int outcome = 0;
    if (!data.isObject()) outcome = 422;  // no answer to go on: reported like a refusal
    else if (FrontEndOptions::truthy(data.get("is_email_taken"))) outcome = 409;
    else if (!FrontEndOptions::truthy(data.get("is_email_format_valid"))) outcome = 406;
    if (outcome != 0) {
        // Having a current user makes this a join, which is logged under its own event name.
        if (_analytics) _analytics->log(curUser.isObject() ? "join_signup_fail" : "signup_fail");
        _ui->presentErrorIfNeededAndDismissLoading(signUpErrorCode(outcome));
        return;
    }
    // Only an anonymous account can be upgraded in place; for no user or any other one, a new
    // account is created.
    if (!WebUtils::userIsAnon(curUser)) {
        tryUserCreate(userType, email, password, marketingOptIn);
        return;
    }
    Dynamic players = Dynamic::array();
    Dynamic own = curUser.get("players");
    for (std::size_t i = 0; i < own.size(); ++i)
        if (RecordValue::isSet(own[i], "id"))
            players.push(Dynamic::object({{"id", own[i].get("id")}, {"name", own[i].get("name")}}));
    Dynamic body = Dynamic::object({{"user", Dynamic::object({
                                                 {"players", players},
                                                 {"marketing_opt_in", marketingOptIn},
                                                 {"user_type", userType},
                                                 {"password", password ? Dynamic(*password) : Dynamic()},
                                                 {"email", email ? Dynamic(*email) : Dynamic()},
                                             })}});
    qorkit::Weak<VuzWorld> self(this);
    _api->userUpdate(
        body,
        [self](const Dynamic& response) {
            if (VuzWorld* w = self.get()) w->handleSignUpUserUpdateSuccess(response);
        },
        [self, userType, email, password, marketingOptIn](int, const Dynamic&) {
            // A failed upgrade is not reported: whatever the status, the same details are tried as
            // a new account, and an error is shown only if that fails too. The loading display
            // stays up in between.
            if (VuzWorld* w = self.get()) w->tryUserCreate(userType, email, password, marketingOptIn);
        });
}

void VuzWorld::handleEmailCheckFail(int status, const Dynamic& message) { handleSignUpFail(status, message); }

void VuzWorld::tryUserCreate(int userType, const Text& email, const Text& password, bool marketingOptIn) {
    qorkit::Weak<VuzWorld> self(this);
    _api->userCreate(
        email, password, std::nullopt, std::nullopt, userType, std::nullopt, marketingOptIn, Dynamic(),
        [self](const Dynamic& user) {
            if (VuzWorld* w = self.get()) w->handleSignUpSuccess(user);
        },
        [self](int status, const Dynamic& message) {
            if (VuzWorld* w = self.get()) w->handleSignUpFail(status, message);
        });
}

// The update reply wraps the user in "data", whereas the creation callback receives it directly;
// unwrapping here lets both share one handler.
void VuzWorld::handleSignUpUserUpdateSuccess(const Dynamic& response) { handleSignUpSuccess(response.get("data")); }

void VuzWorld::handleSignUpSuccess(const Dynamic& user) {
    _ui->dismissLoading();
    std::string event = "signup_success";
    if (curUser.isObject()) {
        // Must come before setCurrentUser, as curUser still holds the local players at this point
        // and would be replaced by the new account. The event name depends on the old user for the
        // same reason.
        WebUtils::syncSafeCopyLocalPlayersToRemoteUser(curUser, user, _gameIds, _serviceLog());
        event = "join_signup_success";
    }
    setCurrentUser(user);
    if (_analytics) _analytics->log(event);
    qorkit::Weak<VuzWorld> self(this);
    syncUser(curUser, [self](const Dynamic&, bool) {
        // Moves on whatever the sync result, so a failed sync does not hold the user on the form.
        // No new session is started.
        if (VuzWorld* w = self.get()) w->transitionToInitialScreen(std::nullopt);
    });
}

void VuzWorld::handleSignUpFail(int status, const Dynamic&) {
    if (_analytics) _analytics->log(curUser.isObject() ? "join_signup_fail" : "signup_fail");
    // Serves failures of the e-mail check as well as of creation: a 409 from either shows
    // ACCOUNT_EXISTS, while a 500 shows REQUEST_FAILED.
    _ui->presentErrorIfNeededAndDismissLoading(signUpErrorCode(status));
}

}  // namespace vuz
