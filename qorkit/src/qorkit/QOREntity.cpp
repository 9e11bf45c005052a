// Entity ids, state timing and metadata.
#include "qorkit/QOREntity.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace qorkit {

// Hands out entity ids from one counter, restarts the state's timing on every state write and
// makes metadata on first read.
QORKIT_REGISTER_CLASS(ClassRegistry::define<QOREntity>("qorkit.QOREntity").factory());

int& QOREntity::_nextId() {
    static int next = 1;
    return next;
}

// The counter starts at 1, so an id of 0 means this has not run yet.
void QOREntity::init() { id = _nextId()++; }

int QOREntity::set_state(int value) {
    _stateChangedAt = timeAlive;
    state = value;
    stateInitialized = false;
    return value;
}

bool QOREntity::initState() {
    if (stateInitialized) return false;
    stateInitialized = true;
    return true;
}

Dynamic QOREntity::get_metadata() {
    if (_metadata.isNullOrUndefined()) _metadata = Dynamic::object();
    return _metadata;
}

}  // namespace qorkit
