#include "kqcore/session/Http.h"

#include "platform/FakeHttpTransport.h"
#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kqcore::session::Http;
using platform::FakeHttpTransport;
using platform::HttpTransport;

namespace {

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Http::resetForTests();
        platform::NativeBridge::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
        platform::NativeHttp::setTransport(transport);
        qorkit::Clock::setCurrent(&clock);
    }
    void TearDown() override {
        platform::NativeHttp::setTransport(nullptr);
        qorkit::Clock::resetForTests();
        Http::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
    }
    // Runs main-thread frames until the transport has delivered its completions.
    void pump() {
        for (int i = 0; i < 3; ++i) qorkit::MainThreadQueue::instance().runFrame();
    }
    qorkit::Ref<Http> make(const std::string& url, std::vector<std::string>* log, const std::string& name) {
        auto h = qorkit::make<Http>(url);
        h->onStatus = [=](int s) { log->push_back(name + " status " + std::to_string(s)); };
        h->onData = [=](const std::optional<std::string>& d) { log->push_back(name + " data " + d.value_or("(none)")); };
        h->onError = [=](const std::string& e) { log->push_back(name + " error " + e); };
        return h;
    }
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    qorkit::FakeClock clock;
};

TEST_F(HttpTest, UrlParametersHeadersAndMethods) {
    std::vector<std::string> log;
    auto a = make("http://127.0.0.1/a", &log, "a");
    a->addParameter("x", "1").addParameter("y", "a b~'()*");
    a->addHeader("A", "1").addHeader("B", "2").setHeader("A", "3");
    a->request(true);
    auto b = make("http://127.0.0.1/b?k=v", &log, "b");
    b->addParameter("z", "é");
    b->customRequest(false, "", "", "put");
    auto c = make("http://127.0.0.1/c", &log, "c");
    c->request();

    ASSERT_EQ(transport->requests().size(), 3u);
    const HttpTransport::Request& first = transport->requests()[0];
    EXPECT_EQ(first.url, "http://127.0.0.1/a?y=a%20b%7E'()*&x=1");
    EXPECT_EQ(first.method, "POST");
    ASSERT_EQ(first.headers.size(), 2u);
    EXPECT_EQ(first.headers[0], std::make_pair(std::string("B"), std::string("2")));
    EXPECT_EQ(first.headers[1], std::make_pair(std::string("A"), std::string("3")));
    EXPECT_EQ(transport->requests()[1].url, "http://127.0.0.1/b?k=v&z=%C3%A9");
    EXPECT_EQ(transport->requests()[1].method, "PUT");
    EXPECT_EQ(transport->requests()[2].method, "GET");
    EXPECT_EQ(a->url, "http://127.0.0.1/a");
    EXPECT_EQ(Http::nextId(), 4);
}

TEST_F(HttpTest, OneOutcomePerRequest) {
    transport->answer("http://127.0.0.1/ok", {500, std::string("oops"), 0});
    std::vector<std::string> log;
    make("http://127.0.0.1/ok", &log, "ok")->request();
    make("http://127.0.0.1/offline", &log, "off")->request();
    EXPECT_EQ(Http::pendingCount(), 2u);
    pump();
    EXPECT_EQ(log, (std::vector<std::string>{"ok status 500", "ok data oops", "off error 2"}));
    EXPECT_EQ(Http::pendingCount(), 0u);
    Http::handleNativeHTTP(1, 200, std::string("late"), 0);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(HttpTest, OwnTimeOutIsSweptWhenAnotherCompletes) {
    std::vector<std::string> log;
    transport->hold(true);
    auto a = make("http://127.0.0.1/a", &log, "a");
    a->cnxTimeout = 2;
    a->request();
    clock.advance(1);
    make("http://127.0.0.1/b", &log, "b")->request();
    clock.advance(1.5);
    Http::handleNativeHTTP(2, 200, std::string("B"), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"b status 200", "b data B", "a error timeout"}));
    Http::handleNativeHTTP(1, 200, std::string("A"), 0);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(HttpTest, RequestSentFromACallbackIsNotSweptInTheSameCall) {
    std::vector<std::string> log;
    transport->hold(true);
    auto a = make("http://127.0.0.1/a", &log, "a");
    a->onStatus = [&](int) {
        auto next = make("http://127.0.0.1/next", &log, "next");
        next->cnxTimeout = 0.001;
        next->request();
    };
    a->request();
    clock.advance(5);
    Http::handleNativeHTTP(1, 200, std::nullopt, 0);
    EXPECT_EQ(Http::pendingCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"a data (none)"}));
}

}  // namespace
