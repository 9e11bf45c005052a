// HTTP answers from outside bytes (status line, headers, redirects, body), served by a local peer to
// the transfer engine: the first byte picks the request's options, the rest is the answer as sent.
// Every transfer must end, with a result, within its time limit.
#include "kqtest/RawTcpServer.h"
#include "nme/net/CurlMulti.h"
#include "nme/net/HttpTransfer.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static kqtest::RawTcpServer server({});
    using nme::net::CurlMulti;
    using nme::net::HttpTransfer;
    const uint8_t flags = size ? data[0] : 0;
    server.setAnswer({std::string(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0)});

    HttpTransfer::Request request;
    request.url = server.url(flags & 1 ? "/a/b?c=1" : "/");
    request.sameOriginRedirectsOnly = flags & 2;
    request.method = flags & 4 ? "POST" : "GET";
    if (flags & 4) request.body = "{\"a\":1}";
    request.maxBodyBytes = flags & 8 ? 64 : HttpTransfer::kDefaultMaxBodyBytes;
    request.timeoutSeconds = 2;
    bool done = false;
    CurlMulti::instance().start(request, [&](const HttpTransfer::Result& result) {
        done = true;
        if (result.redirectRefused && result.status < 300) std::abort();
        if (result.body.size() > request.maxBodyBytes) std::abort();
    });
    // The transfer's own time limit ends it; no result well after that is a fault.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        qorkit::MainThreadQueue::instance().runFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (!done) std::abort();
    return 0;
}
