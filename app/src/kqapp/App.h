// The application's one main object: the game core plus the settings record and the account user
// kept in the documents folder (settings.json, user.json, local_user.json), the account-service
// client, the push of every game save to the service (one at a time, the newest pending one next),
// the five chapters, the per-edition GPC sequences, the hand-over to and from the front end (it is
// the front end's delegate) and the one-time migration of the older app's data files.
// App.cpp: start-up, local files and save pushes; AppFrontEnd.cpp: the front end and game loading;
// AppSequences.cpp: GPC sequences and progress; AppLegacy.cpp: the older data files;
// AppChangedFiles.cpp: local files another hand changed under the game, and a data folder another
// game took.
// AppSaveFailures.cpp: telling the adult of writes that fail, and holding a quit they would lose.
#pragma once

#include "kqcore/Game.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/HidesBaseOverloads.h"
#include "qorkit/runtime/Ref.h"
#include "vuz/VuzDelegate.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame
namespace kqcore::net {
class WebApi2;
}
namespace kqcore::phonics {
class GPCData;
}
namespace kqcore::session {
class PlayerData;
}

namespace kqapp {

class DelegateLink;

class App : public kqcore::Game, public vuz::VuzDelegate {
public:
    using Dynamic = qorkit::Dynamic;
    using SaveRef = qorkit::Ref<kqcore::session::Save>;
    using GPCList = std::vector<qorkit::Ref<kqcore::phonics::GPCData>>;
    using GameList = std::vector<qorkit::Ref<kqcore::minigame::GameData>>;
    using TokenMap = std::map<std::string, std::vector<std::string>>;
    using GPCMap = std::map<std::string, GPCList>;
    // Makes the front-end world from its options record and the two practice lists.
    using FrontEndFactory =
        std::function<qorkit::Ref<qorkit::QORWorld>(const Dynamic& options, const GameList& gpcGames, const GameList& wordGames)>;

    static constexpr const char* APP_ID = "kq123";
    static constexpr const char* USER_FILE = "user.json";
    static constexpr const char* STASH_USER_FILE = "local_user.json";
    static constexpr const char* SETTINGS_FILE = "settings.json";
    static constexpr const char* ANON_SECRET_FILE = "anon_secret";
    static constexpr const char* GAME_NAME = "Wisp Reading Quest";
    static constexpr const char* ADVENTURE_EMPTY_MESSAGE =
        "The 10 Minute Adventure needs at least one letter sound and one game. Please choose some letter sounds.";
    static constexpr const char* SAVE_FAILED_MESSAGE =
        "Progress could not be saved on this device (is its storage full?). "
        "The game keeps it and tries again at the next save.";
    // Shown instead of ending the game at a quit whose last save failed; the next quit ends it.
    static constexpr const char* QUIT_UNSAVED_MESSAGE =
        "Progress could not be saved on this device (is its storage full?), so the game is still open: "
        "closed now, it would lose what was played since the last save. Make room on the device, then close "
        "the game again: it tries once more to save, and ends.";
    // While writes fail, a failure this long after the adult dismissed the alert is told again.
    static constexpr double SAVE_ALERT_AGAIN_AFTER = 60;
    // What the adult is told of a local file that is there but cannot be read; "%s" is its path.
    static constexpr const char* USER_UNREADABLE_MESSAGE =
        "The players saved on this device could not be read from %s. The file is left as it is and "
        "nothing is saved over it, so progress made now is not kept. The game tries again at its next start.";
    static constexpr const char* STASH_UNREADABLE_MESSAGE =
        "The players set aside on this device at an account login could not be read from %s. The file "
        "is left as it is. The game tries again at its next start.";
    static constexpr const char* SETTINGS_UNREADABLE_MESSAGE =
        "The game's settings could not be read from %s. The file is left as it is and the game runs with "
        "its usual settings. It tries again at its next start.";
    // What the adult is told of a damaged local file set aside; "%s" is where its copy is kept.
    static constexpr const char* USER_SET_ASIDE_MESSAGE =
        "The file of the players saved on this device was damaged. It is kept as %s, so the players in it "
        "are not lost, but the game cannot read them and starts without them.";
    static constexpr const char* USER_PARTLY_SET_ASIDE_MESSAGE =
        "Some players saved on this device were damaged and are left out. The file as it was is kept as %s, "
        "so they are not lost.";
    static constexpr const char* STASH_SET_ASIDE_MESSAGE =
        "The file of the players set aside on this device at an account login was damaged. It is kept as %s, "
        "so the players in it are not lost, but the game cannot offer them.";
    static constexpr const char* STASH_PARTLY_SET_ASIDE_MESSAGE =
        "Some players set aside on this device at an account login were damaged and are left out. The file "
        "as it was is kept as %s, so they are not lost.";
    static constexpr const char* SETTINGS_SET_ASIDE_MESSAGE =
        "The game's settings were damaged and are reset to the usual ones. The file as it was is kept as %s.";
    // A user file of which some letters were no UTF-8 and are replaced; "%s" is where its copy is kept.
    static constexpr const char* USER_MENDED_MESSAGE =
        "Some letters in the file of the players saved on this device were damaged. They are replaced, so that "
        "the players stay, and the file as it was is kept as %s.";
    static constexpr const char* STASH_MENDED_MESSAGE =
        "Some letters in the file of the players set aside on this device at an account login were damaged. "
        "They are replaced, so that the players stay, and the file as it was is kept as %s.";
    // A local file larger than the game reads, set aside; "%s" is where it is kept.
    static constexpr const char* USER_TOO_LARGE_MESSAGE =
        "The file of the players saved on this device is too large to be read (more than 16 MB). It is kept "
        "as %s, so the players in it are not lost, but the game starts without them.";
    static constexpr const char* STASH_TOO_LARGE_MESSAGE =
        "The file of the players set aside on this device at an account login is too large to be read (more "
        "than 16 MB). It is kept as %s, so the players in it are not lost, but the game cannot offer them.";
    static constexpr const char* SETTINGS_TOO_LARGE_MESSAGE =
        "The game's settings file is too large to be read (more than 16 MB), and the usual settings are used. "
        "The file is kept as %s.";
    // Follows one of those when copies of the same file were set aside before; "%s" is the first.
    static constexpr const char* EARLIER_COPIES_KEPT_MESSAGE =
        " Of the copies of it kept before, the first stays as %s; after it only the latest five copies are kept.";
    // A local file another hand changed while the game ran; "%s" is the file, then its copy as found.
    static constexpr const char* USER_CHANGED_MESSAGE =
        "The file of the players saved on this device, %s, was changed by another program while the game ran "
        "(a backup put back?). Every player and all progress in it is kept with the game's, and the file as it was "
        "is kept as %s.";
    static constexpr const char* SETTINGS_CHANGED_MESSAGE =
        "The game's settings file %s was changed by another program while the game ran. The game keeps its own "
        "settings, with what that file added, and the file as it was is kept as %s.";
    // Another game took the data folder, which was replaced; "%s" is the folder, then where this
    // game's progress is kept meanwhile.
    static constexpr const char* FOLDER_IN_USE_MESSAGE =
        "Another game now uses the data folder %s, which was replaced while this game ran. So that neither game "
        "undoes the other's progress, this game keeps its progress in %s, where nothing else writes, until it can "
        "use the folder again.";
    // A player whose edition a later version of the game made (this one has no chapter for it).
    static constexpr const char* NEWER_EDITION_MESSAGE =
        "This player's game needs a newer version of Wisp Reading Quest. Nothing of it is lost: please "
        "update the game to play it.";
    static const std::vector<std::string>& GAME_IDS();
    // The minigame records offered for letter-sound and for word practice (those whose world class
    // is registered).
    static GameList GPC_GAMES();
    static GameList WORD_GAMES();
    // The registered dotted names of the editions' and the activity game's chapters, in registration
    // order (the single-minigame chapter follows them).
    static const std::vector<std::string>& CHAPTER_CLASSES();

    // Makes the process's application object (kept as instance()).
    static qorkit::Ref<App> main();
    static qorkit::Ref<App>& instance();

    App();
    ~App() override;
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init() override;
    QORKIT_HIDES_BASE_OVERLOADS_END

    // App links are for the front end's web login; elsewhere they are dropped.
    void handleAppLink(const std::string& url) override;
    void ready() override;
    void activate() override;
    void deactivate() override;
    void update(double dt) override;
    void start() override;
    void completedChapter(kqcore::Chapter* chapter) override;
    bool loadSave(const SaveRef& save) override;
    void transitionToFrontEnd(bool flag = false) override;

    // Local files.
    std::string getPathForDataFile(const std::string& name) const;
    void loadLocalData();
    void setUser(const Dynamic& user);
    void setPlayer(const Dynamic& player);
    // The game session's save hook: pushes the save to the account service, one push at a time. The
    // chapter's periodic save (skip) is not pushed but is kept in the local user file.
    void saveSession(const SaveRef& save, bool skip);
    void saveSessionComplete(const Dynamic& user);
    void startGameSession();
    void endGameSession();
    void fadeIn(std::function<void()> onComplete);
    void fadeOut(std::function<void()> onComplete);
    void debugStart();
    static bool getSupportsCustomKeyboard() { return false; }

    // The front end.
    void transitionToVUZ();
    bool vuzSetUserAndSave(const Dynamic& user) override;
    void vuzLoadGame(const Dynamic& player, const Dynamic& user, const Dynamic& practiceOptions) override;
    void vuzSignOut() override;
    qorkit::Ref<kqcore::monster::MonsterData> vuzGetMonsterForSave(const Dynamic& save) override;
    void vuzChangeAppId(const std::string& appId) override;
    void loadCurrentGame(const Dynamic& player);
    // The activity game with the chosen letter-sounds (none chosen: the player's next ones), the
    // given minigames and ten minutes of play.
    void load10MinuteAdventure(const Dynamic& player, const std::optional<GPCList>& gpcs, const GameList& games);
    void completed10MinuteAdventure(const SaveRef& save);
    void loadPracticeMinigame(const Dynamic& player, const std::optional<GPCList>& gpcs,
                              const qorkit::Ref<kqcore::minigame::GameData>& game);
    SaveRef practiceGetSave(qorkit::Ref<kqcore::session::PlayerData> playerData, const std::string& gameId);
    void transitionToLoadSave(const SaveRef& save, int kind = 2, double x = 0, double y = 0);
    Dynamic getApiSaveForSave(const kqcore::session::Save& save) const;
    // 1: a is further on, 2: b is, 0: not comparable or equal.
    int vuzSaveIsMoreAdvancedThanOther(const Dynamic& a, const Dynamic& b) const;
    double getProgressForSave(const kqcore::session::Save& save) const;

    // GPC sequences.
    static GPCMap generateGPCByGameMap(const TokenMap& tokenMap);
    static GPCList getPriortyGPCsForPlayerData(kqcore::session::PlayerData* playerData, const GPCMap& sequencesByGameId);

    // The older app's data files.
    void tryLoadLegacyData();
    static Dynamic loadSettingsFromLegacyPath(const std::string& path);
    static std::optional<std::vector<qorkit::Ref<kqcore::session::PlayerData>>> loadPlayersFromLegacyFile(
        const std::string& path);
    static Dynamic createVUZUserForLegacyPlayerDataArray(const std::vector<qorkit::Ref<kqcore::session::PlayerData>>& players);
    static Dynamic loadUserFromLegacyPath(const std::string& path);

    Dynamic _curUser;
    Dynamic _curPlayer;
    bool _saveInProgress = false;
    SaveRef _pendingSaveData;
    bool _splashPlayed = false;
    double _deactivatedAt = 0;
    qorkit::Ref<kqcore::net::WebApi2> _webApi;
    Dynamic _settings;
    TokenMap _gpcTokenSequencesByGameId;
    GPCMap _gpcSequencesByGameId;
    std::string _settingsPath;
    std::string _userPath;
    std::string _stashUserPath;

    // Makes the front-end world; set by the process entry before the App exists (tests give their own).
    static FrontEndFactory& frontEndFactory();

    // The local files (USER_FILE, SETTINGS_FILE) whose last write failed: progress not kept.
    std::vector<std::string> unsavedFiles() const;
    // Asked after a window's quit deactivated the game: true when the last save failed and the
    // quit is held (once for a run of failures), the adult told at the front end.
    bool holdQuit();

private:
    // Keeps the player whose save is being played alive (its saves point back to it).
    void _holdPlayer(const qorkit::Ref<kqcore::session::PlayerData>& player);
    // The edition has no chapter yet: back to the front end, with a message.
    void _editionMissing(const SaveRef& save);
    // One of GAME_IDS. Any other game id a record holds (another version's edition, a practice
    // chapter's id, a value that is no text) names nothing this version can play: its saves are
    // kept as they are.
    static bool _isEditionId(const Dynamic& gameId);
    static bool _isPracticeGameId(const std::optional<std::string>& gameId);
    // Players of a stash left beside a purely local user are taken into it (see loadLocalData).
    void _takeInStashedPlayers(const Dynamic& stashed);
    // Writes the current user; the first failure of a run of them is told to the adult, by the
    // front end's alert once the front end is on screen.
    void _writeUser();
    // After writes: settings whose last write failed are tried again, and a failure is told when
    // it is the first of a run, when a player was made since the alert, or when it comes
    // SAVE_ALERT_AGAIN_AFTER seconds after the alert went; one that succeeds ends the run.
    void _noteWrites();
    void _tellSaveFailure(bool firstOfRun);
    std::set<std::string> _playerGuids() const;
    void _saveAlertGone();
    // A save alert whose front end was replaced is gone with it.
    void _watchSaveAlert();
    // A local file found unreadable or damaged at start-up is told to the adult the same way.
    void _noteFileTroubles();
    void _tellNotices();
    // Before a write of the user file, and once a second: a user file another hand changed since
    // the game last read or wrote it is read, what it holds that the game's user lacks is taken
    // in, the file as found is kept beside and the adult told. Answers whether anything was taken.
    bool _takeInChangedUser();
    // Once a second: the user file another hand changed (once the change has settled), the
    // settings found changed at a write, and a data folder another game took.
    void _watchLocalFiles(double dt);
    void _showUserAnew();
    // A path of the data folder as the adult knows it.
    static std::string _shown(const std::string& path);

    qorkit::Ref<kqcore::session::PlayerData> _playedPlayer;
    // What the front end's options hold as their delegate.
    qorkit::Ref<DelegateLink> _delegateLink;
    std::optional<std::string> _frontEndMessage;
    // The last write of the user file failed.
    bool _saveFailing = false;
    // Some local file's last write failed, as last noted.
    bool _writesFailed = false;
    // A save alert waits for the front end, or is on screen (on _saveAlertWorld once shown).
    bool _saveAlertOut = false;
    qorkit::Weak<qorkit::QORWorld> _saveAlertWorld;
    bool _saveAlertShown = false;
    std::optional<double> _saveAlertGoneAt;
    // The players the last save alert was told with.
    std::set<std::string> _playersToldOf;
    // A quit was held for this run of failures.
    bool _quitHeld = false;
    // What the front end's alert is still to tell, oldest first.
    std::vector<std::string> _untoldNotices;
    double _sinceFilesLooked = 0;
    // Where the game's files went when another game took the folder, once told.
    std::optional<std::string> _displacedTold;
};

}  // namespace kqapp
