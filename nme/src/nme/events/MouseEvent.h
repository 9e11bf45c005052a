// Pointer events of the stage: position in stage coordinates, the button state and modifier keys.
#pragma once

#include "nme/events/Event.h"

namespace nme::events {

// The event is built without cancelable, so preventDefault has no effect on it.
class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string type, double stageX, double stageY, bool buttonDown = false, bool bubbles = true)
        : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY), localX(stageX), localY(stageY),
          buttonDown(buttonDown) {}

    double stageX;
    double stageY;
    // Starts as the stage position; Stage::_pointer replaces it with the point in the target's own
    // space before dispatching.
    double localX;
    double localY;
    // Stage updates its button state first, so this is true in a mouseDown and false in a mouseUp.
    bool buttonDown;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    int delta = 0;
};

}  // namespace nme::events
