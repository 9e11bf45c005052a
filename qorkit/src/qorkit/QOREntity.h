// The common base of everything that lives in a world (objects, worlds, cameras, components): a
// unique id, a name and an index for look-ups, its own clock, a small state machine, lazily made
// metadata and the hooks the scene graph calls. Made with make<T>(), which runs init(): the id is
// taken there, so a subclass can make its own parts before it (and they get smaller ids).
#pragma once

#include <string>

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit {

class QOREntity : public RefCounted {
public:
    int id = 0;
    double timeAlive = 0;
    double _stateChangedAt = 0;
    int state = 0;
    Dynamic _metadata = nullptr;
    bool stateInitialized = false;
    std::string name;  // empty: no name
    int index = 0;

    QOREntity() = default;
    // Takes the next id.
    virtual void init();

    virtual void added() {}
    virtual void removed() {}
    // Restarts the state's clock and its initState(), also for the current state.
    virtual int set_state(int value);
    virtual void update(double dt) { timeAlive += dt; }
    virtual void dispose() {}

    // True once per state: at the first call after construction or a state write.
    bool initState();
    double get_timeInCurrentState() const { return timeAlive - _stateChangedAt; }
    // An empty object made on first read.
    Dynamic get_metadata();

    // The id the next entity takes; reset to 1 for tests.
    static int& _nextId();
};

}  // namespace qorkit
