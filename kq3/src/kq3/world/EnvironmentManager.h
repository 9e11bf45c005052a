// A planet's environment object: it records the weather its level data names ("bubbles" or
// "clear"; anything else is logged and leaves the weather clear) and keeps a group for weather
// particles. It draws nothing of its own.
#pragma once

#include "kq3/world/Weather.h"
#include "kqcore/world/WorldObject.h"

namespace qorkit {
class QORGroup;
}

namespace kq3::world {

class EnvironmentManager : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.EnvironmentManager";
    static constexpr const char* NO_VALID_WEATHER = "No valid weather detected in json. try ";

    qorkit::Ref<qorkit::QORGroup> particles;
    Weather weather = Weather::Clear;

    EnvironmentManager();
    ~EnvironmentManager() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    // Reads "weather" from the object's own data, whatever record it is given.
    void setProperties(const qorkit::Dynamic& properties) override;
};

}  // namespace kq3::world
