/*
 * Checks frame by frame that pumps run ahead of posted tasks and that callbacks may change the
 * queue they run from. Both tests use the shared singleton, so each resets it before and after.
 */
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using qorkit::MainThreadQueue;

TEST(MainThreadQueue, PumpsRunBeforePostsAndRepostsWaitForNextFrame) {
    MainThreadQueue::resetForTests();
    auto& q = MainThreadQueue::instance();
    std::string seen;
    q.addPump([&] { seen += "p"; });
    // join() makes sure the outer task is queued before the first frame; the inner one is posted
    // during that frame.
    std::thread([&] { q.post([&] { seen += "a"; q.post([&] { seen += "b"; }); }); }).join();
    q.runFrame();
    EXPECT_EQ(seen, "pa");
    q.runFrame();
    EXPECT_EQ(seen, "papb");
    EXPECT_EQ(q.pending(), 0u);
    MainThreadQueue::resetForTests();
}

TEST(MainThreadQueue, PumpRemovingItselfAndTheNext) {
    MainThreadQueue::resetForTests();
    auto& q = MainThreadQueue::instance();
    int calls = 0;
    MainThreadQueue::PumpId first = 0, second = 0;
    // Removes itself and the later pump mid-frame, so the 100 is never added and calls stays 1
    // after two frames.
    first = q.addPump([&] { ++calls; q.removePump(first); q.removePump(second); });
    second = q.addPump([&] { calls += 100; });
    q.runFrame();
    q.runFrame();
    EXPECT_EQ(calls, 1);
    MainThreadQueue::resetForTests();
}
