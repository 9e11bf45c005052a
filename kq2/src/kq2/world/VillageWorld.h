// A village of the second edition: a map world with two gates, tube entrances into minigames, a
// villager who guides the monster, a hungry beast and tricky words, and a shopkeeper at the end. It
// plays its world record's goals one after another: for each it lays the village out, plays the
// goal's scene and tells the chapter the goal has started (which stores the save).
#pragma once

#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/runtime/Func.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::minigame {
class GameInstanceProperties;
}  // namespace kqcore::minigame
namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics
namespace kqcore::world {
class TubeEntrance;
}
namespace kqcore::world::missions {
class HungryBeast;
class Trickys;
}  // namespace kqcore::world::missions

namespace kq2::world {

class Gates;
class Goal;
class WorldData;

class VillageWorld : public kqcore::world::missions::MissionWorld {
public:
    static constexpr const char* kClassName = "kq2.world.VillageWorld";
    static constexpr const char* VILLAGER = "kq2.characters.ImgVillagerWinona";
    static constexpr double VILLAGER_SCALE = 0.5;
    static constexpr const char* SHOPKEEPER = "kq.world.assets.ImgShopKeeper";
    static constexpr double TRICKY_X = 300;
    static constexpr double TRICKY_Y = 300;
    static constexpr double TRICKY_RADIUS = 200;

    using GoalRef = qorkit::Ref<Goal>;
    using Games = std::vector<qorkit::Ref<kqcore::minigame::GameInstanceProperties>>;
    using Words = std::vector<qorkit::Ref<kqcore::phonics::WordData>>;

    std::vector<GoalRef> _goals;
    GoalRef _goal;
    std::string _theme;
    qorkit::Ref<Gates> _entranceGates;
    qorkit::Ref<Gates> _exitGates;
    qorkit::Ref<kqcore::world::WorldObject> _villager;
    qorkit::Ref<kqcore::world::WorldObject> _shopKeeper;
    std::vector<qorkit::Ref<kqcore::world::TubeEntrance>> _tubeEntrances;
    qorkit::Ref<kqcore::world::missions::HungryBeast> _beastMission;
    qorkit::Ref<kqcore::world::missions::Trickys> _trickyMission;
    bool _firstGameAfterIntro = false;
    qorkit::Func<void(const std::optional<std::string>&, const qorkit::Ref<kqcore::phonics::GPCData>&)> onSaveStateChange;

    VillageWorld();
    ~VillageWorld() override;
    using MissionWorld::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save, const qorkit::Ref<WorldData>& world);

    void removed() override;
    void resumed() override;
    void addWorldObject(kqcore::world::WorldObject* object) override;
    void activatedObject(kqcore::monster::Monster* monster, kqcore::world::WorldObject* object) override;
    void missionCompleted(kqcore::world::missions::Mission* mission) override;

    void layoutWorldForGoal(const GoalRef& goal);
    void setGoalAndPlayIntro(const GoalRef& goal);
    void playNextGoalIntro();
    void playVillageIntro();
    void playGamesIntro(const Games& games, const qorkit::Ref<kqcore::phonics::GPCData>& gpc, const Words& words,
                        bool firstGame);
    void playCompleteAdventure(const GoalRef& goal);
    // False when the word has no tricky record (the goal is then skipped).
    bool playTrickyIntro(const qorkit::Ref<kqcore::phonics::WordData>& word, int index, bool first);
    void playBeastIntro();
    void playVillageEnd();
    void playGameEnd();
    void transitionToGameWithProperties(const qorkit::Ref<kqcore::minigame::GameInstanceProperties>& instance);
    void setGames(const std::optional<Games>& games);

private:
    // The goal after the current one, or the village's end past the last.
    void _startGoalAfterCurrent();
    void _reportGoal(const GoalRef& goal);
};

}  // namespace kq2::world
