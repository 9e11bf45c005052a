/*
 * Moves a creature in one short hop when a monster activates it or enters its radius. Both
 * handlers run the base behaviour first and then call jump, which uses the zone last stored by
 * enteredZone to choose the landing point. The isMoving flag, cleared by the animation's callback,
 * keeps hops from overlapping.
 */
#include "kq3/world/critters/LeapingCritter.h"

#include "kqcore/monster/Monster.h"
#include "kqcore/world/Zone.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

namespace kq3::world::critters {

using qorkit::QORAnimator;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<LeapingCritter>(LeapingCritter::kClassName,
                                                                    kqcore::world::WorldObject::kClassName)
                          .factory());

LeapingCritter::LeapingCritter() = default;
LeapingCritter::~LeapingCritter() = default;

void LeapingCritter::activate(kqcore::monster::Monster* monster) {
    WorldObject::activate(monster);
    jump(monster);
}

void LeapingCritter::monsterEnteredRadius(kqcore::monster::Monster* monster) {
    WorldObject::monsterEnteredRadius(monster);
    jump(monster);
}

void LeapingCritter::enteredZone(kqcore::world::Zone* zone) {
    WorldObject::enteredZone(zone);
    myZone = zone;
}

// Before any zone is entered there is nothing to stay inside: the leap away stands.
void LeapingCritter::jump(kqcore::monster::Monster* monster) {
    if (isMoving || !monster) return;
    isMoving = true;
    const qorkit::geom::QORVector2D p = get_position();
    const qorkit::geom::QORVector2D m = monster->get_position();
    const double k = 1.3 + qorkit::Random::current().next();
    // With the critter at (100, 100), the monster at (80, 100) and k at 1.5, the target is (130,
    // 100): straight away from the monster.
    qorkit::geom::QORVector2D target(p.x + (p.x - m.x) * k, p.y + (p.y - m.y) * k);
    // The factor -3 turns the leap round: in the same example x becomes 100 + 20 * -3 = 40, beyond
    // the monster at 80.
    if (myZone && !myZone->containsPoint(target)) target.set(p.x + (p.x - m.x) * -3, p.y + (p.y - m.y) * -3);
    QORAnimator::start(0.2, std::nullopt, QORAnimator::EASE_LINEAR);
    setPosition(target.x, target.y);
    QORAnimator::end([self = qorkit::Ref<LeapingCritter>(this)] { self->endMoving(); });
}

}  // namespace kq3::world::critters
