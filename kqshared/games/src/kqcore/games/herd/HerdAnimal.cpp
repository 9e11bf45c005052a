#include "kqcore/games/herd/HerdAnimal.h"

#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"

#include <cmath>
#include <limits>

namespace kqcore::games::herd {

using qorkit::geom::QORVector2D;

namespace {
constexpr double kNoWaypoint = -std::numeric_limits<double>::infinity();
constexpr double kDrag = 400;
constexpr double kMaxSpeed = 250;
}  // namespace

HerdAnimal::HerdAnimal() = default;
HerdAnimal::~HerdAnimal() = default;

void HerdAnimal::init(const qorkit::Ref<qorkit::RefCounted>& graphic) {
    WorldObject::init(graphic);
    auto m = qorkit::make<qorkit::components::QORMotor>();
    m->setDrag(kDrag, kDrag);
    m->setMaxSpeed(kMaxSpeed, kMaxSpeed);
    motor = m.get();
    addComponent(m.get());
    clearWaypoint();
}

bool HerdAnimal::get_chasingWaypoint() const { return waypoint.x != kNoWaypoint; }

void HerdAnimal::clearWaypoint() { waypoint.set(kNoWaypoint, 0); }

void HerdAnimal::play(const char* animation) {
    if (visual) visual->play(animation);
}

void HerdAnimal::stop() {
    motor->setVelocity(0, 0);
    motor->setAcceleration(0, 0);
}

void HerdAnimal::update(double dt) {
    WorldObject::update(dt);
    const double vx = motor->get_velocity().x;
    if (vx != 0) set_flipHorizontal(vx > 0);
    if (get_chasingWaypoint() && chase(waypoint, 1000, 50) < 50) clearWaypoint();
}

double HerdAnimal::chase(const QORVector2D& target, double acceleration, double stopDistance) {
    const QORVector2D& p = get_position();
    _temp.set(target.x - p.x, target.y - p.y);
    const double d = std::hypot(_temp.x, _temp.y);
    // The motor turns the acceleration into speed up to its limit, and its drag stops the animal
    // once it is close enough (drag acts only without acceleration).
    if (d > stopDistance) motor->setAcceleration(_temp.x / d * acceleration, _temp.y / d * acceleration);
    else motor->setAcceleration(0, 0);
    return d;
}

}  // namespace kqcore::games::herd
