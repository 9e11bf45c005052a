// Progress of a load: bytes received so far and the expected total (0 when the size is unknown).
#pragma once

#include "nme/events/Event.h"

namespace nme::events {

class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";

    ProgressEvent(std::string type, double bytesLoaded, double bytesTotal)
        : Event(std::move(type)), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

    double bytesLoaded;
    double bytesTotal;
};

}  // namespace nme::events
