// A gate of a planet room. Closed, its type's collision outline blocks the monster; opening it drops
// the outline and lets the gate clip run on from where the room stopped it.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::doors {

class Door : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.doors.Door";

    bool open = false;

    Door();
    ~Door() override;

    bool set_open(bool value);
};

}  // namespace kq3::world::doors
