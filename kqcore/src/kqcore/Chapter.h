// One playable unit the game core runs: an edition, the practice activity game or a single practice
// minigame. The base holds the game, the save being played and the chapter's learning settings,
// loads and unloads the chapter's data and asset definitions, starts a new game or resumes one,
// counts play time, autosaves every 120 s of game time and moves on when a world is complete.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class QORWorld;
}
namespace kqcore::data {
class BaseData;
}
namespace kqcore::phonics {
class GPCData;
}
namespace kqcore::session {
class Save;
}

namespace kqcore {

class Game;

class Chapter : public qorkit::RefCounted {
public:
    using GPCList = std::vector<qorkit::Ref<phonics::GPCData>>;

    Chapter();
    ~Chapter() override;

    virtual void load();
    virtual void unload();
    virtual void loadGameForSave(const qorkit::Ref<session::Save>& save);
    virtual void debugStart();
    virtual void transitionToNextWorld();
    virtual void resumeExistingGame(const qorkit::Ref<session::Save>& save);
    virtual void transitionToIntro();
    virtual void onDebugKeyDown(int key);
    virtual void handleEvent(const std::string& name, const std::optional<std::string>& value, const qorkit::Dynamic& data);

    // Loads data files (records) or asset definition files and remembers them for unload.
    void loadData(const std::vector<std::string>& files);
    void loadAssets(const std::vector<std::string>& paths);
    void start();
    void startNewGame(const qorkit::Ref<session::Save>& save);
    void update(double dt);
    void completedWorld();
    void completedChapter();
    // The game's current world, or null without a game.
    qorkit::QORWorld* get_world() const;

    // Up-link set by Game::loadChapter, cleared by unload.
    Game* game = nullptr;
    bool standalone = false;
    qorkit::Ref<session::Save> save;
    std::optional<std::string> id;
    std::optional<std::string> name;
    bool loaded = false;
    bool playerIdle = false;
    std::optional<GPCList> gpcSequence;
    qorkit::Dynamic educationalGoals;
    int adventureDifficulty = 0;
    std::optional<std::string> areaId;
    std::optional<std::vector<qorkit::Ref<data::BaseData>>> _data;
    std::optional<std::vector<std::string>> _assets;
    std::optional<std::vector<std::string>> _initialItems;
    bool _currentWorldComplete = false;
};

}  // namespace kqcore
