// A journey: the path between two villages, a mission map drawn with its theme's sheet. Its missions,
// flags and exit come from the map; the journey adds a shopkeeper placed by the save's goal, keeps the
// tricky words caught on the way (without treasure chests for them) and plays the monster's first
// arrival in the game when the chapter asks. Walking into the exit ends it.
#pragma once

#include "kqcore/world/missions/MissionWorld.h"

namespace kq2::world {

class WorldData;

class JourneyWorld : public kqcore::world::missions::MissionWorld {
public:
    static constexpr const char* kClassName = "kq2.world.JourneyWorld";
    static constexpr const char* SHOPKEEPER = "kq.world.assets.ImgShopKeeper";

    qorkit::Ref<kqcore::world::WorldObject> _shopKeeper;

    JourneyWorld();
    ~JourneyWorld() override;
    using MissionWorld::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save, const qorkit::Ref<WorldData>& world);

    void activatedObject(kqcore::monster::Monster* monster, kqcore::world::WorldObject* object) override;
    void missionActivated(kqcore::world::missions::Mission* mission) override;
    kqcore::objects::TreasureChest* spawnTreasure(
        const qorkit::geom::QORVector2D& point,
        const std::optional<std::vector<qorkit::Ref<kqcore::data::BaseData>>>& rewards) override;

    void playFirstArrivalInGame();
    void createShopkeeper(double dx, double dy);
    // Where the shopkeeper stands from the monster's start for a goal; none on the first journey.
    static std::optional<qorkit::geom::QORVector2D> shopkeeperOffsetForGoal(const std::optional<std::string>& goalId);
};

}  // namespace kq2::world
