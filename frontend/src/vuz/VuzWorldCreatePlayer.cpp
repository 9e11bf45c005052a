// VuzWorld: creating a player, the finalisation hook, and storing the player (on the service first
// for a logged-in user).
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqui/Panel.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/ErrorCode.h"
#include "vuz/ScreenCreatePlayer.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using kqcore::net::RecordValue;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

// Creates a new player from a typed name and stores it on the current user. The OK button
// validates the name, builds a local record and passes it through tryFinalisePlayer to
// finalisePlayer. For a logged-in user the service creates the player first and its record is the
// one kept; otherwise the local record is used directly. Both routes meet in
// handleCreatePlayerSuccess, which saves, syncs and then shows the list.
void VuzWorld::transitionToCreatePlayer(std::optional<bool> canAddExisting) {
    _ui->transitionToScreen(ScreenCreatePlayer::ID, ScreenCreatePlayer::_new(_ui->style, _on(&VuzWorld::handleCreatePlayerButton),
                                                                             canAddExisting.value_or(false)));
}

void VuzWorld::handleCreatePlayerButton(Event* event) {
    if (!event || !event->target) return;
    switch (event->target->index) {
        case ScreenCreatePlayer::BTN_ID_OK: handleCreatePlayerOkButton(event); break;
        case ScreenCreatePlayer::BTN_ID_HAVE_LOGIN: transitionToAddExistingPlayer(); break;
        case ScreenCreatePlayer::BTN_ID_SIGN_UP_OR_LOGIN: transitionToCreateUserLanding(true); break;
        default: break;
    }
}

void VuzWorld::handleCreatePlayerOkButton(Event* event) {
    std::string name = event ? VuzUtils::getEventText(*event, ScreenCreatePlayer::TXT_ID_NAME).value_or("") : "";
    // The name is checked against the players the user already has.
    int code = VuzUtils::validatePlayerNameAcceptable(name, curUser.get("players"));
    if (_ui->presentErrorIfNeededAndDismissLoading(code)) return;
    // A user without a guid yields a player with a null one in its place.
    auto guid = RecordValue::textOf(curUser, "guid");
    Dynamic player = WebUtils::createPlayer(name, guid ? Dynamic(*guid) : Dynamic());
    tryFinalisePlayer(curUser, player);
}

void VuzWorld::tryFinalisePlayer(const Dynamic& user, const Dynamic& player) { finalisePlayer(user, player); }

void VuzWorld::setPlayerCurrentGame(const Dynamic&, UserCallback) {}

void VuzWorld::finalisePlayer(const Dynamic& user, const Dynamic& player, const Dynamic&) {
    // The loading panel goes up on both routes; the success and failure handlers take it down.
    _ui->presentLoading();
    if (!WebUtils::userIsLoggedIn(user) || !_api) {
        handleCreatePlayerSuccess(player);
        return;
    }
    qorkit::Weak<VuzWorld> self(this);
    // Copied so that the callback can use the ids without reaching into the world.
    Dynamic gameIds = _gameIds;
    _api->playerCreate(
        RecordValue::textOf(player, "name"), RecordValue::textOf(player, "guid"), RecordValue::textOf(player, "current_game_id"),
        [self, player, gameIds](const Dynamic& remote) {
            // The service's record replaces the local one, so the local saves are carried over
            // before it is stored.
            WebUtils::copyAllSavesSafelyToPlayer(player, remote, gameIds);
            if (VuzWorld* w = self.get()) w->handleCreatePlayerSuccess(remote);
        },
        [self](int status, const Dynamic& data) {
            if (VuzWorld* w = self.get()) w->handleCreatePlayerFail(status, data);
        });
}

void VuzWorld::handleCreatePlayerSuccess(const Dynamic& player) {
    if (_analytics) _analytics->log("player_create");
    _ui->dismissLoading();
    addPlayerToCurrentUserAndSave(player);
    qorkit::Weak<VuzWorld> self(this);
    // The list waits for the sync to call back and is built from curUser as it stands then. The
    // callback's own arguments are ignored, so the list appears whatever the flag says.
    syncUser(curUser, [self](const Dynamic&, bool) {
        if (VuzWorld* w = self.get()) w->transitionToPlayerList(w->curUser);
    });
}

void VuzWorld::handleCreatePlayerFail(int status, const Dynamic&) {
    // Status 422 is reported as a taken name, other failures as a failed request; no player is
    // added to the user.
    _ui->presentErrorIfNeededAndDismissLoading(status == 422 ? ErrorCode::PLAYER_NAME_TAKEN : ErrorCode::REQUEST_FAILED);
}

}  // namespace vuz
