// A load failed (URL loading, byte loading): carries a short description of what went wrong.
#pragma once

#include "nme/events/Event.h"

namespace nme::events {

class IOErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string type, std::string text = "", int errorID = 0)
        : Event(std::move(type)), text(std::move(text)), errorID(errorID) {}

    std::string text;
    int errorID;
};

}  // namespace nme::events
