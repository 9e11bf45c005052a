/*
 * Reads a room's record in two steps. unarchive takes the gate style and the mission, which need
 * no library, and keeps the raw record; link then builds the gates and objects from it and lets it
 * go. The two must run in that order, and both lists stay empty until link has run.
 */
#include "kq3/world/RoomProperties.h"

#include "kq3/world/doors/ObjectDoorProperties.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

namespace kq3::world {

using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RoomProperties>(RoomProperties::kClassName, kqcore::data::BaseData::kClassName)
                          .factory()
                          .dynamicFactory());

RoomProperties::RoomProperties() = default;
RoomProperties::~RoomProperties() = default;

void RoomProperties::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    _raw = data;
    doorStyle = QORParseUtils::extractString(data, "door_style", false);
    Dynamic missions = QORParseUtils::extractDynamic(data, "missions", false);
    // A room has a single mission, so a list under this key is an error; a missing or null value
    // leaves the mission null.
    if (missions.isArray()) throw qorkit::Error("BAD MISSIONS KEY");
    if (!missions.isNullOrUndefined()) mission = qorkit::make<kqcore::world::WorldObjectData>(missions);
}

void RoomProperties::link(kqcore::data::DataLibrary& library) {
    BaseData::link(library);
    Dynamic doorsJson = QORParseUtils::field(_raw, "doors");
    if (doorsJson.isObject()) {
        // The order of the keys becomes the order of the gates, and so decides which gate's note a
        // room shows first.
        for (const std::string& direction : doorsJson.keys()) {
            Dynamic value = QORParseUtils::extractDynamic(doorsJson, direction, true);
            // The value's type picks the gate: a number makes a mission gate, so 0 gives one that
            // the room's mission opens. A string or anything else makes an object gate, each
            // through its own setter.
            if (value.isNumber()) {
                doors.emplace_back(direction, doors::DoorType::Mission(value.asInt()));
                continue;
            }
            Ref<doors::ObjectDoorProperties> gate = qorkit::make<doors::ObjectDoorProperties>();
            if (value.isString()) gate->setAsObjectDoor(value.asString(), library);
            else gate->setAsObjectsDoor(value, library);
            doors.emplace_back(direction, doors::DoorType::Objects(gate));
        }
    }
    Dynamic placed = QORParseUtils::extractDynamic(_raw, "objects", false);
    if (!placed.isNullOrUndefined()) {
        objects.emplace();
        // A single object is wrapped in a list, so that both forms go through the same loop.
        Dynamic list = placed.isArray() ? placed : Dynamic::array();
        if (!placed.isArray()) list.push(placed);
        for (const Dynamic& element : list.asArray()) {
            Ref<kqcore::world::map::WorldObjectInstanceData> instance =
                qorkit::make<kqcore::world::map::WorldObjectInstanceData>(element);
            instance->link(library);
            objects->push_back(instance);
        }
    }
    // Gates and objects are built by now, and the mission took its own data in unarchive, so the
    // raw record can go.
    _raw = Dynamic();
    if (mission) mission->link(library);
}

}  // namespace kq3::world
