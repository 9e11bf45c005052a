/*
 * Registers the race's property record by name as a kind of AdventureProperties, with a factory
 * that takes dynamic data.
 */
#include "kqcore/games/race/RaceProperties.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::race {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RaceProperties>(RaceProperties::kClassName,
                                                                    minigame::AdventureProperties::kClassName)
                          .dynamicFactory());

}  // namespace kqcore::games::race
