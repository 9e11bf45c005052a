// An app link (a universal link or a callback address) that reached the running app, with its URL;
// dispatched on the stage.
#pragma once

#include "nme/events/Event.h"

namespace nme::events {

class AppLinkEvent : public Event {
public:
    static constexpr const char* APP_LINK = "appLink";

    AppLinkEvent(std::string type, std::string url) : Event(std::move(type)), url(std::move(url)) {}

    std::string url;
};

}  // namespace nme::events
