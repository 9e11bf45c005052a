#include "kqtest/LocalHttpServer.h"
#include "kqtest/RawTcpServer.h"

#include "nme/net/CurlMulti.h"
#include "platform/CurlHttpTransport.h"
#include "platform/FakeHttpTransport.h"
#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

using kqtest::LocalHttpServer;
using kqtest::RawTcpServer;
using platform::NativeBridge;

namespace {

std::string gzipped(const std::string& text) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, text.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string answerWith(const std::string& headers, const std::string& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

struct Completion {
    int status = -1;
    std::optional<std::string> data;
    int errorKind = -1;
    bool onMainThread = false;
};

class NativeHttp : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("http_proxy");
        unsetenv("https_proxy");
        nme::net::CurlMulti::instance().setConnectFilter([this](const sockaddr* a, socklen_t) {
            bool loopback = a->sa_family == AF_INET &&
                            ntohl(reinterpret_cast<const sockaddr_in*>(a)->sin_addr.s_addr) >> 24 == 127;
            if (!loopback) ++outside;
            return loopback;
        });
        auto main = std::this_thread::get_id();
        NativeBridge::setHttpResponseHandler([this, main](int id, int status, const std::optional<std::string>& data, int kind) {
            done[id] = {status, data, kind, std::this_thread::get_id() == main};
        });
    }
    void TearDown() override {
        NativeBridge::resetForTests();
        platform::NativeHttp::setTransport(nullptr);
        nme::net::CurlMulti::instance().setConnectFilter({});
        EXPECT_EQ(outside, 0);
    }
    void pumpUntil(std::size_t count) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (done.size() < count && std::chrono::steady_clock::now() < end) {
            qorkit::MainThreadQueue::instance().runFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::map<int, Completion> done;
    int outside = 0;
};

TEST_F(NativeHttp, RequestsReachTheServerWithJoinedHeaders) {
    LocalHttpServer server;
    server.answer("POST", "/api/v2/app/users/login", LocalHttpServer::Answer(200, "{\"user_token\":\"t\"}", "application/json"));
    NativeBridge::sendHttpRequest(1, server.url("/api/v2/app/users/login?x=1"), std::string("post"),
                                  std::string("{\"email\":\"a@b.c\"}"),
                                  {{"Content-Type", "application/json"}, {"Accept", "text/plain"}, {"accept", "application/json"}},
                                  0);
    EXPECT_TRUE(done.empty());
    pumpUntil(1);
    ASSERT_EQ(done.count(1), 1u);
    EXPECT_EQ(done[1].status, 200);
    EXPECT_EQ(done[1].errorKind, 0);
    EXPECT_EQ(done[1].data, "{\"user_token\":\"t\"}");
    EXPECT_TRUE(done[1].onMainThread);
    auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.query, "x=1");
    EXPECT_EQ(seen.body, "{\"email\":\"a@b.c\"}");
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    EXPECT_EQ(seen.header("Accept"), "text/plain,application/json");
}

TEST_F(NativeHttp, OutcomesMapToTheErrorKinds) {
    LocalHttpServer server;
    LocalHttpServer tls(LocalHttpServer::Tls::SelfSigned);
    server.answer("GET", "/fail", LocalHttpServer::Answer(500, "server broke"));
    server.answer("GET", "/empty", LocalHttpServer::Answer(204));
    server.answer("GET", "/slow", LocalHttpServer::Answer(200, "late").after(std::chrono::milliseconds(3000)));
    server.answer("GET", "/moved", LocalHttpServer::Answer(301).header("Location", "/there"));
    server.answer("GET", "/there", LocalHttpServer::Answer(200, "here"));
    std::string closed;
    {
        LocalHttpServer gone;
        closed = gone.url("/");
    }
    struct Case { const char* name; std::string url; float timeout; int status; std::optional<std::string> data; int kind; };
    Case cases[] = {
        {"500 answer", server.url("/fail"), 0, 500, "server broke", 0},
        {"answer without a body", server.url("/empty"), 0, 204, std::nullopt, 0},
        {"redirect followed", server.url("/moved"), 0, 200, "here", 0},
        {"refused connection", closed, 0, 0, std::nullopt, 2},
        {"TLS failure", tls.url("/"), 0, 0, std::nullopt, 3},
        {"unsupported scheme", "ftp://127.0.0.1/file", 0, 0, std::nullopt, 4},
        {"malformed address", "http://[::1", 0, 0, std::nullopt, 4},
        {"time-out", server.url("/slow"), 0.2f, 0, std::nullopt, 5},
    };
    int id = 0;
    for (auto& c : cases) NativeBridge::sendHttpRequest(++id, c.url, std::nullopt, std::nullopt, {}, c.timeout);
    pumpUntil(std::size(cases));
    id = 0;
    for (auto& c : cases) {
        const Completion& got = done[++id];
        EXPECT_EQ(got.status, c.status) << c.name;
        EXPECT_EQ(got.data, c.data) << c.name;
        EXPECT_EQ(got.errorKind, c.kind) << c.name;
        EXPECT_TRUE(got.onMainThread) << c.name;
    }
    EXPECT_TRUE(tls.requests().empty());
}

TEST_F(NativeHttp, FakeTransportAnswersOnALaterFrame) {
    auto fake = std::make_shared<platform::FakeHttpTransport>();
    platform::NativeHttp::setTransport(fake);
    fake->answer("https://api.example/ok", {201, std::string("made"), 0});
    NativeBridge::sendHttpRequest(7, "https://api.example/ok", std::string("put"), std::string("b"), {{"A", "1"}}, 5);
    NativeBridge::sendHttpRequest(8, "https://api.example/unscripted", std::nullopt, std::nullopt, {}, 0);
    EXPECT_TRUE(done.empty());
    qorkit::MainThreadQueue::instance().runFrame();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[7].status, 201);
    EXPECT_EQ(done[7].data, "made");
    EXPECT_EQ(done[8].errorKind, 2);
    ASSERT_EQ(fake->requests().size(), 2u);
    EXPECT_EQ(fake->requests()[0].method, "PUT");
    EXPECT_EQ(fake->requests()[0].timeoutSeconds, 5);
    EXPECT_EQ(fake->requests()[1].method, "GET");

    NativeBridge::setHttpResponseHandler({});
    NativeBridge::sendHttpRequest(9, "https://api.example/ok", std::nullopt, std::nullopt, {}, 0);
    qorkit::MainThreadQueue::instance().runFrame();  // no handler: the completion is dropped
    EXPECT_EQ(done.count(9), 0u);
}

TEST_F(NativeHttp, HeadersHoldingControlCharactersAreRefused) {
    auto fake = std::make_shared<platform::FakeHttpTransport>();
    platform::NativeHttp::setTransport(fake);
    fake->answer("https://api.example/ok", {200, std::string("ok"), 0});
    struct Case { const char* name; NativeBridge::HttpHeader header; bool sent; };
    Case cases[] = {
        {"plain value", {"Authorization", "Bearer abc"}, true},
        {"tab in value", {"X-A", "a\tb"}, true},
        {"CR LF in value", {"Authorization", "Bearer t\r\nX-Evil: 1"}, false},
        {"LF alone", {"Authorization", "Bearer t\nX-Evil: 1"}, false},
        {"NUL in value", {"Authorization", std::string("t\0u", 3)}, false},
        {"DEL in value", {"X-A", "a\x7f"}, false},
        {"CR in name", {"X\rA", "1"}, false},
    };
    int id = 0;
    for (auto& c : cases) NativeBridge::sendHttpRequest(++id, "https://api.example/ok", std::nullopt, std::nullopt, {c.header}, 0);
    EXPECT_TRUE(done.empty());
    qorkit::MainThreadQueue::instance().runFrame();
    id = 0;
    std::size_t sent = 0;
    for (auto& c : cases) {
        const Completion& got = done[++id];
        EXPECT_EQ(got.errorKind, c.sent ? 0 : 4) << c.name;
        EXPECT_EQ(got.status, c.sent ? 200 : 0) << c.name;
        sent += c.sent;
    }
    EXPECT_EQ(fake->requests().size(), sent);
}

TEST_F(NativeHttp, RedirectsLeavingTheOriginAreNotFollowed) {
    LocalHttpServer server, elsewhere;
    elsewhere.answer("POST", "/login", LocalHttpServer::Answer(200, "taken"));
    elsewhere.answer("GET", "/login", LocalHttpServer::Answer(200, "taken"));
    server.answer("POST", "/keep", LocalHttpServer::Answer(307).header("Location", elsewhere.url("/login")));
    server.answer("POST", "/get", LocalHttpServer::Answer(302).header("Location", elsewhere.url("/login")));
    server.answer("POST", "/upgrade", LocalHttpServer::Answer(308).header("Location", "https://127.0.0.1:1/login"));
    server.answer("POST", "/near", LocalHttpServer::Answer(307).header("Location", "/there"));
    server.answer("POST", "/there", LocalHttpServer::Answer(200, "here"));
    struct Case { const char* name; const char* path; int status; std::optional<std::string> data; };
    Case cases[] = {
        {"307 to another port", "/keep", 307, std::nullopt},
        {"302 to another port", "/get", 302, std::nullopt},
        {"to another scheme", "/upgrade", 308, std::nullopt},
        {"within the origin", "/near", 200, "here"},
    };
    int id = 0;
    for (auto& c : cases)
        NativeBridge::sendHttpRequest(++id, server.url(c.path), std::string("POST"), std::string("password=secret"), {}, 0);
    pumpUntil(std::size(cases));
    id = 0;
    for (auto& c : cases) {
        const Completion& got = done[++id];
        EXPECT_EQ(got.errorKind, 0) << c.name;
        EXPECT_EQ(got.status, c.status) << c.name;
        EXPECT_EQ(got.data, c.data) << c.name;
    }
    EXPECT_TRUE(elsewhere.requests().empty());
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 5u);
    // The four requests run side by side, so the server may see them in any order.
    auto there = std::find_if(seen.begin(), seen.end(), [](const auto& r) { return r.path == "/there"; });
    ASSERT_NE(there, seen.end());
    EXPECT_EQ(there->body, "password=secret");  // a 307 within the origin keeps the body
}

TEST_F(NativeHttp, AnswersOverTheSizeCapFail) {
    platform::NativeHttp::setTransport(std::make_shared<platform::CurlHttpTransport>(1000));
    const std::string full(1000, 'a'), over(1001, 'a');
    const std::string packed = gzipped(std::string(5000, 'a'));
    struct Case { const char* name; std::string bytes; int kind; };
    Case cases[] = {
        {"at the cap", answerWith("Content-Length: 1000\r\n", full), 0},
        {"declared over the cap", answerWith("Content-Length: 1001\r\n", over), 3},
        {"over the cap without a length", answerWith("", over), 3},
        {"over the cap once inflated",
         answerWith("Content-Encoding: gzip\r\nContent-Length: " + std::to_string(packed.size()) + "\r\n", packed), 3},
    };
    std::vector<std::unique_ptr<RawTcpServer>> servers;
    int id = 0;
    for (auto& c : cases) {
        servers.push_back(std::make_unique<RawTcpServer>(RawTcpServer::Answer{c.bytes}));
        NativeBridge::sendHttpRequest(++id, servers.back()->url("/big"), std::nullopt, std::nullopt, {}, 5);
    }
    pumpUntil(std::size(cases));
    id = 0;
    for (auto& c : cases) {
        const Completion& got = done[++id];
        EXPECT_EQ(got.errorKind, c.kind) << c.name;
        EXPECT_EQ(got.data, c.kind == 0 ? std::optional<std::string>(full) : std::nullopt) << c.name;
    }
}

}  // namespace
