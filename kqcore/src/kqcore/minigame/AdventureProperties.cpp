/*
 * Registers the property base that GameInstanceProperties checks a game's property class against
 * before creating it by name.
 */
#include "kqcore/minigame/AdventureProperties.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::minigame {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<AdventureProperties>(AdventureProperties::kClassName,
                                                                         data::BaseData::kClassName)
                          .dynamicFactory());

}  // namespace kqcore::minigame
