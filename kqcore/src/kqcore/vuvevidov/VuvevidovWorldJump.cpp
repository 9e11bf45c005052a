// The jump between stages: the starfield fades, the ship points up and fires, and for one second
// white streaks rush down the screen while the ship shivers.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/Starfield.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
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
constexpr int kStreaks = 40;
}  // namespace

// Builds the streaks at once, but leaves the fade, the turn and the start to the returned script,
// whose last step sets state 1. updateJump then works from the time spent in that state.
VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseJump() {
    // Refers to the ship's own position vector instead of a copy, so it keeps following the ship.
    _activityPosition = Ref<Vector>(&_ship->get_position());
    for (int i = 0; i < kStreaks; ++i) {
        auto drawing = qorkit::make<qorkit::sys::flash::Draw>(static_cast<uint32_t>(random() * 0x111111 + 0xEEEEEE));
        // The width is 1, 2 or 3 and the height 1, which lets updateJump set a streak's length
        // simply through its vertical scale.
        drawing->rectangle(0, 0, std::floor(random() * 3 + 1), 1);
        auto streak = qorkit::make<QORObject>(drawing);
        if (streak->visual) streak->visual->set_anchor(5);
        streak->set_alpha(0.7);
        streak->setPosition(random() * _width, random() * _height);
        add(streak.get());
        _gameObjects.push_back(streak);
        // A scroll ratio of 0 pins the streak to the screen, which is why its positions are
        // measured against _width and _height and not against the camera.
        streak->set_scrollRatio(0);
    }
    _shipControlsEnabled = false;
    Ref<kq3::world::galaxy::Ship> ship = _ship;
    Ref<kq3::world::galaxy::Starfield> starfield = _starfield;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([ship, starfield] {
              // The fade and the turn take 0.5; the first wait covers them and the second adds a
              // pause of 0.25 before the engines fire.
              QORAnimator::start(0.5);
              starfield->set_alpha(0);
              ship->set_rotation(kUp);
              QORAnimator::end();
          })
        .wait(0.5)
        .wait(0.25)
        .exec([this] {
            Audio::boom();
            _ship->set_enginesOn(true);
            set_state(1);
        });
    return script;
}

void VuvevidovWorld::updateJump(double dt) {
    const double t = get_timeInCurrentState();
    cameraController->update(dt);
    // One full cosine wave over the second: c is 1 at t = 0, 201 at t = 0.5 and 1 again at t = 1.
    // It drives fall speed (6c), streak length (c / 3) and shiver (up to c / 250, about 0.8 at the
    // peak). Using 101 rather than 100 keeps c at 1 or more, so a streak never stops or shrinks to
    // nothing.
    const double c = 101 - 100 * std::cos(2 * std::numbers::pi * t);
    if (_ship->visual) _ship->visual->setPosition((2 * random() - 1) * c / 250, (2 * random() - 1) * c / 250);
    _ship->set_rotation(kUp);
    _ship->set_enginesOn(t < 0.5);
    for (const Ref<QORObject>& streak : _gameObjects) {
        streak->move(0, 6 * c * dt);
        streak->setScale(1, c / 3);
        if (streak->get_position().y > _height) {
            // A streak that has left the bottom restarts above the top by its present stretched
            // length plus up to 100, so it enters from outside the screen and the streaks do not
            // return in one row.
            const double height = streak->get_scale().y * (streak->visual ? streak->visual->assetBounds.height : 1);
            streak->setPosition(random() * _width, -(100 * random() + height));
        }
    }
    // Runs after the loop, so the minigame is not disposed of while _gameObjects is being walked.
    // Putting the visual back at 0, 0 removes the offset left by the last shiver.
    if (t > 1) {
        set_state(0);
        _ship->set_enginesOn(false);
        if (_ship->visual) _ship->visual->setPosition(0, 0);
        disposeOfMinigame();
        QORAnimator::start(0.3);
        _starfield->set_alpha(1);
        QORAnimator::end();
    }
}

}  // namespace kqcore::vuvevidov
