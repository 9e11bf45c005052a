// One animal of a herding game's herd, standing on its graphic like any world object. Its state
// says what it does: 0 grazing, 1 herded (the world steers it after the monster's chase point),
// 2 fleeing to its waypoint, 3 sitting in the right goal. It faces the way it runs.
#pragma once

#include "kqcore/world/WorldObject.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <string>

namespace qorkit::components {
class QORMotor;
}

namespace kqcore::games::herd {

class HerdAnimal : public world::WorldObject {
public:
    static constexpr int STATE_GRAZING = 0;
    static constexpr int STATE_HERDED = 1;
    static constexpr int STATE_FLEEING = 2;
    static constexpr int STATE_IN_GOAL = 3;

    qorkit::components::QORMotor* motor = nullptr;  // held by the component chain
    // x = -infinity: no waypoint.
    qorkit::geom::QORVector2D waypoint;
    qorkit::geom::QORVector2D _temp;

    HerdAnimal();
    ~HerdAnimal() override;
    // Named for what it is ("sheep", "duck"): its picture shows by that name in a listing of the screen.
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic, const std::string& kind);
    QORKIT_HIDES_BASE_OVERLOADS_END

    bool get_chasingWaypoint() const;
    void clearWaypoint();
    // Plays the named animation of its visual, when it has one.
    void play(const char* animation);
    // Stands still at once.
    void stop();
    void update(double dt) override;
    // Pushes its velocity towards the target while it is farther than stopDistance; returns the distance.
    double chase(const qorkit::geom::QORVector2D& target, double acceleration, double stopDistance);
};

}  // namespace kqcore::games::herd
