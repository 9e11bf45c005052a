// One explorable world as read from "maps": background colour, camera bounds, wall lines, zone
// outlines, scenery layers and the world objects placed in it. `version` selects how scenery
// names and anchors are read (1 the older form). A map no world could be shown from (bounds with
// no area, a coordinate past any world, a spawn the camera never reaches) is damage: reading it
// throws, and the data file is reported as any unreadable one.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <vector>

namespace qorkit::geom {
class QORPolygon;
class QORRect;
}

namespace kqcore::world::map {

class SceneryLayer;
class WorldObjectInstanceData;

class MapData : public data::BaseData {
public:
    static constexpr const char* kClassName = "kqcore.world.map.MapData";

    int backgroundColor = 0xFFFFFF;
    std::optional<std::vector<std::vector<double>>> walls;
    std::vector<qorkit::Ref<qorkit::geom::QORPolygon>> zones;
    std::vector<qorkit::Ref<SceneryLayer>> scenery;
    std::vector<qorkit::Ref<WorldObjectInstanceData>> objects;
    qorkit::Ref<qorkit::geom::QORRect> bounds;
    int version = 1;

    MapData();
    ~MapData() override;
    void unarchive(const qorkit::Dynamic& data) override;
    void link(data::DataLibrary& library) override;

private:
    void _requireUsable() const;
};

}  // namespace kqcore::world::map
