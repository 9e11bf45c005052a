// The web-login session on a desktop: the login page opens in the user's browser, and the page's
// final address (with the callback scheme) comes back as an app link over the per-user socket
// (the scheme's handler runs `kq123 --open-url URL`). The app offers every app link to
// offerUrl() first; the session whose scheme it carries takes it. A browser tab that is simply
// closed cannot be seen from here: such a session ends only when cancelled. When the desktop has no
// program for the callback scheme the browser is not opened and the session ends with kNoHandler;
// when no browser opens (no opener, or the opener fails) it ends with kNoBrowser.
#pragma once

#include "platform/WebAuthSession.h"

namespace platform {

class BrowserWebAuthSession : public WebAuthSession, public std::enable_shared_from_this<BrowserWebAuthSession> {
public:
    ~BrowserWebAuthSession() override;

    void start(const std::string& url, const std::string& callbackScheme, Completion completion) override;
    void cancel() override;

    // True when a waiting session took the address as its callback.
    static bool offerUrl(const std::string& url);

private:
    void _finish(int code, const std::optional<std::string>& data);

    std::string _scheme;
    Completion _completion;
    bool _waiting = false;
};

}  // namespace platform
