// An exploring world built from a map record: camera bounds, background colour, walls (collided
// with the monster when the world asks for it), zones reporting their entries and exits to the world
// objects, scenery drawn from one sprite sheet or as single images from a folder, the map's world
// objects, and the monster placed at its start. The object named "exit" ends the world.
#pragma once

#include "kqcore/world/ExploringWorld.h"

#include <optional>
#include <string>

namespace qorkit::display {
class QORAtlas;
}

namespace kqcore::world {
class Zone;
class ZoneManager;
}

namespace kqcore::world::map {

class InstanceData;
class MapData;

class MapWorld : public ExploringWorld {
public:
    static constexpr const char* kClassName = "kqcore.world.map.MapWorld";
    qorkit::Ref<MapData> data;
    qorkit::Ref<ZoneManager> zones;
    bool useQORCollision = false;
    qorkit::Ref<WorldObject> _exit;
    qorkit::Ref<qorkit::display::QORAtlas> _atlas;

    MapWorld();
    ~MapWorld() override;
    void init(const qorkit::Ref<session::Save>& save) override;

    void setData(const qorkit::Ref<MapData>& map, const std::string& sheet,
                 const std::optional<qorkit::geom::QORVector2D>& start = std::nullopt);
    void update(double dt) override;
    void dispose() override;
    void remove(qorkit::QOREntity* entity) override;
    void addWorldObject(WorldObject* object) override;
    void checkCollisions(qorkit::physics::QORCollisionDetection* collision) override;
    void activatedObject(monster::Monster* monster, WorldObject* object) override;
    bool isClearThrow(const qorkit::geom::QORVector2D& from, const qorkit::geom::QORVector2D& to,
                      double clearance) const override;
    void onEnterZone(qorkit::QORObject* object, Zone* zone);
    void onExitZone(qorkit::QORObject* object, Zone* zone);
    static qorkit::QORObject* applyInstanceProperties(qorkit::QORObject* object, const InstanceData& placement);

private:
    void _buildScenery(const std::string& sheet);
};

}  // namespace kqcore::world::map
