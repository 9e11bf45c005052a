// The synchronisation flows: pushing a save after play, and bringing a user or its players in line
// with the service's copy. Each flow is a chain of service calls ending in one completion call.
#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/net/WebUtilsLog.h"

#include <memory>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

namespace {

// A value with no text form comes back as the word "null", so a record without a guid is logged,
// and passed to the service calls, as "null" instead of stopping the flow.
std::string text(const Dynamic& v) { return V::text(v).value_or("null"); }

// Every line of the account flows carries the same colour.
WebUtils::LogFunction tagged(const WebUtils::LogFunction& log, const std::string& tag) {
    // An unset log has to stay unset. Wrapped in the lambda it would count as set, and the first
    // message would then call an empty function.
    if (!log) return nullptr;
    return [log, tag](const std::string& message, uint32_t colour) { log(tag + message, colour); };
}

using detail::say;

}  // namespace

// Puts the save on the player first, then picks one of three endings: a local-only success when
// there is no login or no stored player, a create when the save has no database id, or an update.
// The completion receives the same three records on each path, plus the result flag.
void WebUtils::updateSave(const Client& client, const Dynamic& user, const Dynamic& player, const Dynamic& save,
                          const Dynamic& gameIds, SaveCompletion onComplete, LogFunction log, Analytics* analytics) {
    auto finish = [onComplete, user, player, save](bool ok) {
        if (onComplete) onComplete(user, player, save, ok);
    };
    if (!user.isObject() || !player.isObject()) {
        say(log, "[SAVE] No user or player, aborting...");
        finish(false);
        return;
    }
    // Done before the token check, so the player holds the save even when nothing can be sent to
    // the service.
    addSaveToPlayer(player, save);
    auto token = getTokenForUserOrPlayer(user, player);
    if (!token || !playerHasDatabaseId(player)) {
        say(log, "[SAVE] User or player isn't logged in or player not yet created...");
        // Being offline is not a failure here: the save was already added to the player above, so
        // the caller is told true although no request was made.
        finish(true);
        return;
    }
    if (V::isSet(save, "data_type_version")) {
        // Only a version that is set is examined: one that is 0 or does not read as a number
        // becomes 1, while 3 stays 3.
        auto version = V::number(save.get("data_type_version"));
        if (!version || *version == 0) save.set("data_type_version", 1);
    }
    if (!saveHasDatabaseId(save)) {
        say(log, "[SAVE] No ID, so creating " + save.toString());
        updateSaveCreateSave(client, user, player, save, token, gameIds, onComplete, log, analytics);
        return;
    }
    // The error callback may start another request after this function has returned, so it takes
    // the analytics pointer from this reference.
    qorkit::Ref<Analytics> keep(analytics);
    WebApi2::apiSaveUpdate(
        client->baseUrl, token, text(player.get("guid")), text(save.get("game_id")), Dynamic::object({{"save", save}}),
        client->urlArgs,
        [log, finish](const Dynamic&) {
            say(log, "[SAVE] Successfully updated");
            finish(true);
        },
        [=](int status, const Dynamic&) {
            say(log, "[SAVE] Save failed to update (" + std::to_string(status) + ")");
            // A 404 means the service does not know the id the save carries, so the save is
            // created afresh and its id overwritten on success. Other statuses end the flow with
            // false and leave the id as it was.
            if (status == 404) updateSaveCreateSave(client, user, player, save, token, gameIds, onComplete, log, keep.get());
            else finish(false);
        },
        analytics);
}

// Reached both for a save without an id and as the fallback from a 404 update. It makes one
// attempt, and a failure here goes straight to the completion.
void WebUtils::updateSaveCreateSave(const Client& client, const Dynamic& user, const Dynamic& player,
                                    const Dynamic& save, const std::optional<std::string>& token, const Dynamic&,
                                    SaveCompletion onComplete, LogFunction log, Analytics* analytics) {
    auto finish = [onComplete, user, player, save](bool ok) {
        if (onComplete) onComplete(user, player, save, ok);
    };
    WebApi2::apiSaveCreate(
        client->baseUrl, token, text(player.get("guid")), Dynamic::object({{"save", save}}), client->urlArgs,
        [log, finish, save](const Dynamic& result) {
            say(log, "[SAVE] Save created");
            // Must come before finish, so that the completion sees the id and the next updateSave
            // takes the update path. finish holds its own copy of save, which relies on Dynamic
            // copies referring to one object.
            save.set("id", V::get(result, "id"));
            finish(true);
        },
        [log, finish](int status, const Dynamic& error) {
            say(log, "[SAVE] Save failed to create (" + std::to_string(status) + "|" + error.toString() + ")");
            finish(false);
        },
        analytics);
}

// If any player has its own login, the work is handed to the player flow. Otherwise the user is
// fetched, compared with the local copy and updated only if something differs. An anonymous user
// keeps the local record and just receives ids, while other users end up with the service's
// record, so callers should go on with the record the completion gives them.
void WebUtils::syncUser(const Client& client, const Dynamic& user, const Dynamic& gameIds, SaveComparator comparator,
                        double offsetMs, UserCompletion onComplete, LogFunction log, Analytics* analytics) {
    auto finish = [onComplete](const Dynamic& record, bool ok) {
        if (onComplete) onComplete(record, ok);
    };
    if (userHasPlayersLoggedIn(user)) {
        // The list result is dropped and the user is handed back instead, because this flow's
        // completion expects a user record.
        syncPlayers(client, user, V::list(user, "players"), gameIds, comparator, offsetMs, false,
                    [finish, user](const Dynamic&, bool ok) { finish(user, ok); }, log, analytics);
        return;
    }
    if (!V::isSet(user, "user_token")) {
        finish(user, false);
        return;
    }
    // A missing or non-numeric user_type compares unequal to 5, so such a user is treated as not
    // anonymous.
    bool anonymous = V::number(user.get("user_type")) == 5.0;
    LogFunction out = tagged(log, anonymous ? "[USER/ANON] " : "[USER] ");
    say(out, "Syncing user: " + text(user.get("guid")) + "...");
    auto token = V::textOf(user, "user_token");
    qorkit::Ref<Analytics> keep(analytics);

    // Defined ahead of onRemote because that lambda captures it by value.
    auto onUpdated = [=](const Dynamic& result) {
        say(out, "Update success");
        Dynamic data = V::get(result, "data");
        // A successful reply without data still counts as failure, since there is nothing to copy
        // ids from or to return as the new record.
        if (data.isNullOrUndefined()) {
            finish(user, false);
        } else if (anonymous) {
            say(out, "Update complete, copying ids");
            copyPlayerAndSaveIds(V::list(data, "players"), V::list(user, "players"), log);
            finish(user, true);
        } else {
            say(out, "Update complete");
            keepSavesOutsideGameIdsOfUser(user, data, gameIds);
            finish(data, true);
        }
    };
    auto onRemote = [=](const Dynamic& remote) {
        Dynamic update = getSyncUserUpdateParams(remote, user, gameIds, comparator, offsetMs, anonymous);
        say(out, "Changes: " + update.toString());
        // Undefined is the signal for no difference, so the update request is skipped. The fetched
        // copy then plays the part that the update's reply plays in onUpdated, with the same split
        // between anonymous and other users.
        if (update.isUndefined()) {
            if (anonymous) {
                say(out, "No changes, but copying ids");
                copyPlayerAndSaveIds(V::list(remote, "players"), V::list(user, "players"), log);
                finish(user, true);
            } else {
                say(out, "No changes needed");
                keepSavesOutsideGameIdsOfUser(user, remote, gameIds);
                finish(remote, true);
            }
            return;
        }
        // The update is authorised by the user it changes, like the fetch before it.
        WebApi2::apiUserUpdate(client->baseUrl, token, update, client->urlArgs, onUpdated,
                               [out, finish, user](int status, const Dynamic&) {
                                   say(out, "Update fail (" + std::to_string(status) + ")");
                                   finish(user, false);
                               },
                               keep.get());
    };
    WebApi2::apiUserGet(client->baseUrl, token, text(user.get("guid")), client->urlArgs, onRemote,
                        [out, finish, user](int status, const Dynamic&) {
                            // A rejected token changes only the message; the result is false as
                            // for any other failed fetch.
                            say(out, status == 401 ? std::string("Token invalid, ignoring")
                                                   : "Couldn't fetch user (" + std::to_string(status) + ")");
                            finish(user, false);
                        },
                        analytics);
}

void WebUtils::syncPlayers(const Client& client, const Dynamic& user, const Dynamic& players, const Dynamic& gameIds,
                           SaveComparator comparator, double offsetMs, bool anonymous, PlayersCompletion onComplete,
                           LogFunction log, Analytics* analytics) {
    bool anyToken = false;
    for (std::size_t i = 0; i < players.size(); ++i) anyToken = anyToken || playerIsLoggedIn(players[i]);
    // With no logged-in player there is nothing to sync, which counts as success. An empty list
    // also leaves here, and it must: the count below would start at 0 and the completion would
    // never run.
    if (!anyToken) {
        if (onComplete) onComplete(players, true);
        return;
    }
    // One completion for the whole list: it waits for every player sync that was started.
    struct Progress {
        std::size_t pending;
        bool allOk = true;
    };
    // The count is set to the full size before the first sync starts, because syncPlayer can
    // finish at once when it has no token. Counting up inside the loop could reach zero early and
    // complete more than once.
    auto progress = std::make_shared<Progress>(Progress{players.size()});
    for (std::size_t i = 0; i < players.size(); ++i) {
        Dynamic player = players[i];
        say(log, "[PLAYER] Syncing player: " + text(V::get(player, "guid")) + "...");
        syncPlayer(client, user, player, gameIds, comparator, offsetMs, anonymous,
                   [progress, onComplete, players](const Dynamic&, bool ok) {
                       // One failure makes the whole result false but does not stop the others.
                       // With three players ending true, false, true, pending goes 3, 2, 1, 0 and
                       // the completion runs once, with false.
                       progress->allOk = progress->allOk && ok;
                       if (--progress->pending == 0 && onComplete) onComplete(players, progress->allOk);
                   },
                   log, analytics);
    }
}

// Same fetch, compare and update chain as syncUser, for one player. Unlike the list flow, a
// missing token is a failure here.
void WebUtils::syncPlayer(const Client& client, const Dynamic& user, const Dynamic& player, const Dynamic& gameIds,
                          SaveComparator comparator, double offsetMs, bool anonymous, PlayerCompletion onComplete,
                          LogFunction log, Analytics* analytics) {
    auto finish = [onComplete](const Dynamic& record, bool ok) {
        if (onComplete) onComplete(record, ok);
    };
    auto token = getTokenForUserOrPlayer(user, player);
    if (!token) {
        finish(player, false);
        return;
    }
    LogFunction out = tagged(log, anonymous ? "[PLAYER/ANON] " : "[PLAYER] ");
    qorkit::Ref<Analytics> keep(analytics);
    std::string guid = text(player.get("guid"));

    auto onUpdated = [=](const Dynamic& result) {
        say(out, "Update success");
        Dynamic data = V::get(result, "data");
        if (data.isNullOrUndefined()) {
            finish(player, false);
        } else if (anonymous) {
            copySaveIds(V::list(data, "saves"), V::list(player, "saves"));
            finish(player, true);
        } else {
            keepSavesOutsideGameIds(player, data, gameIds);
            // Runs after keepSavesOutsideGameIds, which still needs the old player next to the new
            // data. From here the service's record stands in for the old one, and it is also what
            // the completion gets.
            replacePlayer(user, player, data);
            finish(data, true);
        }
    };
    auto onRemote = [=](const Dynamic& remote) {
        // The service's id is taken over before the comparison, so a differing id is settled by
        // the time the update is worked out. It stays on the local player even if the update later
        // fails.
        if (!V::valuesEqual(player.get("id"), V::get(remote, "id"))) player.set("id", V::get(remote, "id"));
        Dynamic update = getSyncPlayerUpdateUpdate(remote, player, gameIds, comparator, offsetMs, anonymous);
        say(out, "Changes: " + update.toString());
        if (update.isUndefined()) {
            if (anonymous) {
                copySaveIds(V::list(remote, "saves"), V::list(player, "saves"));
                finish(player, true);
            } else {
                keepSavesOutsideGameIds(player, remote, gameIds);
                replacePlayer(user, player, remote);
                finish(remote, true);
            }
            return;
        }
        // The update goes out with the same token that fetched the player.
        WebApi2::apiPlayerUpdateUpdate(client->baseUrl, token, guid, Dynamic::object({{"player", update}}),
                                       client->urlArgs, onUpdated,
                                       [out, finish, player](int status, const Dynamic&) {
                                           say(out, "Couldn't update player (" + std::to_string(status) + ")");
                                           finish(player, false);
                                       },
                                       keep.get());
    };
    WebApi2::apiPlayerGet(client->baseUrl, token, guid, client->urlArgs, onRemote,
                          [out, finish, player](int status, const Dynamic&) {
                              say(out, "Couldn't fetch player (" + std::to_string(status) + ")");
                              finish(player, false);
                          },
                          analytics);
}

}  // namespace kqcore::net
