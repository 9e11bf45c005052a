/*
 * Exercises URL loading over real sockets against local HTTP servers, and the launching of a
 * browser through a replaced spawner. The fixture lets connections go to loopback only and counts
 * the others. Its load helper starts a request, pumps the main thread queue until a final event,
 * and returns the event names, the status and whether they came on the calling thread. Transfers
 * advance and report through that pump, so a test that stops pumping gets no events.
 */
#include "kqtest/LocalHttpServer.h"

#include "nme/events/HTTPStatusEvent.h"
#include "nme/events/IOErrorEvent.h"
#include "nme/events/ProgressEvent.h"
#include "nme/net/BrowserLauncher.h"
#include "nme/net/CurlMulti.h"
#include "nme/net/URLLoader.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <chrono>
#include <thread>

using namespace nme::net;
using kqtest::LocalHttpServer;
using qorkit::Ref;

namespace {

// Every connection must go to loopback: anything else is refused and counted.
class Net : public ::testing::Test {
protected:
    void SetUp() override {
        // libcurl reads these variables, and a proxy would receive the connection in place of the
        // host the test names.
        for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(v);
        // The filter captures this fixture, so it must be removed before the fixture is destroyed;
        // TearDown does that.
        CurlMulti::instance().setConnectFilter([this](const sockaddr* a, socklen_t) {
            bool loopback = a->sa_family == AF_INET
                                ? ntohl(reinterpret_cast<const sockaddr_in*>(a)->sin_addr.s_addr) >> 24 == 127
                                : a->sa_family == AF_INET6 &&
                                      IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr);
            if (!loopback) ++outside;
            return loopback;
        });
    }
    void TearDown() override { CurlMulti::instance().setConnectFilter({}); }

    struct Outcome {
        std::vector<std::string> events;
        int status = 0;
        bool onMainThread = true;
    };

    // Loads and pumps frames until the loader's last event.
    Outcome load(const URLRequest& request, URLLoaderDataFormat format = URLLoaderDataFormat::TEXT,
                 Ref<URLLoader>* keep = nullptr) {
        Outcome o;
        auto loader = qorkit::make<URLLoader>();
        loader->dataFormat = format;
        auto main = std::this_thread::get_id();
        bool done = false;
        auto note = [&](nme::events::Event& e) {
            if (std::this_thread::get_id() != main) o.onMainThread = false;
            // Progress events in a row are kept as one, since their number depends on how the data
            // happens to arrive. Other types are recorded each time, so a repeated "complete"
            // would show in the list.
            if (o.events.empty() || o.events.back() != e.type || e.type != "progress") o.events.push_back(e.type);
            // The status stays 0 if no HTTP status event comes, which is what the connection
            // failures expect.
            if (auto* s = dynamic_cast<nme::events::HTTPStatusEvent*>(&e)) o.status = s->status;
            if (e.type == "complete" || e.type == "ioError") done = true;
        };
        for (const char* t : {"open", "progress", "httpStatus", "complete", "ioError"}) loader->addEventListener(t, note);
        loader->load(request);
        pumpUntil([&] { return done; });
        // Lets the caller read the received data. The listener on this loader refers to locals of
        // this call, so the loader is for reading only and not for loading again.
        if (keep) *keep = loader;
        return o;
    }

    // Returns quietly when the limit is reached, so callers must check the outcome themselves; a
    // lost event then fails a test instead of hanging it.
    static void pumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            qorkit::MainThreadQueue::instance().runFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    int outside = 0;
};

TEST_F(Net, MethodsHeadersAndBodiesReachTheServer) {
    LocalHttpServer server;
    struct Case { const char* method; std::optional<std::string> body; };
    Case cases[] = {{"GET", std::nullopt}, {"POST", "{\"a\":1}"}, {"PUT", "x=1"}, {"DELETE", std::nullopt}};
    // Answers are registered by method and path alone, while the requests below add a query; the
    // server has to split "/api?q=1" into "/api" and "q=1".
    for (auto& c : cases) server.answer(c.method, "/api", LocalHttpServer::Answer(200, std::string("answer to ") + c.method));
    for (auto& c : cases) {
        URLRequest r(server.url("/api?q=1"));
        r.method = c.method;
        r.data = c.body;
        r.contentType = "application/json";
        // The override header must travel as an ordinary header and leave the request's real
        // method alone.
        r.requestHeaders = {{"Authorization", "Bearer T"}, {"X-Http-Method-Override", "PATCH"}};
        Ref<URLLoader> loader;
        Outcome o = load(r, URLLoaderDataFormat::TEXT, &loader);
        EXPECT_EQ(o.events.back(), "complete") << c.method;
        EXPECT_EQ(o.status, 200);
        EXPECT_EQ(loader->data, std::string("answer to ") + c.method);
        // Loads run one after another, so the last recorded request belongs to this case.
        auto seen = server.requests().back();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.path, "/api");
        EXPECT_EQ(seen.query, "q=1");
        EXPECT_EQ(seen.body, c.body.value_or(""));
        EXPECT_EQ(seen.header("Authorization"), "Bearer T");
        EXPECT_EQ(seen.header("X-Http-Method-Override"), "PATCH");
        // The content type is set on every request but must be sent only with a body, so GET and
        // DELETE expect an empty value.
        EXPECT_EQ(seen.header("Content-Type"), c.body ? "application/json" : "");
    }
    EXPECT_EQ(outside, 0);
}

TEST_F(Net, FailuresEndInIoErrorAndRedirectsAreFollowed) {
    LocalHttpServer server;
    LocalHttpServer tls(LocalHttpServer::Tls::SelfSigned);
    tls.answer("GET", "/", LocalHttpServer::Answer(200, "never"));
    server.answer("GET", "/fail", LocalHttpServer::Answer(500, "broken"));
    // The 3000 ms delay is far beyond the 200 ms time-out of its case, so the time-out comes
    // first.
    server.answer("GET", "/slow", LocalHttpServer::Answer(200, "late").after(std::chrono::milliseconds(3000)));
    server.answer("GET", "/moved", LocalHttpServer::Answer(302).header("Location", "/target"));
    server.answer("GET", "/target", LocalHttpServer::Answer(200, "arrived"));
    server.answer("GET", "/to-file", LocalHttpServer::Answer(302).header("Location", "file:///etc/hostname"));
    std::string closed;
    {
        // This server lives only for the block. Its address is kept after the server is gone,
        // which gives a loopback port that refuses connections.
        LocalHttpServer gone;
        closed = gone.url("/");
    }
    using V = std::vector<std::string>;
    struct Case { const char* name; std::string url; double timeoutMs; V events; int status; };
    // The event lists fix the order too. A 500 delivers its body and status, then ends in ioError.
    // A followed redirect shows only the final 200, with no event for the 302. A redirect to a
    // file is not followed, so the 302 itself is reported before the error.
    Case cases[] = {
        {"500 answer", server.url("/fail"), 0, {"open", "progress", "httpStatus", "ioError"}, 500},
        {"refused connection", closed, 0, {"open", "ioError"}, 0},
        {"time-out", server.url("/slow"), 200, {"open", "ioError"}, 0},
        {"self-signed certificate", tls.url("/"), 0, {"open", "ioError"}, 0},
        {"redirect", server.url("/moved"), 0, {"open", "progress", "httpStatus", "complete"}, 200},
        {"redirect to a file", server.url("/to-file"), 0, {"open", "httpStatus", "ioError"}, 302},
        {"file scheme", "file:///etc/hostname", 0, {"open", "ioError"}, 0},
        {"outside loopback", "http://192.0.2.1:9/", 0, {"open", "ioError"}, 0},
    };
    for (auto& c : cases) {
        URLRequest r(c.url);
        r.idleTimeout = c.timeoutMs;
        Outcome o = load(r);
        EXPECT_EQ(o.events, c.events) << c.name;
        EXPECT_EQ(o.status, c.status) << c.name;
    }
    EXPECT_EQ(outside, 1);  // only the one address outside loopback was tried, and refused
    // The certificate must be rejected during the handshake, before any request is sent, so this
    // server has nothing recorded.
    EXPECT_TRUE(tls.requests().empty());
}

TEST_F(Net, EventsArriveOnlyFromTheMainThreadPump) {
    LocalHttpServer server;
    // Held back so the answer cannot arrive within the frame that sends the request.
    server.answer("GET", "/", LocalHttpServer::Answer(200, "hi").after(std::chrono::milliseconds(100)));
    auto loader = qorkit::make<URLLoader>();
    int events = 0;
    std::thread::id on;
    loader->addEventListener("complete", [&](nme::events::Event&) { ++events; on = std::this_thread::get_id(); });
    loader->load(URLRequest(server.url("/")));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Pumps only until the server has seen the request; from then on this thread runs no frames.
    while (server.requests().empty() && std::chrono::steady_clock::now() < end) {
        qorkit::MainThreadQueue::instance().runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the answer is there; nobody pumps
    // Taken before pumping starts again: an event delivered from another thread during the sleep
    // would already be counted here.
    int before = events;
    pumpUntil([&] { return events > 0; });
    EXPECT_EQ(before, 0);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(on, std::this_thread::get_id());
}

TEST_F(Net, BinaryDataWithProgressAndClose) {
    LocalHttpServer server;
    std::string big(300000, '\0');
    // Multiplying by 7 runs through all 256 byte values before repeating, zero included, so data
    // cut at a null byte or changed as text would not match.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    server.answer("GET", "/big", LocalHttpServer::Answer(200, big, "application/octet-stream"));
    Ref<URLLoader> loader;
    Outcome o = load(URLRequest(server.url("/big")), URLLoaderDataFormat::BINARY, &loader);
    ASSERT_EQ(o.events.back(), "complete");
    // In binary format the result is read from dataBytes; the ASSERT guards the dereference that
    // follows.
    ASSERT_TRUE(loader->dataBytes);
    EXPECT_EQ(loader->dataBytes->toString(), big);
    EXPECT_EQ(loader->bytesLoaded, static_cast<std::int64_t>(big.size()));
    EXPECT_EQ(loader->bytesTotal, static_cast<std::int64_t>(big.size()));

    server.answer("GET", "/slow", LocalHttpServer::Answer(200, "late").after(std::chrono::milliseconds(500)));
    auto closing = qorkit::make<URLLoader>();
    int events = 0;
    closing->addEventListener("complete", [&](nme::events::Event&) { ++events; });
    closing->addEventListener("ioError", [&](nme::events::Event&) { ++events; });
    closing->load(URLRequest(server.url("/slow")));
    // Closed before any frame has run. Neither ending may be reported afterwards, not even
    // ioError.
    closing->close();
    // Waits for the transfer to leave the active count while still pumping, so a stray event would
    // have its chance to arrive.
    pumpUntil([] { return CurlMulti::instance().active() == 0; });
    EXPECT_EQ(events, 0);
}

TEST(BrowserLauncher, OpensAllowListedSchemesWithoutAShell) {
    std::vector<std::vector<std::string>> spawned;
    BrowserLauncher::setSpawner([&](const std::vector<std::string>& argv, auto) { spawned.push_back(argv); return true; });
    struct Case { const char* url; bool opens; };
    // Schemes match in any letter case. A leading dash is refused because xdg-open would take it
    // as an option, and a space or line break rejects the address even under an allowed scheme.
    Case cases[] = {
        {"https://example.org/a?b=c&d=e", true},
        {"HTTP://example.org/", true},
        {"mailto:someone@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/ $(reboot)", false},
        {"https://example.org/\n", false},
        {"no scheme at all", false},
        {"", false},
    };
    for (auto& c : cases) {
        spawned.clear();
        EXPECT_EQ(BrowserLauncher::open(c.url), c.opens) << c.url;
        if (c.opens) {
            // The address must arrive as one unchanged argument, so the "&" in the first case has
            // no special meaning.
            EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}})) << c.url;
        } else {
            EXPECT_TRUE(spawned.empty()) << c.url;
        }
    }
    // The spawner refers to a local vector, so it has to be removed before the test returns.
    BrowserLauncher::setSpawner({});
}

TEST_F(Net, TestResetDropsTransfersAndLaterLoadsStillComplete) {
    LocalHttpServer server;
    server.answer("GET", "/slow", LocalHttpServer::Answer(200, "late").after(std::chrono::milliseconds(2000)));
    server.answer("GET", "/quick", LocalHttpServer::Answer(200, "quick"));
    auto stuck = qorkit::make<URLLoader>();
    int stuckEvents = 0;
    stuck->addEventListener("complete", [&](nme::events::Event&) { ++stuckEvents; });
    stuck->load(URLRequest(server.url("/slow")));
    // One frame gives the transfer a chance to start, so the reset meets work in progress.
    qorkit::MainThreadQueue::instance().runFrame();
    qorkit::ResetHooks::resetAll();  // also clears the frame pumps
    EXPECT_EQ(CurlMulti::instance().active(), 0u);
    // Installs the loopback filter again, so the next load is held to it whatever the reset
    // cleared.
    SetUp();
    Outcome o = load(URLRequest(server.url("/quick")));
    EXPECT_EQ(o.events.back(), "complete");
    // Checked after the second load has pumped more frames, which would have delivered a late
    // event from the dropped transfer.
    EXPECT_EQ(stuckEvents, 0);
}

}  // namespace
