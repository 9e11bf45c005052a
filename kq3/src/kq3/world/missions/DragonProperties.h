// The dragon mission's record: the words of the column and the GPCs that count as the sound (from
// the shared mission record), where the monster stands relative to the mission (the dragon stands
// mirrored to it) and the dragon's graphic.
#pragma once

#include "kqcore/world/missions/SimpleMissionProperties.h"
#include "qorkit/geom/QORVector2D.h"

namespace kq3::world::missions {

class DragonProperties : public kqcore::world::missions::SimpleMissionProperties {
public:
    static constexpr const char* kClassName = "kq3.world.missions.DragonProperties";
    static constexpr const char* DRAGON_TYPE = "kq3.characters.dragon";
    // Without "monster_position" the monster stands to the right, so the dragon still has its place.
    static constexpr double DEFAULT_MONSTER_X = 200, DEFAULT_MONSTER_Y = 150;

    qorkit::geom::QORVector2D monsterStartPosition{DEFAULT_MONSTER_X, DEFAULT_MONSTER_Y};
    std::string dragonType = DRAGON_TYPE;

    DragonProperties();
    ~DragonProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::missions
