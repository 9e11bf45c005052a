// The stepping-stones record: how many meanies rise between the columns (also the pause, in
// seconds, at the end of each meanie's cycle), a direction kept for the data, and the mode: "look"
// (graphemes shown, word hidden) or "sound" (graphemes hidden, word shown).
#pragma once

#include "kqcore/world/missions/SimpleMissionProperties.h"

namespace kq3::world::missions {

class SteppingStonesProperties : public kqcore::world::missions::SimpleMissionProperties {
public:
    static constexpr const char* kClassName = "kq3.world.missions.SteppingStonesProperties";

    int meanieCount = 0;
    std::string direction = "n";
    std::string lookOrSound = "look";

    SteppingStonesProperties();
    ~SteppingStonesProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::missions
