/*
 * Keeps listeners in one list ordered by priority and calls those that match an event.
 * dispatchEvent marks this object as the target and passes the event to _invokeListeners, which
 * walks a snapshot of the list. The snapshot shares its entries with the list, so a removal made
 * during the walk is seen through the entry's flag.
 */
#include "nme/events/EventDispatcher.h"

#include "nme/utils/InlineSnapshot.h"

#include <algorithm>

namespace nme::events {

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                                              bool useCapture, int priority) {
    auto entry = std::make_shared<Entry>(Entry{_nextId++, type, std::move(listener), useCapture, priority});
    // Stops at the first strictly lower priority: with 5, 0, 0 in the list, a new 0 goes last and
    // a new 5 goes second.
    auto pos = std::find_if(_listeners.begin(), _listeners.end(),
                            [&](const auto& e) { return e->priority < priority; });
    _listeners.insert(pos, entry);
    return entry->id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
        // The flag is set before erasing because a running dispatch may still hold this entry. An
        // unknown id changes nothing.
        if ((*it)->id == id) {
            (*it)->removed = true;
            _listeners.erase(it);
            return;
        }
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(_listeners.begin(), _listeners.end(), [&](const auto& e) { return e->type == type; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.target = this;
    event.eventPhase = EventPhase::AtTarget;
    _invokeListeners(event, false);
    return !event.isDefaultPrevented();
}

void EventDispatcher::_invokeListeners(Event& event, bool capturePhase) {
    event.currentTarget = this;
    auto applies = [&](const std::shared_ptr<Entry>& e) {
        return e->type == event.type && (event.eventPhase == EventPhase::AtTarget || e->useCapture == capturePhase);
    };
    // Most dispatchers on an event's path only hear other types.
    if (std::none_of(_listeners.begin(), _listeners.end(), applies)) return;
    // Keeps this dispatcher alive if a listener drops the last other reference to it.
    qorkit::Ref<EventDispatcher> self(this);
    // Listeners added from here on wait for the next dispatch.
    const utils::InlineSnapshot<std::shared_ptr<Entry>, 16> snapshot(_listeners);
    for (const auto& e : snapshot) {
        if (e->removed || e->type != event.type) continue;
        if (event.eventPhase != EventPhase::AtTarget && e->useCapture != capturePhase) continue;
        e->listener(event);
        if (event.isImmediatePropagationStopped()) break;
    }
}

}  // namespace nme::events
