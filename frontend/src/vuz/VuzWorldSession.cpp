// VuzWorld: session start, the first-screen decision, the launch screen and the review request.
#include "vuz/VuzWorld.h"

#include "kqcore/BuildInfo.h"
#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebUtils.h"
#include "platform/NativeBridge.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/ScreenLaunch.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using kqcore::net::RecordValue;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

// Starts a session, then picks the first screen from class mode, the launch flag and the current
// user. The launch screen comes up once; its play button runs the same decision again, which then
// passes on to account creation or the player list. An optional hint is carried through the launch
// screen for that second pass. Session counts kept in the settings also decide when a store review
// may be requested.
void VuzWorld::transitionToInitialScreenAndStartSession(const Text& hint) {
    startSession();
    tryUpdateConfig(_settings.get("config"));
    transitionToInitialScreen(hint);
}

void VuzWorld::startSession() {
    if (_analytics) {
        _analytics->startSession();
        _analytics->log("session_oogstart");
    }
    // A missing or non-numeric count is taken as 0, so the first session stores 1. It is saved at
    // once, as tryReviewRequest depends on it in later runs.
    auto count = RecordValue::number(_settings.get("session_count"));
    _settings.set("session_count", count.value_or(0) + 1);
    if (_settingsPath) VuzUtils::saveSettings(_settings, *_settingsPath);
}

void VuzWorld::transitionToInitialScreen(const Text& hint) {
    // Class mode is tested first and returns, so it never reaches the launch screen or the player
    // list, and the hint is dropped.
    if (_classMode) {
        auto code = RecordValue::number(_settings.get("class_code"));
        transitionToLogin(false, true, code ? std::optional<int>(static_cast<int>(*code)) : std::nullopt,
                          {_settingsButton});
        return;
    }
    if (!launchShown()) {
        transitionToLaunch(!curUser.isObject(), hint);
        // Without this flag the play button would lead back to the launch screen, as
        // handleLaunchButton calls this method again.
        launchShown() = true;
        return;
    }
    if (!curUser.isObject()) {
        transitionToCreateUserLanding(std::nullopt);
        return;
    }
    transitionToPlayerList(curUser);
    if (hint) transitionToScreenWithHint(*hint, 0);
}

void VuzWorld::transitionToAccountFinalisationIfRequiredThenInitialScreen() { transitionToInitialScreen(std::nullopt); }

void VuzWorld::transitionToLaunch(bool noUser, const Text& hint) {
    FrontEndController::Components components;
    if (!noUser) {
        components = {_settingsButton, _promoButton};
        // A player logged in under a user who is not gets sign-out, a user with no login at all
        // gets sign-up, and a logged-in user gets neither.
        if (WebUtils::userIsNotLoggedInAndHasPlayerLoggedIn(curUser)) components.push_back(_signOutButton);
        else if (!WebUtils::userIsLoggedIn(curUser)) components.push_back(_signupButton);
    }
    // Buttons that were not created are null here and must not reach the screen.
    components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
    qorkit::Weak<VuzWorld> self(this);
    auto screen = ScreenLaunch::_new(get_style(), noUser, [self, hint](Event* e) {
        if (VuzWorld* w = self.get()) w->handleLaunchButton(e, hint);
    });
    TransitionOptions options;
    options.componentDelay = 2.5;
    options.funcIn = &ScreenLaunch::animIn;
    _ui->transitionToScreen(ScreenLaunch::ID, screen, options, components,
                            noUser ? ScreenEntry::SCREEN_OPT_TRANSIENT : 0, [self](ScreenEntry&) {
                                if (VuzWorld* w = self.get()) w->launchPresented();
                            });
}

void VuzWorld::handleLaunchButton(Event* event, const Text& hint) {
    if (event && VuzUtils::eventIsButton(*event, LAUNCH_PLAY_BUTTON_ID)) transitionToInitialScreen(hint);
}

void VuzWorld::launchPresented() {
    if (_analytics) _analytics->log("vuz_screen_shown", std::nullopt, Dynamic::object({{"id", "welcome"}}));
    if (!_classMode) tryReviewRequest();
}

void VuzWorld::tryReviewRequest() {
    if (!_settings.isObject()) return;
    // One request per build: the hash is stored before the request below, so a second call in the
    // same build stops here.
    if (RecordValue::textOf(_settings, "last_review_request_build_hash") == std::string(kqcore::BuildInfo::gitHash)) return;
    Dynamic n = _settings.get("session_count");
    // A count of 3 still returns, so the fourth session is the first that can ask.
    if (!n.isNumber() || n.asFloat() <= 3) return;
    kqcore::Log::info("[VUZ] Review request attempt");
    _settings.set("last_review_request_build_hash", kqcore::BuildInfo::gitHash);
    if (_settingsPath) VuzUtils::saveSettings(_settings, *_settingsPath);
    platform::NativeBridge::requestStoreReview();
}

}  // namespace vuz
