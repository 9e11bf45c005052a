// Ludicrous speed: a five-second ride straight up with streaks of light falling past, faster and
// faster and slower again, while the ship shakes.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kq3/world/galaxy/Starfield.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"

#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::Ref;

namespace {
// Lays out the opening script, then drives the ride from the state clock. The script's last step
// fires the engines and enters state 1, and updateLudicrousSpeed works out speed, engines and end
// from the time in the current state. kRide is both the length of the ride and the period of the
// speed curve, so changing it stretches the two together.
constexpr double kRide = 5;
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseLudicrousSpeed() {
    _activityPosition = Ref<Vector>(&_ship->get_position());
    addLightStreaks();
    _shipControlsEnabled = false;
    Ref<kq3::world::galaxy::Starfield> starfield = _starfield;
    Ref<kq3::world::galaxy::Ship> ship = _ship;
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(starfield)
        .animate(0.5)
        .alpha(0)
        .targetObject(ship)
        .end()
        .rotation(-std::numbers::pi / 2)
        .runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_ludicrous.mp3")).get())
        .exec([this] { run(robotGoesAway(*_robot, *_ship)); })
        .wait(0.25)
        .exec([this] {
            qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(narration("ludicrous_speed.mp3")));
            Audio::boom();
            _ship->set_enginesOn(true);
            set_state(1);
        });
    return script;
}

void VuvevidovWorld::updateLudicrousSpeed(double dt) {
    const double t = get_timeInCurrentState();
    // One full cosine wave over the ride: 1 at t = 0, 2001 at t = 2.5 and 1 again at t = 5.
    const double v = 1001 - 1000 * std::cos(2 * std::numbers::pi * t / kRide);
    rideStreaks(v, dt);
    _ship->set_enginesOn(t < kRide / 2);
    // Collectable stars fall at the speed given to the streaks.
    for (const Ref<Star>& star : _starsToCollect) star->move(0, v * dt);
    if (t > kRide) endRide();
}

}  // namespace kqcore::vuvevidov
