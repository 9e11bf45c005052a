// A room's description: its gates by compass direction, the objects placed in it (relative to its
// centre), its one mission and the style of its gate graphics. Gates and objects are read when the
// record is linked, as their words and types need the loaded library.
#pragma once

#include "kq3/world/doors/DoorType.h"
#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kqcore::world {
class WorldObjectData;
}
namespace kqcore::world::map {
class WorldObjectInstanceData;
}

namespace kq3::world {

class RoomProperties : public kqcore::data::BaseData {
public:
    static constexpr const char* kClassName = "kq3.world.RoomProperties";
    // In the order the room's data lists them.
    using Doors = std::vector<std::pair<std::string, doors::DoorType>>;

    Doors doors;
    std::optional<std::vector<qorkit::Ref<kqcore::world::map::WorldObjectInstanceData>>> objects;
    qorkit::Ref<kqcore::world::WorldObjectData> mission;
    std::optional<std::string> doorStyle;
    qorkit::Dynamic _raw;

    RoomProperties();
    ~RoomProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
    void link(kqcore::data::DataLibrary& library) override;
};

}  // namespace kq3::world
