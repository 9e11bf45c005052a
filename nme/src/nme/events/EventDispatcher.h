// Listener lists by event type. Listeners may add or remove listeners (their own included) while
// an event is being dispatched: the walk goes over a snapshot and skips listeners removed meanwhile.
#pragma once

#include "nme/events/Event.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nme::events {

class EventDispatcher : public qorkit::RefCounted {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = unsigned;

    // Higher priority runs first; equal priority runs in order of adding.
    ListenerId addEventListener(const std::string& type, Listener listener, bool useCapture = false,
                                int priority = 0);
    void removeEventListener(ListenerId id);
    bool hasEventListener(const std::string& type) const;

    // Sets the target and delivers to this dispatcher's listeners; display objects override it to
    // run the capture and bubble phases along their parents. Returns false when the default was prevented.
    virtual bool dispatchEvent(Event& event);

    // Calls the listeners registered here for the event's type and phase.
    void _invokeListeners(Event& event, bool capturePhase);

private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener listener;
        bool useCapture;
        int priority;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _listeners;
    ListenerId _nextId = 1;
};

}  // namespace nme::events
