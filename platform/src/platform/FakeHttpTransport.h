// A scripted transport for tests: answers by exact URL (a request nobody scripted fails as
// "no connection"), records every request, and completes on the next main-thread frame.
#pragma once

#include "platform/HttpTransport.h"

#include <map>
#include <vector>

namespace platform {

class FakeHttpTransport : public HttpTransport {
public:
    void answer(const std::string& url, Response response) { _answers[url] = std::move(response); }
    // Holds every completion until release() (to test what happens while requests are pending).
    void hold(bool holding) { _holding = holding; }
    // Delivers the held completions (on the next frame, like any other).
    void release();

    const std::vector<Request>& requests() const { return _requests; }

    void send(const Request& request, Completion completion) override;

private:
    std::map<std::string, Response> _answers;
    std::vector<Request> _requests;
    std::vector<std::pair<Completion, Response>> _held;
    bool _holding = false;
};

}  // namespace platform
