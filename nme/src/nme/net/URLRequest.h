// Address, method, headers and body of one load.
#pragma once

#include "nme/net/URLRequestHeader.h"
#include "nme/net/URLRequestMethod.h"

#include <optional>
#include <string>
#include <vector>

namespace nme::net {

struct URLRequest {
    URLRequest() = default;
    explicit URLRequest(std::string url) : url(std::move(url)) {}

    std::string url;
    std::string method = URLRequestMethod::GET;
    std::vector<URLRequestHeader> requestHeaders;
    std::optional<std::string> data;  // the body; none sends none
    std::string contentType;          // sent as Content-Type with a body, when not empty
    double idleTimeout = 0;           // milliseconds for the whole load; 0: no limit
};

}  // namespace nme::net
