// VuzWorld: the player list, the road into every game; sign-out and the system back button.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/net/WebUtils.h"
#include "kqui/Panel.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/PlayerList.h"
#include "vuz/ScreenLaunch.h"
#include "vuz/ScreenPlayerList.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

#include <algorithm>

namespace vuz {

using kqcore::net::WebUtils;
using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;

// Shows a user's players, turns a tap or a typed name into a player and loads her game through the
// delegate; it also signs out and answers the system back button. Opening the list rebuilds the
// stack with the launch screen beneath it. After a change made elsewhere, refreshPlayerList
// refills the grid or replaces the screen's object. The lookup made here wraps the delegate by
// plain pointer, so the delegate must outlive the screens that hold it; without a delegate they
// get a null value.
Dynamic VuzWorld::_monsterLookup() const {
    if (!delegate) return Dynamic();
    VuzDelegate* d = delegate;
    return Dynamic(Dynamic::Function([d](const Dynamic::Array& args) {
        return Dynamic(d->vuzGetMonsterForSave(args.empty() ? Dynamic() : args[0]));
    }));
}

void VuzWorld::transitionToPlayerList(const Dynamic& user) {
    // Held in a Ref because clearStack would otherwise drop the entry. The same launch screen then
    // goes back to the bottom of the stack instead of being built anew.
    Ref<ScreenEntry> launch(_ui->getMostRecentScreenInStackWithId(ScreenLaunch::ID));
    _ui->clearStack();
    if (launch) {
        _ui->addToStack(launch);
        // A reused launch screen may still carry the sign-up button from before the login.
        if (WebUtils::userIsLoggedIn(curUser)) removeComponentFromScreen(launch.get(), _signupButton.get());
    } else {
        _ui->suspendNextTransition();
        transitionToLaunch(false, std::nullopt);
    }
    curPlayer = Dynamic();
    FrontEndController::Components components{_logo};
    if (_practiceButton) components.push_back(_practiceButton);
    qorkit::Weak<VuzWorld> self(this);
    _ui->transitionToScreen(ScreenPlayerList::ID, createPlayerListScreen(user), {}, components, 0, [self](ScreenEntry&) {
        if (VuzWorld* w = self.get()) w->handlePlayerListPresented();
    });
}

Ref<QORObject> VuzWorld::createPlayerListScreen(const Dynamic& user) {
    Dynamic options = Dynamic::object({
        {"gameIds", _gameIds.shallowCopy()},
        {"getMonsterForSaveFunc", _monsterLookup()},
        {"addPlayerButton", !WebUtils::userIsNotLoggedInAndHasPlayerLoggedIn(user)},
        {"enterNamePanelInfo", "Type your name and tap 'Play'"},
    });
    return ScreenPlayerList::_new(_ui->style, _on(&VuzWorld::handlePlayerListButton), user, Dynamic(), options);
}

void VuzWorld::handlePlayerListButton(Event* event) {
    Dynamic player = getPlayerListPlayerForEvent(event);
    // Tested before the check for a player below, since adding one needs no player to be chosen.
    if (event && event->target && event->target->index == ScreenPlayerList::BTN_ID_ADD_PLAYER) {
        transitionToCreatePlayer(WebUtils::userIsLoggedIn(curUser));
        return;
    }
    if (!player.isObject() || !delegate) return;
    if (_analytics) _analytics->log("session_gamestart");
    delegate->vuzLoadGame(player, curUser, Dynamic());
}

Dynamic VuzWorld::getPlayerListPlayerForEvent(Event* event) {
    if (!event || !event->target) return Dynamic();
    int id = event->target->index;
    if (id == ScreenPlayerList::BTN_ID_ENTER_NAME_OK) {
        if (_analytics) _analytics->log("classplay_listselect");
        auto name = VuzUtils::getEventText(*event, ScreenPlayerList::TXT_ID_PLAYER_NAME);
        if (!name || name->empty()) return Dynamic();
        auto guid = VuzUtils::getEventText(*event, ScreenPlayerList::TXT_ID_PLAYER_GUID);
        // The guid tells apart players who share a name. If it is empty or unknown to curUser, the
        // name decides and the first match is taken.
        if (guid && !guid->empty()) {
            Dynamic byGuid = WebUtils::getPlayerFromUserWithGuid(curUser, *guid);
            if (byGuid.isObject()) return byGuid;
        }
        Dynamic named = WebUtils::getPlayersWithName(curUser, name);
        if (named.size() > 0) return named[0];
        _ui->presentErrorAndDismissLoading(qorkit::StringUtils::replace("No player named %1 exists.", "%1", *name));
        return Dynamic();
    }
    // Any other index is a position in the user's list: with 3 players, 0 to 2 give a player,
    // while 3 or a negative index gives a null value.
    if (id >= 0 && id < WebUtils::getPlayerCountForUser(curUser)) return WebUtils::getPlayerWithIndex(curUser, id);
    return Dynamic();
}

void VuzWorld::handlePlayerListPresented() {
    // A list that comes up with no current user has nothing to show, so it goes the way of a
    // sign-out, which ends at the initial screen.
    if (!curUser.isObject()) handleSignOut(nullptr);
}

void VuzWorld::handleSignOut(Event*) {
    qorkit::Weak<VuzWorld> self(this);
    // The sign-out itself waits in the callback, so curUser is still there while unsent changes
    // are dealt with.
    _sendAccountChangesThen(UNSENT_PROGRESS_MESSAGE, UNSENT_PROGRESS_SIGN_OUT, [self] {
        if (VuzWorld* w = self.get()) w->_signOutNow();
    });
}

void VuzWorld::_signOutNow() {
    // The user is dropped first, so the delegate and the choice of the initial screen already meet
    // a world without one.
    setCurrentUser(Dynamic());
    if (delegate) delegate->vuzSignOut();
    _ui->clearStack();
    transitionToInitialScreen(std::nullopt);
}

void VuzWorld::refreshPlayerList(const Dynamic& user) {
    ScreenEntry* entry = nullptr;
    ScreenEntry* current = _ui->get_screen();
    if (current && current->id == ScreenPlayerList::ID) {
        auto* grid = current->obj ? dynamic_cast<PlayerList*>(current->obj->getChildByName(ScreenPlayerList::OBJ_ID_PLAYER_LIST, true))
                                  : nullptr;
        // The grid is refilled in place only if it has room: with maxPlayers at 6, six players
        // fit, but a seventh makes the whole screen object be built again.
        if (grid && grid->maxPlayers >= WebUtils::getPlayerCountForUser(user)) {
            Dynamic players = WebUtils::getAllPlayersFromUser(user);
            grid->setPlayers(ScreenPlayerList::getPlayerListMonsters(user, players, _gameIds, _monsterLookup()),
                             grid->addPlayerLabel);
            return;
        }
        entry = current;
    } else {
        entry = _ui->getMostRecentScreenInStackWithId(ScreenPlayerList::ID);
        if (!entry) return;
    }
    // This Ref keeps the old object alive past the assignment below, so that it can still be
    // killed if it is the one on show.
    Ref<QORObject> old = entry->obj;
    entry->obj = createPlayerListScreen(user);
    // Only the current screen needs its old object removed and the new one laid out now; an entry
    // deeper in the stack just gets the new object.
    if (entry == current) {
        if (old) old->kill();
        _ui->layoutScreenObj(entry->obj.get());
    }
}

void VuzWorld::removeComponentFromScreen(ScreenEntry* entry, const QORObject* object) {
    if (!entry || !object) return;
    auto& list = entry->screenComponents;
    // Components are matched by identity, not by kind, and at most one entry is erased; an object
    // that isn't in the list changes nothing.
    auto it = std::find_if(list.begin(), list.end(), [object](const Ref<QORObject>& o) { return o.get() == object; });
    if (it != list.end()) list.erase(it);
}

bool VuzWorld::systemBackButtonActivated() {
    // An open modal stays as it is: the button is answered with false and the screen beneath
    // doesn't move.
    if (_ui->get_modalPresented()) return false;
    // With an empty stack, during a transition or under the loading overlay no screen is popped,
    // and the base class decides what the button does.
    if (_ui->get_stackDepth() <= 0 || _ui->get_transitioning() || _ui->get_loading())
        return QORWorld::systemBackButtonActivated();
    _ui->backButtonActivated(nullptr);
    return false;
}

}  // namespace vuz
