/*
 * Runs a balloon through three states: hanging free, following a carrier, and flying home.
 * pickedUp and dropped switch between them by setting attachedTo and _desiredPosition, and update
 * acts on those two each frame, letting the motor chase the target. NONE in a position's x marks
 * it as unset, so a free balloon with no target stays where it is. The delegate, if there is one,
 * hears of taps and pickups after the base class has handled them.
 */
#include "kq3/world/objects/Balloon.h"

#include "kq3/world/objects/BalloonProperties.h"
#include "kq3/world/objects/IBalloonDelegate.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "nme/app/Lib.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace kq3::world::objects {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Balloon>(Balloon::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory()
                          .propertyClass(BalloonProperties::kClassName));

namespace {

// Negative infinity equals itself, so plain == and != tests work on it, which they would not with
// NaN. The tests look at x alone.
constexpr double NONE = -std::numeric_limits<double>::infinity();
// DEAD_ZONE serves twice: the motor gets it, and update compares the chase's result with it to
// decide that the balloon has arrived.
constexpr double SPEED = 200, ACCELERATION = 10, DECELERATION = 50, DEAD_ZONE = 5;

double seconds() { return nme::Lib::getTimer() / 1000.0; }

}  // namespace

Balloon::Balloon() = default;
Balloon::~Balloon() = default;

// The data is applied last, once the motor, capsule and picture exist. setProperties and say use
// view without a check, so they need this to have run.
void Balloon::init(const Ref<kqcore::world::WorldObjectData>& data, const Ref<kqcore::phonics::BaseLearningData>& content,
                   int contentType) {
    _desiredPosition.set(NONE, NONE);
    _homePosition.set(NONE, NONE);
    WorldObject::init(Ref<qorkit::RefCounted>());
    motor = qorkit::make<qorkit::components::QORMotor>();
    add(motor.get());
    view = qorkit::make<kqcore::phonics::CapsuleView>(content, contentType, contentType == 1 ? 110 : -1, 110);
    view->setPosition(0, VIEW_OFFSET);
    addObject(view.get());
    visual->setAsset(qorkit::assets::QORAssets::getGraphic(std::string(IMAGE), "level_cache"));
    visual->set_anchor(6);
    const std::vector<int> colours(BALLOON_COLORS.begin(), BALLOON_COLORS.end());
    visual->setColorInt24(static_cast<uint32_t>(qorkit::helpers::QORArrayUtils::random(colours)), 1);
    // Needs the asset set above, since the depths come from its height.
    _layDepths();
    detectionRadius = 80;
    set_autoActivate(true);
    set_carriable(true);
    if (data) setData(data);
}

void Balloon::say(bool pulse) { view->say(pulse); }

// Shifts picture and capsule together and leaves the balloon's own position alone, so the bobbing
// doesn't disturb the distance the chase measures. An offset of 5 puts the capsule at -93.
void Balloon::setBobOffset(double offset) {
    visual->setPosition(0, offset);
    view->setPosition(0, offset + VIEW_OFFSET);
}

void Balloon::makeCurrentPositionHome() { _homePosition.set(get_position().x, get_position().y); }

int Balloon::envelopeDepth() const { return get_worldZIndex() + visual->get_zIndex(); }

// Has to run again whenever attachedTo changes. With a picture 120 high, the envelope gets -120
// while free and 0 while carried, and the capsule gets 120 in both cases.
void Balloon::_layDepths() {
    const int height = static_cast<int>(visual->assetBounds.height);
    visual->set_zIndex(attachedTo ? 0 : -height);
    view->set_zIndex(height);
}

double Balloon::_chase(const qorkit::geom::QORVector2D& target) {
    return motor->chase(target, SPEED, ACCELERATION, DECELERATION, DEAD_ZONE);
}

void Balloon::update(double dt) {
    WorldObject::update(dt);
    if (attachedTo) {
        // The carrier may move, so the target is worked out afresh each frame. This also
        // overwrites a flight home that a new pickup cuts short.
        _desiredPosition.set(attachedTo->get_position().x, attachedTo->get_position().y - 100);
        if (_chase(_desiredPosition) <= DEAD_ZONE) {
            // One bob takes two seconds. The sine is brought to 0..1, then to -5..5: at 0.5 s it
            // is 1, giving 5, and at 1.5 s it is -1, giving -5.
            setBobOffset(((std::sin(seconds() * 0.5 * 6.28318530718) + 1) * 0.5) * 10 - 5);
            set_rotation(get_rotation() * 0.9);
        } else {
            // The quarter turn makes upright zero: a carrier straight below gives pi/2 - pi/2 = 0.
            const double theta = std::atan2(attachedTo->get_position().y - get_position().y,
                                            attachedTo->get_position().x - get_position().x) -
                                 std::numbers::pi / 2;
            double delta = get_rotation() - theta;
            // Takes the shorter way round. A rotation of 3 and a theta of -3 differ by 6, which
            // becomes about -0.28, so the balloon turns up through pi instead of back through
            // zero.
            if (std::fabs(delta) > std::numbers::pi) delta -= 2 * std::numbers::pi * (delta > 0 ? 1 : -1);
            // The step of 0.05 is smaller than the 0.2 tolerance, so the lean cannot overshoot and
            // jitter about its target.
            if (std::fabs(delta) > 0.2) set_rotation(get_rotation() - 0.05 * (delta > 0 ? 1 : -1));
        }
    } else if (_desiredPosition.x != NONE) {
        set_rotation(get_rotation() * 0.9);
        if (_chase(_desiredPosition) <= DEAD_ZONE) {
            // Arrival makes the balloon available again, puts it exactly on its home and clears
            // the target, so this branch stops running. Both velocities are zeroed so that no
            // speed from the chase is left over.
            busy = false;
            setPosition(_desiredPosition.x, _desiredPosition.y);
            _desiredPosition.set(NONE, NONE);
            motor->set_velocity(qorkit::geom::QORVector2D(0, 0));
            if (body) body->set_velocity(qorkit::geom::QORVector2D(0, 0));
        }
    }
}

// The picture is set after the word, so it wins when both are given. A null one leaves the
// capsule's content as it was.
void Balloon::setProperties(const qorkit::Dynamic& properties) {
    WorldObject::setProperties(properties);
    if (Ref<BalloonProperties> p = properties.isRef() ? properties.asRef<BalloonProperties>() : nullptr) {
        if (p->word) view->setContent(p->word, 0);
        if (p->image) view->setContent(p->image, 1);
    }
}

void Balloon::activate(kqcore::monster::Monster* monster) {
    WorldObject::activate(monster);
    if (delegate) delegate->tappedBalloon(this, monster);
}

// attachedTo is set before the depths are laid, because _layDepths reads it.
bool Balloon::pickedUp(kqcore::monster::Monster* carrier) {
    WorldObject::pickedUp(carrier);
    attachedTo = carrier;
    _layDepths();
    // Home is taken at the first pickup unless it was set earlier. Later pickups keep it, so a
    // balloon caught elsewhere still returns to its first place.
    if (_homePosition.x == NONE) makeCurrentPositionHome();
    if (delegate) delegate->pickedUpBalloon(this);
    return false;
}

// Relies on pickedUp having recorded a home. busy stays set until update sees the balloon arrive
// there.
void Balloon::dropped(kqcore::monster::Monster* carrier) {
    WorldObject::dropped(carrier);
    attachedTo = nullptr;
    _layDepths();
    busy = true;
    _desiredPosition.set(_homePosition.x, _homePosition.y);
}

}  // namespace kq3::world::objects
