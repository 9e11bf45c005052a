// The transport behind NativeBridge::sendHttpRequest: libcurl unless a test swaps in another.
#pragma once

#include "platform/HttpTransport.h"

#include <memory>

namespace platform {

class NativeHttp {
public:
    static HttpTransport& transport();
    // Null restores the libcurl transport.
    static void setTransport(std::shared_ptr<HttpTransport> transport);
};

}  // namespace platform
