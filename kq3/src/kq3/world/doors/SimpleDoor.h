// A room's mission gate: opened by the room when its mission completes.
#pragma once

#include "kq3/world/doors/Door.h"

#include <optional>
#include <string>

namespace kqcore::world {
class WorldObjectData;
}

namespace kq3::world::doors {

class SimpleDoor : public Door {
public:
    static constexpr const char* kClassName = "kq3.world.doors.SimpleDoor";

    std::optional<std::string> unlocksWith;

    SimpleDoor();
    ~SimpleDoor() override;
    using Door::init;
    virtual void init(const qorkit::Ref<kqcore::world::WorldObjectData>& data);
};

}  // namespace kq3::world::doors
