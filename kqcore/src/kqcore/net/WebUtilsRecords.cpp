// Account records: creation, legacy markers, sign-in tests, lookups, tokens and dates.
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebUtils.h"

#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/DateText.h"
#include "qorkit/runtime/Md5.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/UnicodeCase.h"

#include <cmath>
#include <ctime>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly "DDDD-DD-DD" and "DD:DD:DD" as a UTC time.
std::optional<WebUtils::TimeMs> readDateAndTime(const std::string& date, const std::string& time) {
    auto digitsAt = [](const std::string& s, std::initializer_list<int> positions) {
        for (int p : positions)
            if (!isDigit(s[p])) return false;
        return true;
    };
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !digitsAt(date, {0, 1, 2, 3, 5, 6, 8, 9}))
        return std::nullopt;
    if (time.size() != 8 || time[2] != ':' || time[5] != ':' || !digitsAt(time, {0, 1, 3, 4, 6, 7}))
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = std::stoi(date.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(date.substr(5, 2)) - 1;
    tm.tm_mday = std::stoi(date.substr(8, 2));
    tm.tm_hour = std::stoi(time.substr(0, 2));
    tm.tm_min = std::stoi(time.substr(3, 2));
    tm.tm_sec = std::stoi(time.substr(6, 2));
    return static_cast<WebUtils::TimeMs>(timegm(&tm)) * 1000;
}

}  // namespace

void WebUtils::_forEachPlayer(const Dynamic& user, const std::function<bool(const Dynamic&)>& f) {
    Dynamic own = V::list(user, "players");
    for (std::size_t i = 0; i < own.size(); ++i)
        if (!f(own[i])) return;
    Dynamic groups = V::list(user, "groups");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Dynamic players = V::list(groups[g], "players");
        for (std::size_t i = 0; i < players.size(); ++i)
            if (!f(players[i])) return;
    }
}

Dynamic WebUtils::_deletionEntry(const Dynamic& id) {
    return Dynamic::object({{"deleted_at", getNowTZ()}, {"id", id}});
}

Dynamic WebUtils::_destroyEntry(const Dynamic& id) {
    return Dynamic::object({{"id", id}, {"_destroy", true}});
}

std::string WebUtils::generateUID() {
    static const char* hex = "0123456789abcdef";
    static const char* variant = "89ab";
    std::string uid(36, '0');
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) uid[i] = '-';
        else if (i == 14) uid[i] = '4';
        else if (i == 19) uid[i] = variant[randomInt(4)];
        else uid[i] = hex[randomInt(16)];
    }
    return uid;
}

int WebUtils::randomInt(int max) {
    return qorkit::Random::current().nextInt(max);
}

std::string WebUtils::getNowTZ() {
    return qorkit::DateText::isoUtc(std::floor(qorkit::Clock::current().wallTime()));
}

std::optional<std::string> WebUtils::dateToStringTZ(std::optional<TimeMs> time) {
    if (!time) return std::nullopt;
    return qorkit::DateText::isoUtc(std::floor(static_cast<double>(*time) / 1000.0));
}

std::optional<WebUtils::TimeMs> WebUtils::dateParseTZ(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // The first run of the form [0-9-]+T[0-9:]+, taken greedily.
    const std::string& s = *text;
    auto inDate = [](char c) { return isDigit(c) || c == '-'; };
    auto inTime = [](char c) { return isDigit(c) || c == ':'; };
    for (std::size_t start = 0; start < s.size(); ++start) {
        if (!inDate(s[start])) continue;
        std::size_t t = start;
        while (t < s.size() && inDate(s[t])) ++t;
        if (t >= s.size() || s[t] != 'T' || t + 1 >= s.size() || !inTime(s[t + 1])) continue;
        std::size_t end = t + 1;
        while (end < s.size() && inTime(s[end])) ++end;
        return readDateAndTime(s.substr(start, t - start), s.substr(t + 1, end - t - 1));
    }
    return std::nullopt;
}

int WebUtils::compareTZ(const std::optional<std::string>& a, const std::optional<std::string>& b, double offsetMs) {
    auto ta = dateParseTZ(a);
    auto tb = dateParseTZ(b);
    if (ta && tb) {
        double left = static_cast<double>(*ta) + offsetMs;
        double right = static_cast<double>(*tb);
        return left == right ? 0 : left > right ? 1 : -1;
    }
    if (ta) return 1;
    if (tb) return -1;
    return 0;
}

WebUtils::TimeMs WebUtils::getSaveTimeStamp(const Dynamic& save) {
    auto time = dateParseTZ(V::textOf(save, "last_played_at"));
    return time ? *time : -1;
}

Dynamic WebUtils::createUser() {
    return Dynamic::object({{"players", Dynamic::array()},
                            {"user_token", nullptr},
                            {"user_type", 2},
                            {"groups", Dynamic::array()},
                            {"guid", generateUID()}});
}

Dynamic WebUtils::createPlayer(const std::string& name, const Dynamic& mainGuardianGuid) {
    return Dynamic::object({{"main_guardian_guid", mainGuardianGuid},
                            {"main_guardianship_id", nullptr},
                            {"last_played_at", nullptr},
                            {"player_token", nullptr},
                            {"updated_at", getNowTZ()},
                            {"guid", generateUID()},
                            {"name", name},
                            {"saves", Dynamic::array()}});
}

Dynamic WebUtils::createSave(const Dynamic& gameId, std::optional<int> progress, const Dynamic& rawData) {
    Dynamic raw = rawData.isNullOrUndefined() ? Dynamic(nullptr)
                  : rawData.isString()        ? rawData
                                              : Dynamic(rawData.toJson());
    return Dynamic::object({{"progress", progress.value_or(0)},
                            {"game_id", gameId},
                            {"data_type_version", 1},
                            {"raw_data", raw}});
}

Dynamic WebUtils::createUserFromExternalInterfaceData(const Dynamic& data) {
    if (!data.isObject()) return Dynamic::undefined();
    Dynamic player = data.has("name") ? data : data.has("data") ? data.get("data") : Dynamic::undefined();
    if (!player.isObject()) return Dynamic::undefined();
    if (V::isSet(player, "save")) player.set("saves", Dynamic::array({player.get("save")}));
    Dynamic user = createUser();
    if (!V::isSet(player, "main_guardian_guid")) player.set("main_guardian_guid", user.get("guid"));
    user.get("players").push(player);
    return user;
}

bool WebUtils::getObjectIsLegacyLoggedIn(const Dynamic& record) {
    Dynamic v = V::get(record, LEGACY_LOGGED_IN_KEY);
    return v.isBool() && v.asBool();
}

void WebUtils::setObjectIsLegacyLoggedIn(const Dynamic& record, bool flag) {
    if (!record.isObject()) return;
    if (flag) record.set(LEGACY_LOGGED_IN_KEY, true);
    else record.remove(LEGACY_LOGGED_IN_KEY);
}

bool WebUtils::getObjectIsLegacyAnon(const Dynamic& record) {
    Dynamic v = V::get(record, LEGACY_ANON_KEY);
    return v.isBool() && v.asBool();
}

void WebUtils::setObjectIsLegacyAnon(const Dynamic& record, bool flag) {
    if (!record.isObject()) return;
    if (flag) record.set(LEGACY_ANON_KEY, true);
    else record.remove(LEGACY_ANON_KEY);
}

bool WebUtils::userIsLoggedInOrAnon(const Dynamic& user) { return V::isSet(user, "user_token"); }

bool WebUtils::userIsLoggedIn(const Dynamic& user) {
    return V::isSet(user, "user_token") && V::number(V::get(user, "user_type")) != 5.0;
}

bool WebUtils::userIsAnon(const Dynamic& user) {
    return V::isSet(user, "user_token") && V::number(V::get(user, "user_type")) == 5.0;
}

bool WebUtils::playerIsLoggedIn(const Dynamic& player) { return V::isSet(player, "player_token"); }

bool WebUtils::userHasPlayersLoggedIn(const Dynamic& user) {
    bool found = false;
    _forEachPlayer(user, [&](const Dynamic& p) {
        found = playerIsLoggedIn(p);
        return !found;
    });
    return found;
}

bool WebUtils::userIsNotLoggedInAndHasPlayerLoggedIn(const Dynamic& user) {
    return user.isObject() && !V::isSet(user, "user_token") && userHasPlayersLoggedIn(user);
}

bool WebUtils::userOrAnyPlayerIsLoggedIn(const Dynamic& user) {
    return userIsLoggedIn(user) || userHasPlayersLoggedIn(user);
}

bool WebUtils::userOrAnyPlayerIsLoggedInOrAnon(const Dynamic& user) {
    return V::isSet(user, "user_token") || userHasPlayersLoggedIn(user);
}

bool WebUtils::userIsPrimaryGuardianOfPlayer(const Dynamic& user, const Dynamic& player) {
    if (!user.isObject() || !player.isObject()) return false;
    return !V::isSet(player, "main_guardian_guid") ||
           V::equalsText(player.get("main_guardian_guid"), V::textOf(user, "guid"));
}

bool WebUtils::userIsSecondaryGuardianOfPlayerWithName(const Dynamic& user, const std::string& name) {
    Dynamic players = getPlayersWithName(user, name);
    for (std::size_t i = 0; i < players.size(); ++i)
        if (!userIsPrimaryGuardianOfPlayer(user, players[i])) return true;
    return false;
}

bool WebUtils::userHasDatabaseId(const Dynamic& user) { return V::hasDatabaseId(user); }
bool WebUtils::playerHasDatabaseId(const Dynamic& player) { return V::hasDatabaseId(player); }
bool WebUtils::saveHasDatabaseId(const Dynamic& save) { return V::hasDatabaseId(save); }

Dynamic WebUtils::getPlayerWithGuid(const Dynamic& players, const Dynamic& guid) {
    if (!players.isArray()) return Dynamic::undefined();
    auto wanted = V::text(guid);
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].isObject() && V::textOf(players[i], "guid") == wanted) return players[i];
    return Dynamic::undefined();
}

Dynamic WebUtils::getPlayerFromUserWithGuid(const Dynamic& user, const Dynamic& guid) {
    if (!user.isObject() || guid.isNullOrUndefined()) return Dynamic::undefined();
    auto wanted = V::text(guid);
    Dynamic found = Dynamic::undefined();
    _forEachPlayer(user, [&](const Dynamic& p) {
        if (p.isObject() && V::textOf(p, "guid") == wanted) found = p;
        return found.isUndefined();
    });
    return found;
}

Dynamic WebUtils::getPlayerWithDatabaseId(const Dynamic& players, double id) {
    if (!players.isArray()) return Dynamic::undefined();
    for (std::size_t i = 0; i < players.size(); ++i)
        if (V::hasDatabaseId(players[i]) && V::idEquals(players[i], id)) return players[i];
    return Dynamic::undefined();
}

Dynamic WebUtils::getPlayerFromUserWithDatabaseId(const Dynamic& user, double id) {
    Dynamic found = Dynamic::undefined();
    _forEachPlayer(user, [&](const Dynamic& p) {
        if (V::hasDatabaseId(p) && V::idEquals(p, id)) found = p;
        return found.isUndefined();
    });
    return found;
}

Dynamic WebUtils::getPlayerWithIndex(const Dynamic& user, int index) {
    if (!user.isObject() || index < 0) return Dynamic::undefined();
    Dynamic own = V::list(user, "players");
    if (static_cast<std::size_t>(index) < own.size()) return own[index];
    std::size_t total = own.size();
    Dynamic groups = V::list(user, "groups");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Dynamic players = V::list(groups[g], "players");
        if (players.size() == 0) continue;
        if (static_cast<std::size_t>(index) < total + players.size()) return players[index - total];
        total += players.size();
    }
    return Dynamic::undefined();
}

Dynamic WebUtils::getPlayersWithName(const Dynamic& user, const std::optional<std::string>& name) {
    if (!user.isObject() || !name || (!V::isSet(user, "players") && !V::isSet(user, "groups")))
        return Dynamic::undefined();
    std::string wanted = qorkit::UnicodeCase::toLowerCase(*name);
    Dynamic result = Dynamic::undefined();
    _forEachPlayer(user, [&](const Dynamic& p) {
        auto own = V::textOf(p, "name");
        if (own && qorkit::UnicodeCase::toLowerCase(*own) == wanted) {
            if (result.isUndefined()) result = Dynamic::array();
            result.push(p);
        }
        return true;
    });
    return result;
}

int WebUtils::getPlayerCountForUser(const Dynamic& user) {
    int count = 0;
    _forEachPlayer(user, [&](const Dynamic&) {
        ++count;
        return true;
    });
    return count;
}

Dynamic WebUtils::getAllPlayersFromUser(const Dynamic& user) {
    Dynamic all = Dynamic::array();
    _forEachPlayer(user, [&](const Dynamic& p) {
        all.push(p);
        return true;
    });
    return all;
}

Dynamic WebUtils::getSaveWithGameId(const Dynamic& saves, const Dynamic& gameId) {
    if (!saves.isArray() || gameId.isNullOrUndefined()) return Dynamic::undefined();
    auto wanted = V::text(gameId);
    for (std::size_t i = 0; i < saves.size(); ++i)
        if (saves[i].isObject() && V::textOf(saves[i], "game_id") == wanted) return saves[i];
    return Dynamic::undefined();
}

Dynamic WebUtils::getSaveWithDatabaseId(const Dynamic& saves, double id) {
    return getPlayerWithDatabaseId(saves, id);
}

int WebUtils::getIndexOfDeletedPlayerWithId(const Dynamic& entries, double id) {
    if (!entries.isArray()) return -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (V::isSet(entries[i], "id") && V::idEquals(entries[i], id)) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> WebUtils::getTokenForUserOrPlayer(const Dynamic& user, const Dynamic& player) {
    if (V::isSet(user, "user_token")) return V::textOf(user, "user_token");
    if (V::isSet(player, "player_token")) return V::textOf(player, "player_token");
    return std::nullopt;
}

std::optional<std::string> WebUtils::getTokenForUpdatingPlayerWithGUID(const Dynamic& user, const Dynamic& guid) {
    if (V::isSet(user, "user_token")) return V::textOf(user, "user_token");
    Dynamic player = getPlayerFromUserWithGuid(user, guid);
    if (V::isSet(player, "player_token")) return V::textOf(player, "player_token");
    return std::nullopt;
}

std::string WebUtils::getEmailForAnonymousUserWithAppID(const std::string& id) {
    return id + "@" + ANONYMOUS_EMAIL_DOMAIN;
}

std::string WebUtils::getPasswordForAnonymousUserWithAppID(const std::string& id) {
    return qorkit::Md5::hex(id);
}

void WebUtils::setPlayerName(const Dynamic& player, const Dynamic& name) {
    if (!player.isObject() || name.isNullOrUndefined()) return;
    player.set("name", name);
    player.set("updated_at", getNowTZ());
}

void WebUtils::setPlayerCurrentGameId(const Dynamic& player, const Dynamic& gameId) {
    if (!player.isObject() || gameId.isNullOrUndefined()) return;
    player.set("current_game_id", gameId);
    player.set("current_game_id_changed_at", getNowTZ());
}

}  // namespace kqcore::net
