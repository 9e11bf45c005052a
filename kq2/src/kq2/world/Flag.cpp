/*
 * Registers the flag for creation by class name and, once the base init has run, sets the anchor
 * on its visual.
 */
#include "kq2/world/Flag.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2::world {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Flag>(Flag::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory());

Flag::Flag() = default;
Flag::~Flag() = default;

void Flag::init(const qorkit::Ref<qorkit::RefCounted>& graphic) {
    WorldObject::init(graphic);
    visual->set_anchor(10);
}

}  // namespace kq2::world
