/*
 * Shows a planet through one visual whose asset is swapped between the mystery graphic and the
 * planet's own. set_data looks up that own image and keeps it, and set_discovered chooses between
 * the two, so the record has to be set before the planet is revealed.
 */
#include "kq3/world/galaxy/Planet.h"

#include "kq3/world/galaxy/GPCFlag.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <cmath>

namespace kq3::world::galaxy {

using qorkit::Ref;
using qorkit::assets::QORAssets;

Planet::Planet() = default;
Planet::~Planet() = default;

void Planet::init(const Ref<PlanetData>& record) {
    Satellite::init();
    // An empty visual has to exist first, since set_data sets its asset. The mystery graphic then
    // replaces the image set_data put there.
    addVisual(nullptr);
    set_data(record);
    visual->setAsset(QORAssets::getGraphic(std::string(UNDISCOVERED_IMAGE_NAME), "level_cache"));
    set_alpha(0.5);
    discovered = false;
    visual->set_anchor(0);
}

const Ref<PlanetData>& Planet::set_data(const Ref<PlanetData>& record) {
    _planetImage = record && record->imageName ? QORAssets::getGraphic(*record->imageName, "level_cache") : nullptr;
    visual->setAsset(_planetImage);
    return data = record;
}

bool Planet::set_discovered(bool value) {
    visual->setAsset(value ? _planetImage : QORAssets::getGraphic(std::string(UNDISCOVERED_IMAGE_NAME), "level_cache"));
    set_alpha(value ? 1 : 0.5);
    return discovered = value;
}

bool Planet::set_completed(bool value) {
    completed = value;
    if (value) {
        if (!_flag) {
            _flag = qorkit::make<GPCFlag>(data ? data->flag : std::nullopt);
            _flag->setPosition(0, -40);
            _flag->set_zIndex(10);
        }
        // The flag is made once and kept after kill, so completing the planet again adds the same
        // one.
        if (!_flag->parent) add(_flag.get());
    } else if (_flag && _flag->parent) {
        _flag->kill();
    }
    return value;
}

void Planet::update(double dt) {
    Satellite::update(dt);
    // Without a distance there is no circle to move along.
    if (!orbiting || orbitVelocity <= 0 || _orbitRadius <= 0) return;
    const double ox = orbiting->get_position().x, oy = orbiting->get_position().y;
    // Arc length divided by radius gives the angle: 5 points on a radius of 100 turn 0.05 radians.
    // Placing from the centre keeps the distance constant.
    const double angle = std::atan2(get_position().y - oy, get_position().x - ox) + orbitVelocity * dt / _orbitRadius;
    setPosition(ox + std::cos(angle) * _orbitRadius, oy + std::sin(angle) * _orbitRadius);
}

}  // namespace kq3::world::galaxy
