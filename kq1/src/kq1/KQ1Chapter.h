// The first edition, "Pebble Path": eight islands visited in turn, each with a king who teaches its
// letter sounds and sends the monster through tubes into minigames. The chapter loads the edition's
// data and clips, builds the island table, registers the edition's six minigames and, each time a
// world is done, chooses the next one: intro, island map sequences, island worlds and minigames. It
// keeps the player's place (current GPC, the chosen prize in `currentGoal`) and sends the edition's
// analytics and onboarding events.
#pragma once

#include "kqcore/Chapter.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class QORWorld;
}
namespace kqcore::data {
class BaseData;
}
namespace kqcore::minigame {
class GameInstanceProperties;
}  // namespace kqcore::minigame

namespace kq1 {

namespace world {
class IslandData;
class IslandWorld;
}  // namespace world

class KQ1Chapter : public kqcore::Chapter {
public:
    static constexpr const char* kClassName = "kq1.KQ1Chapter";
    static constexpr const char* CHAPTER_ID = "kq1";
    // The edition's worlds, made by name.
    static constexpr const char* INTRO_WORLD = "kq1.world.KQ1IntroWorld";
    static constexpr const char* MAP_WORLD = "kq1.world.IslandMap";
    static constexpr const char* ISLAND_WORLD = "kq1.world.IslandWorld";

    using IslandList = std::vector<qorkit::Ref<world::IslandData>>;

    KQ1Chapter();
    ~KQ1Chapter() override;

    // The eight islands in visiting order, built from the loaded content.
    static IslandList buildIslands();

    void load() override;
    void unload() override;
    void debugStart() override;
    void transitionToNextWorld() override;
    void resumeExistingGame(const qorkit::Ref<kqcore::session::Save>& save) override;
    void transitionToIntro() override;

    // The island's world in place of the current one, wired to this chapter; null when none was made.
    world::IslandWorld* transitionToIsland(const qorkit::Ref<world::IslandData>& island);
    qorkit::QORWorld* transitionToIslandsMap();
    void stepGPCAndReturnToIsland(bool awardBonus);
    void chosePrize(const qorkit::Ref<kqcore::data::BaseData>& prize);
    void transitionToAdventure(const qorkit::Ref<kqcore::minigame::GameInstanceProperties>& properties);

    const IslandList& islands() const { return _islands; }
    int islandIndex() const { return _islandIndex; }

private:
    // The world of that class in place of the current one; null (logged) when the build has none.
    qorkit::QORWorld* _transitionTo(const char* worldClass, const std::vector<qorkit::Dynamic>& args);
    // Position of the save's current GPC in the sequence, -1 when absent.
    int _currentGPCIndex() const;
    void _log(const std::string& name, const std::optional<std::string>& dataId = std::nullopt);
    void _storeSave();
    // The map's sequences; without a map world the chapter goes on as when the sequence ends.
    void _leaveMap();
    void _playIslandCrash(qorkit::QORWorld* map);
    void _playIslandChange(qorkit::QORWorld* map, int from, int to);
    void _playEndSequence(qorkit::QORWorld* map);

    std::map<std::string, qorkit::Ref<world::IslandData>> _islandsByGPCToken;
    IslandList _islands;
    int _islandIndex = 0;
};

}  // namespace kq1
