/*
 * Steers a carried capsule through a small state machine held in `behaviour`. `pickedUp` switches
 * to HELD and fixes the home position, `dropped` switches to DRIFT_TO_HOME_POSITION and sets
 * `busy`, and `update` moves the carrier until it arrives, returning it to IDLE. Both the chase
 * and the stop go through `motor`, which the long `init` creates, so `init` has to run before an
 * update that steers. In CONTROLLED, `update` leaves the position alone and whoever set that state
 * moves the carrier.
 */
#include "kq3/world/objects/PhonicsCarrier.h"

#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/CapsuleView.h"
#include "nme/app/Lib.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kq3::world::objects {

using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<PhonicsCarrier>(PhonicsCarrier::kClassName,
                                                                    kqcore::world::WorldObject::kClassName)
                          .factory()
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              // Arguments may be left off the end: a missing one reads as a null
                              // Dynamic, and a width or height that is not a number becomes -1, so
                              // the capsule sizes itself.
                              auto arg = [&a](std::size_t i) { return i < a.size() ? a[i] : Dynamic(); };
                              auto number = [&arg](std::size_t i) { return arg(i).isNumber() ? arg(i).asFloat() : -1.0; };
                              return Ref<qorkit::RefCounted>(qorkit::make<PhonicsCarrier>(
                                  arg(0).isRef() ? arg(0).asRef<qorkit::RefCounted>() : nullptr,
                                  arg(1).isRef() ? arg(1).asRef<kqcore::phonics::BaseLearningData>() : nullptr, arg(2),
                                  number(3), number(4)));
                          }));

namespace {

// Minus infinity compares equal to itself, which NaN would not, so `pickedUp` can test for it with
// a plain ==.
constexpr double NOT_FIXED = -std::numeric_limits<double>::infinity();
constexpr double SPEED = 200, ACCELERATION = 10, DECELERATION = 50, DEAD_ZONE = 5;
constexpr double HANG_HEIGHT = 100;

}  // namespace

PhonicsCarrier::PhonicsCarrier() = default;
PhonicsCarrier::~PhonicsCarrier() = default;

void PhonicsCarrier::init() { init(nullptr, nullptr, Dynamic()); }

void PhonicsCarrier::init(const Ref<qorkit::RefCounted>& visualAsset, const Ref<kqcore::phonics::BaseLearningData>& content,
                          const Dynamic& viewType, double width, double height) {
    // Marks home as unset, so that the next pick-up records it.
    homePosition.set(NOT_FIXED, NOT_FIXED);
    WorldObject::init(visualAsset);
    motor = qorkit::make<qorkit::components::QORMotor>();
    add(motor.get());
    view = qorkit::make<kqcore::phonics::CapsuleView>(content, viewType.isNumber() ? viewType.asInt() : 0, width, height);
    addObject(view.get());
}

// The clock in seconds times half a turn gives one sine cycle per two seconds, shifted to 0..1 and
// scaled to 30 units. At 0.5 s the sine is 1, giving 30 - 15 = 15; at 1.5 s it is -1, giving -15.
// As the clock is shared, all carriers bob in step.
double PhonicsCarrier::bob() {
    const double t = nme::Lib::getTimer() / 1000.0;
    return ((std::sin(t * 0.5 * 6.28318530718) + 1) * 0.5) * 30 - 15;
}

void PhonicsCarrier::say(bool pulse) {
    if (view) view->say(pulse);
}

std::optional<std::string> PhonicsCarrier::text() const {
    if (!view) return std::nullopt;
    return view->data ? view->data->get_text() : std::nullopt;
}

void PhonicsCarrier::flip() {
    set_flipHorizontal(true);
    if (view) view->set_flipHorizontal(true);
}

// The offset is stored even while there is no view; `added` applies it again later.
const QORVector2D& PhonicsCarrier::set_viewPosition(const QORVector2D& v) {
    viewPosition.set(v.x, v.y);
    if (view) view->setPosition(viewPosition.x, viewPosition.y);
    return viewPosition;
}

bool PhonicsCarrier::set_banished(bool) {
    banished = true;
    if (visual) visual->play("scared");
    qorkit::QORCamera* camera = qorkit::QORCamera::get_main();
    // Y grows downwards, so subtracting one viewport height moves the carrier up a full screen;
    // 600 stands in when there is no main camera.
    const double rise = camera ? camera->viewportHeight : 600;
    qorkit::QORAnimator::start(1, 1);
    set_alpha(0);
    setPosition(get_position().x, get_position().y - rise);
    qorkit::QORAnimator::end();
    return banished;
}

void PhonicsCarrier::added() {
    WorldObject::added();
    if (view) view->setPosition(viewPosition.x, viewPosition.y);
}

double PhonicsCarrier::_chase(const QORVector2D& target) { return motor->chase(target, SPEED, ACCELERATION, DECELERATION, DEAD_ZONE); }

void PhonicsCarrier::_stop() {
    motor->set_velocity(QORVector2D(0, 0));
    if (body) body->set_velocity(QORVector2D(0, 0));
}

void PhonicsCarrier::update(double dt) {
    WorldObject::update(dt);
    switch (behaviour) {
    case HELD:
        if (attachedTo) {
            const QORVector2D& at = attachedTo->get_position();
            // With the object at (300, 400) the target is (300, 300). Straight above it, atan2
            // gives pi/2 and the rotation comes to 0, so the carrier hangs upright.
            _desiredPosition.set(at.x, at.y - HANG_HEIGHT);
            // The lower side points at the object the carrier hangs from.
            set_rotation(std::atan2(at.y - get_position().y, at.x - get_position().x) - std::numbers::pi / 2);
            if (_chase(_desiredPosition) <= DEAD_ZONE) {
                // Within the dead zone the chase velocity is replaced by the bob, used here as a
                // velocity and not as an offset.
                const QORVector2D hover(0, bob());
                motor->set_velocity(hover);
                if (body) body->set_velocity(hover);
                set_rotation(0);
            }
        } else {
            // Without `attachedTo` nothing is chased: the position is pinned again on each update,
            // overriding other moves.
            _desiredPosition.set(0, -HANG_HEIGHT);
            setPosition(0, -HANG_HEIGHT);
        }
        break;
    case DRIFT_TO_HOME_POSITION:
        // The tilt shrinks by a tenth per update, whatever `dt` is: 1 rad falls to 0.9, 0.81 and,
        // after 22 updates, about 0.1.
        set_rotation(get_rotation() * 0.9);
        if (_chase(homePosition) <= DEAD_ZONE) {
            // Arrival ends what `dropped` began. `_stop` clears the motor and the body alike, or
            // leftover speed would carry the carrier past home.
            behaviour = IDLE;
            busy = false;
            setPosition(homePosition.x, homePosition.y + bob());
            _stop();
        }
        break;
    case CONTROLLED:
        // The text stays upright while a mission turns the carrier.
        if (view) view->set_rotation(-get_rotation());
        break;
    default:
        break;
    }
}

bool PhonicsCarrier::pickedUp(kqcore::monster::Monster* carrier) {
    WorldObject::pickedUp(carrier);
    behaviour = HELD;
    if (makeSoundWhenPickedUp) say(true);
    // Fixed once only, so catching the carrier again elsewhere does not move its home. Testing x
    // is enough because both coordinates are set together.
    if (homePosition.x == NOT_FIXED) homePosition.set(get_position().x, get_position().y);
    return true;
}

void PhonicsCarrier::dropped(kqcore::monster::Monster* carrier) {
    WorldObject::dropped(carrier);
    // A mission's control outlasts the drop. `busy` is set even so, and since the drift home is
    // what clears it in `update`, a controlled carrier stays busy until `enable` or other code
    // frees it.
    if (behaviour != CONTROLLED) behaviour = DRIFT_TO_HOME_POSITION;
    busy = true;
}

}  // namespace kq3::world::objects
