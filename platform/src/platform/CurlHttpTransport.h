// Native requests over the framework's libcurl engine (TLS verified, http/https only, redirects
// followed only within the request's origin, proxy from the environment), with libcurl's failures
// sorted into the error kinds. A redirect not followed arrives as its 3xx status without a body;
// an answer over the size cap is error kind 3.
#pragma once

#include "nme/net/HttpTransfer.h"
#include "platform/HttpTransport.h"

#include <cstddef>

namespace platform {

class CurlHttpTransport : public HttpTransport {
public:
    // A request without its own time-out gets this one, as the phone's URL loading does.
    static constexpr double kDefaultTimeoutSeconds = 60;

    static constexpr std::size_t kDefaultMaxAnswerBytes = nme::net::HttpTransfer::kDefaultMaxBodyBytes;

    explicit CurlHttpTransport(std::size_t maxAnswerBytes = kDefaultMaxAnswerBytes,
                               double defaultTimeoutSeconds = kDefaultTimeoutSeconds)
        : _maxAnswerBytes(maxAnswerBytes), _defaultTimeoutSeconds(defaultTimeoutSeconds) {}

    void send(const Request& request, Completion completion) override;
    static int errorKindFor(int curlCode);

private:
    std::size_t _maxAnswerBytes;
    double _defaultTimeoutSeconds;
};

}  // namespace platform
