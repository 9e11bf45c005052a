/*
 * Registers the empty properties base by name, letting parseAndLinkProperties recognise classes
 * derived from it.
 */
#include "kqcore/world/WorldObjectPropertiesData.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<WorldObjectPropertiesData>(WorldObjectPropertiesData::kClassName)
                          .factory());

}  // namespace kqcore::world
