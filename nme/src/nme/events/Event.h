// Base of every framework event: a type name, the dispatching target and propagation control.
// Subclasses (mouse, touch, keyboard, IO errors, progress) add their fields.
#pragma once

#include <string>

namespace nme::events {

class EventDispatcher;

// During AtTarget a dispatcher calls its listeners whatever their useCapture setting; in the other
// phases that setting must match.
enum class EventPhase { Capturing = 1, AtTarget = 2, Bubbling = 3 };

// Carries one dispatch's state between the dispatcher and its listeners, which all receive the
// same object by reference and so see each other's changes.
class Event {
public:
    // The framework's event type names.
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";
    static constexpr const char* OPEN = "open";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // By default an event neither bubbles nor can be cancelled; a subclass has to ask for either.
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}
    virtual ~Event() = default;

    void stopPropagation() { _stopped = true; }
    // Sets both flags, so stopping the remaining listeners here also stops propagation.
    void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
    // Without cancelable this does nothing, and dispatchEvent still returns true.
    void preventDefault() { if (cancelable) _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }
    bool isPropagationStopped() const { return _stopped; }
    bool isImmediatePropagationStopped() const { return _stoppedNow; }

    std::string type;
    bool bubbles;
    bool cancelable;
    // Plain pointers that keep nothing alive.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    EventPhase eventPhase = EventPhase::AtTarget;

private:
    // No method clears these flags, so an event object dispatched again is still stopped or
    // prevented.
    bool _stopped = false;
    bool _stoppedNow = false;
    bool _defaultPrevented = false;
};

}  // namespace nme::events
