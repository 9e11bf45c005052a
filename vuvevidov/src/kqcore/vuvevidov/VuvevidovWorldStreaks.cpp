// The light streaks of the jump and of ludicrous speed: forty thin light-grey dashes fixed on the
// screen that fall faster the faster the ship goes, while the ship shakes.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/Starfield.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
constexpr double kUp = -1.570796326795;
constexpr int kStreaks = 40;
}  // namespace

void VuvevidovWorld::addLightStreaks() {
    for (int i = 0; i < kStreaks; ++i) {
        // From 0xEEEEEE up to just below white.
        auto drawing = qorkit::make<qorkit::sys::flash::Draw>(static_cast<uint32_t>(nextRandom() * 0x111111 + 0xEEEEEE));
        drawing->rectangle(0, 0, std::floor(nextRandom() * 3 + 1), 1);
        auto streak = qorkit::make<QORObject>(drawing);
        if (streak->visual) streak->visual->set_anchor(5);
        streak->set_alpha(0.7);
        const double x = nextRandom() * _width;
        streak->setPosition(x, nextRandom() * _height);
        add(streak.get());
        _gameObjects.push_back(streak);
        streak->set_scrollRatio(0);
    }
}

void VuvevidovWorld::rideStreaks(double speed, double dt) {
    cameraController->update(dt);
    if (_ship->visual) {
        const double x = (2 * nextRandom() - 1) * speed / 250;
        _ship->visual->setPosition(x, (2 * nextRandom() - 1) * speed / 250);
    }
    _ship->set_rotation(kUp);
    for (const Ref<QORObject>& streak : _gameObjects) {
        streak->move(0, 6 * speed * dt);
        streak->setScale(1, speed / 3);
        if (streak->get_position().y <= _height) continue;
        // Back above the top edge, its lower end up to 100 points above it.
        const double height = streak->get_scale().y * (streak->visual ? streak->visual->bounds.height : 1);
        const double x = nextRandom() * _width;
        streak->setPosition(x, -(100 * nextRandom() + height));
    }
}

void VuvevidovWorld::endRide() {
    set_state(0);
    _ship->set_enginesOn(false);
    if (_ship->visual) _ship->visual->setPosition(0, 0);
    disposeOfMinigame();
    qorkit::QORAnimator::start(0.3);
    _starfield->set_alpha(1);
    qorkit::QORAnimator::end();
}

}  // namespace kqcore::vuvevidov
