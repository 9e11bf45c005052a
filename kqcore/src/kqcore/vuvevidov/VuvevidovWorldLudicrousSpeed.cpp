// Ludicrous speed: a five-second ride straight up with streaks of light falling past, faster and
// faster and slower again, while the ship shakes.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kq3/world/galaxy/Starfield.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;

namespace {
double random() { return qorkit::Random::current().next(); }
constexpr double kUp = -1.570796326795;
constexpr double kRide = 5;
}  // namespace

// Works with updateLudicrousSpeed as initialiseJump does with updateJump: the streaks exist at
// once, and the script's last step starts the ride by setting state 1.
VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseLudicrousSpeed() {
    _activityPosition = Ref<Vector>(&_ship->get_position());
    for (int i = 0; i < 40; ++i) {
        auto drawing = qorkit::make<qorkit::sys::flash::Draw>(static_cast<uint32_t>(15658734 + 1118481 * random()));
        drawing->rectangle(0, 0, std::floor(1 + 3 * random()), 1);
        auto streak = qorkit::make<QORObject>(drawing);
        streak->visual->set_anchor(5);
        streak->set_alpha(0.7);
        add(streak.get());
        streak->setPosition(random() * _width, random() * _height);
        _gameObjects.push_back(streak);
        // Pinned to the screen, so the camera's movement does not shift the streaks.
        streak->set_scrollRatio(0);
    }
    _shipControlsEnabled = false;
    Ref<kq3::world::galaxy::Starfield> starfield = _starfield;
    Ref<kq3::world::galaxy::Ship> ship = _ship;
    auto script = qorkit::make<qorkit::QORScript>();
    // The robot's arrival and speech are chained into this script, but its departure is started
    // separately with run, so the ride begins 0.25 later without waiting for the robot to be gone.
    // The steps that capture this use the world directly, so the script must not outlive it.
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
    // One cosine wave stretched over kRide: v is 1 at t = 0, 1001 at 1.25, 2001 at 2.5 and 1 again
    // at 5. Changing kRide stretches the whole curve, and the engine cut-off at half time moves
    // with it.
    const double v = 1001 - 1000 * std::cos(2 * std::numbers::pi * t / kRide);
    cameraController->update(dt);
    // The shake grows with the speed, from almost nothing to about 8 either way at the peak. It
    // moves the visual alone, so the ship's own position, which _activityPosition refers to, is
    // untouched.
    if (_ship->visual) _ship->visual->setPosition((2 * random() - 1) * v / 250, (2 * random() - 1) * v / 250);
    _ship->set_rotation(kUp);
    _ship->set_enginesOn(t < kRide / 2);
    for (const Ref<QORObject>& streak : _gameObjects) {
        streak->move(0, 6 * v * dt);
        streak->setScale(1, v / 3);
        // Recycled above the top by its stretched length plus up to 100: at the peak the scale is
        // 2001 / 3 = 667, so a streak one unit high restarts 667 to 767 above the screen.
        if (streak->get_position().y > _height)
            streak->setPosition(random() * _width,
                                -(streak->get_scale().y * (streak->visual ? streak->visual->bounds.height : 1)) - 100 * random());
    }
    // Stars fall at a sixth of the streaks' speed, so they seem farther away. v averages 1001 over
    // the wave, so a star travels about 5005 during the ride; unlike the streaks, it is not sent
    // back to the top.
    for (const Ref<Star>& star : _starsToCollect) star->move(0, v * dt);
    // All below is the one-time ending. The state changes first, then the ship is put to rest, the
    // minigame's objects go, and the starfield fades back in.
    if (t <= kRide) return;
    set_state(0);
    _ship->set_enginesOn(false);
    if (_ship->visual) _ship->visual->setPosition(0, 0);
    disposeOfMinigame();
    QORAnimator::start(0.3);
    _starfield->set_alpha(1);
    QORAnimator::end();
}

}  // namespace kqcore::vuvevidov
