// What one HTTP transfer asks for and what it ends with, as the libcurl engine sees it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nme::net {

struct HttpTransfer {
    struct Request {
        std::string url;
        std::string method = "GET";
        std::vector<std::pair<std::string, std::string>> headers;
        std::optional<std::string> body;
        double timeoutSeconds = 0;  // whole transfer; 0 or less: no limit beyond the connect limit
    };

    struct Result {
        int curlCode = 0;  // CURLE_OK when an HTTP answer arrived, whatever its status
        std::string error;
        long status = 0;   // 0 when there was no HTTP answer
        std::string body;
    };
};

}  // namespace nme::net
