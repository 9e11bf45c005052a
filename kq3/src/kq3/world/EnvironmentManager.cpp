/*
 * Registers the class by name and turns the "weather" string of the object's data into a Weather
 * value. init puts the weather back to clear, so a named weather lasts only if setProperties runs
 * after that reset.
 */
#include "kq3/world/EnvironmentManager.h"

#include "kqcore/Log.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/QORGroup.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<EnvironmentManager>(EnvironmentManager::kClassName,
                                                                        kqcore::world::WorldObject::kClassName)
                          .factory());

EnvironmentManager::EnvironmentManager() = default;
// Defined here, where QORGroup is a complete type: the header only forward-declares it.
EnvironmentManager::~EnvironmentManager() = default;

void EnvironmentManager::init(const qorkit::Ref<qorkit::RefCounted>& graphic) {
    weather = Weather::Clear;
    particles = qorkit::make<qorkit::QORGroup>();
    // Called last, so the defaults above cannot overwrite anything the base sets up.
    WorldObject::init(graphic);
}

void EnvironmentManager::setProperties(const qorkit::Dynamic&) {
    kqcore::world::WorldObjectData* data = get_data();
    if (!data) return;
    const qorkit::Dynamic value = data->getProperty("weather");
    if (value.isNullOrUndefined()) return;
    const std::string name = value.isString() ? value.asString() : value.toString();
    // The match is exact: "Bubbles" is only logged, and the weather keeps its earlier value.
    if (name == "bubbles") weather = Weather::Bubbles;
    else if (name == "clear") weather = Weather::Clear;
    else
        kqcore::Log::info(std::string(__FILE_NAME__) + ":" + std::to_string(__LINE__) + ": " + NO_VALID_WEATHER +
                          WeatherEnum::kEnumName);
}

}  // namespace kq3::world
