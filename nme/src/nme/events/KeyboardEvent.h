// Key events of the stage: browser-style key code, the typed character and the modifier keys.
#pragma once

#include "nme/events/Event.h"

namespace nme::events {

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, int keyCode, int charCode, bool shiftKey = false, bool ctrlKey = false,
                  bool altKey = false)
        : Event(std::move(type), true), keyCode(keyCode), charCode(charCode), shiftKey(shiftKey),
          ctrlKey(ctrlKey), altKey(altKey) {}

    int keyCode;
    int charCode;
    bool shiftKey;
    bool ctrlKey;
    bool altKey;
};

}  // namespace nme::events
