/*
 * Turns a room's linked properties into gates, objects and a mission, and hands them to the world.
 * Gates and objects are built in setProperties with positions relative to the room's centre;
 * added() then moves them to world positions and creates the mission. They are added to the world
 * itself, so removed() has to kill them one by one. The gate list runs parallel to the list in the
 * properties, which is how a completed mission finds the gates it opens.
 */
#include "kq3/world/Room.h"

#include "kq3/world/RoomProperties.h"
#include "kq3/world/doors/ObjectDoor.h"
#include "kq3/world/doors/ObjectDoorProperties.h"
#include "kq3/world/doors/SimpleDoor.h"
#include "kqcore/Content.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "kqcore/world/missions/Mission.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/UnicodeCase.h"

#include <cmath>

namespace kq3::world {

using kqcore::world::WorldObject;
using kqcore::world::WorldObjectData;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Room>(Room::kClassName, WorldObject::kClassName)
                          .factory()
                          .propertyClass(RoomProperties::kClassName));

// Offsets from the room's centre, with y growing downwards: "n" is at -288 and "s" at 288.
const std::map<std::string, QORVector2D>& Room::DOOR_POSITIONS() {
    static const std::map<std::string, QORVector2D> table{
        {"n", QORVector2D(0, -288)},   {"ne", QORVector2D(256, -210)}, {"nw", QORVector2D(-256, -210)}, {"e", QORVector2D(376, -15)},
        {"w", QORVector2D(-376, -15)}, {"se", QORVector2D(264, 198)},  {"sw", QORVector2D(-264, 198)},  {"s", QORVector2D(0, 288)},
    };
    return table;
}

// Maps a west-side direction to the one whose clip it borrows; a direction not found here uses its
// own clip unflipped.
const std::map<std::string, std::string>& Room::MIRRORED_DOORS() {
    static const std::map<std::string, std::string> table{{"nw", "ne"}, {"w", "e"}, {"sw", "se"}};
    return table;
}

Room::Room() = default;
Room::~Room() = default;

void Room::setProperties(const qorkit::Dynamic& properties) {
    WorldObject::setProperties(properties);
    _roomProperties = properties.isRef() ? properties.asRef<RoomProperties>() : nullptr;
    if (!_roomProperties) return;
    // createDoors appends to the gate list, so it counts on being run once per room.
    createDoors();
    if (_roomProperties->objects) createObjects(*_roomProperties->objects);
}

void Room::createDoors() {
    // Exactly one gate is pushed for each entry, in order, so that _doors[i] belongs to doors[i]
    // of the properties; openDoorForMission relies on this.
    for (const auto& [direction, type] : _roomProperties->doors) {
        Ref<WorldObjectData> data = kqcore::Content::data().get<WorldObjectData>("simple_door_" + direction, true);
        Ref<doors::Door> door;
        if (type.kind == doors::DoorType::OBJECTS) door = qorkit::make<doors::ObjectDoor>(data, type.properties);
        else door = qorkit::make<doors::SimpleDoor>(data);
        // For direction "nw" and style "ice" the table gives "ne", so the clip is
        // "world.ice.GateNE", shown flipped. For "n" nothing is found, and "world.ice.GateN" is
        // shown as it is.
        auto mirrored = MIRRORED_DOORS().find(direction);
        const bool flipped = mirrored != MIRRORED_DOORS().end();
        const std::string clip = "world." + _roomProperties->doorStyle.value_or("") + ".Gate" +
                                 qorkit::UnicodeCase::toUpperCase(flipped ? mirrored->second : direction);
        door->visual->setAsset(qorkit::assets::QORAssets::getGraphic(clip, "level_cache"));
        door->visual->set_anchor(0);
        door->visual->stop();
        door->set_flipHorizontal(flipped);
        // The lookup throws for a direction outside the table's eight, so the data may use only
        // those keys.
        const QORVector2D& offset = DOOR_POSITIONS().at(direction);
        door->setPosition(offset.x, offset.y);
        _doors.push_back(door);
    }
}

void Room::createObjects(const std::vector<Ref<kqcore::world::map::WorldObjectInstanceData>>& instances) {
    objects.emplace();
    for (const auto& instance : instances) objects->push_back(WorldObject::createInstance(*instance, std::string("level_cache")));
}

qorkit::QORObject& Room::setPosition(double x, double y) {
    // Rounds to the nearest hundred, halves going up: 149 gives 100, 150 gives 200 and -150 gives
    // -100.
    auto grid = [](double v) { return std::floor(v / 100 + 0.5) * 100; };
    return WorldObject::setPosition(grid(x), grid(y));
}

void Room::added() {
    WorldObject::added();
    for (const Ref<doors::Door>& door : _doors) {
        door->visual->set_anchor(0);
        // Until now the gate's position was an offset; here it becomes a world position. In a room
        // at (1000, 0), the "e" gate goes from (376, -15) to (1376, -15).
        const QORVector2D offset = door->get_position();
        door->setPosition(get_position().x + offset.x, get_position().y + offset.y);
        if (world) world->add(door.get());
    }
    if (objects) {
        for (const Ref<WorldObject>& o : *objects) {
            QORVector2D at;
            // Objects go through the room's local-to-world conversion, whereas gates just add the
            // centre's coordinates.
            convertLocalToWorld(o->get_position(), at);
            o->setPosition(at.x, at.y);
            if (world) world->add(o.get());
        }
    }
    if (_roomProperties && _roomProperties->mission) {
        currentMission = WorldObject::create_kqcore_world_missions_Mission(_roomProperties->mission);
        if (currentMission) {
            currentMission->setPosition(get_position().x, get_position().y);
            // The callback holds a plain pointer, since the room already holds the mission by Ref
            // and a Ref back would form a cycle. It is set before the mission joins the world, so
            // no completion can come before it.
            Room* self = this;
            currentMission->onComplete = [self](kqcore::world::missions::Mission* m) { self->openDoorForMission(m); };
            if (world) world->add(currentMission.get());
        }
    }
}

void Room::removed() {
    for (const Ref<doors::Door>& door : _doors) door->kill();
    if (objects)
        for (const Ref<WorldObject>& o : *objects) o->kill();
    if (currentMission) currentMission->kill();
    WorldObject::removed();
}

void Room::openDoorForMission(kqcore::world::missions::Mission*) {
    if (!_roomProperties) return;
    // Walks both lists in step and opens every mission gate numbered 0; gates with other numbers
    // and object gates stay as they are. Which mission completed makes no difference.
    for (std::size_t i = 0; i < _roomProperties->doors.size() && i < _doors.size(); ++i) {
        const doors::DoorType& type = _roomProperties->doors[i].second;
        if (type.kind == doors::DoorType::MISSION && type.missionNumber == 0) _doors[i]->set_open(true);
    }
}

std::optional<std::string> Room::task() const {
    const doors::ObjectDoor* gate = taskGate();
    // taskGate returns only gates that have properties and a text, so neither needs checking again
    // here.
    return gate ? gate->_doorProperties->text : std::nullopt;
}

doors::ObjectDoor* Room::taskGate() const {
    // Gates are tried in the order of the room's data, and one that is open, has no text or has
    // inWeeks9_31 set is passed over. Once the first gate opens, the next call therefore moves on
    // to the next one that fits.
    for (const Ref<doors::Door>& door : _doors)
        if (auto* gate = dynamic_cast<doors::ObjectDoor*>(door.get()); gate && !gate->open && gate->_doorProperties &&
                                                                      gate->_doorProperties->text && !gate->_doorProperties->inWeeks9_31)
            return gate;
    return nullptr;
}

}  // namespace kq3::world
