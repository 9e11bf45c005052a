// Application object: the one-time migration of the older app's settings.data, players.data and
// remote_players.data into settings.json, user.json and local_user.json. The old files are read as
// data only and never changed; a damaged one counts as absent.
#include "kqapp/App.h"

#include "kqapp/SettingsData.h"
#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "qorkit/runtime/Error.h"
#include "vuz/VuzUtils.h"

#include <cmath>
#include <exception>

namespace kqapp {

using kqcore::Log;
using kqcore::net::WebUtils;
using kqcore::session::PlayerData;
using qorkit::Ref;
using vuz::VuzUtils;

namespace {
// A missing file and one whose JSON will not parse both come back as an empty Dynamic, so callers
// test isObject or isArray and need no catch of their own. Only text that was read and then failed
// to parse is logged.
qorkit::Dynamic parsed(const std::string& path) {
    std::optional<std::string> text = VuzUtils::readFileText(path);
    if (!text) return qorkit::Dynamic();
    try {
        return qorkit::Dynamic::parseJson(*text);
    } catch (const std::exception& e) {
        Log::error("[APP] Legacy file " + path + " is not readable: " + e.what());
        return qorkit::Dynamic();
    }
}
}  // namespace

// An empty Dynamic as the answer means there was no usable object in the file; tryLoadLegacyData
// then starts from a bare settings record instead.
qorkit::Dynamic App::loadSettingsFromLegacyPath(const std::string& path) {
    Dynamic json = parsed(path);
    if (!json.isObject()) return Dynamic();
    Ref<SettingsData> old = qorkit::make<SettingsData>(json);
    // The new record gets one volume and no separate music switch, so music turned off becomes
    // volume 0. With musicEnabled false and musicVolume 0.8 the result is 0, and the 0.8 is not
    // carried over.
    Dynamic volume = old->musicEnabled ? Dynamic(old->musicVolume) : Dynamic(0);
    // Optional values that were never set are written as null, not left out. use_staging is true
    // only when serverEnv is exactly "staging"; other values give false.
    Dynamic settings = Dynamic::object({
        {"app_id", old->appId ? Dynamic(*old->appId) : Dynamic()},
        {"class_code", old->userId},
        {"last_review_request_build_hash",
         old->lastReviewRequestBuildDate ? Dynamic(*old->lastReviewRequestBuildDate) : Dynamic()},
        {"class_mode", old->schoolMode},
        {"music_volume", volume},
        {"config", Dynamic()},
        {"use_staging", old->serverEnv == std::string("staging")},
        {"session_count", old->sessionCount},
    });
    VuzUtils::initSettingsFieldsIfNeeded(settings);
    return settings;
}

// The list is all or nothing: one element that is not an object, or one that throws while
// PlayerData is built from it, discards the players already read. nullopt means the file was
// unusable, while an empty vector means it held a valid empty array.
std::optional<std::vector<Ref<PlayerData>>> App::loadPlayersFromLegacyFile(const std::string& path) {
    Dynamic json = parsed(path);
    if (!json.isArray()) return std::nullopt;
    std::vector<Ref<PlayerData>> players;
    try {
        for (std::size_t i = 0; i < json.size(); ++i) {
            Dynamic element = json.get(i);
            if (!element.isObject()) return std::nullopt;
            players.push_back(qorkit::make<PlayerData>(element));
        }
    } catch (const std::exception& e) {
        Log::error("[APP] Legacy players in " + path + " are not readable: " + e.what());
        return std::nullopt;
    }
    return players;
}

// Wraps the old players in a new user record. One guid is made per call and written both as the
// user's own and as each player's main_guardian_guid, which ties them together; the remote and
// local users get theirs from separate calls.
qorkit::Dynamic App::createVUZUserForLegacyPlayerDataArray(const std::vector<Ref<PlayerData>>& players) {
    std::string guid = WebUtils::generateUID();
    Dynamic list = Dynamic::array();
    for (const Ref<PlayerData>& player : players) {
        Dynamic record = player->archive();
        record.set("main_guardian_guid", guid);
        list.push(record);
    }
    return Dynamic::object({{"account_verified", false},
                            {"players", list},
                            {"user_token", Dynamic()},
                            {"user_type", 5},
                            {"groups", Dynamic::array()},
                            {"guid", guid}});
}

qorkit::Dynamic App::loadUserFromLegacyPath(const std::string& path) {
    auto players = loadPlayersFromLegacyFile(path);
    // An empty player list counts as no user, so no record without players is made from it.
    if (!players || players->empty()) return Dynamic();
    return createVUZUserForLegacyPlayerDataArray(*players);
}

// The remote user has precedence. With both player files usable, remote becomes the current user
// and local goes to the stash file; with only the local one, that becomes current. With neither,
// _curUser stays as it was and the settings are still written.
void App::tryLoadLegacyData() {
    std::string settingsPath = getPathForDataFile("settings.data");
    std::string remotePath = getPathForDataFile("remote_players.data");
    std::string localPath = getPathForDataFile("players.data");
    _settings = loadSettingsFromLegacyPath(settingsPath);
    if (!_settings.isObject()) {
        _settings = Dynamic::object({{"app_id", Dynamic()}});
        VuzUtils::initSettingsFieldsIfNeeded(_settings);
    }
    // The player files are carried over even when the older settings file is gone or damaged.
    Dynamic remoteUser = loadUserFromLegacyPath(remotePath);
    Dynamic localUser = loadUserFromLegacyPath(localPath);
    if (remoteUser.isObject() || localUser.isObject()) Log::info("[APP] Loading legacy data");
    if (remoteUser.isObject()) {
        WebUtils::setObjectIsLegacyLoggedIn(remoteUser, true);
        Dynamic players = remoteUser.get("players");
        // Dynamic objects are shared handles, so these edits through get() land inside remoteUser
        // itself. They come before the record is given to the services and saved below, so both
        // see the marked players and the reset saves.
        for (std::size_t i = 0; i < players.size(); ++i) {
            WebUtils::setObjectIsLegacyLoggedIn(players.get(i), true);
            Dynamic saves = players.get(i).get("saves");
            for (std::size_t j = 0; j < saves.size(); ++j) {
                // Only the remote user's saves get this version and a progress of 0; the local
                // user's saves keep what archive() gave them.
                saves.get(j).set("data_type_version", 1);
                saves.get(j).set("progress", 0);
            }
        }
        _curUser = remoteUser;
        VuzUtils::setServicesUser(remoteUser, _webApi.get(), analytics.get());
        if (localUser.isObject()) {
            WebUtils::setObjectIsLegacyAnon(localUser, true);
            VuzUtils::saveUser(localUser, _stashUserPath);
        }
    } else if (localUser.isObject()) {
        WebUtils::setObjectIsLegacyAnon(localUser, true);
        _curUser = localUser;
        VuzUtils::setServicesUser(localUser, _webApi.get(), analytics.get());
        Log::info("[APP] Legacy user has " + std::to_string(localUser.get("players").size()) + " players");
    }
    if (_curUser.isObject()) VuzUtils::saveUser(_curUser, _userPath);
    VuzUtils::saveSettings(_settings, _settingsPath);
}

}  // namespace kqapp
