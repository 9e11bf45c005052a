// The game core's main object: the engine's main loop object extended with what every edition needs.
// It runs the start-up (platform ready, analytics, content, asset definitions, then `start`), keeps
// the registered chapters and the running one, the stack of suspended worlds with its screen
// changes, launches minigames and relays their events, and adds to each step a debug playback rate,
// the player's idle time, the chapter's own step and the deferred disposal of worlds. A fault in the
// start-up or in a step (a damaged file of the bundle) stops the game at the critical-error screen.
// Start-up, update and the chapter registry are in Game.cpp; the world stack and the core's screens
// in GameWorlds.cpp; minigame launch, the event relay and the critical-error screen in GameAdventures.cpp.
#pragma once

#include "kqcore/session/SessionError.h"
#include "qorkit/QORGame.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/HidesBaseOverloads.h"
#include "qorkit/runtime/Ref.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nme::utils {
class ByteArray;
}
namespace qorkit {
class QORObject;
}
namespace qorkit::input {
class QORTouchEvent;
}
namespace kqcore::data {
class BaseData;
}
namespace kqcore::minigame {
class AdventureLearningGoals;
class GameData;
class GameInstanceProperties;
}  // namespace kqcore::minigame
namespace kqcore::monster {
class MonsterData;
class MonsterPartData;
}  // namespace kqcore::monster
namespace kqcore::net {
class Analytics;
}
namespace kqcore::session {
class Save;
class Session;
}  // namespace kqcore::session
namespace kqcore::ui {
class Preloader;
}

namespace kqcore {

class Chapter;

class Game : public qorkit::QORGame {
public:
    using Records = std::vector<qorkit::Ref<data::BaseData>>;

    Game();
    ~Game() override;
    // Sets the game core's fields, then runs the engine's construction (adapter, input, assets).
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    virtual void init(std::string gameId, std::optional<std::string> productId = std::nullopt);
    QORKIT_HIDES_BASE_OVERLOADS_END

    // The two analytics endpoints, in the order they are tried.
    static const std::vector<std::string>& ANALYTICS_URLS();

    // Class-level state: the game clock (every simulation step, debug sub-steps included), the
    // game-wide music volume and the switch of the debug gestures.
    static double& time();
    static double& musicVolume();
    static bool& debugEnabled();

    void apiReady() override;
    void ready() override;
    void update(double dt) override;
    virtual void start();
    virtual void completedChapter(Chapter* chapter);
    virtual bool loadSave(const qorkit::Ref<session::Save>& save);
    virtual void transitionToFrontEnd(bool flag = false);

    // The packed-asset road of a platform without a file system: download the pack, unpack it, have
    // the adapter preload what the preload globs name, then assetsReady. The loading world shows the
    // download as the first half of its bar and the loading as the second.
    void loadAssetPack(const std::string& path);
    void loadAssetPackBytes(const qorkit::Ref<nme::utils::ByteArray>& bytes);
    void updateDownloadAssetPackProgress(double p);
    void updateAssetsLoadProgress(double p);
    void updateLoadProgress(double p);

    void assetsReady();
    void loadCommonAssets();
    Records loadData(const std::vector<std::string>& files);
    void unloadData(const Records& records);
    void loadAssets(const std::vector<std::string>& paths);
    void unloadAssets(const std::vector<std::string>& paths);
    void reportMemory(const std::string& label);
    void onTouchDown(qorkit::input::QORTouchEvent* event);

    // Chapters.
    void registerChapters(std::vector<qorkit::Ref<Chapter>> chapters);
    qorkit::Ref<Chapter> getChapter(const std::optional<std::string>& id) const;
    // Empties the world stack, unloads the running chapter and starts the given one (null: none).
    qorkit::Ref<Chapter> loadChapter(const qorkit::Ref<Chapter>& chapter, const qorkit::Ref<session::Save>& save);
    void completedWorld();
    const qorkit::Ref<Chapter>& get_chapter() const { return _chapter; }

    // World stack.
    // Shows the world and keeps the current one suspended below it.
    void segueToWorld(const qorkit::Ref<qorkit::QORWorld>& next);
    // Drops the current world and resumes the newest suspended one; nothing with an empty stack.
    void returnToPreviousWorld();
    void saveAndReturnToPreviousWorld(const qorkit::Ref<session::Save>& save);
    // Monster creation (editing when the save already has items) on a plain world, then onComplete.
    void transitionToMonsterCreation(const qorkit::Ref<session::Save>& save, std::function<void()> onComplete,
                                     bool editing);
    // The star shop over the current world; leaving it saves and returns.
    void segueToShop(const qorkit::Ref<session::Save>& save);
    // The player's inventory over the current world; leaving it saves and returns, its home button
    // leaves for the front end.
    void segueToPlayerInventory(const qorkit::Ref<session::Save>& save);
    void inventoryGPCMenuOpened();
    void inventoryItemEquipped(const qorkit::Ref<monster::MonsterPartData>& item);
    // The congratulations overlay for the monster over the current world; it goes after 4 seconds and
    // then calls onComplete.
    qorkit::Ref<qorkit::QORObject> presentCongratulations(const qorkit::Ref<monster::MonsterData>& monster,
                                                          std::function<void()> onComplete);
    // Switches the current world out and disposes it (at the end of the step when inside one).
    void disposeCurrentWorld(bool clearAssetCache = true);
    // A new world of the registered class (made with the arguments), shown in place of the current
    // one or, with segue, over it; the new current world. Throws qorkit::Error, leaving the current
    // world in place, when no world class of that name is registered.
    qorkit::QORWorld* transitionToWorldClass(const std::string& worldClass, const std::vector<qorkit::Dynamic>& args = {},
                                            bool segue = false);

    // Minigames.
    // Adds each record to the content library unless one with its id is there already.
    void registerAdventures(const std::vector<qorkit::Ref<minigame::GameData>>& games);
    // The registered record of that game name ("game_" + name), or null.
    static qorkit::Ref<minigame::GameData> getGameForId(const std::string& name);
    // The learning goals a minigame of this instance starts with: one target GPC (drawn from the
    // instance's targets, else the save's current GPC or one up to the chapter's sequence) and the
    // other GPCs the child has met, in priority order, without the target.
    qorkit::Ref<minigame::AdventureLearningGoals> learningGoalsFor(const minigame::GameInstanceProperties& properties,
                                                               const session::Save& save, bool canExit) const;
    // Starts the instance's minigame with the save and its learning goals; the minigame world, or null
    // for an incomplete instance or a world class that makes no minigame world.
    qorkit::Ref<qorkit::QORWorld> transitionToAdventure(const qorkit::Ref<minigame::GameInstanceProperties>& properties,
                                                        const qorkit::Ref<session::Save>& save, bool segue = false,
                                                        bool canExit = false);

    // The critical-error screen: the error's description (and the support address) on a plain world.
    void presentCriticalGenericError(const std::optional<session::SessionError>& error);
    void presentCriticalError(const std::string& message);
    static constexpr const char* SUPPORT_EMAIL = "support@kq123.app";
    // True once a fault (a damaged file of the bundle, say) stopped the game at its error screen.
    bool get_stopped() const { return _stopped; }
    // The fault that stopped it (empty while it runs).
    const std::string& get_stopReason() const { return _stopReason; }

    // Events of worlds, missions and editions: to the running chapter, and to analytics when mode is
    // 1 (logged) or 2 (logged only when the analytics client is verbose).
    void handleEvent(const std::string& name, const std::optional<std::string>& value = std::nullopt,
                     const qorkit::Dynamic& data = qorkit::Dynamic(), int mode = 0);
    bool get_hasBackgroundWorlds() const { return !_worldStack.empty(); }

    qorkit::Ref<session::Session> session;
    qorkit::Ref<net::Analytics> analytics;
    std::string _gameId;
    std::optional<std::string> _productId;
    qorkit::Ref<Chapter> _chapter;
    std::vector<qorkit::Ref<qorkit::QORWorld>> _worldStack;
    double _inputIdleTime = 0;
    int _debugPlaybackRate = 1;
    std::optional<std::vector<qorkit::Ref<Chapter>>> _chapters;
    std::vector<qorkit::Ref<qorkit::QORWorld>> _worldsToDispose;
    bool _midUpdate = false;
    qorkit::Ref<ui::Preloader> _preloader;
    std::vector<std::string> _preloadGlobs{"**/*"};
    std::vector<std::string> _preloadExcludeGlobs;

private:
    void _disposeWorld(const qorkit::Ref<qorkit::QORWorld>& w);
    void _debugCompleteWorld();
    void _step(double dt);
    // A fault the game cannot go on from: logged, and said on the critical-error screen, which is
    // all that runs from then on. A screen that cannot be shown either lets the fault through.
    void _stop(const std::exception& fault);

    bool _stopped = false;
    std::string _stopReason;

    qorkit::core::QORSignalConnection _touchConnection;
};

}  // namespace kqcore
