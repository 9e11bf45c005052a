// VuzWorld: the current user, its synchronisation with the account service (and the one path that
// sends an account's changes before a step drops its record from the device) and the stash of a
// local user.
#include "vuz/VuzWorld.h"

#include "kqcore/Log.h"
#include "kqcore/net/AnonSecret.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "nme/app/DataFolderGuard.h"
#include "qorkit/QORGame.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

#include <algorithm>
#include <utility>

namespace vuz {

using kqcore::net::AnonSecret;
using kqcore::net::RecordValue;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

namespace {

bool isAnonType(const Dynamic& user) { return RecordValue::number(user.get("user_type")) == 5.0; }

}  // namespace

bool VuzWorld::setCurrentUser(const Dynamic& user) {
    Dynamic u = user.isObject() ? user : Dynamic();
    if (u.isObject()) {
        auto id = RecordValue::textOf(u, "id");
        kqcore::Log::info("[VUZ] Current user is now " + u.get("guid").toString() + " (ID " + id.value_or("-1") + ")");
    } else {
        kqcore::Log::info("[VUZ] Current user is now null");
    }
    // Every save stays, those of editions this front end does not offer too: a later version of
    // the game may have made them, and they are kept for it as they are.
    curUser = u;
    return delegate && delegate->vuzSetUserAndSave(u);
}

void VuzWorld::syncUser(const Dynamic& user, SyncCallback callback) {
    if (_syncInProgress) {
        if (callback) callback(user, false);
        return;
    }
    if (!user.isObject()) {
        if (callback) callback(Dynamic(), true);
        return;
    }
    if (FrontEndOptions::truthy(_settings.get("class_mode"))) {
        if (callback) callback(user, false);
        return;
    }
    if (!_api) {
        // Without an account client there is nothing to merge with: the record goes on as it is.
        setCurrentUser(user);
        if (callback) callback(user, false);
        return;
    }
    qorkit::Weak<VuzWorld> self(this);
    const unsigned number = ++_syncNumber;
    auto done = [self, callback, number](const Dynamic& result, bool sent) {
        VuzWorld* w = self.get();
        // Answered once: the service's answer to one ended unanswered at its limit comes too late.
        if (!w || !w->_syncInProgress || w->_syncNumber != number) return;
        w->_ui->dismissLoading();
        w->_syncInProgress = false;
        w->_syncLimit.reset();
        w->_endSyncUnanswered = nullptr;
        w->setCurrentUser(result);
        if (callback) callback(result, sent);
        for (auto& step : std::exchange(w->_afterSync, {})) step();
    };
    // The record as it is, not sent: what a synchronisation that the service never answered gives.
    _endSyncUnanswered = [done, user] { done(user, false); };
    _ui->presentLoading();
    _syncInProgress = true;
    auto log = _serviceLog();
    bool playersLoggedIn = isAnonType(user) && WebUtils::userHasPlayersLoggedIn(user);

    if (_supportsLegacySaveMigration && WebUtils::getObjectIsLegacyLoggedIn(user)) {
        WebUtils::tryMigrateLegacyLoggedInUser(
            _api, user, _gameIds, [done](const Dynamic& migrated, bool sent) { done(migrated, sent); }, log);
        return;
    }
    if (isAnonType(user) && !RecordValue::isSet(user, "user_token") && !playersLoggedIn) {
        if (WebUtils::getObjectIsLegacyAnon(user)) {
            WebUtils::logInAnonUser(
                _api, RecordValue::textOf(user, "guid"),
                [done, user](const Dynamic& response) {
                    user.set("id", response.get("id"));
                    user.set("user_token", response.get("user_token"));
                    user.set("guid", response.get("guid"));
                    Dynamic players = user.get("players");
                    for (std::size_t i = 0; i < players.size(); ++i) players[i].set("main_guardian_guid", user.get("guid"));
                    WebUtils::setObjectIsLegacyAnon(user, false);
                    done(user, true);
                },
                [done, user](int, const Dynamic&) { done(user, false); }, log, _analytics.get());
        } else {
            WebUtils::createAnonUser(
                _api, _api->appId.value_or(""), AnonSecret::loadOrCreate(_anonSecretPath), RecordValue::textOf(user, "guid"),
                [done, user](const Dynamic& response) {
                    user.set("guid", response.get("guid"));
                    user.set("id", response.get("id"));
                    user.set("user_token", response.get("user_token"));
                    done(user, true);
                },
                [self, done, user](int status, const Dynamic&) {
                    // The service refuses this app id: the next attempt uses a new one.
                    if (status == 422)
                        if (VuzWorld* w = self.get()) w->changeAppId(WebUtils::generateUID());
                    done(user, false);
                },
                log);
        }
        return;
    }
    // The merge answers every outcome, a failed request included, with the record to go on with.
    WebUtils::syncUser(
        _api, user, _gameIds, _saveComparator(), 0, [done](const Dynamic& merged, bool sent) { done(merged, sent); },
        log, _analytics.get());
}

void VuzWorld::update(double dt) {
    QORWorld::update(dt);
    if (_syncLimit && qorkit::QORGame::get_realTime() >= *_syncLimit && _endSyncUnanswered)
        std::exchange(_endSyncUnanswered, nullptr)();
}

void VuzWorld::_sendAccountChangesThen(const char* question, const char* goOnText, std::function<void()> goOn,
                                       std::function<void()> stay) {
    _sendAccountChangesBy(qorkit::QORGame::get_realTime() + SEND_CHANGES_LIMIT, question, goOnText, std::move(goOn),
                          std::move(stay));
}

void VuzWorld::_sendAccountChangesBy(double limit, const char* question, const char* goOnText,
                                     std::function<void()> goOn, std::function<void()> stay) {
    // Only an account's records are synchronised; in class mode nothing is stored on the device.
    bool accountRecord = curUser.isObject() && WebUtils::userOrAnyPlayerIsLoggedIn(curUser);
    if (!_api || !accountRecord || FrontEndOptions::truthy(_settings.get("class_mode"))) {
        goOn();
        return;
    }
    qorkit::Weak<VuzWorld> self(this);
    auto ask = [self, question, goOnText, goOn, stay](const Dynamic&, bool sent) {
        VuzWorld* w = self.get();
        if (!w) return;
        if (sent) {
            goOn();
            return;
        }
        // Wide: the reason and what staying does are read before either button.
        w->_ui->confirm(question, goOnText, UNSENT_PROGRESS_STAY, goOn, stay, 1100);
    };
    if (_syncInProgress) {
        // The answer of the one under way goes to its own caller: this step's follows once it ends,
        // which is by this step's limit at the latest.
        _limitSyncTo(limit);
        _afterSync.push_back([self, limit, question, goOnText, goOn, stay] {
            if (VuzWorld* w = self.get()) w->_sendAccountChangesBy(limit, question, goOnText, goOn, stay);
        });
        return;
    }
    if (qorkit::QORGame::get_realTime() >= limit) {
        // The wait for the one before took all the time this step has.
        ask(curUser, false);
        return;
    }
    syncUser(curUser, ask);
    _limitSyncTo(limit);
}

void VuzWorld::_limitSyncTo(double limit) {
    if (_syncInProgress) _syncLimit = _syncLimit ? std::min(*_syncLimit, limit) : limit;
}

std::function<int(const Dynamic&, const Dynamic&)> VuzWorld::_saveComparator() const {
    if (!_customCompareFunc.isFunction()) return nullptr;
    return [func = _customCompareFunc](const Dynamic& a, const Dynamic& b) {
        Dynamic r = func.call({a, b});
        return r.isNumber() ? r.asInt() : 0;
    };
}

bool VuzWorld::stashUserIfAppropriate(const Dynamic& user, const Text& path) {
    if (!user.isObject() || WebUtils::userOrAnyPlayerIsLoggedIn(user) || !path) return true;
    return VuzUtils::saveUser(user, *path);
}

void VuzWorld::_tellLocalPlayersNotSetAside() {
    std::string text = LOCAL_PLAYERS_NOT_SET_ASIDE_MESSAGE;
    text.replace(text.find("%s"), 2, nme::app::DataFolderGuard::shownPath(_localUserStashPath.value_or("")));
    // Wide and in the small text: it names the file by its whole path.
    _ui->alert(text, std::nullopt, nullptr, 1500, _ui->style["smallTextStyle"]);
    _ui->dismissLoading();
}

}  // namespace vuz
