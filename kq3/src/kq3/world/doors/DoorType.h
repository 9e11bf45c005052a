// What a room's door entry describes: a mission gate (opened by the room's mission when its number
// is 0) or an object gate with its requirements.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <string>
#include <vector>

namespace kq3::world::doors {

class ObjectDoorProperties;

class DoorType {
public:
    static constexpr const char* kEnumName = "kq3.world.doors.DoorType";
    enum Kind { MISSION = 0, OBJECTS = 1 };

    Kind kind = MISSION;
    int missionNumber = 0;
    qorkit::Ref<ObjectDoorProperties> properties;

    static DoorType Mission(int n);
    static DoorType Objects(const qorkit::Ref<ObjectDoorProperties>& properties);
    // From a constructor name and its arguments; any other name or count is an error.
    static DoorType create(const std::string& constructor, const std::vector<qorkit::Dynamic>& arguments);

    int get_index() const { return kind; }
    std::string toString() const;
};

}  // namespace kq3::world::doors
