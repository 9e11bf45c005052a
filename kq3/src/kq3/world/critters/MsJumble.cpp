/*
 * Makes the character creatable by class name without arguments, with WordGameCharacter registered
 * as its parent class.
 */
#include "kq3/world/critters/MsJumble.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::critters {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<MsJumble>(MsJumble::kClassName, WordGameCharacter::kClassName).factory());

MsJumble::MsJumble() = default;
MsJumble::~MsJumble() = default;

}  // namespace kq3::world::critters
