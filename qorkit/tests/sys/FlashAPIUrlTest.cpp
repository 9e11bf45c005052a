// URL loading of the platform adapter against an in-process HTTP server on the loopback address.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "kqtest/LocalHttpServer.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/FlashAPI.h"

using namespace qorkit;
using qorkit::sys::flash::FlashAPI;

namespace {

// Pumps frames until `done` holds or a few seconds pass.
template <class Done>
void pumpUntil(Done done) {
    // The limit is ten seconds. Running out of time is not a failure here: the loop just ends, and
    // the caller's checks on its own variables report it.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        MainThreadQueue::instance().runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

TEST(FlashAPIUrl, TextBytesAndFailures) {
    ResetHooks::resetAll();
    // Declared before the adapter, so the server is still there when the adapter reference is
    // released.
    kqtest::LocalHttpServer server;
    server.answer("GET", "/hello.txt", {200, "hello there"});
    server.answer("GET", "/blob", {200, std::string("\x01\x02\x03", 3), "application/octet-stream"});
    server.answer("GET", "/broken", {500, "no"});
    Ref<FlashAPI> api(new FlashAPI());

    std::string text;
    bool textDone = false;
    // A separate flag marks completion, because an empty text could be a valid answer.
    api->fetchURL(server.url("/hello.txt"), false, [&](const std::string& t) { text = t, textDone = true; }, nullptr, nullptr);
    pumpUntil([&] { return textDone; });
    EXPECT_EQ(text, "hello there");

    Ref<nme::utils::ByteArray> bytes;
    api->fetchURLBytes(server.url("/blob"), false, [&](const Ref<nme::utils::ByteArray>& b) { bytes = b; }, nullptr, nullptr);
    // The null reference itself serves as the "not yet" mark here.
    pumpUntil([&] { return bool(bytes); });
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->length(), 3u);

    // Both start at values the test does not expect from the callback, so 0 and "" prove that it
    // ran. A 500 answer is reported as code 0 with no message: neither the HTTP status nor the
    // body "no" is passed on.
    int errorCode = -1;
    std::string errorText = "unset";
    bool completed = false;
    api->fetchURLBytes(server.url("/broken"), false, [&](const Ref<nme::utils::ByteArray>&) { completed = true; },
                       [&](int code, const std::string& message) { errorCode = code, errorText = message; }, nullptr);
    pumpUntil([&] { return errorCode != -1; });
    EXPECT_EQ(errorCode, 0);
    EXPECT_EQ(errorText, "");
    // A failed request calls the error callback only, not the completion one.
    EXPECT_FALSE(completed);
    ResetHooks::resetAll();
}
