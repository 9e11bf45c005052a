/*
 * Moves one animal by pushing its motor's velocity and leaves the choice of state to the world.
 * While a waypoint is set, update() chases it and clears it on arrival; the world sees that and
 * lets the animal graze again.
 */
#include "kqcore/games/herd/HerdAnimal.h"

#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"

#include <cmath>
#include <limits>

namespace kqcore::games::herd {

using qorkit::geom::QORVector2D;

namespace {
// Infinity equals itself, so a plain comparison finds the mark, which NaN would not allow.
constexpr double kNoWaypoint = -std::numeric_limits<double>::infinity();
constexpr double kDrag = 400;
constexpr double kMaxSpeed = 250;
}  // namespace

HerdAnimal::HerdAnimal() = default;
HerdAnimal::~HerdAnimal() = default;

void HerdAnimal::init(const qorkit::Ref<qorkit::RefCounted>& graphic, const std::string& kind) {
    name = kind;  // before the picture is made, which takes the name
    WorldObject::init(graphic);
    auto m = qorkit::make<qorkit::components::QORMotor>();
    m->setDrag(kDrag, kDrag);
    m->setMaxSpeed(kMaxSpeed, kMaxSpeed);
    // The raw pointer stays valid because addComponent() below keeps the motor alive after the
    // local reference goes.
    motor = m.get();
    addComponent(m.get());
    clearWaypoint();
}

bool HerdAnimal::get_chasingWaypoint() const { return waypoint.x != kNoWaypoint; }

void HerdAnimal::clearWaypoint() { waypoint.set(kNoWaypoint, 0); }

void HerdAnimal::play(const char* animation) {
    if (visual) visual->play(animation);
}

void HerdAnimal::stop() { motor->setVelocity(0, 0); }

void HerdAnimal::update(double dt) {
    WorldObject::update(dt);
    const double vx = motor->get_velocity().x;
    // Skipped without sideways speed, so a standing animal keeps the way it last faced.
    if (vx != 0) set_flipHorizontal(vx > 0);
    if (get_chasingWaypoint() && chase(waypoint, 1000, 50) < 50) clearWaypoint();
}

double HerdAnimal::chase(const QORVector2D& target, double acceleration, double stopDistance) {
    const QORVector2D& p = get_position();
    _temp.set(target.x - p.x, target.y - p.y);
    const double d = std::hypot(_temp.x, _temp.y);
    // A push per update, not per second: the motor's speed limit and drag shape the run.
    if (d > stopDistance && d > 0) {
        const QORVector2D& v = motor->get_velocity();
        // The direction is scaled to length one first: a target 300 across and 400 down is 500
        // away, so an acceleration of 1000 adds 600 and 800.
        motor->setVelocity(v.x + _temp.x / d * acceleration, v.y + _temp.y / d * acceleration);
    }
    return d;
}

}  // namespace kqcore::games::herd
