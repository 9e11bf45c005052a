#include "platform/NativeHttp.h"

#include "platform/CurlHttpTransport.h"
#include "qorkit/runtime/ResetHooks.h"

namespace platform {

namespace {
std::shared_ptr<HttpTransport>& current() {
    static std::shared_ptr<HttpTransport> t = std::make_shared<CurlHttpTransport>();
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { NativeHttp::setTransport(nullptr); });
    return t;
}
}  // namespace

HttpTransport& NativeHttp::transport() { return *current(); }

void NativeHttp::setTransport(std::shared_ptr<HttpTransport> transport) {
    current() = transport ? std::move(transport) : std::make_shared<CurlHttpTransport>();
}

}  // namespace platform
