// An object of the space worlds that can circle a planet: it remembers the distance to the planet it
// is set to orbit. Planets move along their orbit themselves; a plain satellite stays where put.
#pragma once

#include "qorkit/QORObject.h"

namespace kq3::world::galaxy {

class Planet;

class Satellite : public qorkit::QORObject {
public:
    qorkit::Ref<Planet> orbiting;
    double orbitVelocity = 0;
    double _orbitRadius = 0;

    Satellite();
    ~Satellite() override;
    Planet* set_orbiting(const qorkit::Ref<Planet>& planet);
};

}  // namespace kq3::world::galaxy
