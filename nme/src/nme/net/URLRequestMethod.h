// The request methods a URLRequest may name.
#pragma once

namespace nme::net {

struct URLRequestMethod {
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";
    static constexpr const char* PUT = "PUT";
    static constexpr const char* DELETE = "DELETE";
};

}  // namespace nme::net
