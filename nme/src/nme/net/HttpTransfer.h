// What one HTTP transfer asks for and what it ends with, as the libcurl engine sees it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nme::net {

struct HttpTransfer {
    static constexpr std::size_t kDefaultMaxBodyBytes = 16u << 20;

    struct Request {
        std::string url;
        std::string method = "GET";
        std::vector<std::pair<std::string, std::string>> headers;
        std::optional<std::string> body;
        double timeoutSeconds = 0;  // whole transfer; 0 or less: no limit beyond the connect limit
        // A redirect to another scheme, host or port ends the transfer with the redirect's status
        // and no body, so nothing (a request body least of all) goes where the caller did not send it.
        bool sameOriginRedirectsOnly = false;
        // An answer body longer than this (counted after decompression) fails the transfer.
        std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    };

    struct Result {
        int curlCode = 0;  // CURLE_OK when an HTTP answer arrived, whatever its status
        std::string error;
        long status = 0;   // 0 when there was no HTTP answer
        std::string body;
        bool redirectRefused = false;  // status is that of the redirect not followed
    };
};

}  // namespace nme::net
