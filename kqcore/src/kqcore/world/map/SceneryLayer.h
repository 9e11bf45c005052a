// One layer of map scenery: placed pictures with a parallax ratio, optionally in front of the world.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::world::map {

class VisualInstanceData;

class SceneryLayer : public data::BaseData {
public:
    static constexpr const char* kClassName = "kqcore.world.map.SceneryLayer";

    double scrollRatio = 1;
    std::optional<std::string> name;
    std::vector<qorkit::Ref<VisualInstanceData>> elements;
    bool foreground = false;

    SceneryLayer();
    ~SceneryLayer() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::world::map
