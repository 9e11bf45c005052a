// A placed scenery picture: an atlas frame name or an image file name, and its placement.
#pragma once

#include "kqcore/world/map/InstanceData.h"

#include <optional>
#include <string>

namespace kqcore::world::map {

class VisualInstanceData : public InstanceData {
public:
    static constexpr const char* kClassName = "kqcore.world.map.VisualInstanceData";

    std::optional<std::string> visualName;

    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::world::map
