/*
 * Builds the two kinds of door description, directly or from a constructor name with dynamic
 * arguments. The kind tells which field counts: missionNumber for MISSION, properties for OBJECTS.
 */
#include "kq3/world/doors/DoorType.h"

#include "kq3/world/doors/ObjectDoorProperties.h"
#include "qorkit/runtime/Error.h"

namespace kq3::world::doors {

DoorType DoorType::Mission(int n) {
    DoorType t;
    t.kind = MISSION;
    t.missionNumber = n;
    return t;
}

DoorType DoorType::Objects(const qorkit::Ref<ObjectDoorProperties>& properties) {
    DoorType t;
    t.kind = OBJECTS;
    t.properties = properties;
    return t;
}

DoorType DoorType::create(const std::string& constructor, const std::vector<qorkit::Dynamic>& arguments) {
    // The count is checked first, so arguments[0] exists in the tests below.
    if (arguments.size() != 1) throw qorkit::Error("DoorType." + constructor + " takes one argument");
    // The cast drops a fraction: 2.7 becomes mission 2. A non-number falls through to the error at
    // the end.
    if (constructor == "Mission" && arguments[0].isNumber()) return Mission(static_cast<int>(arguments[0].asFloat()));
    if (constructor == "Objects" && arguments[0].isRef()) return Objects(arguments[0].asRef<ObjectDoorProperties>());
    throw qorkit::Error("No constructor DoorType." + constructor + " for these arguments");
}

std::string DoorType::toString() const { return kind == MISSION ? "DoorType.Mission" : "DoorType.Objects"; }

}  // namespace kq3::world::doors
