// The updates sent to the account service: what changed on the device against the service's copy,
// player transfers between users, and the copy of the service's new ids back onto local records.
#include "kqcore/net/PlayerIndex.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebUtils.h"

#include "qorkit/runtime/NumberFormat.h"

#include <unordered_map>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

namespace {

std::string text(const Dynamic& v) { return V::text(v).value_or("null"); }

// A save copy as a player update sends it: unset contents, layout version and progress filled in.
Dynamic filledSaveEntry(const Dynamic& copy) {
    // The defaults are written into the object passed in, so the caller must hand over a copy, as
    // _decideSave makes; a stored save passed here would itself be changed.
    if (!V::isSet(copy, "raw_data")) copy.set("raw_data", "{}");
    if (!V::isSet(copy, "data_type_version")) copy.set("data_type_version", 1);
    if (!V::isSet(copy, "progress")) copy.set("progress", 0);
    return copy;
}

// Starts the result object on its first change.
Dynamic& ensure(Dynamic& result) {
    if (result.isUndefined()) result = Dynamic::object();
    return result;
}

}  // namespace

// Looks for the service's counterpart by database id, then by game_id. Without one, a copy goes
// out as it is. With one, a copy goes out if compareSaves gives exactly 1, and it takes the
// counterpart's id: a local save without an id for game 7, matched to service save 12, is sent as
// id 12 and so does not count as a new save. Otherwise sent stays undefined.
WebUtils::SaveDecision WebUtils::_decideSave(const Dynamic& save, const Dynamic& remoteSaves,
                                             const SaveComparator& comparator) {
    SaveDecision decision{Dynamic::undefined(), Dynamic::undefined()};
    if (V::hasDatabaseId(save)) decision.counterpart = getSaveWithDatabaseId(remoteSaves, *V::number(save.get("id")));
    if (!decision.counterpart.isObject() && V::isSet(save, "game_id"))
        decision.counterpart = getSaveWithGameId(remoteSaves, save.get("game_id"));
    if (!decision.counterpart.isObject()) {
        decision.sent = save.shallowCopy();
    } else if (compareSaves(save, decision.counterpart, comparator) == 1) {
        decision.sent = save.shallowCopy();
        decision.sent.set("id", decision.counterpart.get("id"));
    }
    return decision;
}

// Builds the changes for one player present on both sides, or undefined when there are none. The
// player's id is not in the result; getSyncUserUpdateParams adds it from the matched service
// player.
Dynamic WebUtils::getSyncPlayerUpdateUpdate(const Dynamic& remote, const Dynamic& local, const Dynamic& gameIds,
                                            const SaveComparator& comparator, double offsetMs, bool anonymous) {
    Dynamic result = Dynamic::undefined();
    auto localWins = [&](const char* stampKey) {
        // A result of -1 alone holds the local value back.
        return compareTZ(V::textOf(local, stampKey), V::textOf(remote, stampKey), offsetMs) != -1;
    };
    if (!anonymous && V::isSet(local, "name") && !V::valuesEqual(V::get(local, "name"), V::get(remote, "name")) &&
        localWins("updated_at"))
        ensure(result).set("name", local.get("name"));
    if (V::isSet(local, "current_game_id") &&
        !V::valuesEqual(V::get(local, "current_game_id"), V::get(remote, "current_game_id")) &&
        localWins("current_game_id_changed_at"))
        ensure(result).set("current_game_id", local.get("current_game_id"));

    // Without an array of game ids every save takes part. The filter covers sent and destroyed
    // saves, but not the name or the current game.
    bool filtered = gameIds.isArray();
    Dynamic remoteSaves = V::list(remote, "saves");
    Dynamic localSaves = V::list(local, "saves");
    for (std::size_t i = 0; i < localSaves.size(); ++i) {
        Dynamic save = localSaves[i];
        if (!save.isObject() || (filtered && !_inGameIds(gameIds, save.get("game_id")))) continue;
        Dynamic sent = _decideSave(save, remoteSaves, comparator).sent;
        if (!sent.isUndefined()) V::pushTo(ensure(result), "saves", filledSaveEntry(sent));
    }
    // Deletions are found from the service's side: a save it still lists is destroyed when the
    // local deleted_saves names its id. A deleted id the service no longer lists yields no entry.
    for (std::size_t i = 0; i < remoteSaves.size(); ++i) {
        Dynamic save = remoteSaves[i];
        if (!save.isObject() || (filtered && !_inGameIds(gameIds, save.get("game_id")))) continue;
        auto id = V::number(save.get("id"));
        if (id && playerSaveWithIdWasDeleted(local, *id)) V::pushTo(ensure(result), "saves", _destroyEntry(save.get("id")));
    }
    return result;
}

// Gathers entries for the user's own players, then deletions, then the players of the local
// groups. A local user without a players list gives undefined even if it has groups, while an
// empty list lets deletions and groups go ahead.
Dynamic WebUtils::getSyncUserUpdateParams(const Dynamic& remote, const Dynamic& local, const Dynamic& gameIds,
                                          const SaveComparator& comparator, double offsetMs, bool anonymous) {
    if (!remote.isObject() || !local.isObject() || V::list(local, "players").isUndefined()) return Dynamic::undefined();
    Dynamic entries = Dynamic::array();
    const PlayerIndex remotePlayers = PlayerIndex::ofUser(remote);
    const DeletedIds deletedRemotely(V::list(remote, "deleted_players"));

    // Matching by guid after the database id lets a player that has not yet received its id find
    // its service copy. The test for remote deletion comes before the branch for new players;
    // otherwise a player deleted on the service would be sent as a new one.
    auto entryFor = [&](const Dynamic& player) {
        if (!player.isObject()) return;
        Dynamic match = Dynamic::undefined();
        if (V::hasDatabaseId(player)) {
            double id = *V::number(player.get("id"));
            match = remotePlayers.withDatabaseId(id);
            // Deleted on the service: not sent again.
            if (!match.isObject() && deletedRemotely.contains(id)) return;
        }
        if (!match.isObject()) {
            if (auto guid = V::textOf(player, "guid")) match = remotePlayers.withGuid(guid);
        }
        if (!match.isObject()) {
            // A player unknown to the service is sent without an id, which
            // userUpdateCreatesResources reads as a creation. The game filter and the anonymous
            // flag do not apply here, but saves with no raw_data are left out.
            Dynamic saves = Dynamic::array();
            Dynamic localSaves = V::list(player, "saves");
            for (std::size_t i = 0; i < localSaves.size(); ++i)
                if (V::isSet(localSaves[i], "raw_data")) saves.push(localSaves[i].shallowCopy());
            Dynamic entry = Dynamic::object({{"guid", player.get("guid")}, {"name", player.get("name")}, {"saves", saves}});
            if (V::isSet(player, "current_game_id")) entry.set("current_game_id", player.get("current_game_id"));
            entries.push(entry);
            return;
        }
        Dynamic update = getSyncPlayerUpdateUpdate(match, player, gameIds, comparator, offsetMs, anonymous);
        if (update.isUndefined()) return;
        // The service's id is used because a player matched by guid may have none of its own.
        update.set("id", match.get("id"));
        entries.push(update);
    };

    Dynamic own = local.get("players");
    for (std::size_t i = 0; i < own.size(); ++i) entryFor(own[i]);
    Dynamic deleted = V::list(local, "deleted_players");
    // A deletion is sent while the service still lists the player; once it is gone there, the
    // local note of it produces nothing.
    for (std::size_t i = 0; i < deleted.size(); ++i) {
        auto id = V::number(V::get(deleted[i], "id"));
        if (id && remotePlayers.withDatabaseId(*id).isObject()) entries.push(_destroyEntry(deleted[i].get("id")));
    }
    Dynamic groups = V::list(local, "groups");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Dynamic players = V::list(groups[g], "players");
        for (std::size_t i = 0; i < players.size(); ++i) entryFor(players[i]);
    }
    if (entries.size() == 0) return Dynamic::undefined();
    return Dynamic::object({{"user", Dynamic::object({{"players", entries}})}});
}

bool WebUtils::playerSaveWithIdWasDeleted(const Dynamic& player, double id) {
    return getIndexOfDeletedPlayerWithId(V::list(player, "deleted_saves"), id) >= 0;
}

// Hands over the players whose main guardian is the giving user. Each entry destroys the old main
// guardianship and, unless the receiving user already has that player, creates one under the
// receiving user's token. If the receiver already has player 5, the entry for 5 holds just the
// destruction. Undefined comes back when a user_token is missing or no player qualifies.
Dynamic WebUtils::getSyncTransferPlayersUserUpdateParams(const Dynamic& giving, const Dynamic& receiving) {
    if (!V::isSet(giving, "user_token") || !V::isSet(receiving, "user_token")) return Dynamic::undefined();
    Dynamic players = V::list(giving, "players");
    if (players.isUndefined()) return Dynamic::undefined();
    Dynamic result = Dynamic::undefined();
    for (std::size_t i = 0; i < players.size(); ++i) {
        Dynamic player = players[i];
        if (!V::isSet(player, "id") || !V::valuesEqual(player.get("main_guardian_guid"), giving.get("guid"))) continue;
        Dynamic guardianships = Dynamic::array({_destroyEntry(player.get("main_guardianship_id"))});
        auto id = V::number(player.get("id"));
        if (!id || !getPlayerFromUserWithDatabaseId(receiving, *id).isObject())
            guardianships.push(Dynamic::object({{"user_token", receiving.get("user_token")}, {"is_main_guardian", true}}));
        if (result.isUndefined()) result = Dynamic::object({{"user", Dynamic::object({{"players", Dynamic::array()}})}});
        result.get("user").get("players").push(
            Dynamic::object({{"id", player.get("id")}, {"guardianships", guardianships}}));
    }
    return result;
}

// Looks at the saves alone: an entry without an id stands for a save to be created. Whether the
// player itself is new is tested by userUpdateCreatesResources.
bool WebUtils::playerUpdateCreatesResources(const Dynamic& update) {
    Dynamic saves = V::list(update, "saves");
    for (std::size_t i = 0; i < saves.size(); ++i)
        if (saves[i].isObject() && !V::isSet(saves[i], "id")) return true;
    return false;
}

bool WebUtils::userUpdateCreatesResources(const Dynamic& update) {
    Dynamic players = V::list(V::get(update, "user"), "players");
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!players[i].isObject()) continue;
        if (!V::isSet(players[i], "id") || playerUpdateCreatesResources(players[i])) return true;
    }
    return false;
}

// Works in two passes: players are paired by guid first, and those left over then take service
// players whose ids are not held locally. The guid pass must finish first, because the ids it
// fills in are ones the second pass has to treat as taken.
void WebUtils::copyPlayerAndSaveIds(const Dynamic& remotePlayers, const Dynamic& localPlayers, const LogFunction& log) {
    if (!remotePlayers.isArray() || !localPlayers.isArray() || localPlayers.size() == 0) return;
    auto logId = [&](const Dynamic& local, const Dynamic& remoteId) {
        if (log) log("[PLAYER ID] " + text(local.get("name")) + " -> " + text(remoteId), DEFAULT_LOG_COL);
    };
    auto saveWithoutId = [](const Dynamic& player) {
        Dynamic saves = V::list(player, "saves");
        for (std::size_t i = 0; i < saves.size(); ++i)
            if (!V::hasDatabaseId(saves[i])) return true;
        return false;
    };
    const PlayerIndex remoteByGuid = PlayerIndex::ofList(remotePlayers);
    std::vector<Dynamic> kept;
    for (std::size_t i = 0; i < localPlayers.size(); ++i) {
        Dynamic local = localPlayers[i];
        // A player that has an id is still visited while one of its saves lacks a database id, so
        // ids of saves created later reach it too.
        if (!local.isObject() || (V::isSet(local, "id") && !saveWithoutId(local))) continue;
        Dynamic remote = remoteByGuid.withGuid(V::textOf(local, "guid"));
        if (!remote.isObject()) {
            kept.push_back(local);
            continue;
        }
        local.set("id", remote.get("id"));
        if (!V::isSet(local, "id")) logId(local, remote.get("id"));
        if (saveWithoutId(local)) copySaveIds(V::list(remote, "saves"), V::list(local, "saves"), log);
    }
    if (kept.empty()) return;

    // Each player left over takes the first service player whose id no local player holds yet.
    // Counting the local ids keeps that test constant-time; the scan resumes where the last one
    // stopped, since a service player passed over stays taken unless a local id is given up.
    std::unordered_map<double, int> localIds;
    auto holdsId = [](const Dynamic& player) { return V::hasDatabaseId(player) ? V::number(player.get("id")) : std::nullopt; };
    // Counted after the guid pass so that the ids it assigned are included. Two local records can
    // hold the same id, which becomes free when the last of them gives it up; hence a count and
    // not a set.
    for (std::size_t i = 0; i < localPlayers.size(); ++i)
        if (auto id = holdsId(localPlayers[i])) ++localIds[*id];
    std::size_t from = 0;
    for (const Dynamic& local : kept) {
        // With service ids 4, 5 and 6 and id 4 held locally, the first leftover player passes 4
        // and takes 5, leaving from at 1. The next one starts at 5, finds it held and takes 6.
        for (std::size_t r = from; r < remotePlayers.size(); ++r) {
            Dynamic remote = remotePlayers[r];
            auto id = V::number(V::get(remote, "id"));
            if (!remote.isObject() || (id && *id > 0 && localIds.count(*id))) continue;
            from = r;
            if (auto old = holdsId(local); old && --localIds[*old] == 0) {
                localIds.erase(*old);
                from = 0;  // an id given up may free a service player passed over before
            }
            local.set("id", remote.get("id"));
            if (auto now = holdsId(local)) ++localIds[*now];
            // Taking over the guid as well lets a later call pair the two by guid.
            local.set("guid", remote.get("guid"));
            logId(local, remote.get("id"));
            copySaveIds(V::list(remote, "saves"), V::list(local, "saves"), log);
            break;
        }
    }
}

// Pairs saves by game_id and writes the id into the local record in place. A save whose id is set
// is left alone, so ids already given survive a repeated call; one without a game_id cannot be
// paired.
void WebUtils::copySaveIds(const Dynamic& remoteSaves, const Dynamic& localSaves, const LogFunction& log) {
    if (!remoteSaves.isArray() || !localSaves.isArray()) return;
    for (std::size_t i = 0; i < localSaves.size(); ++i) {
        Dynamic save = localSaves[i];
        if (!save.isObject() || V::isSet(save, "id") || !V::isSet(save, "game_id")) continue;
        Dynamic remote = getSaveWithGameId(remoteSaves, save.get("game_id"));
        if (!remote.isObject()) continue;
        if (log) log("[SAVE ID] " + text(save.get("game_id")) + " -> " + text(remote.get("id")), DEFAULT_LOG_COL);
        save.set("id", remote.get("id"));
    }
}

}  // namespace kqcore::net
