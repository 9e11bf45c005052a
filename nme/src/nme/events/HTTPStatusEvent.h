// The HTTP status of an answer, sent before the load's complete or error event.
#pragma once

#include "nme/events/Event.h"

namespace nme::events {

class HTTPStatusEvent : public Event {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";

    HTTPStatusEvent(std::string type, int status) : Event(std::move(type)), status(status) {}

    int status;
};

}  // namespace nme::events
