/*
 * Turns one frame of pointer state into the monster's movement: update settles the control state,
 * chases the pointer or a tapped object, and activates that object on arrival. Between frames two
 * destinations can be remembered, an object in _targetObject and a point in _walkGoal; choosing an
 * object cancels the point. Once the pointer is up and no object is pending, _walkOn carries her
 * to the point. The monster is dereferenced from the constructor on, so it has to exist.
 */
#include "kqcore/world/MonsterController.h"

#include "kqcore/monster/Monster.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/physics/QORBody.h"

#include <cmath>
#include <limits>

namespace kqcore::world {

using qorkit::geom::QORVector2D;

MonsterController::MonsterController(qorkit::Ref<monster::Monster> m) : monster(std::move(m)) {
    monster->motor->drag->set(500, 500);
}

MonsterController::~MonsterController() = default;

bool MonsterController::get_chasingWaypoint() const { return monster->get_chasingWaypoint(); }

void MonsterController::_stop() {
    monster->motor->_velocity->set(0, 0);
    if (monster->body) monster->body->setVelocity(0, 0);
}

void MonsterController::update(WorldObject* tapped, const QORVector2D& input, bool justDown, bool pointerActive,
                               const OnActivate& onActivate, double pointerSpeed) {
    if (get_chasingWaypoint()) {
        _endWalk();
        return;
    }
    // A pending object is still walked to after the lift; without one, a raised pointer leaves
    // only the walk to _walkGoal.
    if (!_targetObject && !pointerActive) {
        if (_controlState == FOLLOWING) _walkOn();
        return;
    }
    const bool touch = qorkit::input::QORInput::get_isTouch();
    switch (_controlState) {
        // Waking changes the state and nothing else in this switch; the chase starts with the next
        // update.
        case IDLE:
            if (pointerSpeed > MONSTER_WAKE_UP_INPUT_MOVEMENT || (touch && justDown)) _controlState = FOLLOWING;
            break;
        case DORMANT:
            if (monster->hitTest(input) || (touch && pointerActive)) _controlState = FOLLOWING;
            break;
        case FOLLOWING: {
            if (std::isinf(input.x) && input.x > 0) break;
            WorldObject* t = _targetObject ? _targetObject.get() : tapped;
            if (!t) {
                monster->chase(input);
                break;
            }
            const double d = monster->chase(t->get_position());
            const bool isTarget = t == _targetObject.get();
            // A chosen target is also given up when the pointer moves faster than 20, so a
            // deliberate sweep takes the steering back. At 601 units the object is dropped, at 600
            // it is kept.
            if ((isTarget && pointerSpeed > MONSTER_ABORT_GOAL_INPUT_MOVEMENT) || d > MONSTER_MAX_DISTANCE_TO_TARGET ||
                (touch && justDown)) {
                _targetObject.reset();
            } else if (d <= t->detectionRadius) {
                if (isTarget && !_activatedOnEntry(*t)) {
                    // activate or the callback may clear _targetObject; this reference keeps the
                    // object alive until both have returned.
                    qorkit::Ref<WorldObject> keep(t);
                    activatedObject(monster.get(), t, onActivate);
                    _controlState = IDLE;
                }
                _targetObject.reset();
            }
            break;
        }
        default:
            break;
    }
    // While the pointer steers, the point it steers to is where she walks on to after the lift.
    if (pointerActive) {
        const bool steering = _controlState == FOLLOWING && !_targetObject && !(std::isinf(input.x) && input.x > 0);
        if (steering && walksOnAfterLift) _aimWalk(input);
        else _endWalk();
    }
    if (!justDown) return;
    _targetObject.reset();
    if (!tapped || _activatedOnEntry(*tapped)) return;
    const QORVector2D& a = tapped->get_position();
    const QORVector2D& b = monster->get_position();
    // With a radius of 60, an object 30 across and 40 down gives 2500 < 3600 and activates at
    // once. At exactly 60 the strict test fails and it becomes the target, which the <= in the
    // following state then accepts.
    const double dx = a.x - b.x, dy = a.y - b.y, r = tapped->detectionRadius;
    if (tapped->get_directlyActivatable() || dx * dx + dy * dy < r * r) {
        tapped->activate(monster.get());
        _stop();
        _endWalk();
        if (onActivate) onActivate(monster.get(), tapped);
    } else {
        _targetObject = qorkit::Ref<WorldObject>(tapped);
        _endWalk();
    }
}

// An infinite closest distance makes the first _walkOn frame count as progress, whatever the real
// distance is.
void MonsterController::_aimWalk(const QORVector2D& point) {
    _walkGoal.set(point.x, point.y);
    _walkClosest = std::numeric_limits<double>::infinity();
    _walkStalledFrames = 0;
}

void MonsterController::_endWalk() { _walkGoal.x = std::numeric_limits<double>::infinity(); }

void MonsterController::_walkOn() {
    if (std::isinf(_walkGoal.x)) return;
    const double d = monster->chase(_walkGoal);
    if (d <= monster->chaseDeadzone && monster->motor->_velocity->get_lengthSq() == 0) {
        _endWalk();  // arrived, and the chase has brought her to a halt as a held finger would
    } else if (d < _walkClosest - 1) {
        // Progress means more than 1 unit closer than the best so far: from a best of 100, 99.5
        // counts as stalled while 98.9 becomes the new best and restarts the count.
        _walkClosest = d;
        _walkStalledFrames = 0;
    } else if (++_walkStalledFrames >= MONSTER_BLOCKED_FRAMES) {
        _endWalk();  // against a wall or a closed door: no walking on the spot
        _stop();
    }
}

bool MonsterController::_activatedOnEntry(const WorldObject& object) {
    // The world has already activated it when the monster came within its radius.
    return object.get_autoActivate() && object.monsterInRadius;
}

void MonsterController::wait() {
    if (_controlState != FOLLOWING) return;
    _targetObject.reset();
    _endWalk();
    _controlState = IDLE;
    _stop();
}

// Locking also forgets the target, so nothing is pending on release. Switching on leaves a dormant
// or following state as it is and turns only a locked one idle.
void MonsterController::setUserControlled(bool on) {
    _stop();
    _endWalk();
    if (!on) {
        _controlState = LOCKED;
        _targetObject.reset();
    } else if (_controlState == LOCKED) {
        _controlState = IDLE;
    }
}

void MonsterController::walkTo(monster::Monster* who, const QORVector2D& point,
                               qorkit::Func<void(monster::Monster*)> onArrive) {
    if (who == monster.get()) _endWalk();
    who->walkTo(point, std::move(onArrive));
}

// The old goal has to go first, or the next _walkOn would lead her back from the new place.
void MonsterController::teleportTo(const QORVector2D& point) {
    _endWalk();
    monster->setPosition(point.x, point.y);
}

void MonsterController::activatedObject(monster::Monster* who, WorldObject* object, const OnActivate& onActivate) {
    object->activate(who);
    _stop();
    if (onActivate) onActivate(who, object);
}

}  // namespace kqcore::world
