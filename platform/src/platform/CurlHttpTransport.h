// Native requests over the framework's libcurl engine (TLS verified, http/https only, redirects
// followed, proxy from the environment), with libcurl's failures sorted into the error kinds.
#pragma once

#include "platform/HttpTransport.h"

namespace platform {

class CurlHttpTransport : public HttpTransport {
public:
    // A request without its own time-out gets this one, as the phone's URL loading does.
    static constexpr double kDefaultTimeoutSeconds = 60;

    void send(const Request& request, Completion completion) override;
    static int errorKindFor(int curlCode);
};

}  // namespace platform
