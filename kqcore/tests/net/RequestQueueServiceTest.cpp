// The request queue driven every frame while its requests travel to the fake account service over
// real HTTP: whatever the service answers, or when it answers too late, each request is reported
// exactly once.
#include "FakeAccountService.h"
#include "MainThreadPump.h"

#include "kqcore/session/Http.h"
#include "kqcore/session/Remote.h"
#include "kqcore/session/Request.h"
#include "kqcore/session/Session.h"

#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

using kqcore::session::Http;
using kqcore::session::Remote;
using kqcore::session::Request;
using kqcore::session::Session;
using kqcore::session::SessionError;
using kqtest::FakeAccountService;
using qorkit::Ref;
using F = FakeAccountService::Failure;

namespace {

// What an attached transport does: sends the request, and turns the answer into the request's
// outcome. Renewals are not resent here; the queue only watches the time.
void send(const std::string& url, const Ref<Request>& request) {
    auto http = qorkit::make<Http>(url);
    auto status = std::make_shared<int>(0);
    http->onStatus = [status](int s) { *status = s; };
    http->onData = [status, request](const std::optional<std::string>& data) {
        if (*status >= 200 && *status < 300) {
            request->setResponse(data, qorkit::Dynamic());
            request->succeeded();
        } else {
            request->failed(*status >= 500 ? SessionError::Remote(*status) : SessionError::Client(*status));
        }
    };
    http->onError = [request](const std::string&) { request->failed(SessionError::NoConnection()); };
    http->request(false);
}

}  // namespace

TEST(RequestQueueService, EveryRequestIsReportedOnceWhateverTheServiceAnswers) {
    Http::resetForTests();
    platform::NativeBridge::resetForTests();
    platform::NativeHttp::setTransport(nullptr);
    FakeAccountService service;
    struct Case {
        std::string path;
        F failure;
        const char* outcome;  // "ok" or the error's description
    } cases[] = {
        {"/api/v2/app/config", F::None, "ok"},          {"/a/500", F::Status500, "Remote(500)"},
        {"/a/422", F::ErrorWithPath, "Client(422)"},    {"/a/html", F::NotJson, "ok"},
        {"/a/slow", F::Slow, "Timeout"},                {"closed port", F::None, "NoConnection"},
    };
    auto remote = qorkit::make<Remote>();
    std::vector<Ref<Request>> requests;
    std::vector<std::vector<std::string>> reports(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        service.setFailure(cases[i].path, cases[i].failure);
        auto request = qorkit::make<Request>();
        // Only the slow answer may run out of time: a loaded machine can take far longer than a
        // quarter of a second over the others, which must still come back as their service answered.
        request->timeout = cases[i].failure == F::Slow ? 0.25 : 30.0;
        request->retries = 1;
        auto& mine = reports[i];
        request->onSuccess = [&mine](const Ref<Request>&) { mine.push_back("ok"); };
        request->onFail = [&mine](const Ref<Request>& r) { mine.push_back(Session::getDescriptionForError(r->error)); };
        remote->dispatchRequest(request);
        send(cases[i].path == "closed port" ? "http://127.0.0.1:1/" : service.baseUrl() + cases[i].path, request);
        requests.push_back(request);
    }
    auto settled = [&] {
        remote->update();
        return remote->count() == 0 && Http::pendingCount() == 0;
    };
    kqtest::pumpUntil(settled);
    remote->update();  // the slow answer has come in meanwhile: it must not report again
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(reports[i], (std::vector<std::string>{cases[i].outcome})) << cases[i].path;
    EXPECT_TRUE(requests[0]->parsedResponse.isObject());
    EXPECT_TRUE(requests[3]->parsedResponse.isNull());
    EXPECT_EQ(requests[3]->response, "<html>oops</html>");
    Http::resetForTests();
    qorkit::MainThreadQueue::resetForTests();
}
