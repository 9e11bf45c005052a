/*
 * Flies the ship by handing velocities to a motor and lets the resulting speed drive its look and
 * sound. init must run first, since the steering, stopping and speed methods use the motor it
 * makes. While autoEngines is set, update compares that speed with ENGINE_SPEED and switches clip
 * and thrust loop through set_enginesOn.
 */
#include "kq3/world/galaxy/Ship.h"

#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "nme/media/Sound.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <cmath>

namespace kq3::world::galaxy {

using qorkit::Ref;
using qorkit::assets::QORAssets;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Ship>("kq3.world.galaxy.Ship", "qorkit.QORObject").factory());

Ship::Ship() = default;
Ship::~Ship() = default;

void Ship::init() {
    motor = qorkit::make<qorkit::components::QORMotor>();
    Ref<qorkit::RefCounted> clip;
    if (Ref<qorkit::assets::QORAssetLibrary> library = QORAssets::getLibrary(std::string(LIBRARY)))
        clip = library->getGraphic(SYMBOL);
    QORObject::init(clip);
    // With no library loaded there is no clip, yet the next line needs a visual to scale.
    if (!visual) addVisual(nullptr);
    visual->set_scaleFactor(0.25);
    add(motor.get());
    motor->setDrag(300, 300);
    motor->setMaxSpeed(maxSpeed, maxSpeed);
}

void Ship::update(double dt) {
    QORObject::update(dt);
    if (autoEngines) set_enginesOn(motor->get_velocity().get_length() > ENGINE_SPEED);
}

bool Ship::set_enginesOn(bool on) {
    // update calls this frame after frame, so an unchanged state must leave early; otherwise the
    // clip would restart and a new loop would overwrite the id in _loop.
    if (on == enginesOn) return on;
    if (on) {
        if (playsSound) _loop = qorkit::audio::QORAudio::play(QORAssets::getSound(std::string(THRUST_SOUND), "level_cache"), 1.0, true);
        if (visual) visual->play("burn");
    } else {
        if (playsSound && _loop != 0) {
            qorkit::audio::QORAudio::stop(_loop);
            _loop = 0;
        }
        if (visual) visual->play("idle");
    }
    enginesOn = on;
    return on;
}

double Ship::set_maxSpeed(double speed) {
    motor->setMaxSpeed(speed, speed);
    return maxSpeed = speed;
}

void Ship::flyTowards(double x, double y, double intensity) {
    const qorkit::geom::QORVector2D& at = get_position();
    const double dx = x - at.x, dy = y - at.y;
    // A point 100 away at intensity 3 asks for a speed of 300, above the default maxSpeed of 200.
    motor->setVelocity(dx * intensity, dy * intensity);
    set_rotation(std::atan2(dy, dx));
}

void Ship::stop() { motor->setVelocity(0, 0); }

void Ship::dispose() {
    // A ship that leaves with its engines burning must not leave the thrust looping.
    if (_loop != 0) qorkit::audio::QORAudio::stop(_loop);
    _loop = 0;
    QORObject::dispose();
}

}  // namespace kq3::world::galaxy
