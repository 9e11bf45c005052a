// The player's monster in a world: a world object showing its appearance from eight facings,
// turning to the way it moves, walking to a point with a callback on arrival, chasing with fixed
// steering constants, jumping along an arc, pulling collectables in with its object magnet and
// carrying one object as a child. A drone is moved only by code; its depth still follows its feet
// unless that code gives it a depth of its own.
#pragma once

#include "kqcore/world/WorldObject.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"

#include <map>
#include <memory>

namespace qorkit::components {
class QORMotor;
}
namespace kqcore::objects {
class ObjectMagnet;
}

namespace kqcore::monster {

class MonsterData;
class MonsterVisual;

class Monster : public world::WorldObject {
public:
    static constexpr const char* kClassName = "kqcore.monster.Monster";

    std::map<int, qorkit::Ref<MonsterVisual>> _assets;
    qorkit::Ref<MonsterData> monsterData;
    int facing = -1;
    bool animateForMovement = true;
    qorkit::components::QORMotor* motor = nullptr;  // held by the component chain
    double chaseDeadzone = 30;
    double chaseSpeed = 275;
    double chaseAcceleration = 700;
    double chaseDecelerationFactor = 0.4;
    double chaseWalkSpeedDropOffRadius = 150;
    double chaseMinSpeed = 20;
    qorkit::Ref<world::WorldObject> carrying;
    bool walking = false;
    std::unique_ptr<objects::ObjectMagnet> _magnet;
    qorkit::geom::QORVector2D _waypoint;
    qorkit::Func<void(Monster*)> _onWaypointReached;

    Monster();
    ~Monster() override;
    using WorldObject::init;
    virtual void init(const qorkit::Ref<MonsterData>& data);

    bool get_chasingWaypoint() const;
    bool get_drone() const;
    bool set_drone(bool value);
    const qorkit::Ref<MonsterData>& set_monsterData(const qorkit::Ref<MonsterData>& data);
    int set_facing(int f);
    world::WorldObject* set_carrying(world::WorldObject* object);

    void faceRelativePoint(double dx, double dy);
    void facePoint(double x, double y);
    void animateForDirectionOfMovement();
    void walkTo(const qorkit::geom::QORVector2D& target, qorkit::Func<void(Monster*)> callback = nullptr);
    double chase(const qorkit::geom::QORVector2D& target);
    void jumpTo(const qorkit::geom::QORVector2D& target, bool collidableAfterwards = false,
                qorkit::Func<void()> callback = nullptr);
    void collect(world::WorldObject* object, qorkit::Func<void(qorkit::QORObject*)> callback = nullptr);
    void updateCollectedObject(qorkit::QORObject* object, double t);
    void addSimpleBody();
    void update(double dt) override;

private:
    void _stopMotor();
};

}  // namespace kqcore::monster
