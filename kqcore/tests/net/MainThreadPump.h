// Runs main-thread frames (where HTTP completions arrive) until a condition holds or a time limit
// passes, then a few frames more, so that a second completion, if any, would show.
#pragma once

#include "qorkit/runtime/MainThreadQueue.h"

#include <chrono>
#include <thread>

namespace kqtest {

template <class F>
void pumpUntil(F done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto frame = [] {
        qorkit::MainThreadQueue::instance().runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) frame();
    for (int i = 0; i < 20; ++i) frame();
}

}  // namespace kqtest
