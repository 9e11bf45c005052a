// A room of a planet: a world object of the map that builds what stands in it. Up to eight gates
// around its centre (one per compass direction; west-side gates show the east-side clip mirrored),
// the objects its data places relative to its centre, and at most one mission at its centre, whose
// completion opens the room's mission gates numbered 0. Rooms sit on a 100-point grid.
#pragma once

#include "kqcore/world/WorldObject.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::world::missions {
class Mission;
}

namespace kq3::world {

namespace doors {
class Door;
class ObjectDoor;
}
class RoomProperties;

class Room : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.Room";

    static const std::map<std::string, qorkit::geom::QORVector2D>& DOOR_POSITIONS();
    static const std::map<std::string, std::string>& MIRRORED_DOORS();

    std::vector<qorkit::Ref<doors::Door>> _doors;
    qorkit::Ref<RoomProperties> _roomProperties;
    qorkit::Ref<kqcore::world::missions::Mission> currentMission;
    std::optional<std::vector<qorkit::Ref<kqcore::world::WorldObject>>> objects;

    Room();
    ~Room() override;

    void setProperties(const qorkit::Dynamic& properties) override;
    void createDoors();
    void createObjects(const std::vector<qorkit::Ref<kqcore::world::map::WorldObjectInstanceData>>& instances);
    QORObject& setPosition(double x, double y) override;
    void added() override;
    void removed() override;
    void openDoorForMission(kqcore::world::missions::Mission* mission);
    // What the room asks the child to do, for the HUD's notification: the note of its first closed
    // gate that shows one (`taskGate`); none otherwise.
    std::optional<std::string> task() const;
    doors::ObjectDoor* taskGate() const;
};

}  // namespace kq3::world
