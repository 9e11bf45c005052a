// A mission that completes as soon as it is activated, so the world drops its treasure there.
#pragma once

#include "kqcore/world/missions/Mission.h"

namespace kq3::world::missions {

class TreasureSpawner : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.TreasureSpawner";
    TreasureSpawner();
    ~TreasureSpawner() override;
    void activate(kqcore::monster::Monster* monster) override;
    void completed() override;
};

}  // namespace kq3::world::missions
