// The inert physics world.
#include "qorkit/physics/QORPhysicsWorld.h"

#include "qorkit/QORObject.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace qorkit::physics {

// Makes the world creatable by its registered name through a factory without arguments, and has
// init give each world its own empty debug object.
QORKIT_REGISTER_CLASS(ClassRegistry::define<QORPhysicsWorld>("qorkit.physics.QORPhysicsWorld",
                                                             "qorkit.components.QORComponent")
                          .factory());

void QORPhysicsWorld::init() {
    QORComponent::init();
    debugObject = make<QORObject>();
}

}  // namespace qorkit::physics
