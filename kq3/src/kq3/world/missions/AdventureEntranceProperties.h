// The minigames an adventure entrance offers, in trampoline order ("adventures"); games that do not
// resolve to a registered minigame are left out.
#pragma once

#include "kqcore/world/missions/SimpleMissionProperties.h"

namespace kqcore::minigame {
class GameInstanceProperties;
}  // namespace kqcore::minigame

namespace kq3::world::missions {

class AdventureEntranceProperties : public kqcore::world::missions::SimpleMissionProperties {
public:
    static constexpr const char* kClassName = "kq3.world.missions.AdventureEntranceProperties";

    std::vector<qorkit::Ref<kqcore::minigame::GameInstanceProperties>> games;

    AdventureEntranceProperties();
    ~AdventureEntranceProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
    void link(kqcore::data::DataLibrary& library) override;
};

}  // namespace kq3::world::missions
