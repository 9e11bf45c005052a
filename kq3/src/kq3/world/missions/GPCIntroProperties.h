// A GPC introduction's record: the GPC the child knows, the new spellings of its sound in the
// order they are introduced, and whether the tree plays its longer opening.
#pragma once

#include "kqcore/world/missions/SimpleMissionProperties.h"

namespace kq3::world::missions {

class GPCIntroProperties : public kqcore::world::missions::SimpleMissionProperties {
public:
    static constexpr const char* kClassName = "kq3.world.missions.GPCIntroProperties";

    bool longIntroduction = false;
    qorkit::Ref<kqcore::phonics::GPCData> knownGPC;
    GPCs newGPCs;

    GPCIntroProperties();
    ~GPCIntroProperties() override;
    // "known_gpc" and "new_gpcs" are required; an id the phonics data lacks is logged and left out.
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::missions
