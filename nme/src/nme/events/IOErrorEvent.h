// An input or output failure (a file that cannot be read, bytes that are not an image), with the
// framework's error text.
#pragma once

#include "nme/events/Event.h"

#include <string>

namespace nme::events {

class IOErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    IOErrorEvent(std::string type, std::string text, int errorID = 0, bool bubbles = false)
        : Event(std::move(type), bubbles), text(std::move(text)), errorID(errorID) {}

    std::string text;
    int errorID;
};

}  // namespace nme::events
