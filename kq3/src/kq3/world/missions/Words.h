// A word holder: a world object a room places only to carry its list of words.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::missions {

class Words : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.missions.Words";
    Words();
    ~Words() override;
};

}  // namespace kq3::world::missions
