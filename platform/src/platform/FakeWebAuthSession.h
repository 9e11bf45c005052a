// A scripted web-login session for tests: each session started takes the next scripted outcome
// (a callback address, a cancel, a failure code, or staying open until cancelled) and delivers
// it on the next main-thread frame. Every start is recorded.
#pragma once

#include "platform/WebAuthSession.h"

#include <deque>
#include <vector>

namespace platform {

class FakeWebAuthSession : public WebAuthSession, public std::enable_shared_from_this<FakeWebAuthSession> {
public:
    struct Started {
        std::string url;
        std::string callbackScheme;
    };

    static void scriptCallback(const std::string& callbackUrl);
    static void scriptCancel();
    static void scriptFailure(int errorCode);
    static void scriptStayOpen();
    static const std::vector<Started>& started();
    // Clears the script and the record, and makes WebAuthSession::create() give fakes.
    static void install();
    // Restores the browser session.
    static void uninstall();

    void start(const std::string& url, const std::string& callbackScheme, Completion completion) override;
    void cancel() override;

private:
    void _finish(int code, const std::optional<std::string>& data);

    Completion _completion;
    bool _open = false;
};

}  // namespace platform
