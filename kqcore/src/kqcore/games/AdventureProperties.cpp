/*
 * Registers this property class by name with BaseData as its base and a dynamic factory for
 * creation from data.
 */
#include "kqcore/games/AdventureProperties.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<AdventureProperties>(AdventureProperties::kClassName,
                                                                         data::BaseData::kClassName)
                          .dynamicFactory());

}  // namespace kqcore::games
