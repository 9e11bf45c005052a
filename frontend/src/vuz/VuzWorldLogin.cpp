// VuzWorld: home, teacher and school logins, and class-mode pupil logins.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/ErrorCode.h"
#include "vuz/ScreenLogin.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"
#include "kqui/Panel.h"

namespace vuz {

using kqcore::net::RecordValue;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

// Logs in home and teacher users by email, and pupils by name, password and class code, then
// decides what becomes of the user already present. Input is checked first, then the overlay goes
// up and the request is sent, and the reply comes back through a weak handle. Before a login
// replaces a user, that user is offered to the stash and unsent account changes are dealt with; if
// either step stops the login, the services are set back to curUser. Pupil logins end in
// _takePlayerLogin, which adds her to a new or the present user, or in class mode loads her game
// directly.
void VuzWorld::transitionToLogin(bool replace, bool classMode, std::optional<int> classCode,
                                 const FrontEndController::Components& screenComponents) {
    auto screen = ScreenLogin::_new(_ui->style, classMode, classCode.value_or(0), _on(&VuzWorld::handleLoginButton));
    _ui->transitionToScreen(ScreenLogin::ID, screen, {}, screenComponents,
                            replace ? ScreenEntry::SCREEN_OPT_REUSE : ScreenEntry::SCREEN_OPT_ADULT_BACKGROUND);
}

void VuzWorld::handleLoginButton(Event* event) {
    if (!event || !event->target) return;
    switch (event->target->index) {
        case ScreenLogin::BTN_ID_HOME_OK:
            // A state of 1 on the pressed button marks a teacher. The flag is carried through to
            // the reply handlers, where it only picks the name of the analytics event; the request
            // is the same for both.
            handleUserLogin(VuzUtils::getEventText(*event, ScreenLogin::TXT_ID_HOME_EMAIL),
                            VuzUtils::getEventText(*event, ScreenLogin::TXT_ID_HOME_PASSWORD), event->target->state == 1);
            break;
        case ScreenLogin::BTN_ID_SCHOOL_OK:
            // The last argument marks a school login, which replaces the current user; with false
            // the pupil would join the user already there.
            handlePlayerLogin(VuzUtils::getEventText(*event, ScreenLogin::TXT_ID_SCHOOL_NAME),
                              VuzUtils::getEventText(*event, ScreenLogin::TXT_ID_SCHOOL_PASSWORD),
                              VuzUtils::getEventText(*event, ScreenLogin::TXT_ID_SCHOOL_CLASS_CODE), true);
            break;
        case ScreenLogin::BTN_ID_FORGOT_PASSWORD: transitionToResetPassword(ScreenLogin::ID, false); break;
        default: break;
    }
}

void VuzWorld::handleUserLogin(const Text& email, const Text& password, bool teacher) {
    if (!VuzUtils::validateEmail(email)) {
        _ui->presentErrorIfNeededAndDismissLoading(ErrorCode::EMAIL_INVALID);
        return;
    }
    _ui->presentLoading();
    qorkit::Weak<VuzWorld> self(this);
    _api->userLogin(
        email, password,
        [self, teacher](const Dynamic& user) {
            if (VuzWorld* w = self.get()) w->handleUserLoginSuccess(user, teacher);
        },
        [self, teacher](int status, const Dynamic& message) {
            if (VuzWorld* w = self.get()) w->handleUserLoginFail(status, message, teacher);
        });
}

void VuzWorld::handleUserLoginSuccess(const Dynamic& user, bool teacher) {
    std::string event = teacher ? "teacherlogin_success" : "homelogin_success";
    // With a user already present the login counts as a join in the analytics, whatever the
    // teacher flag says. It goes on only if stashUserIfAppropriate agrees; otherwise curUser stays
    // as it was.
    if (curUser.isObject()) {
        if (!stashUserIfAppropriate(curUser, _localUserStashPath)) {
            _keepUserAfterRefusedLogin();
            return;
        }
        event = "join_login_success";
    }
    // The login's wait is over; a synchronisation of the user it replaces shows its own.
    _ui->dismissLoading();
    qorkit::Weak<VuzWorld> self(this);
    // The new user waits in this closure, so curUser remains the old one while its unsent changes
    // are dealt with. setCurrentUser comes before the event is logged and the initial screen is
    // chosen.
    auto replace = [self, user, event] {
        VuzWorld* w = self.get();
        if (!w) return;
        w->setCurrentUser(user);
        if (w->_analytics) w->_analytics->log(event);
        w->transitionToInitialScreen(std::nullopt);
    };
    auto stay = [self] {
        if (VuzWorld* w = self.get()) w->_putBackUsersToken();
    };
    _sendAccountChangesThen(UNSENT_PROGRESS_LOGIN_MESSAGE, UNSENT_PROGRESS_LOG_IN, replace, stay);
}

void VuzWorld::handleUserLoginFail(int status, const Dynamic&, bool teacher) {
    // The test for a present user comes first, matching the success handler, so a failed join
    // isn't logged as a home or teacher failure.
    std::string event = curUser.isObject() ? "join_login_fail" : teacher ? "teacherlogin_fail" : "homelogin_fail";
    if (_analytics) _analytics->log(event);
    // Only a 401 is told as a failed login; a 500, for instance, becomes REQUEST_FAILED, so the
    // user isn't led to doubt the password.
    _ui->presentErrorIfNeededAndDismissLoading(status == 401 ? ErrorCode::LOGIN_FAILED : ErrorCode::REQUEST_FAILED);
}

void VuzWorld::handlePlayerLogin(const Text& name, const Text& password, const Text& classCode, bool schoolLogin) {
    int code = VuzUtils::validatePlayerSignInInfoAcceptable(name.value_or(""), password, classCode);
    // Called for a code of 0 as well, which means the input is acceptable. Any other code ends the
    // login below, before the overlay and the request.
    _ui->presentErrorIfNeededAndDismissLoading(code);
    if (code != 0) return;
    _ui->presentLoading();
    // A code typed as "123" is sent as the number 123; a missing one and one that can't be parsed
    // are both sent as 0.
    int classCodeNumber = classCode ? qorkit::parseInt(*classCode).value_or(0) : 0;
    qorkit::Weak<VuzWorld> self(this);
    _api->playerLogin(
        name, password, classCodeNumber,
        [self, schoolLogin](const Dynamic& player) {
            if (VuzWorld* w = self.get()) w->handlePlayerLoginSuccess(player, schoolLogin);
        },
        [self, schoolLogin](int status, const Dynamic& message) {
            if (VuzWorld* w = self.get()) w->handlePlayerLoginFail(status, message, schoolLogin);
        });
}

void VuzWorld::handlePlayerLoginSuccess(const Dynamic& player, bool schoolLogin) {
    _ui->dismissLoading();
    // A pupil who joins the present user replaces nobody, so there is nothing to stash or send
    // first.
    if (!schoolLogin) {
        _takePlayerLogin(player, false);
        return;
    }
    if (!stashUserIfAppropriate(curUser, _localUserStashPath)) {
        _keepUserAfterRefusedLogin();
        return;
    }
    // A school login replaces the user: an account's record goes to its account first, unless she
    // is its only player (logging in again), whose saves the login's record takes as they are settled.
    Dynamic players = WebUtils::getAllPlayersFromUser(curUser);
    // Starts true, so a user with no players is replaced without sending anything. If the user
    // holds only guid A and A logs in, it stays true; if the user holds A and B, the comparison
    // with B makes it false and the changes are dealt with first.
    bool onlyHer = true;
    for (std::size_t i = 0; i < players.size(); ++i)
        onlyHer = onlyHer && RecordValue::valuesEqual(players.get(i).get("guid"), player.get("guid"));
    if (onlyHer) {
        _takePlayerLogin(player, true);
        return;
    }
    qorkit::Weak<VuzWorld> self(this);
    auto replace = [self, player] {
        if (VuzWorld* w = self.get()) w->_takePlayerLogin(player, true);
    };
    auto stay = [self] {
        if (VuzWorld* w = self.get()) w->_putBackUsersToken();
    };
    _sendAccountChangesThen(UNSENT_PROGRESS_LOGIN_MESSAGE, UNSENT_PROGRESS_LOG_IN, replace, stay);
}

void VuzWorld::_takePlayerLogin(const Dynamic& player, bool schoolLogin) {
    if (schoolLogin || !curUser.isObject()) {
        // The device's record of her goes with the user dropped: her saves are settled against the
        // login's record as at a sync, so that what she did here and has not sent is not lost.
        WebUtils::settleLocalSavesInRemote(WebUtils::getPlayerFromUserWithGuid(curUser, player.get("guid")), player,
                                           _gameIds, _saveComparator());
        // Only now may the user be replaced, because the settling above looks up her old record in
        // curUser. Type 5 is the same one that handlePlayWithoutAccountContinueButton gives a
        // local user.
        Dynamic user = WebUtils::createUser();
        user.set("user_type", 5);
        setCurrentUser(user);
    }
    // In class mode the pupil takes slot 0, over whoever was there before, and her game loads at
    // once; the initial screen isn't shown.
    if (_classMode) {
        if (_analytics) _analytics->log("class_mode_login_success");
        Dynamic players = curUser.get("players");
        if (!players.isArray()) {
            players = Dynamic::array();
            // A new array has to be attached to curUser too, or the pupil would be put into a list
            // that the user doesn't hold.
            curUser.set("players", players);
        }
        players.set(std::size_t(0), player);
        if (delegate) delegate->vuzLoadGame(player, curUser, Dynamic());
        return;
    }
    // For a user who was kept, this call is where her saves are settled, as the block above was
    // passed over.
    addPlayerToCurrentUserAndSave(player);
    if (_analytics) _analytics->log(schoolLogin ? "schoollogin_success" : "guardianship_create_success");
    transitionToInitialScreen(std::nullopt);
}

void VuzWorld::handlePlayerLoginFail(int status, const Dynamic&, bool schoolLogin) {
    if (_analytics)
        _analytics->log(_classMode ? "class_mode_login_fail" : schoolLogin ? "schoollogin_fail" : "guardianship_create_fail");
    // A 404 and a 401 get the same message, which doesn't tell which part of the login was wrong.
    // Other statuses count as a failed request.
    _ui->presentErrorIfNeededAndDismissLoading(status == 404 || status == 401 ? ErrorCode::PLAYER_LOGIN_FAILED
                                                                              : ErrorCode::REQUEST_FAILED);
}

void VuzWorld::addPlayerToCurrentUserAndSave(const Dynamic& player) {
    // A record of a player already here replaces hers: her saves are settled against it as at a
    // sync, so that what she did here and has not sent is not lost.
    WebUtils::settleLocalSavesInRemote(WebUtils::getPlayerFromUserWithGuid(curUser, player.get("guid")), player,
                                       _gameIds, _saveComparator());
    // Has to follow the settling, which still needs the record that this call replaces.
    WebUtils::addPlayerToUser(curUser, player);
    if (delegate) delegate->vuzSetUserAndSave(curUser);
}

// Ends a login whose stash was refused. curUser hasn't been touched at that point, so only the
// services need setting back before the user is told.
void VuzWorld::_keepUserAfterRefusedLogin() {
    _putBackUsersToken();
    _tellLocalPlayersNotSetAside();
}

// Works from curUser, so it must run while that is still the user to keep; after a setCurrentUser
// it would set up the new one.
void VuzWorld::_putBackUsersToken() { VuzUtils::setServicesUser(curUser, _api.get(), _analytics.get()); }

void VuzWorld::saveUser(const Dynamic& user) {
    if (delegate) delegate->vuzSetUserAndSave(user);
}

}  // namespace vuz
