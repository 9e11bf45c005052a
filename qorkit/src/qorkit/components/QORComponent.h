// Base of the behaviours attached to one game object or to a world (visuals, audio sources, UI
// listeners, script machines, motors, bodies). The owner holds the chain of components, ordered
// by ascending priority; a component points back to its owner and world with raw up-links that
// the owner clears when it lets the component go.
#pragma once

#include "qorkit/QOREntity.h"

namespace qorkit {
class QORObject;
class QORWorld;
}  // namespace qorkit

namespace qorkit::components {

class QORComponent : public QOREntity {
public:
    QORObject* owner = nullptr;
    int priority = 0;
    bool unique = false;
    QORWorld* world = nullptr;
    Ref<QORComponent> nextComponent;
    bool enabled = true;

    // Brings the component into the owner's world (or out of its world for null).
    virtual QORObject* set_owner(QORObject* object);
    // removed() when in a world, then added() when the new world is not null; no test for the same world.
    virtual QORWorld* set_world(QORWorld* value);
    // Only the flag here; subclasses react.
    virtual bool set_enabled(bool value) { return enabled = value; }
};

}  // namespace qorkit::components
