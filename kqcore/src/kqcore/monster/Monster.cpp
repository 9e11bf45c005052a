/*
 * Runs a monster that walks, jumps, collects and carries objects, showing one of eight visuals by
 * facing. update drives it each frame: the base object first, then the animation from the motor's
 * velocity, the magnet, and last the chase towards a waypoint set by walkTo. Jumps bypass the
 * motor and tween the position directly. Drone mode switches off motor, body and movement
 * animation so that other code can place the monster.
 */
#include "kqcore/monster/Monster.h"

#include "kqcore/Audio.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "qorkit/display/QORClip.h"
#include "kqcore/objects/ObjectMagnet.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORWorld.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/tween/QOREasing.h"

#include <cmath>
#include <limits>

namespace kqcore::monster {

using qorkit::QORAnimator;
using qorkit::Ref;
using qorkit::geom::QORVector2D;
using qorkit::tween::QOREasing;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Monster>(Monster::kClassName, world::WorldObject::kClassName));

namespace {
// Stands for no waypoint; only x is tested, so clearing x is enough.
constexpr double NO_WAYPOINT = std::numeric_limits<double>::infinity();
constexpr double PI = 3.14159265358979323846;
}  // namespace

Monster::Monster() : _waypoint(NO_WAYPOINT, NO_WAYPOINT) {}
Monster::~Monster() = default;

void Monster::init(const Ref<MonsterData>& data) {
    Ref<qorkit::components::QORMotor> m = qorkit::make<qorkit::components::QORMotor>();
    // The world object's constructor adds the primary visual; the monster shows its own.
    WorldObject::init(Ref<qorkit::RefCounted>());
    name = "monster";
    _magnet = std::make_unique<objects::ObjectMagnet>(
        this, 0.2, [this](qorkit::QORObject* o, double t) { updateCollectedObject(o, t); });
    set_monsterData(data);
    motor = m.get();
    add(m.get());
    visual->set_anchor(6);
    // The visuals take the data as they are made, since set_monsterData above ran while the map
    // was still empty. They must exist before set_facing looks one up.
    for (int f = 0; f < 8; ++f) _assets[f] = qorkit::make<MonsterVisual>(data, f);
    set_facing(0);
}

bool Monster::get_chasingWaypoint() const { return _waypoint.x != NO_WAYPOINT; }

const Ref<MonsterData>& Monster::set_monsterData(const Ref<MonsterData>& data) {
    for (auto& [f, v] : _assets) v->set_data(data);
    monsterData = data;
    return monsterData;
}

int Monster::set_facing(int f) {
    if (f == facing) return facing;
    facing = f;
    auto it = _assets.find(f);
    visual->setAsset(it == _assets.end() ? Ref<qorkit::RefCounted>() : Ref<qorkit::RefCounted>(it->second));
    visual->play(walking ? "walking" : "standing");
    return facing;
}

void Monster::faceRelativePoint(double dx, double dy) {
    const double theta = std::atan2(dx, dy);
    // Splits the circle into eight sectors of 45 degrees, with half a sector added so each is
    // centred on its direction. An offset (0, 1) has theta 0, so s = 4.5 and the facing is 4; (1,
    // 0) gives 6, (0, -1) gives 0 and (-1, 0) gives 2.
    double s = (theta + PI) / (2 * PI * 0.125) + 0.5;
    if (s >= 8) s -= 8;
    // An offset on a border takes the higher facing even when rounding put it a hair short.
    const int f = static_cast<int>(std::floor(s + 1e-9));
    // The small nudge can lift a value just under 8 to 8, which wraps to facing 0.
    set_facing(f >= 8 ? f - 8 : f);
}

void Monster::facePoint(double x, double y) { faceRelativePoint(x - get_position().x, y - get_position().y); }

void Monster::animateForDirectionOfMovement() {
    const QORVector2D& v = motor->get_velocity();
    const double speed = v.get_length();
    // A speed of exactly 1 changes nothing.
    if (speed < 1 && walking) {
        visual->play("standing");
        walking = false;
    } else if (speed > 1) {
        const int previous = facing;
        faceRelativePoint(v.x, v.y);
        // Playing only on a start or a turn keeps the walk cycle from being restarted every frame.
        if (walking && facing == previous) return;
        visual->play("walking");
        walking = true;
    }
}

// Replaces any earlier waypoint and its callback, which is then not called. Movement starts with
// the next update.
void Monster::walkTo(const QORVector2D& target, qorkit::Func<void(Monster*)> callback) {
    _waypoint.set(target.x, target.y);
    _onWaypointReached = std::move(callback);
}

double Monster::chase(const QORVector2D& target) {
    return motor->chase(target, chaseSpeed, chaseAcceleration, chaseDecelerationFactor, chaseDeadzone,
                        chaseWalkSpeedDropOffRadius, chaseMinSpeed);
}

void Monster::jumpTo(const QORVector2D& target, bool collidableAfterwards, qorkit::Func<void()> callback) {
    set_collidable(false);
    Audio::bounce();
    if (!world) return;
    QORVector2D& p = get_position();
    qorkit::tween::QORTween* tweens = world->tween.get();
    if (target.y <= p.y) {
        QORAnimator::start(0.5, 0, QOREasing::quadraticEaseOut);
        // The peak lies above the target by 0.35 of the horizontal distance: a jump from (0, 100)
        // to (200, 80) rises to y = 10 in the first half second and falls to 80 in the second.
        QORAnimator::animate(&p, "y", target.y - 0.35 * std::fabs(p.x - target.x), tweens);
        QORAnimator::addPhase(0.5, 0.5, QOREasing::quadraticEaseIn);
        QORAnimator::animate(&p, "y", target.y, tweens);
        QORAnimator::end();
    } else {
        // A target lower down is reached in one eased move without an arc.
        QORAnimator::start(1, 0, QOREasing::quadraticEaseInOut);
        QORAnimator::animate(&p, "y", target.y, tweens);
        QORAnimator::end();
    }
    QORAnimator::start(1, 0, QOREasing::quadraticEaseInOut);
    QORAnimator::animate(&p, "x", target.x, tweens);
    // The x tween lasts the same one second as the y movement, so its end marks the landing. The
    // Ref in the completion keeps the monster, whose position is being tweened by address, alive
    // until then.
    QORAnimator::end([self = Ref<Monster>(this), collidableAfterwards, done = std::move(callback)] {
        self->set_collidable(collidableAfterwards);
        if (done) done();
    });
}

void Monster::collect(world::WorldObject* object, qorkit::Func<void(qorkit::QORObject*)> callback) {
    _magnet->add(object, std::move(callback));
}

void Monster::updateCollectedObject(qorkit::QORObject* object, double t) {
    // At t = 0.5 the object has made half a turn and is scaled to 0.875.
    object->set_rotation(t * 6.28318530718);
    const double s = 0.75 + 0.25 * (1 - t);
    object->setScale(s, s);
}

world::WorldObject* Monster::set_carrying(world::WorldObject* object) {
    // Holding Refs to both objects keeps them alive while they are moved between parents.
    Ref<world::WorldObject> next(object);
    if (Ref<world::WorldObject> previous = carrying) {
        if (previous->parent == this) {
            QORVector2D at;
            // The object's own conversions already count the anchor of a visual sharing its transform.
            convertLocalToWorld(previous->get_position(), at);
            remove(previous.get());
            previous->setPosition(at.x, at.y);
            if (world) world->add(previous.get());
        }
        previous->dropped(this);
    }
    carrying = next;
    // If pickedUp refuses, the object is still recorded as carried but stays where it is.
    // Otherwise its world position is converted to the monster's coordinates, so it does not jump
    // when reparented.
    if (next && next->pickedUp(this)) {
        QORVector2D local;
        convertWorldToLocal(next->get_position(), local);
        if (next->world) next->world->remove(next.get());
        next->setPosition(local.x, local.y);
        addObject(next.get());
    }
    return carrying.get();
}

bool Monster::set_drone(bool value) {
    set_autoZIndex(!value);
    animateForMovement = !value;
    busy = value;
    if (body) body->set_enabled(!value);
    motor->set_enabled(!value);
    return value;
}

bool Monster::get_drone() const {
    // Drone mode is read back from the switches themselves, so changing one of them elsewhere ends
    // it.
    return !get_autoZIndex() && !animateForMovement && (!body || !body->enabled) && busy;
}

void Monster::addSimpleBody() {
    Ref<qorkit::physics::QORBody> b = qorkit::physics::QORBody::fromShape(nullptr);
    // The circle spans y from -40 to 0, resting on the monster's origin.
    b->addCircle(20, 0, -20);
    b->set_fixedRotation(true);
    // A drone's body stays off like the rest of its movement.
    b->set_enabled(motor->enabled);
    add(b.get());
}

void Monster::_stopMotor() {
    // Both velocities are cleared, or the body could carry the monster past the waypoint.
    motor->_velocity->set(0, 0);
    if (body) body->setVelocity(0, 0);
}

void Monster::update(double dt) {
    WorldObject::update(dt);
    // A scene moving a drone by its position (scripts, jumps) keeps it among what it walks past.
    if (get_drone() && depthIsFromFeet()) takeDepthFromFeet();
    if (animateForMovement) animateForDirectionOfMovement();
    _magnet->update(dt);
    if (!get_chasingWaypoint()) return;
    if (chase(_waypoint) > chaseDeadzone) return;
    _waypoint.x = NO_WAYPOINT;
    _stopMotor();
    if (_onWaypointReached) {
        // The waypoint and callback are cleared before the call, so the callback can start a new
        // walkTo without having it wiped.
        qorkit::Func<void(Monster*)> done = std::move(_onWaypointReached);
        _onWaypointReached.reset();
        done(this);
    }
}

}  // namespace kqcore::monster
