// The system web-login session: opens a login address and ends once with the address the page
// returns to (the callback scheme), a user cancel, or another failure. Completion codes: 0 with
// the callback address, 1 cancelled, 2 any other failure with its error code as text, 3 no browser
// could show the page at all, 4 no program is registered for the callback scheme, so the page's
// answer could never come back (for both, nothing to wait for: the user must sign in another way). Completions
// arrive on the main thread, never from inside start() or cancel(). The game makes sessions
// through create(), which tests point at the scripted FakeWebAuthSession.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class WebAuthSession {
public:
    using Completion = std::function<void(int code, const std::optional<std::string>& data)>;
    using Factory = std::function<std::shared_ptr<WebAuthSession>()>;

    static constexpr int kSuccess = 0;
    static constexpr int kCancelled = 1;
    static constexpr int kFailed = 2;
    static constexpr int kNoBrowser = 3;
    static constexpr int kNoHandler = 4;

    virtual ~WebAuthSession() = default;
    virtual void start(const std::string& url, const std::string& callbackScheme, Completion completion) = 0;
    // Ends a session that has not ended yet with code 1; nothing otherwise.
    virtual void cancel() = 0;

    static std::shared_ptr<WebAuthSession> create();
    // An empty factory restores the browser session.
    static void setFactory(Factory factory);

    // The address with every query and fragment value replaced, fit for a log line: callback
    // addresses carry tokens.
    static std::string redacted(const std::string& url);
};

}  // namespace platform
