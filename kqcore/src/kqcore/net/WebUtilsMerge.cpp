// The local merge of account records: adding, replacing and removing players and saves, choosing
// between saves, unique player names and the copy of one user's players into another.
#include "kqcore/net/PlayerIndex.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebUtils.h"

#include "qorkit/runtime/UnicodeCase.h"

#include <vector>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

namespace {

// Index of the very object `item` in `list`, or -1.
int indexOfSame(const Dynamic& list, const Dynamic& item) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].sameAs(item)) return static_cast<int>(i);
    return -1;
}

std::string nameText(const Dynamic& name) { return V::text(name).value_or(""); }

}  // namespace

bool WebUtils::_inGameIds(const Dynamic& gameIds, const Dynamic& gameId) {
    auto wanted = V::text(gameId);
    for (std::size_t i = 0; i < gameIds.size(); ++i)
        if (V::text(gameIds[i]) == wanted) return true;
    return false;
}

int WebUtils::compareSaves(const Dynamic& a, const Dynamic& b, const SaveComparator& comparator) {
    if (comparator) return comparator(a, b);
    if (!a.isObject()) return b.isObject() ? 2 : 1;
    if (!b.isObject()) return 1;
    auto pa = V::number(V::get(a, "progress"));
    auto pb = V::number(V::get(b, "progress"));
    // A save with a progress beats one without: the unknown side cannot be shown to be further on.
    if (pa.has_value() != pb.has_value()) return pa ? 1 : 2;
    if (pa && *pa != *pb) return *pa > *pb ? 1 : 2;
    if (!V::isSet(a, "last_played_at") || !V::isSet(b, "last_played_at")) return 0;
    auto ta = dateParseTZ(V::textOf(a, "last_played_at"));
    auto tb = dateParseTZ(V::textOf(b, "last_played_at"));
    if (!ta || !tb || *ta == *tb) return 0;
    return *ta > *tb ? 1 : 2;
}

Dynamic WebUtils::getMostRecentlyPlayedSave(const Dynamic& saves) {
    if (!saves.isArray() || saves.size() == 0) return Dynamic::undefined();
    Dynamic best = saves[0];
    TimeMs bestTime = getSaveTimeStamp(best);
    for (std::size_t i = 1; i < saves.size(); ++i) {
        TimeMs t = getSaveTimeStamp(saves[i]);
        if (t > bestTime) {
            best = saves[i];
            bestTime = t;
        }
    }
    return best;
}

Dynamic WebUtils::filterSavesForGameIds(const Dynamic& saves, const Dynamic& gameIds) {
    if (!saves.isArray()) return Dynamic::undefined();
    if (!gameIds.isArray()) return saves.shallowCopy();
    Dynamic kept = Dynamic::array();
    for (std::size_t i = 0; i < saves.size(); ++i)
        if (_inGameIds(gameIds, V::get(saves[i], "game_id"))) kept.push(saves[i]);
    return kept;
}

void WebUtils::keepSavesOutsideGameIds(const Dynamic& local, const Dynamic& remote, const Dynamic& gameIds) {
    if (!gameIds.isArray() || !remote.isObject() || local.sameAs(remote)) return;
    Dynamic saves = V::list(local, "saves");
    for (std::size_t i = 0; i < saves.size(); ++i) {
        Dynamic save = saves[i];
        if (!save.isObject() || _inGameIds(gameIds, save.get("game_id"))) continue;
        if (getSaveWithGameId(V::list(remote, "saves"), save.get("game_id")).isObject()) continue;
        V::pushTo(remote, "saves", save);
    }
}

void WebUtils::keepSavesOutsideGameIdsOfUser(const Dynamic& local, const Dynamic& remote, const Dynamic& gameIds) {
    if (!gameIds.isArray() || !remote.isObject() || local.sameAs(remote)) return;
    const PlayerIndex remotePlayers = PlayerIndex::ofUser(remote);
    _forEachPlayer(local, [&](const Dynamic& player) {
        Dynamic match = V::hasDatabaseId(player) ? remotePlayers.withDatabaseId(*V::number(player.get("id")))
                                                 : Dynamic::undefined();
        if (!match.isObject()) match = remotePlayers.withGuid(V::textOf(player, "guid"));
        keepSavesOutsideGameIds(player, match, gameIds);
        return true;
    });
}

void WebUtils::settleLocalSavesInRemote(const Dynamic& local, const Dynamic& remote, const Dynamic& gameIds,
                                        const SaveComparator& comparator) {
    if (!remote.isObject() || local.sameAs(remote)) return;
    // All are decided against the service's saves as they came, as the sync decides them.
    std::vector<SaveDecision> sent;
    const Dynamic remoteSaves = V::list(remote, "saves");
    const Dynamic saves = V::list(local, "saves");
    for (std::size_t i = 0; i < saves.size(); ++i) {
        Dynamic save = saves[i];
        if (!save.isObject() || (gameIds.isArray() && !_inGameIds(gameIds, save.get("game_id")))) continue;
        SaveDecision decision = _decideSave(save, remoteSaves, comparator);
        if (!decision.sent.isUndefined()) sent.push_back(decision);
    }
    for (const SaveDecision& decision : sent) {
        if (decision.counterpart.isObject()) replaceSave(remote, decision.counterpart, decision.sent);
        else V::pushTo(remote, "saves", decision.sent);
    }
    keepSavesOutsideGameIds(local, remote, gameIds);
}

void WebUtils::addPlayerToUser(const Dynamic& user, const Dynamic& player, const Dynamic& guardianGuid) {
    if (!user.isObject() || !player.isObject()) return;
    if (V::list(user, "players").isUndefined()) user.set("players", Dynamic::array());
    if (V::textOf(player, "main_guardian_guid") == V::text(guardianGuid))
        player.set("main_guardian_guid", user.get("guid"));
    Dynamic players = user.get("players");
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].isObject() && V::valuesEqual(players[i].get("guid"), player.get("guid"))) {
            players.set(i, player);
            return;
        }
    }
    players.push(player);
}

bool WebUtils::replacePlayer(const Dynamic& user, const Dynamic& oldPlayer, const Dynamic& newPlayer) {
    if (!user.isObject()) return false;
    auto replaceIn = [&](const Dynamic& list) {
        int at = indexOfSame(list, oldPlayer);
        if (at < 0) return false;
        list.set(static_cast<std::size_t>(at), newPlayer);
        return true;
    };
    if (replaceIn(V::list(user, "players"))) return true;
    Dynamic groups = V::list(user, "groups");
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (replaceIn(V::list(groups[g], "players"))) return true;
    return false;
}

void WebUtils::removePlayerFromUser(const Dynamic& user, const Dynamic& player, bool recordDeleted) {
    if (!user.isObject() || !player.isObject() || V::list(user, "players").isUndefined()) return;
    bool removed = false;
    auto removeFrom = [&](const Dynamic& list) {
        int at = indexOfSame(list, player);
        if (at >= 0) list.removeAt(static_cast<std::size_t>(at));
        return at >= 0;
    };
    removed = removeFrom(user.get("players"));
    Dynamic groups = V::list(user, "groups");
    for (std::size_t g = 0; !removed && g < groups.size(); ++g) removed = removeFrom(V::list(groups[g], "players"));
    // Only a player that was actually taken out is reported to the service as deleted.
    if (removed && recordDeleted && V::isSet(player, "id"))
        V::pushTo(user, "deleted_players", _deletionEntry(player.get("id")));
}

void WebUtils::addSaveToPlayer(const Dynamic& player, const Dynamic& save) {
    if (!player.isObject() || !save.isObject()) return;
    if (V::list(player, "saves").isUndefined()) player.set("saves", Dynamic::array());
    Dynamic saves = player.get("saves");
    for (std::size_t i = 0; i < saves.size(); ++i) {
        if (saves[i].isObject() && V::valuesEqual(saves[i].get("game_id"), save.get("game_id"))) {
            if (!V::isSet(save, "id") && V::isSet(saves[i], "id")) save.set("id", saves[i].get("id"));
            saves.set(i, save);
            return;
        }
    }
    saves.push(save);
}

void WebUtils::replaceSave(const Dynamic& player, const Dynamic& oldSave, const Dynamic& newSave) {
    Dynamic saves = V::list(player, "saves");
    if (saves.isUndefined()) return;
    int at = oldSave.isObject() ? indexOfSame(saves, oldSave) : -1;
    if (at >= 0) saves.set(static_cast<std::size_t>(at), newSave);
    else if (newSave.isObject()) saves.push(newSave);
}

bool WebUtils::removeSaveFromPlayer(const Dynamic& player, const Dynamic& save, bool recordDeleted) {
    Dynamic saves = V::list(player, "saves");
    if (saves.isUndefined() || !save.isObject()) return false;
    int at = indexOfSame(saves, save);
    if (at < 0) return false;
    saves.removeAt(static_cast<std::size_t>(at));
    if (recordDeleted && V::isSet(save, "id")) V::pushTo(player, "deleted_saves", _deletionEntry(save.get("id")));
    return true;
}

Dynamic WebUtils::getUniquePlayerNameIfNeeded(const Dynamic& name, const Dynamic& user, const Dynamic& skipPlayer) {
    auto base = V::text(name);
    if (!base || !user.isObject()) return Dynamic::undefined();
    auto clashes = [&](const std::string& candidate) {
        std::string lower = qorkit::UnicodeCase::toLowerCase(candidate);
        bool clash = false;
        _forEachPlayer(user, [&](const Dynamic& p) {
            if (p.sameAs(skipPlayer)) return true;
            auto other = V::textOf(p, "name");
            clash = other && qorkit::UnicodeCase::toLowerCase(*other) == lower;
            return !clash;
        });
        return clash;
    };
    if (!clashes(*base)) return *base;
    for (int n = 1; n <= 997; ++n) {
        std::string candidate = *base + "-" + std::to_string(n);
        if (!clashes(candidate)) return candidate;
    }
    return *base + "-998";
}

Dynamic WebUtils::copyAllSavesSafelyToPlayer(const Dynamic& source, const Dynamic& destination, const Dynamic&) {
    Dynamic saves = V::list(source, "saves");
    for (std::size_t i = 0; i < saves.size(); ++i) {
        Dynamic save = saves[i];
        if (!save.isObject()) continue;
        Dynamic copy = save.shallowCopy();
        Dynamic found = V::isSet(save, "game_id") ? getSaveWithGameId(V::list(destination, "saves"), save.get("game_id"))
                                                  : Dynamic::undefined();
        if (found.isObject()) {
            if (V::isSet(found, "id")) copy.set("id", found.get("id"));
            else copy.remove("id");
            replaceSave(destination, found, copy);
        } else {
            copy.remove("id");
            V::pushTo(destination, "saves", copy);
        }
    }
    return destination;
}

Dynamic WebUtils::syncSafeCopyLocalPlayersToRemoteUser(const Dynamic& local, const Dynamic& remote, const Dynamic&,
                                                       const LogFunction& log) {
    Dynamic localPlayers = V::list(local, "players");
    // A remote value that is no user record cannot take players; it is handed back unchanged.
    if (localPlayers.isUndefined() || !remote.isObject()) return remote;
    std::string route = nameText(V::get(local, "guid")) + " -> Remote: " + nameText(V::get(remote, "guid"));
    if (log) log("[USER] Copy player states. Local: " + route, DEFAULT_LOG_COL);
    for (std::size_t i = 0; i < localPlayers.size(); ++i) {
        Dynamic player = localPlayers[i];
        if (!player.isObject()) continue;
        Dynamic match = V::isSet(player, "id") && V::number(player.get("id"))
                            ? getPlayerFromUserWithDatabaseId(remote, *V::number(player.get("id")))
                            : Dynamic::undefined();
        if (match.isObject()) {
            if (!V::valuesEqual(player.get("name"), match.get("name"))) {
                Dynamic unique = getUniquePlayerNameIfNeeded(nameText(player.get("name")), remote, match);
                if (!unique.isUndefined()) {
                    match.set("name", unique);
                    match.set("updated_at", getNowTZ());
                }
            }
            if (!V::valuesEqual(player.get("current_game_id"), match.get("current_game_id")) &&
                V::isSet(player, "current_game_id")) {
                match.set("current_game_id", player.get("current_game_id"));
                match.set("current_game_id_changed_at", getNowTZ());
            }
            copyAllSavesSafelyToPlayer(player, match);
            continue;
        }
        Dynamic copy = player.shallowCopy();
        Dynamic unique = V::isSet(player, "name") ? getUniquePlayerNameIfNeeded(player.get("name"), remote)
                                                  : Dynamic(nullptr);
        copy.set("name", unique.isUndefined() ? Dynamic(nullptr) : unique);
        if (V::isSet(copy, "id")) {
            copy.remove("id");
            copy.set("guid", generateUID());
        }
        Dynamic saves = Dynamic::array();
        Dynamic localSaves = V::list(player, "saves");
        for (std::size_t s = 0; s < localSaves.size(); ++s) {
            if (!localSaves[s].isObject()) continue;
            Dynamic saveCopy = localSaves[s].shallowCopy();
            saveCopy.remove("id");
            saves.push(saveCopy);
        }
        copy.set("saves", saves);
        V::pushTo(remote, "players", copy);
    }
    Dynamic deleted = V::list(local, "deleted_players");
    for (std::size_t i = 0; i < deleted.size(); ++i) {
        if (log) log("[USER] Delete excess players. Local: " + route, DEFAULT_LOG_COL);
        auto id = V::number(V::get(deleted[i], "id"));
        Dynamic found = id ? getPlayerFromUserWithDatabaseId(remote, *id) : Dynamic::undefined();
        if (!found.isObject()) continue;
        if (log) log("[USER] Deleting player: " + nameText(found.get("name")), DEFAULT_LOG_COL);
        removePlayerFromUser(remote, found, true);
    }
    return remote;
}

void WebUtils::syncReplaceRemoteAnonUserPlayerNamesWithLocal(const Dynamic& remote, const Dynamic& local) {
    Dynamic remotePlayers = V::list(remote, "players");
    Dynamic localPlayers = V::list(local, "players");
    if (remotePlayers.isUndefined() || localPlayers.isUndefined()) return;
    Dynamic pool = localPlayers.shallowCopy();
    for (std::size_t i = 0; i < remotePlayers.size(); ++i) {
        Dynamic player = remotePlayers[i];
        if (!player.isObject()) continue;
        auto guid = V::textOf(player, "guid");
        bool matched = false;
        for (std::size_t p = 0; p < pool.size(); ++p) {
            if (V::textOf(pool[p], "guid") == guid) {
                player.set("name", V::get(pool[p], "name"));
                pool.removeAt(p);
                matched = true;
                break;
            }
        }
        if (!matched) player.set("name", nullptr);
    }
    for (std::size_t i = 0; i < remotePlayers.size() && pool.size() > 0; ++i) {
        Dynamic player = remotePlayers[i];
        if (!player.isObject() || V::isSet(player, "name")) continue;
        player.set("name", V::get(pool[0], "name"));
        pool.removeAt(0);
    }
}

bool WebUtils::userUpdateContainsNewPlayersOrSaves(const Dynamic& update) {
    Dynamic players = V::list(V::get(update, "user"), "players");
    for (std::size_t i = 0; i < players.size(); ++i) {
        Dynamic player = players[i];
        if (!V::isSet(player, "id")) return true;
        Dynamic saves = V::list(player, "saves");
        for (std::size_t s = 0; s < saves.size(); ++s)
            if (!V::isSet(saves[s], "id")) return true;
    }
    return false;
}

}  // namespace kqcore::net
