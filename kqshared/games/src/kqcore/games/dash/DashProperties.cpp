/*
 * Registers the dash property record under its class name with a dynamic factory, so it can be
 * looked up by that name.
 */
#include "kqcore/games/dash/DashProperties.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::dash {

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<DashProperties>(DashProperties::kClassName,
                                                                    minigame::AdventureProperties::kClassName)
                          .dynamicFactory());
}  // namespace

}  // namespace kqcore::games::dash
