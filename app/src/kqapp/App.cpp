// Application object: construction, start-up, local files, activation and the save push queue.
#include "kqapp/App.h"

#include "kqapp/DelegateLink.h"
#include "kqapp/SingleGameChapter.h"

#include "kqcore/BuildInfo.h"
#include "kqcore/Chapter.h"
#include "kqcore/Log.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqcore/world/GameWorldBase.h"
#include "nme/app/DataFolderGuard.h"
#include "nme/filesystem/AtomicWrite.h"
#include "nme/filesystem/File.h"
#include "qorkit/QORScript.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/FlashAPI.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/VuzUtils.h"

namespace kqapp {

using kqcore::Log;
using kqcore::net::WebUtils;
using qorkit::Ref;
using vuz::VuzUtils;

namespace {
// Seconds in the background after which the app returns to the front end.
constexpr double kBackgroundLimit = 300;

// A minigame world class and the name its record carries.
struct GameClass {
    const char* name;
    const char* worldClass;
};
const GameClass kGPCGames[] = {
    {"sheep", "kqcore.games.herd.SheepWorld"},      {"duck", "kqcore.games.herd.DuckWorld"},
    {"run", "kqcore.games.run.RunForestWorld"},     {"happyrun", "kqcore.games.run.RunHappyWorld"},
    {"build", "kqcore.games.build.BuildWorld"},     {"submarine", "kqcore.games.build.SubmarineWorld"},
    {"dashlava", "kqcore.games.dash.DashWorldLava"}, {"dash", "kqcore.games.dash.DashWorldFlower"},
    {"race", "kqcore.games.race.RaceWorld"},        {"toyship", "kqcore.games.toyship.ToyShipWorld"},
};
const GameClass kWordGames[] = {
    {"climb", "kqcore.games.climb.ClimbWorld"},           {"space", "kqcore.games.space.SpaceWorld"},
    {"balloon", "kqcore.games.balloon.BalloonWorld"},     {"superjump", "kqcore.games.superjump.SuperJumpWorld"},
    {"villagerchase", "kqcore.games.beach.VillagerChase"}, {"harpoon", "kqcore.games.harpoonship.HarpoonShip"},
};

// Each minigame world class offers its record as the class operation "DATA".
template <std::size_t N>
App::GameList gameRecords(const GameClass (&classes)[N]) {
    App::GameList records;
    const qorkit::ClassRegistry& registry = qorkit::ClassRegistry::instance();
    for (const GameClass& c : classes) {
        const qorkit::ClassRegistry::ClassInfo* info = registry.find(c.worldClass);
        if (!info || !info->staticMethods.count("DATA")) continue;
        if (auto record = registry.callStatic(c.worldClass, "DATA").asRef<kqcore::minigame::GameData>())
            records.push_back(record);
    }
    return records;
}
}  // namespace

const std::vector<std::string>& App::GAME_IDS() {
    static const std::vector<std::string> ids{"kq1", "kq2", "kq3"};
    return ids;
}

App::GameList App::GPC_GAMES() { return gameRecords(kGPCGames); }
App::GameList App::WORD_GAMES() { return gameRecords(kWordGames); }

const std::vector<std::string>& App::CHAPTER_CLASSES() {
    static const std::vector<std::string> names{"kq1.KQ1Chapter", "kq2.KQ2Chapter", "kq3.KQ3Chapter",
                                                "kqcore.vuvevidov.VuvevidovChapter"};
    return names;
}

Ref<App>& App::instance() {
    static Ref<App> app;
    return app;
}

Ref<App> App::main() {
    instance() = qorkit::make<App>();
    return instance();
}

App::FrontEndFactory& App::frontEndFactory() {
    static FrontEndFactory factory;
    return factory;
}

App::App() = default;

App::~App() {
    if (_delegateLink) _delegateLink->app = nullptr;
}

void App::init() {
    _gpcTokenSequencesByGameId = {
        {"kq1", {"s", "a", "t", "p", "i", "n", "m", "d", "g", "o", "c", "k", "ck", "e", "u", "r",
                 "h", "b", "f", "ff", "l", "ll", "ss", "j", "qu", "v", "w", "x", "y", "z", "zz"}},
        {"kq2", {"ch", "sh", "th", "th2", "ng", "ai", "ee", "igh", "oa", "oo", "oo2", "ar", "or", "ur", "ow", "oi",
                 "ear", "air", "ure", "er"}},
        {"kq3", {"ay", "ou", "ie", "ea", "oy", "ir", "ue", "aw", "wh", "ph", "ew", "oe", "a_e", "e_e", "i_e", "o_e",
                 "u_e", "i2", "ow2", "y2", "o2", "ie2", "ch2", "c2", "ea2", "ou2", "g2", "u2", "a2", "tch", "wr", "mb",
                 "ve", "nk", "le2", "y3", "dge", "o3", "gn", "al3", "ear2", "ere", "or2", "ui2", "st2", "eigh2", "ou4"}},
    };
    Game::init(APP_ID);
}

void App::ready() {
    Game::ready();
    setAllowedOrientations(2);
    Log::info(std::string("Build date: ") + kqcore::BuildInfo::date + " Commit: " + kqcore::BuildInfo::gitHash +
              " Mode: " + (kqcore::BuildInfo::debug ? "debug" : "release"));
    analytics->gameId = APP_ID;
}

void App::start() {
    Game::start();
    _userPath = getPathForDataFile(USER_FILE);
    _stashUserPath = getPathForDataFile(STASH_USER_FILE);
    _settingsPath = getPathForDataFile(SETTINGS_FILE);
    loadLocalData();
    analytics->staging = VuzUtils::getAnalyticsIsStagingForSettings(_settings);
    Dynamic volume = _settings.get("music_volume");
    musicVolume() = volume.isNumber() ? volume.asFloat() : 0;
    _webApi = qorkit::make<kqcore::net::WebApi2>(
        VuzUtils::getApiCfgForSettings(_settings, std::string(APP_ID), std::nullopt));
    if (_curUser.isObject()) {
        Dynamic token = _curUser.get("user_token");
        _webApi->token = token.isString() ? std::optional<std::string>(token.asString()) : std::nullopt;
    }
    session->onSave = [this](const SaveRef& save, bool skip) { saveSession(save, skip); };
    std::vector<Ref<kqcore::Chapter>> chapters;
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    for (const std::string& name : CHAPTER_CLASSES()) {
        // An edition or practice chapter that is not part of this build is left out.
        if (!classes.isInstanceOf(name, "kqcore.Chapter")) continue;
        chapters.push_back(qorkit::cast<kqcore::Chapter>(classes.create(name, "kqcore.Chapter")));
    }
    chapters.push_back(qorkit::make<SingleGameChapter>());
    registerChapters(chapters);
    _gpcSequencesByGameId = generateGPCByGameMap(_gpcTokenSequencesByGameId);
    transitionToFrontEnd();
}

std::string App::getPathForDataFile(const std::string& name) const {
    if (!_api || _api->docsDirectory.empty()) return name;
    // Through the folder this game holds: never by path into one another game may hold now.
    return nme::app::DataFolderGuard::heldPath(_api->docsDirectory) + "/" + name;
}

void App::loadLocalData() {
    using nme::filesystem::File;
    // The front end reads the stash only when it is wanted; an unreadable or damaged one is found
    // now, to be told.
    Dynamic stashed = File::present(_stashUserPath) ? VuzUtils::loadUser(_stashUserPath) : Dynamic();
    _settings = VuzUtils::loadSettings(_settingsPath);
    if (!_settings.isObject() && !VuzUtils::isUnreadable(_settingsPath) && !File::present(_userPath)) {
        // A first start: the older app's files are taken over where they are there.
        tryLoadLegacyData();
    } else {
        if (!_settings.isObject()) {
            // This app has run here before (its files say so): only the settings start afresh, and
            // are written only where no unreadable file stands.
            _settings = Dynamic::object();
            VuzUtils::initSettingsFieldsIfNeeded(_settings);
            VuzUtils::saveSettings(_settings, _settingsPath);
        }
        _curUser = VuzUtils::loadUser(_userPath);
        VuzUtils::setServicesUser(_curUser, _webApi.get(), analytics.get());
        _takeInStashedPlayers(stashed);
    }
    for (const std::string& path : {_settingsPath, _userPath, _stashUserPath, getPathForDataFile(ANON_SECRET_FILE)})
        nme::filesystem::AtomicWrite::removeLeftovers(path);
    _noteFileTroubles();
}

void App::_takeInStashedPlayers(const Dynamic& stashed) {
    // The front end reads the stash back only when it plays without an account and has no user.
    // One left beside a purely local user (it could not be read when that user was made) would
    // never be offered: its players join that user, and the stash goes once they are written.
    if (!stashed.isObject() || !_curUser.isObject() || WebUtils::userOrAnyPlayerIsLoggedIn(_curUser)) return;
    if (vuz::FrontEndOptions::truthy(_settings.get("class_mode"))) return;
    Log::info("[APP] Players set aside in " + _stashUserPath + " join the players on this device");
    // A player in both (by guid) came into the user file from this stash at a play without an
    // account that could not remove it (a failed write, a process ended): her record there is the
    // later one and stays, gaining only her saves of games it lacks (no game ids: any may be one).
    Dynamic others = Dynamic::array(), players = stashed.get("players");
    for (std::size_t i = 0; i < players.size(); ++i) {
        Dynamic here = WebUtils::getPlayerFromUserWithGuid(_curUser, players.get(i).get("guid"));
        if (here.isObject()) WebUtils::keepSavesOutsideGameIds(players.get(i), here, Dynamic::array());
        else others.push(players.get(i));
    }
    stashed.set("players", others);
    WebUtils::syncSafeCopyLocalPlayersToRemoteUser(stashed, _curUser, Dynamic(),
                                                   [](const std::string& message, uint32_t colour) { Log::info(message, colour); });
    if (vuzSetUserAndSave(_curUser)) VuzUtils::deleteFile(_stashUserPath);
}

void App::setUser(const Dynamic& user) {
    _curUser = user;
    VuzUtils::setServicesUser(user, _webApi.get(), analytics.get());
}

void App::setPlayer(const Dynamic& player) {
    _curPlayer = player;
    Dynamic guid = player.get("guid"), id = player.get("id");
    analytics->playerGuid = guid.isString() ? std::optional<std::string>(guid.asString()) : std::nullopt;
    analytics->playerId = id.isNumber() ? id.asInt() : 0;
}

void App::saveSession(const SaveRef& save, bool skip) {
    // A practice game's save is neither kept nor sent: each practice starts afresh from the
    // player's edition save, and a save in her record names an edition only.
    if (!save || _isPracticeGameId(save->gameId)) return;
    if (skip) {
        // Not pushed, but kept: a process that ends before the next push keeps this progress.
        if (_curPlayer.isObject()) {
            WebUtils::addSaveToPlayer(_curPlayer, getApiSaveForSave(*save));
            vuzSetUserAndSave(_curUser);
        }
        return;
    }
    if (_saveInProgress) {
        _pendingSaveData = save->copy();
        return;
    }
    _saveInProgress = true;
    Ref<App> self(this);
    WebUtils::updateSave(
        _webApi, _curUser, _curPlayer, getApiSaveForSave(*save), Dynamic::array({"kq1", "kq2", "kq3"}),
        [self](const Dynamic& user, const Dynamic&, const Dynamic&, bool) { self->saveSessionComplete(user); },
        [](const std::string& message, uint32_t colour) { Log::info(message, colour); }, nullptr);
}

void App::saveSessionComplete(const Dynamic& user) {
    vuzSetUserAndSave(user);
    _saveInProgress = false;
}

void App::update(double dt) {
    Game::update(dt);
    _watchLocalFiles(dt);
    _watchSaveAlert();
    _tellNotices();
    if (_pendingSaveData && !_saveInProgress) {
        SaveRef pending = _pendingSaveData;
        _pendingSaveData.reset();
        saveSession(pending, false);
    }
}

void App::deactivate() {
    QORGame::deactivate();
    _deactivatedAt = get_realTime();
    // A process in the background may be ended without a word, and quitting passes through here:
    // the game on screen is kept now, as its autosave keeps it, and a user file whose last write
    // failed (the front end's changes too, which make no save of their own) is tried again, as
    // are settings whose last write failed.
    if (_chapter && _chapter->save) session->save(_chapter->save, true);
    if (_saveFailing) vuzSetUserAndSave(_curUser);
    else if (_writesFailed) _noteWrites();  // the settings alone
}

void App::activate() {
    QORGame::activate();
    if (_deactivatedAt > 0 && get_realTime() - _deactivatedAt > kBackgroundLimit) transitionToFrontEnd();
}

void App::startGameSession() { analytics->log("session_start"); }
void App::endGameSession() { analytics->log("session_end"); }

void App::fadeIn(std::function<void()> onComplete) {
    if (auto* w = dynamic_cast<kqcore::world::GameWorldBase*>(world.get())) w->fadeIn(std::move(onComplete));
}

void App::fadeOut(std::function<void()> onComplete) {
    if (auto* w = dynamic_cast<kqcore::world::GameWorldBase*>(world.get())) w->fadeOut(std::move(onComplete));
}

void App::debugStart() { transitionToFrontEnd(); }

void App::_holdPlayer(const Ref<kqcore::session::PlayerData>& player) { _playedPlayer = player; }

}  // namespace kqapp
