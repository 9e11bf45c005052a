// One web login or sign-up on the account service's own pages: builds the account page address,
// opens it in the system web-login session and turns the address the page returns (through the
// callback scheme, or an app link) into a response record for the front end. Only the attempt that
// is waiting may be answered, and only once; tokens in returned addresses never reach the log.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class WebAuthSession;
}

namespace kqcore::session {

class WebAuth : public qorkit::RefCounted {
public:
    using Handler = std::function<void(const qorkit::Dynamic& response)>;

    // Made with qorkit::make<WebAuth>(cfg, url, handler), which starts the attempt at once; a second
    // attempt cancels the one still waiting.
    WebAuth() = default;
    virtual void init(qorkit::Dynamic cfg, std::string url, Handler handler);

    // The response's "error" when no browser could show the page: the user signs in in the app.
    static constexpr int NO_BROWSER = 3;
    // The response's "error" when the page's answer could not come back (no program is registered
    // for the callback scheme): the user signs in in the app.
    static constexpr int NO_HANDLER = 4;

    bool start();
    std::string buildRequestUrl(const qorkit::Dynamic& cfg) const;
    static qorkit::Dynamic parseResponseUrl(int code, const std::optional<std::string>& url);
    // Ends this attempt with an outcome that arrived another way (an app link). Taken only while
    // this attempt is waiting, and only for an address of our callback scheme or of the service.
    void handleResponse(int code, const std::optional<std::string>& url);

    static qorkit::Dynamic createBaseCfg(const std::string& intent, const std::optional<std::string>& productId);
    static qorkit::Dynamic createLoginCfg(const std::optional<std::string>& productId);
    static qorkit::Dynamic createSignUpCfg(const std::optional<std::string>& productId, int userType,
                                           const std::optional<std::string>& userGuid);

    static void iosStart(const qorkit::Ref<WebAuth>& instance, const std::string& url, const std::string& scheme);
    static void iosCancel();
    static void webAuthIosEnd(int code, const std::optional<std::string>& data);

    static void resetForTests();

    qorkit::Dynamic _cfg;
    Handler _handler;
    std::string _url;

private:
    void _finish(int code, const std::optional<std::string>& url);
    bool _ended = false;

    struct Pending {
        qorkit::Ref<WebAuth> instance;
        std::shared_ptr<platform::WebAuthSession> session;
    };
    static Pending& _pending();
};

}  // namespace kqcore::session
