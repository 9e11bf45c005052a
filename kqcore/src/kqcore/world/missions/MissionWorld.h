// The map world that hosts missions: every mission in it reports here. It plays the island music,
// shows the star counter, moves the camera to an activated mission and back, turns activations and
// completions into the events "activity_started" and "activity_completed", keeps completed tricky
// words in the inventory when asked, drops treasure chests and hands over to minigames.
#pragma once

#include "kqcore/world/map/MapWorld.h"
#include "kqcore/world/missions/IMissionDelegate.h"

#include <vector>

namespace kqcore::data {
class BaseData;
}
namespace kqcore::objects {
class TreasureChest;
}

namespace kqcore::world::missions {

class MissionWorld : public map::MapWorld, public IMissionDelegate {
public:
    static constexpr const char* MUSIC = "kqworld/assets/world/island-music.mp3";
    // Floor left between a chest and the monster, its pulse (a tenth of its size) included.
    static constexpr double TREASURE_GAP = 16;
    // The rows tried beside her for a chest that would cover her, each this much further back.
    static constexpr int TREASURE_ROWS = 4;
    static constexpr double TREASURE_ROW_DEPTH = 40;

    bool isAdvancedPlayer = false;
    bool isSandbox = false;
    bool _addTrickiesToInventory = false;

    void init(const qorkit::Ref<session::Save>& save) override;
    void ready() override;
    void update(double dt) override;

    const std::optional<std::string>& get_areaId() const override { return areaId; }
    bool get_isAdvancedPlayer() const override { return isAdvancedPlayer; }
    bool get_isSandbox() const override { return isSandbox; }
    const qorkit::geom::QORVector2D& get_worldInputPosition() const override { return *worldInputPosition; }
    void missionActivated(Mission* mission) override;
    void missionStarted(Mission*) override {}
    void missionCompleted(Mission* mission) override;
    void transitionToAdventure(const qorkit::Ref<minigame::GameInstanceProperties>& instance) override;
    virtual kqcore::objects::TreasureChest* spawnTreasure(const qorkit::geom::QORVector2D& point,
                                                  const std::optional<std::vector<qorkit::Ref<kqcore::data::BaseData>>>& rewards);
    // Where a chest asked for at `point` lands: there, unless its picture would cover the monster's
    // (a minigame brings her back to the very point its treasure drops at); then beside her, on the
    // side of the point first, level with her feet or a little further back, or else behind her,
    // wherever open floor with no wall between her and it takes the chest.
    qorkit::geom::QORVector2D treasurePointClearOfMonster(kqcore::objects::TreasureChest& chest,
                                                          const qorkit::geom::QORVector2D& point);
};

}  // namespace kqcore::world::missions
