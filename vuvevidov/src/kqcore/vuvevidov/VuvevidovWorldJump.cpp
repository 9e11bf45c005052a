// The jump between stages: the starfield fades, the ship points up and fires, and for one second
// white streaks rush down the screen while the ship shivers.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/Starfield.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"

#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORAnimator;
using qorkit::Ref;

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseJump() {
    _activityPosition = Ref<Vector>(&_ship->get_position());
    addLightStreaks();
    _shipControlsEnabled = false;
    Ref<kq3::world::galaxy::Ship> ship = _ship;
    Ref<kq3::world::galaxy::Starfield> starfield = _starfield;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([ship, starfield] {
              QORAnimator::start(0.5);
              starfield->set_alpha(0);
              ship->set_rotation(SHIP_UP);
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
    rideStreaks(101 - 100 * std::cos(2 * std::numbers::pi * t), dt);
    _ship->set_enginesOn(t < 0.5);
    if (t > 1) endRide();
}

}  // namespace kqcore::vuvevidov
