// A placed world object: its placement, an optional name ("spawn" and "exit" mean something to the
// map world) and its own type record, read from the same JSON object. The type belongs to the
// instance and is not entered into the data library.
#pragma once

#include "kqcore/world/map/InstanceData.h"

#include <optional>
#include <string>

namespace kqcore::world {
class WorldObjectData;
}

namespace kqcore::world::map {

class WorldObjectInstanceData : public InstanceData {
public:
    static constexpr const char* kClassName = "kqcore.world.map.WorldObjectInstanceData";

    std::optional<std::string> name;
    qorkit::Ref<WorldObjectData> objectData;

    WorldObjectInstanceData();
    ~WorldObjectInstanceData() override;
    void unarchive(const qorkit::Dynamic& data) override;
    void link(data::DataLibrary& library) override;
};

}  // namespace kqcore::world::map
