// What carries the native HTTP requests: libcurl in the game (CurlHttpTransport), a scripted
// fake in tests (FakeHttpTransport). A transport calls its completion once per request, later,
// on the main thread, never from inside send().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class HttpTransport {
public:
    struct Request {
        std::string url;
        std::string method;
        std::vector<std::pair<std::string, std::string>> headers;
        std::optional<std::string> body;
        double timeoutSeconds = 0;
    };
    // Error kinds: 0 an HTTP answer arrived (any status), 1 other failure, 2 no connection,
    // 3 bad answer or insecure connection, 4 bad address, 5 timed out.
    struct Response {
        int status = 0;
        std::optional<std::string> data;
        int errorKind = 0;
    };
    using Completion = std::function<void(const Response&)>;

    virtual ~HttpTransport() = default;
    virtual void send(const Request& request, Completion completion) = 0;
};

}  // namespace platform
