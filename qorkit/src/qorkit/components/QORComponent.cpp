// Attaching components to owners and worlds.
#include "qorkit/components/QORComponent.h"

#include "qorkit/QORObject.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace qorkit::components {

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORComponent>("qorkit.components.QORComponent", "qorkit.QOREntity")
                          .factory());

QORObject* QORComponent::set_owner(QORObject* object) {
    if (object) {
        // Set before entering the world, so added() can already read the owner. The null branch
        // runs the other way round, so removed() still sees it.
        owner = object;
        set_world(object->world);
    } else {
        set_world(nullptr);
        owner = nullptr;
    }
    return owner;
}

QORWorld* QORComponent::set_world(QORWorld* value) {
    // Runs while world still points to the world being left.
    if (world) removed();
    world = value;
    if (value) added();
    return world;
}

}  // namespace qorkit::components
