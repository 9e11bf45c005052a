/*
 * Starts and completes a mission in one call: activate() runs the base activation first, then
 * completed(), which clears interactionLock only after the base has finished, so its value ends up
 * false.
 */
#include "kq3/world/missions/TreasureSpawner.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TreasureSpawner>(TreasureSpawner::kClassName,
                                                                     kqcore::world::missions::Mission::kClassName)
                          .factory());

TreasureSpawner::TreasureSpawner() = default;
TreasureSpawner::~TreasureSpawner() = default;

void TreasureSpawner::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    completed();
}

void TreasureSpawner::completed() {
    Mission::completed();
    interactionLock = false;
}

}  // namespace kq3::world::missions
