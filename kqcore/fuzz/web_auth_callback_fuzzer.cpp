// Web-login callback addresses from outside bytes (the first byte picks the session's outcome).
#include "kqcore/session/WebAuth.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kqcore::session::WebAuth;
    if (size == 0) {
        (void)WebAuth::parseResponseUrl(0, std::nullopt);
        return 0;
    }
    const std::string url(reinterpret_cast<const char*>(data) + 1, size - 1);
    (void)WebAuth::parseResponseUrl(data[0] % 4, url);
    return 0;
}
