/*
 * Supplies the moving backdrop and the steering that a hyperspace world builds on. init sets up
 * the camera controller, the prince and the background streaks; update then moves, stretches and
 * recycles the streaks and shakes the ship, all from the shared _speed, which a derived world may
 * change at any time. Steering is not part of update: the derived world calls
 * updateHorizontalShipControls when the player may steer.
 */
#include "kq3/world/galaxy/HyperspeedWorldBase.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>
#include <numbers>

namespace kq3::world::galaxy {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<HyperspeedWorldBase>(HyperspeedWorldBase::kClassName,
                                                                         kqcore::world::GameWorldBase::kClassName));

HyperspeedWorldBase::HyperspeedWorldBase() = default;
HyperspeedWorldBase::~HyperspeedWorldBase() = default;

void HyperspeedWorldBase::init(const Ref<kqcore::session::Save>& save) {
    GalaxyWorldBase::init(save);
    _cameraController = qorkit::make<kqcore::world::CameraController>(camera.get());
    // Made but not added to the world here; HyperspeedWorld::init adds him itself.
    _prince = qorkit::make<critters::Prince>();
    _prince->set_autoZIndex(false);
    if (_prince->visual) _prince->visual->setScale(0.4, 0.4);
    _prince->set_zIndex(100);
    _ship->playsSound = false;
    _ship->autoEngines = false;
    _ship->set_enginesOn(true);
    qorkit::Random& random = qorkit::Random::current();
    for (int i = 0; i < BACKGROUND_STAR_COUNT; ++i) {
        // Light grey to white: one grey level for all three channels (adding a random share of
        // 0x111111 to 0xEEEEEE would carry between channels and tint the streaks).
        const auto grey = static_cast<uint32_t>(0xEE + random.next() * 0x11);
        // Repeats the grey level in each channel: 0xF0 gives 0xF0F0F0.
        const uint32_t colour = grey * 0x010101u;
        auto streak = qorkit::make<qorkit::sys::flash::Draw>(colour);
        // One point high, so the y scale set in update is directly the streak's length.
        streak->rectangle(0, 0, static_cast<int>(random.next() * 3 + 1), 1);
        auto star = qorkit::make<QORObject>(streak);
        star->visual->set_anchor(5);
        star->set_alpha(0.7);
        add(star.get());
        star->setPosition(random.next() * _width, random.next() * _height);
        _backgroundStars.push_back(star);
    }
}

void HyperspeedWorldBase::ready() {
    GalaxyWorldBase::ready();
    playMusic(MUSIC);
}

void HyperspeedWorldBase::update(double dt) {
    GalaxyWorldBase::update(dt);
    _cameraController->update(dt);
    qorkit::Random& random = qorkit::Random::current();
    if (_ship->visual) {
        const double s = _speed / 250;
        // Moves the picture, not the ship, so steering and collisions see a steady position. At
        // speed 200 the offset is at most 0.8 on each axis, and it is set afresh each frame, so it
        // never adds up.
        _ship->visual->setPosition(s * (2 * random.next() - 1), s * (2 * random.next() - 1));
    }
    const double stretch = _speed / 3;
    for (const Ref<QORObject>& star : _backgroundStars) {
        star->setPosition(star->get_position().x, star->get_position().y + _speed * BACKGROUND_SCROLL_RATIO * dt);
        star->setScale(1, stretch);
        if (star->get_position().y > _height) {
            const double length = star->visual ? star->visual->get_height() * star->get_scale().y : 0;
            // Starts at least one streak length above the top, so it does not pop into view; the
            // scale set just before gives the current length.
            star->setPosition(random.next() * _width, -length - random.next() * 100);
        }
    }
}

bool HyperspeedWorldBase::heldPointer(QORVector2D& out) {
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    // out is left untouched here, so callers must test the result before reading it.
    if (!pointer || !pointer->get_down()) return false;
    camera->viewportToWorld(*pointer->position, out);
    return true;
}

void HyperspeedWorldBase::updateHorizontalShipControls(double dt) {
    QORVector2D finger;
    if (heldPointer(finger)) {
        const double d = finger.x - _ship->get_position().x;
        const double direction = d < 0 ? -1 : 1;
        // Scaled by the step, so a 30 Hz and a 60 Hz game steer alike.
        const double v = _shipVelX + direction * SHIP_CONTROLS_ACCELERATION * dt * 60;
        // When the step would be longer than the distance left, the ship lands on the finger and
        // stops, instead of swinging around it. From rest at 60 Hz, v is 170 and the step about
        // 2.8 points.
        if (std::abs(v * dt) > std::abs(d)) {
            _shipVelX = 0;
            _ship->setPosition(_ship->get_position().x + d, _ship->get_position().y);
        } else {
            _shipVelX = v;
            _ship->setPosition(_ship->get_position().x + v * dt, _ship->get_position().y);
        }
    } else {
        // Letting go stops the ship at once, and with no velocity the tilt below disappears too.
        _shipVelX = 0;
    }
    _ship->set_rotation(_shipVelX * 0.0002 - std::numbers::pi / 2);
}

}  // namespace kq3::world::galaxy
