// Focus changes of the stage (the window gaining or losing keyboard focus).
#pragma once

#include "nme/events/Event.h"

namespace nme::events {

class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type) : Event(std::move(type), true) {}
};

}  // namespace nme::events
