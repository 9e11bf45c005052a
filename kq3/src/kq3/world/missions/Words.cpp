/*
 * Registers a plain world object under its class name together with its property class, which
 * holds the words; it adds no behaviour of its own.
 */
#include "kq3/world/missions/Words.h"

#include "kq3/world/missions/WordsProperties.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Words>(Words::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory()
                          .propertyClass(WordsProperties::kClassName));

Words::Words() = default;
Words::~Words() = default;

}  // namespace kq3::world::missions
