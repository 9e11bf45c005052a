// VuzWorld: editing a player from the settings: rename, change of edition, delete.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqui/Panel.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/ErrorCode.h"
#include "vuz/PlayerList.h"
#include "vuz/ScreenChangePlayerName.h"
#include "vuz/ScreenEditPlayer.h"
#include "vuz/ScreenPlayerList.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using kqcore::net::RecordValue;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

namespace {

// Takes a player from a pick list to an edit screen, and from there to a rename, a change of
// current game or a deletion. The chosen player and user are captured by the listeners and handed
// from step to step, so later steps don't read curUser again. With a logged-in user and an _api,
// rename and delete ask the server first and change the local record only on success; otherwise
// they change it at once. This list has an id of its own because getPlayerListFromStack looks for
// the plain ScreenPlayerList::ID, the list used for playing, to bring that one up to date.
const std::string kEditListId = std::string(ScreenPlayerList::ID) + "_delete";

}  // namespace

void VuzWorld::transitionToEditPlayerList() {
    Dynamic options = Dynamic::object({
        {"gameIds", _gameIds.shallowCopy()},
        {"enterNamePanelTitle", "Player to edit"},
        {"message", "Select player to edit / delete"},
        {"getMonsterForSaveFunc", _monsterLookup()},
        {"confirmButtonTitle", "Ok"},
        {"attractAttention", true},
    });
    _ui->transitionToScreen(kEditListId, ScreenPlayerList::_new(_ui->style, _on(&VuzWorld::handleEditPlayerPlayerListButton),
                                                                curUser, Dynamic(), options));
}

// Shares its lookup with the playing list: getPlayerListPlayerForEvent turns a typed name or a
// button index into a player of curUser. When nothing matches, the result isn't an object and no
// screen is opened.
void VuzWorld::handleEditPlayerPlayerListButton(Event* event) {
    Dynamic player = getPlayerListPlayerForEvent(event);
    if (player.isObject()) transitionToEditPlayer(player, curUser);
}

void VuzWorld::transitionToEditPlayer(const Dynamic& player, const Dynamic& user) {
    if (_analytics) _analytics->log("player_edit");
    qorkit::Weak<VuzWorld> self(this);
    auto listener = [self, player, user](Event* e) {
        if (VuzWorld* w = self.get()) w->handleEditPlayerButton(e, player, user);
    };
    _ui->transitionToScreen(ScreenEditPlayer::ID, ScreenEditPlayer::_new(_ui->style, listener, player, _supportsChangeStage));
}

void VuzWorld::handleEditPlayerButton(Event* event, const Dynamic& player, const Dynamic& user) {
    if (!event || !event->target) return;
    qorkit::Weak<VuzWorld> self(this);
    switch (event->target->index) {
        case ScreenEditPlayer::BTN_ID_DELETE: {
            // The name on one line of the question, however long or foreign it is.
            qorkit::Ref<kqui::Panel> measure = VuzUtils::createPanel(_ui->style, FrontEndController::CONFIRM_WIDTH);
            std::string text = qorkit::StringUtils::replace(
                "Are you sure you want to delete $1? You can't undo this action.", "$1",
                VuzUtils::fitNameToPanel(*measure, player.get("name").toString(), 1, "?"));
            // Only the Delete answer goes on to handleDeletePlayer; Cancel just closes the dialog.
            // Both answers come later, so they hold the world weakly and keep their own handles on
            // user and player.
            _ui->confirm(
                text, "Delete", "Cancel",
                [self, user, player] {
                    if (VuzWorld* w = self.get()) w->handleDeletePlayer(user, player);
                },
                [self] {
                    if (VuzWorld* w = self.get()) w->_ui->dismissCurModal();
                });
            break;
        }
        case ScreenEditPlayer::BTN_ID_CHANGE_STAGE:
            // The server update, the save and the step back all wait until setPlayerCurrentGame
            // calls back.
            setPlayerCurrentGame(player, [self, user](const Dynamic& changed) {
                VuzWorld* w = self.get();
                if (!w) return;
                // Both reply handlers are null, so the local save and the step back don't wait for
                // the server. The nullopt stands in the place of the name, which isn't changed
                // here; handleChangePlayerName does the reverse and leaves out the game.
                if (w->_api)
                    w->_api->playerUpdate(RecordValue::textOf(changed, "guid").value_or(""), std::nullopt,
                                          RecordValue::textOf(changed, "current_game_id"), nullptr, nullptr);
                if (w->delegate) w->delegate->vuzSetUserAndSave(user);
                w->_ui->backButtonActivated(nullptr);
            });
            break;
        case ScreenEditPlayer::BTN_ID_CHANGE_NAME:
            // Renaming is kept to the player's primary guardian; another user gets an error
            // instead of the name screen.
            if (WebUtils::userIsPrimaryGuardianOfPlayer(user, player)) transitionToChangePlayerName(player, user);
            else _ui->presentErrorIfNeededAndDismissLoading(ErrorCode::PLAYER_NOT_EDITABLE);
            break;
        default: break;
    }
}

void VuzWorld::transitionToChangePlayerName(const Dynamic& player, const Dynamic& user) {
    qorkit::Weak<VuzWorld> self(this);
    auto listener = [self, player, user](Event* e) {
        VuzWorld* w = self.get();
        if (!w || !e) return;
        w->handleChangePlayerName(player, user, VuzUtils::getEventText(*e, ScreenChangePlayerName::TXT_ID_NAME).value_or(""));
    };
    _ui->transitionToScreen(ScreenChangePlayerName::ID, ScreenChangePlayerName::_new(_ui->style, listener, player));
}

void VuzWorld::handleChangePlayerName(const Dynamic& player, const Dynamic& user, const std::string& name) {
    // The name is checked against the other names in the user's list before any overlay or
    // request. The call below returns true when it has shown an error, which ends the rename here.
    int code = VuzUtils::validatePlayerNameAcceptable(name, user.get("players"));
    if (_ui->presentErrorIfNeededAndDismissLoading(code)) return;
    _ui->presentLoading();
    // With no login or no _api there is nobody to ask, so the success handler runs directly and
    // takes down the overlay just shown.
    if (!WebUtils::userIsLoggedIn(user) || !_api) {
        handleChangePlayerNameSuccess(player, user, name);
        return;
    }
    qorkit::Weak<VuzWorld> self(this);
    _api->playerUpdate(
        RecordValue::textOf(player, "guid").value_or(""), name, std::nullopt,
        [self, player, user, name](const Dynamic&) {
            if (VuzWorld* w = self.get()) w->handleChangePlayerNameSuccess(player, user, name);
        },
        [self](int status, const Dynamic& data) {
            if (VuzWorld* w = self.get()) w->handleChangePlayerNameFail(status, data);
        });
}

void VuzWorld::handleChangePlayerNameSuccess(const Dynamic& player, const Dynamic& user, const std::string& name) {
    _ui->dismissLoading();
    // The record is changed through a const reference, because Dynamic is a handle and const
    // doesn't protect the object behind it. The user saved next must hold this same player object,
    // or the new name would not be stored.
    player.set("name", name);
    if (delegate) delegate->vuzSetUserAndSave(user);
    // A playing list in the stack may still show the old name. If its grid knows the player, just
    // that entry is renamed; an index below 0 means it doesn't, and the list of a logged-in user
    // is then refreshed as a whole.
    if (PlayerList* grid = getPlayerListFromStack()) {
        int index = grid->getIndexOfPlayerWithGuid(RecordValue::textOf(player, "guid").value_or(""));
        if (index >= 0) grid->renamePlayer(index, name);
        else if (WebUtils::userIsLoggedIn(user)) refreshPlayerList(user);
    }
    transitionToSettings(true);
}

void VuzWorld::handleChangePlayerNameFail(int status, const Dynamic&) {
    // A 422 gives PLAYER_NAME_TAKEN and a 401 gives PLAYER_NOT_EDITABLE; any other status, 500 for
    // instance, falls through to REQUEST_FAILED.
    int code = status == 401 ? ErrorCode::PLAYER_NOT_EDITABLE : status == 422 ? ErrorCode::PLAYER_NAME_TAKEN : ErrorCode::REQUEST_FAILED;
    _ui->presentErrorIfNeededAndDismissLoading(code);
}

void VuzWorld::handleDeletePlayer(const Dynamic& user, const Dynamic& player) {
    qorkit::Weak<VuzWorld> self(this);
    // Used both ways: called at once for a local user, or later from the server's reply. The
    // record is removed before the settings open, so they are entered with the player already
    // gone.
    auto onDone = [self, user, player] {
        VuzWorld* w = self.get();
        if (!w) return;
        w->handleDeletePlayerSuccess(user, player);
        w->transitionToSettings(true);
    };
    if (!WebUtils::userIsLoggedIn(user) || !_api) {
        onDone();
        return;
    }
    _ui->presentLoading();
    _api->playerDelete(
        RecordValue::textOf(player, "guid").value_or(""), [onDone](const Dynamic&) { onDone(); },
        [self](int status, const Dynamic& data) {
            if (VuzWorld* w = self.get()) w->handleDeletePlayerFail(status, data);
        });
}

void VuzWorld::handleDeletePlayerSuccess(const Dynamic& user, const Dynamic& player) {
    if (_analytics) _analytics->log("player_delete");
    _ui->dismissLoading();
    // Must come before the save, so that the user handed to the delegate no longer has the player.
    // The player object itself is still held by the caller, so its guid can be read below to find
    // the grid entry.
    WebUtils::removePlayerFromUser(user, player, true);
    if (delegate) delegate->vuzSetUserAndSave(user);
    if (PlayerList* grid = getPlayerListFromStack()) {
        int index = grid->getIndexOfPlayerWithGuid(RecordValue::textOf(player, "guid").value_or(""));
        if (index >= 0) grid->deletePlayer(index);
        else if (WebUtils::userIsLoggedIn(user)) refreshPlayerList(user);
    }
}

void VuzWorld::handleDeletePlayerFail(int, const Dynamic&) {
    _ui->presentErrorIfNeededAndDismissLoading(ErrorCode::REQUEST_FAILED);
}

// Gives a borrowed pointer that belongs to the screen, so use it at once and don't store it. It is
// null when no playing list is in the stack, when the entry has no screen object, or when the
// named child isn't a PlayerList; callers have to test for that.
PlayerList* VuzWorld::getPlayerListFromStack() const {
    ScreenEntry* entry = _ui->getMostRecentScreenInStackWithId(ScreenPlayerList::ID);
    if (!entry || !entry->obj) return nullptr;
    return dynamic_cast<PlayerList*>(entry->obj->getChildByName(ScreenPlayerList::OBJ_ID_PLAYER_LIST, true));
}

}  // namespace vuz
