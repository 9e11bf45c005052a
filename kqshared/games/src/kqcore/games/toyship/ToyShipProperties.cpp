/*
 * Registers the toy-ship property record by name with a factory taking dynamic data, and adds no
 * parsing of its own.
 */
#include "kqcore/games/toyship/ToyShipProperties.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::toyship {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ToyShipProperties>(ToyShipProperties::kClassName,
                                                                       minigame::AdventureProperties::kClassName)
                          .dynamicFactory());

}  // namespace kqcore::games::toyship
