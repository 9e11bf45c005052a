// The player's space ship: a clip with "idle", "burn" and "land", moved by a motor. While
// autoEngines is set the engines follow the ship's speed; burning engines loop the thrust sound.
#pragma once

#include "qorkit/QORObject.h"

namespace qorkit::components {
class QORMotor;
}

namespace kq3::world::galaxy {

class Ship : public qorkit::QORObject {
public:
    static constexpr const char* LIBRARY = "kqworld/assets/world/galaxy/spaceship.json";
    static constexpr const char* SYMBOL = "kqshared.objects.spaceship";
    static constexpr const char* THRUST_SOUND = "kq3/assets/audio/sfx/sfx_thrust.wav";
    // Above this speed (points per second) automatic engines burn.
    static constexpr double ENGINE_SPEED = 10;

    qorkit::Ref<qorkit::components::QORMotor> motor;
    bool autoEngines = true;
    bool enginesOn = false;
    bool playsSound = true;
    double maxSpeed = 200;
    int _loop = 0;

    Ship();
    ~Ship() override;
    using QORObject::init;
    void init() override;

    void update(double dt) override;
    bool set_enginesOn(bool on);
    double set_maxSpeed(double speed);
    // Velocity towards the point, proportional to its distance; the nose turns towards it.
    void flyTowards(double x, double y, double intensity);
    void stop();
    void dispose() override;
};

}  // namespace kq3::world::galaxy
