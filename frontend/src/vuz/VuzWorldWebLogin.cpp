// VuzWorld: log-ins and sign-ups on the account service's web page, in the system's web login window.
#include "vuz/VuzWorld.h"

#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/session/WebAuth.h"
#include "platform/NativeBridge.h"
#include "qorkit/QORGame.h"
#include "vuz/ErrorCode.h"

namespace vuz {

using kqcore::net::RecordValue;
using qorkit::Dynamic;

namespace {
constexpr int PORTRAIT = 1;
constexpr int LANDSCAPE = 2;
}  // namespace

// Shows the loading overlay and, except on a tablet, turns the game to portrait while the web
// login is open. The overlay stays up until handleWebAuthResponse, or a handler it passes the
// result to, takes it down.
void VuzWorld::startWebAuth(const Dynamic& cfg) {
    _ui->presentLoading();
    if (game && !platform::NativeBridge::isTablet()) game->setAllowedOrientations(PORTRAIT);
    qorkit::Weak<VuzWorld> self(this);
    // The callback has to recognise its own attempt, but it is handed over before the WebAuth
    // object exists. The shared slot starts as null and is filled once the object is made. An
    // answer from an attempt that a later call has replaced then differs from _webAuth and is
    // dropped.
    auto attempt = std::make_shared<kqcore::session::WebAuth*>(nullptr);
    _webAuth = qorkit::make<kqcore::session::WebAuth>(cfg, _api ? _api->baseUrl : std::string(),
                                                      [self, attempt](const Dynamic& response) {
                                                          VuzWorld* w = self.get();
                                                          // Only the attempt still waiting here is answered.
                                                          if (!w || !w->_webAuth || w->_webAuth.get() != *attempt) return;
                                                          w->handleWebAuthResponse(response);
                                                      });
    *attempt = _webAuth.get();
}

// Ends the waiting attempt and acts on its answer: the two errors that rule out web login come
// first, then other errors and unknown intents, and last the log-in that the intent names.
void VuzWorld::handleWebAuthResponse(const Dynamic& response) {
    if (game && !platform::NativeBridge::isTablet()) game->setAllowedOrientations(LANDSCAPE);
    // Taken before the reset, because offerInAppSignIn still needs the intent and user_type of
    // this attempt. Once _webAuth is empty, a second answer is dropped by the check in
    // startWebAuth.
    const Dynamic cfg = _webAuth ? _webAuth->_cfg : Dynamic();
    _webAuth.reset();
    Dynamic error = response.get("error");
    if (RecordValue::number(error) == double(kqcore::session::WebAuth::NO_BROWSER)) {
        offerInAppSignIn(cfg, "No web browser could be opened for signing in.");
        return;
    }
    if (RecordValue::number(error) == double(kqcore::session::WebAuth::NO_HANDLER)) {
        offerInAppSignIn(cfg, "Signing in on the web cannot come back to the game on this computer.");
        return;
    }
    auto intent = RecordValue::textOf(response, "intent");
    // A missing intent counts as unknown. The check below leaves in that case, so the later uses
    // of *intent have a value.
    bool known = intent && (*intent == "confirmed_email" || *intent == "i_confirmed_email" || *intent == "marketing_set" ||
                            *intent == "logged_in_player" || *intent == "logged_in_user");
    if (!error.isNullOrUndefined() || !known) {
        // An answer without an error and without a known intent has nothing to apply either: the
        // overlay goes and the adult can try again.
        _ui->dismissLoading();
        if (_ui->currentScreenHasId("adult_check")) _ui->transitionBack(true);
        // Other errors and unknown intents close the overlay without a message.
        if (RecordValue::number(error) == 1.0) _ui->alert(std::string("Something went wrong, please try again later (reason: parse error)"));
        return;
    }
    qorkit::Weak<VuzWorld> self(this);
    // Binds a failure handler to the weak reference, so a failure that arrives after the world has
    // gone does nothing.
    auto fail = [self](void (VuzWorld::*handler)(int, const Dynamic&)) {
        return [self, handler](int status, const Dynamic& message) {
            if (VuzWorld* w = self.get()) (w->*handler)(status, message);
        };
    };
    // A player's token goes along as an argument and leaves the client's own token as it was. The
    // user log-ins below pass no token, so theirs must be stored in the client first.
    if (*intent == "logged_in_player") {
        _api->playerAutoLogin(RecordValue::textOf(response, "player_token"),
                              [self](const Dynamic& player) {
                                  if (VuzWorld* w = self.get()) w->handlePlayerLoginSuccess(player, true);
                              },
                              fail(&VuzWorld::handleWebAuthPlayerLoginFailure));
        return;
    }
    _api->token = RecordValue::textOf(response, "user_token");
    if (*intent == "logged_in_user") {
        _api->userAutoLogin(
            [self](const Dynamic& user) {
                if (VuzWorld* w = self.get()) w->handleUserLoginSuccess(user, RecordValue::number(user.get("user_type")) == 1.0);
            },
            fail(&VuzWorld::handleWebAuthUserLoginFailure));
        return;
    }
    // Reached by the remaining known intents, confirmed_email, i_confirmed_email and
    // marketing_set, which continue as a finished sign-up.
    _api->userAutoLogin(
        [self](const Dynamic& user) {
            if (VuzWorld* w = self.get()) w->handleSignUpSuccess(user);
        },
        fail(&VuzWorld::handleWebAuthSignUpFailure));
}

void VuzWorld::offerInAppSignIn(const Dynamic& cfg, const std::string& reason) {
    // Without a browser, or a way back from it, the web login can never end: from now on this run
    // signs in in the app.
    _useNativeAuth = true;
    _ui->dismissLoading();
    // A sign-up keeps the user_type it was started with, or 2 when cfg gives none. Another intent,
    // or none at all, leads to the log-in screen.
    if (RecordValue::textOf(cfg, "intent") == std::string("signup"))
        transitionToSignUp(int(RecordValue::number(cfg.get("user_type")).value_or(2)));
    else
        transitionToLogin();
    _ui->alert(reason + " Please sign in here instead.");
}

// This handler and the two below ignore the status and the message: the adult sees the same
// REQUEST_FAILED text, and the overlay raised by startWebAuth goes.
void VuzWorld::handleWebAuthUserLoginFailure(int, const Dynamic&) {
    _ui->presentErrorIfNeededAndDismissLoading(ErrorCode::REQUEST_FAILED);
}

void VuzWorld::handleWebAuthPlayerLoginFailure(int, const Dynamic&) {
    _ui->presentErrorIfNeededAndDismissLoading(ErrorCode::REQUEST_FAILED);
}

void VuzWorld::handleWebAuthSignUpFailure(int, const Dynamic&) {
    _ui->presentErrorIfNeededAndDismissLoading(ErrorCode::REQUEST_FAILED);
}

}  // namespace vuz
