#include "platform/WebAuthSession.h"

#include "platform/BrowserWebAuthSession.h"
#include "qorkit/runtime/ResetHooks.h"

namespace platform {

namespace {
WebAuthSession::Factory& factory() {
    static WebAuthSession::Factory f;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { factory() = nullptr; });
    return f;
}
}  // namespace

std::shared_ptr<WebAuthSession> WebAuthSession::create() {
    return factory() ? factory()() : std::make_shared<BrowserWebAuthSession>();
}

void WebAuthSession::setFactory(Factory f) { factory() = std::move(f); }

std::string WebAuthSession::redacted(const std::string& url) {
    auto q = url.find_first_of("?#");
    if (q == std::string::npos) return url;
    std::string out = url.substr(0, q);
    bool inValue = false;
    for (std::size_t i = q; i < url.size(); ++i) {
        char c = url[i];
        if (c == '?' || c == '&' || c == '#') {
            if (inValue) out += "***";
            inValue = c == '#';
            out += c;
        } else if (c == '=' && !inValue) {
            inValue = true;
            out += c;
        } else if (!inValue) {
            out += c;
        }
    }
    if (inValue) out += "***";
    return out;
}

}  // namespace platform
