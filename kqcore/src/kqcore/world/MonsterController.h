// Turns taps, drags and pointer movement into the monster's walking and into the activation of
// world objects. Not a component: the exploring world calls update every frame. Control states:
// 0 following input, 1 dormant (until the pointer touches or passes the monster), 2 idle (until the
// pointer moves or a new touch), 3 locked (the player does not steer; taps still activate). A tapped
// object that activates itself when the monster comes near is only walked to, never activated twice.
// A lifted finger leaves the monster walking on to the point it last steered her to, as a finger
// held there would take her, so a quick tap walks as far as a hold: the walk ends on arrival, at a
// new press, or when she is blocked.
#pragma once

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"
#include "qorkit/runtime/Ref.h"

#include <limits>

namespace kqcore::monster {
class Monster;
}

namespace kqcore::world {

class WorldObject;

class MonsterController : public qorkit::RefCounted {
public:
    using OnActivate = qorkit::Func<void(monster::Monster*, WorldObject*)>;
    static constexpr double MONSTER_WAKE_UP_INPUT_MOVEMENT = 2.0;
    static constexpr double MONSTER_ABORT_GOAL_INPUT_MOVEMENT = 20.0;
    static constexpr double MONSTER_MAX_DISTANCE_TO_TARGET = 600.0;
    // A walk on after a lift that has come no closer in this many frames is blocked.
    static constexpr int MONSTER_BLOCKED_FRAMES = 15;
    static constexpr int FOLLOWING = 0, DORMANT = 1, IDLE = 2, LOCKED = 3;

    qorkit::Ref<monster::Monster> monster;
    int _controlState = DORMANT;
    qorkit::Ref<WorldObject> _targetObject;
    // Off where only a held finger steers and a lift stops her.
    bool walksOnAfterLift = true;
    // Where the monster walks on to after the finger lifts; x is +infinity when there is no such walk.
    qorkit::geom::QORVector2D _walkGoal{std::numeric_limits<double>::infinity()};

    explicit MonsterController(qorkit::Ref<monster::Monster> monster);
    ~MonsterController() override;

    bool get_userControlled() const { return _controlState != LOCKED; }
    bool set_userControlled(bool on) { setUserControlled(on); return on; }
    bool get_chasingWaypoint() const;

    // No input for the monster when input.x is +infinity.
    void update(WorldObject* tapped, const qorkit::geom::QORVector2D& input, bool justDown, bool pointerActive,
                const OnActivate& onActivate, double pointerSpeed);
    void wait();
    void setUserControlled(bool on);
    void walkTo(monster::Monster* who, const qorkit::geom::QORVector2D& point,
                qorkit::Func<void(monster::Monster*)> onArrive = nullptr);
    void teleportTo(const qorkit::geom::QORVector2D& point);
    void activatedObject(monster::Monster* who, WorldObject* object, const OnActivate& onActivate = nullptr);

private:
    void _stop();
    void _aimWalk(const qorkit::geom::QORVector2D& point);
    void _endWalk();
    void _walkOn();
    static bool _activatedOnEntry(const WorldObject& object);

    double _walkClosest = 0;
    int _walkStalledFrames = 0;
};

}  // namespace kqcore::world
