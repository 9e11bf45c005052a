/*
 * Fixes the orbit radius from the distance at the moment a planet is set, or 0 for a null one.
 */
#include "kq3/world/galaxy/Satellite.h"

#include "kq3/world/galaxy/Planet.h"

namespace kq3::world::galaxy {

Satellite::Satellite() = default;
Satellite::~Satellite() = default;

Planet* Satellite::set_orbiting(const qorkit::Ref<Planet>& planet) {
    _orbitRadius = planet ? distanceTo(*planet) : 0;
    orbiting = planet;
    return planet.get();
}

}  // namespace kq3::world::galaxy
