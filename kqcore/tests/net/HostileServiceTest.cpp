// The account client against a service that answers as an attacker would: a raw TCP server on
// 127.0.0.1 sends broken, mistyped, oversized, redirected, endless and cut-off answers through the
// real libcurl transport. Each must end the call once, on its error side, leaving the client's token
// and the device's user record as they were.
#include "MainThreadPump.h"

#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqtest/RawTcpServer.h"

#include "platform/CurlHttpTransport.h"
#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

using kqcore::net::WebApi2;
using kqcore::net::WebUtils;
using kqtest::RawTcpServer;
using qorkit::Dynamic;

namespace {

// Limits given to the transport. The oversized cases are built from kCap so they exceed it
// whatever its value, and the time limit stays far below the four seconds the test allows for a
// case.
constexpr std::size_t kCap = 4096;
constexpr double kTimeoutSeconds = 0.5;

// Computes the true Content-Length, so a case built with it is wrong only where it means to be.
// Extra headers must each end in \r\n, because the blank line follows them directly.
std::string answer(const std::string& body, const std::string& status = "200 OK", const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n" + headers + "\r\n" + body;
}

class HostileServiceTest : public ::testing::Test {
protected:
    // Installs the real libcurl transport with the small limits, after clearing the static state
    // that an earlier test may have left.
    void SetUp() override {
        kqcore::session::Http::resetForTests();
        platform::NativeBridge::resetForTests();
        platform::NativeHttp::setTransport(std::make_shared<platform::CurlHttpTransport>(kCap, kTimeoutSeconds));
    }
    void TearDown() override {
        platform::NativeHttp::setTransport(nullptr);
        kqcore::session::Http::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
    }
};

// Status starts at -1 to tell "no error callback ran" apart from 0, which is an expected value
// here.
struct Outcome {
    int successes = 0, errors = 0, status = -1;
};

TEST_F(HostileServiceTest, EveryBrokenAnswerEndsTheCallOnceAsAnErrorAndChangesNothing) {
    // The redirect target would answer with a usable login, so a client that followed would show
    // it as a success, a changed token or a request recorded here.
    RawTcpServer elsewhere({answer(R"({"user_token":"stolen","guid":"g"})")});
    const std::string location = "Location: " + elsewhere.url("/api/v2/app/users/login") + "\r\n";
    // transportError selects the expected status: 0 when the exchange itself failed, 600 when a
    // complete HTTP answer came but was no usable record. Unfollowed redirects belong to the
    // second group.
    struct Case { const char* name; RawTcpServer::Answer answer; bool transportError; };
    // The sizes are deliberate. The short body declares 100 bytes and sends 18. The chunk size 10
    // is hexadecimal, and exactly 16 bytes follow, so what is missing there is the end of the
    // chunked body, not data within the chunk.
    const Case cases[] = {
        {"a number", {answer("42")}, false},
        {"a list", {answer(R"([{"user_token":"t","guid":"g"}])")}, false},
        {"a text", {answer(R"("user_token")")}, false},
        {"an empty record", {answer("{}")}, false},
        {"a token of the wrong type", {answer(R"({"user_token":7,"guid":"g"})")}, false},
        {"players of the wrong type", {answer(R"({"user_token":"t","guid":"g","players":"all"})")}, false},
        {"not JSON", {answer("<html>")}, false},
        {"truncated JSON", {answer(R"({"user_token":"t",)")}, false},
        {"a body shorter than declared",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 100\r\n\r\n{\"user_token\":\"t\"}"}, true},
        {"oversized", {answer("{\"pad\":\"" + std::string(kCap, 'x') + "\",\"user_token\":\"t\"}")}, true},
        {"oversized without a length",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"pad\":\"" + std::string(4 * kCap, 'x') + "\"}"}, true},
        {"a 307 to another server", {answer("", "307 Temporary Redirect", location)}, false},
        {"a 302 to another server", {answer("", "302 Found", location)}, false},
        {"never ending", {"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n{\"user_token\":", true}, true},
        {"headers never ending", {"HTTP/1.1 200 OK\r\nContent-Le", true}, true},
        {"closed mid-body",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n{\"user_token\":\"t", false},
         true},
        {"not HTTP", {"SSH-2.0-OpenSSH\r\n\r\n"}, true},
        {"nothing at all", {""}, true},
    };
    for (const Case& c : cases) {
        RawTcpServer server(c.answer);
        auto client = qorkit::make<WebApi2>(Dynamic::object({{"baseURL", server.url("")}, {"appId", "kq123"}}));
        // A token set beforehand shows whether a broken answer overwrites or clears it.
        client->token = "kept";
        Outcome login;
        client->userLogin("parent@example.org", "secret", [&](const Dynamic&) { ++login.successes; },
                          [&](int status, const Dynamic&) {
                              ++login.errors;
                              login.status = status;
                          });

        Dynamic local = Dynamic::object({{"guid", "g"}, {"user_token", "local"}, {"user_type", 2},
                                         {"players", Dynamic::array({Dynamic::object({{"guid", "p"}, {"name", "Sam"}})})}});
        // Taken as text because local is handed to syncUser, which could change the record in
        // place.
        const std::string before = local.toJson();
        int syncs = 0;
        // Starts as true, so the check for false passes only if the callback really reported a
        // failure.
        bool syncOk = true;
        Dynamic syncRecord;
        WebUtils::syncUser(client, local, Dynamic(), nullptr, 0, [&](const Dynamic& record, bool ok) {
            ++syncs;
            syncOk = ok;
            syncRecord = record;
        }, nullptr, nullptr);

        auto started = std::chrono::steady_clock::now();
        // Callbacks are pumped on this thread until both calls have ended. The five seconds only
        // stop a hang; the check below asks for less than four.
        kqtest::pumpUntil([&] { return login.successes + login.errors > 0 && syncs > 0; }, std::chrono::seconds(5));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << c.name;

        EXPECT_EQ(login.successes, 0) << c.name;
        EXPECT_EQ(login.errors, 1) << c.name;
        EXPECT_EQ(login.status, c.transportError ? 0 : 600) << c.name;
        EXPECT_EQ(client->token, "kept") << c.name;
        EXPECT_EQ(syncs, 1) << c.name;
        EXPECT_FALSE(syncOk) << c.name;
        // On failure the sync must hand back the device's own record, and that record must still
        // read as it did before the call.
        EXPECT_TRUE(syncRecord.sameAs(local)) << c.name;
        EXPECT_EQ(local.toJson(), before) << c.name;
    }
    EXPECT_TRUE(elsewhere.requests().empty());  // no redirect carried the password away
}

}  // namespace
