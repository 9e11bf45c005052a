// Application object: opening the front end, the front end's delegate calls, loading a player's
// game, moving a player on to the next edition, and the account-service form of a save.
#include "kqapp/App.h"

#include "kqapp/DelegateLink.h"
#include "kqapp/SingleGameChapter.h"
#include "kqcore/minigame/GameInstanceProperties.h"

#include "kqcore/BuildInfo.h"
#include "kqcore/Chapter.h"
#include "kqcore/Log.h"
#include "kqcore/TransitionUtils.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/vuvevidov/VuvevidovChapter.h"
#include "kqcore/vuvevidov/VuvevidovSettings.h"
#include "nme/app/DataFolderGuard.h"
#include "nme/filesystem/File.h"
#include "qorkit/QORWorld.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/VuzUtils.h"
#include "vuz/FrontEndController.h"
#include "vuz/VuzWorld.h"

#include <algorithm>

namespace kqapp {

using kqcore::Log;
using kqcore::net::WebUtils;
using kqcore::session::PlayerData;
using kqcore::session::Save;
using qorkit::Ref;
using vuz::VuzUtils;

namespace {
// A value that is not text becomes nullopt instead of being read as a string, so a record with a
// missing or odd field can be passed on unchecked.
std::optional<std::string> textOf(const qorkit::Dynamic& v) {
    return v.isString() ? std::optional<std::string>(v.asString()) : std::nullopt;
}
// The editions' display names, for the message shown when one cannot be played yet.
std::string editionName(const std::string& gameId) {
    // An id without a display name here falls through and is returned as it is, so the message
    // built from it still names something.
    if (gameId == "kq1") return "Pebble Path";
    if (gameId == "kq2") return "Lantern Lane";
    if (gameId == "kq3") return "Summit Quest";
    return gameId;
}
}  // namespace

// The argument is ignored. The running chapter has to be tested for before loadChapter(nullptr,
// nullptr) unloads it, so that session_end is logged only when something was being played.
void App::transitionToFrontEnd(bool) {
    analytics->gameId = APP_ID;
    if (_chapter) analytics->log("session_end");
    loadChapter(nullptr, nullptr);
    transitionToVUZ();
}

// Replaces the world with a new front end built from one options object. No player is chosen
// afterwards. Everything the front end needs from the application goes through the options or the
// delegate link, so both must be ready before the factory is called.
void App::transitionToVUZ() {
    set_frameRate(60);
    setPlayer(Dynamic());
    analytics->datasetId = std::string("vuz");
    // Made once and reused each time the front end opens. Callbacks hold this link and not the
    // application, and look at link->app before they use it.
    if (!_delegateLink) _delegateLink = qorkit::make<DelegateLink>(this);
    Dynamic gameIds = Dynamic::array();
    for (const std::string& id : GAME_IDS()) gameIds.push(id);
    Dynamic options = Dynamic::object({
        {"gameIds", gameIds},
        {"settings", _settings},
        {"customCompareFunc",
         Dynamic([link = _delegateLink](const Dynamic::Array& args) {
             // With the application gone the answer is 0, the same as for two saves of which
             // neither is ahead.
             if (!link->app) return Dynamic(0);
             return Dynamic(link->app->vuzSaveIsMoreAdvancedThanOther(args.size() > 0 ? args[0] : Dynamic(),
                                                                      args.size() > 1 ? args[1] : Dynamic()));
         })},
        {"gameName", GAME_NAME},
        {"classMode", true},
        {"api", Dynamic(_webApi)},
        {"settingsPath", _settingsPath},
        {"anonSecretPath", getPathForDataFile(ANON_SECRET_FILE)},
        {"supportsChangeStage", true},
        {"showSplash", !_splashPlayed},
        {"user", _curUser},
        {"exampleMusicPath", "app/assets/vuz/music_loop.mp3"},
        {"delegate", Dynamic(_delegateLink)},
        {"productId", APP_ID},
        {"supportsLegacySaveMigration", true},
        {"analytics", Dynamic(analytics)},
        {"localUserStashPath", _stashUserPath},
        {"logoPath", "app/assets/vuz/logo.png"},
        {"version", kqcore::BuildInfo::get_version()},
        {"practiceMode", true},
    });
    // Set by _editionMissing just before it calls transitionToVUZ, and cleared here so that the
    // next opening of the front end does not repeat it.
    if (_frontEndMessage) {
        // Back from an edition that cannot be played yet: the player list, with the reason.
        options.set("startScreenHint", "players");
        options.set("alertMessage", *_frontEndMessage);
        _frontEndMessage.reset();
    }
    // Without a factory the world becomes null. Code that reaches for the front end therefore
    // tests the result of its cast, and transitionToLoadSave has a path for no world.
    Ref<qorkit::QORWorld> frontEnd = frontEndFactory() ? frontEndFactory()(options, GPC_GAMES(), WORD_GAMES()) : nullptr;
    // Set only after the options have read it: the first opening gets showSplash true, each later
    // one false.
    _splashPlayed = true;
    set_world(frontEnd);
}

// Makes the given user the current one and brings the file into line: an object is written,
// anything else deletes the file. Returns true only when the file ends up as wanted. In class
// mode, or with an unreadable file, the user still changes in memory but the answer is false.
bool App::vuzSetUserAndSave(const Dynamic& user) {
    setUser(user);
    if (vuz::FrontEndOptions::truthy(_settings.get("class_mode"))) return false;
    // The players in a file that could not be read are not known: it is neither written over nor
    // deleted (the adult was told at start-up).
    if (VuzUtils::isUnreadable(_userPath)) return false;
    nme::app::DataFolderGuard::keepHeld(true);
    // Has to come before the write or the delete below: what another hand put in the file is
    // merged into _curUser, or at least copied beside when nobody is signed in. In the other order
    // that content would be lost.
    _takeInChangedUser();
    if (_curUser.isObject()) {
        _writeUser();
        return !_saveFailing;
    }
    // Reached on signing out. Success is judged by whether the file is gone, so a user who never
    // had a file counts as success too.
    VuzUtils::deleteFile(_userPath);
    return !nme::filesystem::File::exists(_userPath);
}

// Writes the current user and remembers the outcome in _saveFailing, which vuzSetUserAndSave turns
// into its result. The previous state is kept so that a run of failed saves logs one error, at its
// start; after a save that works, the next failure is logged again.
void App::_writeUser() {
    bool wasFailing = _saveFailing;
    _saveFailing = !VuzUtils::saveUser(_curUser, _userPath);
    // The user stays in memory and the next save writes all of it again.
    if (_saveFailing && !wasFailing) Log::error("[APP] Progress could not be saved to " + _shown(_userPath));
    _noteWrites();
}

// The notice of earlier copies names how many are kept.
static_assert(vuz::VuzUtils::LATEST_COPIES_KEPT == 5);

// Turns what happened while the user, stash and settings files were read into notices for the
// adult. They are only queued here, and _tellNotices shows them once the front end is the world.
// _takeInChangedUser also calls this after its own read, so a file damaged during the run is told
// in the same way.
void App::_noteFileTroubles() {
    struct FileMessages {
        const std::string* path;
        const char* unreadable;
        const char* setAside;
        const char* partlySetAside;
        const char* mended;
        const char* tooLarge;
    };
    // One row for each file, in the order of the fields above. The settings use the same text for
    // set aside, partly set aside and mended, so those three cases read alike for them.
    const FileMessages files[] = {
        {&_userPath, USER_UNREADABLE_MESSAGE, USER_SET_ASIDE_MESSAGE, USER_PARTLY_SET_ASIDE_MESSAGE, USER_MENDED_MESSAGE,
         USER_TOO_LARGE_MESSAGE},
        {&_stashUserPath, STASH_UNREADABLE_MESSAGE, STASH_SET_ASIDE_MESSAGE, STASH_PARTLY_SET_ASIDE_MESSAGE,
         STASH_MENDED_MESSAGE, STASH_TOO_LARGE_MESSAGE},
        {&_settingsPath, SETTINGS_UNREADABLE_MESSAGE, SETTINGS_SET_ASIDE_MESSAGE, SETTINGS_SET_ASIDE_MESSAGE,
         SETTINGS_SET_ASIDE_MESSAGE, SETTINGS_TOO_LARGE_MESSAGE},
    };
    // The message must contain "%s": without it find returns npos and replace throws
    // std::out_of_range. Only the first one is filled in.
    auto withPath = [](const char* message, const std::string& path) {
        std::string text = message;
        text.replace(text.find("%s"), 2, path);
        return text;
    };
    // At most one notice is queued for each file, and an unreadable file is reported before any
    // set-aside copy is asked about.
    for (const FileMessages& file : files) {
        if (VuzUtils::isUnreadable(*file.path)) {
            Log::error("[APP] " + _shown(*file.path) + " could not be read; it is left as it is for this run");
            _untoldNotices.push_back(withPath(file.unreadable, _shown(*file.path)));
        } else if (auto aside = VuzUtils::takeSetAside(*file.path)) {
            // The order decides when several flags are set: a copy that is both too large and
            // mended gets the too-large text. The plain set-aside text is what remains when no
            // flag is set.
            const char* message = aside->tooLarge     ? file.tooLarge
                                  : aside->mended     ? file.mended
                                  : aside->partlyRead ? file.partlySetAside
                                                      : file.setAside;
            std::string text = withPath(message, _shown(aside->copy));
            if (aside->firstCopy) text += withPath(EARLIER_COPIES_KEPT_MESSAGE, _shown(*aside->firstCopy));
            _untoldNotices.push_back(text);
        }
    }
}

// Shows the queued notices, in the order they were queued, and then empties the queue. While a
// game is the world nothing is shown and nothing is dropped, so this can be called at any time.
void App::_tellNotices() {
    // Only the front end can say so: a failure in a game waits for it.
    auto* frontEnd = dynamic_cast<vuz::VuzWorld*>(world.get());
    if (_untoldNotices.empty() || !frontEnd) return;
    // Wide and in the small text: a notice names a file by its whole path.
    for (const std::string& notice : _untoldNotices) {
        vuz::ModalEntry::Callback gone;
        // Save alerts are recognised by their exact text, so these two messages must be queued
        // unaltered, without a path filled in. Other notices get an empty callback.
        if (notice == SAVE_FAILED_MESSAGE || notice == QUIT_UNSAVED_MESSAGE) {
            // When the adult dismissed it decides when a later failure is told again.
            gone = [link = _delegateLink](qorkit::QORObject*) {
                if (link->app) link->app->_saveAlertGone();
            };
            // Held weakly, so remembering which front end shows the alert does not keep that world
            // alive after it has been replaced.
            _saveAlertWorld = qorkit::Weak<qorkit::QORWorld>(world);
            _saveAlertShown = true;
        }
        frontEnd->ui()->alert(notice, std::nullopt, nullptr, 1500, frontEnd->get_style()["smallTextStyle"], gone);
    }
    _untoldNotices.clear();
}

// The empty user sends vuzSetUserAndSave down its deleting branch, unless class mode or an
// unreadable file stops it first.
void App::vuzSignOut() {
    setPlayer(Dynamic());
    vuzSetUserAndSave(Dynamic());
}

// Works from the raw record, without unarchiving a whole Save. A missing appearance, or one that
// is not text, is passed as nullopt.
Ref<kqcore::monster::MonsterData> App::vuzGetMonsterForSave(const Dynamic& save) {
    return qorkit::make<kqcore::monster::MonsterData>(textOf(save.get("monster_appearance")), nullptr);
}

void App::vuzChangeAppId(const std::string&) {}

// Starts whatever the front end chose for a player. Practice options win over everything else.
// After them come an id that is no known edition, which is refused; a player without an id, who is
// given the first edition; and then the normal load of the player's current game.
void App::vuzLoadGame(const Dynamic& player, const Dynamic& user, const Dynamic& practiceOptions) {
    analytics->datasetId = std::string(APP_ID);
    set_frameRate(60);
    setPlayer(player);
    if (practiceOptions.isObject()) {
        Dynamic type = practiceOptions.get("practice_type");
        int kind = type.isNumber() ? type.asInt() : 0;
        // No list and an empty list mean different things. Without an array this stays nullopt and
        // the adventure picks letter-sounds for the player; an empty array gives an empty list,
        // and the adventure then reports that it has nothing to play. Entries that are not GPCData
        // are left out.
        std::optional<GPCList> gpcs;
        Dynamic list = practiceOptions.get("gpcs");
        if (list.isArray()) {
            gpcs.emplace();
            for (std::size_t i = 0; i < list.size(); ++i)
                if (auto g = list.get(i).asRef<kqcore::phonics::GPCData>()) gpcs->push_back(g);
        }
        if (kind == 2) {
            loadPracticeMinigame(player, gpcs, practiceOptions.get("game").asRef<kqcore::minigame::GameData>());
        } else if (kind == 1) {
            // The adventure draws on both kinds of game, so the word games are appended to a local
            // list of the letter-sound games.
            GameList games = GPC_GAMES();
            const GameList words = WORD_GAMES();
            games.insert(games.end(), words.begin(), words.end());
            load10MinuteAdventure(player, gpcs, games);
        }
        // Practice never goes on to the edition code below, even when the type was neither 1 nor 2
        // and nothing was started.
        return;
    }
    // Only an id that is present but unknown is refused. A null or undefined one passes, because
    // it marks a player who has not started and is dealt with further down.
    if (Dynamic gameId = player.get("current_game_id"); !gameId.isNullOrUndefined() && !_isEditionId(gameId)) {
        // Loading it would leave the screen black, or start a practice game on her save: the list
        // stays, and says why.
        Log::info("[APP] " + (gameId.isString() ? "No edition " + gameId.asString() : std::string("A game id that is no text")) +
                  " in this version: the player's record is kept as it is");
        // Takes back the player and the dataset id set at the top, since the front end stays on
        // screen.
        setPlayer(Dynamic());
        analytics->datasetId = std::string("vuz");
        if (auto* frontEnd = dynamic_cast<vuz::VuzWorld*>(world.get()))
            frontEnd->ui()->alert(std::string(NEWER_EDITION_MESSAGE));
        return;
    }
    // The id is put into the record before the remote update, setPlayer and the save, because all
    // three read it from there.
    if (player.get("current_game_id").isNullOrUndefined()) {
        WebUtils::setPlayerCurrentGameId(player, "kq1");
        if (_webApi && player.get("guid").isString()) {
            Dynamic body = Dynamic::object(
                {{"player", Dynamic::object({{"current_game_id", player.get("current_game_id")}})}});
            // Sent without callbacks: the game starts whether or not the service accepts the
            // change, and the local save below does not wait for it.
            _webApi->playerUpdateUpdate(player.get("guid").asString(), body, nullptr, nullptr);
        }
        setPlayer(player);
        vuzSetUserAndSave(user);
    }
    loadCurrentGame(player);
}

// A save reaches its player through a weak link, which completedChapter locks, so the player data
// is held by the application before the save is handed on. Without that the link could be empty
// when the chapter ends, and the player would not move on.
void App::loadCurrentGame(const Dynamic& player) {
    Ref<PlayerData> playerData = qorkit::make<PlayerData>(player);
    _holdPlayer(playerData);
    transitionToLoadSave(playerData->get_currentSave());
}

void App::load10MinuteAdventure(const Dynamic& player, const std::optional<GPCList>& gpcs, const GameList& games) {
    auto settings = qorkit::make<kqcore::vuvevidov::VuvevidovSettings>();
    Ref<PlayerData> playerData = player.isObject() ? qorkit::make<PlayerData>(player) : Ref<PlayerData>();
    settings->duration = 600;
    settings->games = games;
    // A list that was given is used even when it is empty, and the check below then refuses to
    // start. The player's own priorities are worked out only when there was no list at all.
    settings->gpcs = gpcs ? *gpcs : getPriortyGPCsForPlayerData(playerData.get(), _gpcSequencesByGameId);
    settings->offerPlayMore = false;
    // A game without a letter-sound or a minigame would have nothing to play: it does not start.
    if (settings->gpcs->empty() || games.empty()) {
        Log::info("[APP] The ten-minute adventure has nothing to play");
        if (auto* frontEnd = dynamic_cast<vuz::VuzWorld*>(world.get()))
            frontEnd->ui()->alert(std::string(ADVENTURE_EMPTY_MESSAGE));
        return;
    }
    // Logged only after the check above, so an adventure that is refused does not count as
    // started.
    analytics->log("ten_minute_adventure_started");
    // The chapter is given its settings before the transition, so they are in place when the save
    // is loaded.
    SaveRef save = practiceGetSave(playerData, kqcore::vuvevidov::VuvevidovChapter::CHAPTER_ID);
    if (auto chapter = qorkit::cast<kqcore::vuvevidov::VuvevidovChapter>(getChapter(save->gameId)))
        chapter->set_settings(settings);
    transitionToLoadSave(save);
}

void App::completed10MinuteAdventure(const SaveRef&) { analytics->log("ten_minute_adventure_completed"); }

void App::loadPracticeMinigame(const Dynamic& player, const std::optional<GPCList>& gpcs,
                               const Ref<kqcore::minigame::GameData>& game) {
    // Without a letter-sound the minigame would have nothing to practise (and nothing to draw from).
    if (!game || !gpcs || gpcs->empty()) return;
    auto properties = qorkit::make<kqcore::minigame::GameInstanceProperties>();
    properties->game = game;
    properties->targetGPCs = *gpcs;
    SaveRef save = practiceGetSave(player.isObject() ? qorkit::make<PlayerData>(player) : Ref<PlayerData>(),
                                   SingleGameChapter::CHAPTER_ID);
    if (auto chapter = qorkit::cast<SingleGameChapter>(getChapter(std::string(SingleGameChapter::CHAPTER_ID))))
        chapter->set_gameProperties(properties);
    transitionToLoadSave(save);
}

App::SaveRef App::practiceGetSave(Ref<PlayerData> playerData, const std::string& gameId) {
    Ref<kqcore::monster::MonsterData> monster;
    // The monster is copied, so changes made to it during practice do not reach the edition's
    // save. A player without a current game has no edition save to copy from.
    if (playerData && playerData->currentGameId) monster = playerData->get_currentSave()->monster->copy();
    if (!playerData) playerData = qorkit::make<PlayerData>(Dynamic::object({{"guid", ""}, {"name", "Practice"}}));
    _holdPlayer(playerData);
    // A practice starts afresh: a save of its id in her record (which names no edition) is not
    // played on, and stays as it is.
    std::erase_if(playerData->saves, [&gameId](const SaveRef& kept) { return kept->gameId == gameId; });
    // After the erase above no save of this id is left in the player data, so the one returned
    // here is a new one.
    SaveRef save = playerData->getSaveForGameId(gameId);
    if (monster) save->set_monster(monster);
    save->set_stars(0);
    return save;
}

// Loads a save behind a screen transition, or at once when there is no world to make a transition
// from. A null save is ignored. The callback holds references to the application and the save, so
// both last until it has run.
void App::transitionToLoadSave(const SaveRef& save, int kind, double x, double y) {
    if (!save) return;
    analytics->gameId = save->gameId.value_or("");
    Ref<App> self(this);
    auto load = [self, save](qorkit::QORObject*) { self->loadSave(save); };
    if (!world) {
        loadSave(save);
        return;
    }
    if (auto completion = kqcore::TransitionUtils::transition(kind, 1, *world, x, y, load)) completion();
}

// A failed load is answered only for editions: the player goes back to the front end with a
// message. The result is false even then, and for a practice id false is all the caller gets.
bool App::loadSave(const SaveRef& save) {
    analytics->log("session_start");
    if (Game::loadSave(save)) return true;
    if (save && save->gameId &&
        std::find(GAME_IDS().begin(), GAME_IDS().end(), *save->gameId) != GAME_IDS().end())
        _editionMissing(save);
    return false;
}

// A link that arrives while a game is the world is dropped, not kept for later.
void App::handleAppLink(const std::string& url) {
    if (auto* frontEnd = dynamic_cast<vuz::VuzWorld*>(world.get())) frontEnd->handleAppLink(url);
}

// Accepts any value. One that is not text is no edition, which lets vuzLoadGame pass the raw field
// of a record.
bool App::_isEditionId(const Dynamic& gameId) {
    return gameId.isString() && std::find(GAME_IDS().begin(), GAME_IDS().end(), gameId.asString()) != GAME_IDS().end();
}

// An absent id equals neither of the two, so the answer for nullopt is false.
bool App::_isPracticeGameId(const std::optional<std::string>& gameId) {
    return gameId == kqcore::vuvevidov::VuvevidovChapter::CHAPTER_ID || gameId == SingleGameChapter::CHAPTER_ID;
}

// The message has to be set before transitionToVUZ, which reads and clears it while building the
// options. For "kq2" the player reads "Lantern Lane is not ready yet. Please choose another game."
void App::_editionMissing(const SaveRef& save) {
    std::string gameId = save->gameId.value_or("");
    Log::info("[APP] No chapter for " + gameId + " in this build");
    _frontEndMessage = editionName(gameId) + " is not ready yet. Please choose another game.";
    transitionToVUZ();
}

// Saves the session and then decides what follows. A practice chapter leads back to the front end,
// the last edition stops here, and any other edition moves the player to the next id in GAME_IDS.
// The move is stored locally first and then sent to the service, and the next chapter loads after
// the answer, whichever it is.
void App::completedChapter(kqcore::Chapter* chapter) {
    if (!chapter) return;
    SaveRef save = chapter->save;
    saveSession(save, false);
    const std::vector<std::string>& ids = GAME_IDS();
    // Chapters are known by their id, which for the editions is their game id.
    auto at = chapter->id ? std::find(ids.begin(), ids.end(), *chapter->id) : ids.end();
    if (at == ids.end()) {
        // Read before the front end opens, because that unloads the running chapter and the
        // pointer should not be relied on afterwards.
        bool activity = chapter->id == std::string(kqcore::vuvevidov::VuvevidovChapter::CHAPTER_ID);
        transitionToFrontEnd(false);
        if (activity) completed10MinuteAdventure(save);
        return;
    }
    if (at + 1 == ids.end() || !save) return;
    std::string next = *(at + 1);
    Ref<PlayerData> playerData = save->player.lock();
    if (!playerData) return;
    SaveRef nextSave = playerData->getSaveForGameId(next);
    // Both must hold. A next edition that has been begun or completed keeps its own monster,
    // things and stars, so finishing the earlier one again overwrites nothing there.
    if (!nextSave->currentGPC && nextSave->completionCount == 0) {
        // A never-played edition starts with the monster and the things of the one before it.
        nextSave->set_monster(save->monster->copy());
        nextSave->monsterNeedsCustomising = false;
        for (const auto& record : save->getInventoryContents()) {
            int n = save->getNumberInInventory(record);
            // The second argument is true for any number other than one: three of a thing are
            // added with true and 3, a single one with false and 1. Records with a count of zero
            // are skipped.
            if (n > 0) nextSave->addToInventory(record, n != 1, n);
        }
        if (*at == "kq2") nextSave->set_stars(save->stars);
    }
    // The new id goes into both forms of the player, the PlayerData in play and the record that is
    // stored, so that they do not disagree about the current edition.
    playerData->set_currentGameId(nextSave->gameId);
    WebUtils::setPlayerCurrentGameId(_curPlayer, Dynamic(next));
    Dynamic apiSave = getApiSaveForSave(*nextSave);
    Log::info("[CHAPTER] Moving to " + next);
    WebUtils::addSaveToPlayer(_curPlayer, apiSave);
    // Saved before any request is sent, so the move is kept on this device even if the service
    // cannot be reached.
    vuzSetUserAndSave(_curUser);
    Ref<App> self(this);
    // Runs once on whichever path is taken: no token, success or failure. It holds references to
    // the application and the next save, because the answer may come long after this method has
    // returned.
    auto loadNext = [self, nextSave] {
        if (Ref<kqcore::Chapter> c = self->getChapter(nextSave->gameId)) {
            Log::info("[CHAPTER] Loading chapter " + nextSave->gameId.value_or(""));
            self->loadChapter(c, nextSave);
        } else {
            // The next edition is not in this build: the child hears so instead of a stopped game.
            self->_editionMissing(nextSave);
        }
    };
    std::optional<std::string> token = WebUtils::getTokenForUserOrPlayer(_curUser, _curPlayer);
    // Without a token, a service or a guid that is text there is nobody to tell, and the next
    // edition starts straight away.
    if (!token || !_webApi || !_curPlayer.get("guid").isString()) {
        loadNext();
        return;
    }
    Dynamic body = Dynamic::object({{"player", Dynamic::object({{"current_game_id", playerData->currentGameId.value_or("")},
                                                                 {"saves", Dynamic::array({apiSave})}})}});
    std::string guid = _curPlayer.get("guid").asString();
    kqcore::net::WebApi2::apiPlayerUpdateUpdate(
        _webApi->baseUrl, token, guid, body, Dynamic(),
        [self, guid, next, loadNext](const Dynamic& response) {
            // The user may have signed out or changed while the request was under way. The player
            // is therefore looked up again by guid in the user of now, and nothing is stored if
            // the player or the save is no longer there.
            if (self->_curPlayer.isObject() && self->_curUser.isObject()) {
                Dynamic player = WebUtils::getPlayerFromUserWithGuid(self->_curUser, guid);
                Dynamic stored = player.isObject() ? WebUtils::getSaveWithGameId(player.get("saves"), next) : Dynamic();
                if (stored.isObject()) {
                    stored.set("id", response.get("data").get("id"));
                    self->vuzSetUserAndSave(self->_curUser);
                }
            }
            Log::info("[CHAPTER] Successfully updated remote");
            loadNext();
        },
        [loadNext](int, const Dynamic&) {
            Log::info("[CHAPTER] Failed to update remote");
            loadNext();
        },
        _webApi->analytics.get());
}

// Builds the form that goes both into the stored player record and into the request. The progress
// field is a constant; comparisons work progress out from the save itself in getProgressForSave.
qorkit::Dynamic App::getApiSaveForSave(const Save& save) const {
    Dynamic record = save.archive();
    record.set("updated_at", WebUtils::getNowTZ());
    record.set("data_type_version", 1);
    record.set("progress", 0);
    record.set("raw_data", "{}");
    return record;
}

// Not a yes or no: 1 means a is ahead, 2 means b is, and 0 means neither. Progress decides first,
// then the number of inventory entries, then play time. With equal progress and 3 entries against
// 4 the result is 2, however long a was played.
int App::vuzSaveIsMoreAdvancedThanOther(const Dynamic& a, const Dynamic& b) const {
    SaveRef sa = qorkit::make<Save>(), sb = qorkit::make<Save>();
    sa->unarchive(a);
    sb->unarchive(b);
    // Saves of different editions do not compare; two without a game id do.
    if (sa->gameId != sb->gameId) return 0;
    double pa = getProgressForSave(*sa), pb = getProgressForSave(*sb);
    if (pa != pb) return pa > pb ? 1 : 2;
    std::size_t ia = sa->getInventoryContents().size(), ib = sb->getInventoryContents().size();
    if (ia != ib) return ia > ib ? 1 : 2;
    if (sa->playTime == sb->playTime) return 0;
    return sa->playTime > sb->playTime ? 1 : 2;
}

// Gives a value from 0 to 1, where 1 is kept for a completed edition. Otherwise it is the place of
// the current letter-sound in the edition's sequence: index 10 of 40 gives 0.25, and the last one
// 39/40, still below 1. An unknown chapter, sequence or token gives 0, the same as the very first
// letter-sound.
double App::getProgressForSave(const Save& save) const {
    if (save.completionCount > 0) return 1;
    Ref<kqcore::Chapter> chapter = save.gameId ? getChapter(save.gameId) : Ref<kqcore::Chapter>();
    if (!chapter) return 0;
    auto tokens = _gpcTokenSequencesByGameId.find(*chapter->id);
    if (tokens == _gpcTokenSequencesByGameId.end() || !save.currentGPC) return 0;
    const std::vector<std::string>& list = tokens->second;
    auto at = std::find(list.begin(), list.end(), save.currentGPC->token);
    // This also covers an empty sequence, so the division below never has a zero divisor.
    if (at == list.end()) return 0;
    return static_cast<double>(at - list.begin()) / static_cast<double>(list.size());
}

}  // namespace kqapp
