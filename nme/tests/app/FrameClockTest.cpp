// Frame pacing: virtual time headless (paced or not), sleeping and stall recovery in a window.
#include "nme/app/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

using nme::app::FrameClock;

TEST(FrameClock, HeadlessTimeAdvancesOneIntervalPerFrameWithoutSleeping) {
    std::vector<double> sleeps;
    FrameClock clock(true, [] { return 100.0; }, [&](double s) { sleeps.push_back(s); });
    clock.endFrame(60);
    clock.endFrame(60);
    clock.endFrame(30);
    EXPECT_NEAR(clock.time(), 2.0 / 60 + 1.0 / 30, 1e-12);
    EXPECT_EQ(clock.frames(), 3);
    EXPECT_TRUE(sleeps.empty());
}

TEST(FrameClock, WindowedSleepsUntilTheNextFrameAndDoesNotBurstAfterAStall) {
    double now = 0;
    std::vector<double> sleeps;
    FrameClock clock(false, [&] { return now; }, [&](double s) {
        sleeps.push_back(s);
        now += s;
    });
    now = 0.004;  // the frame took 4 ms
    clock.endFrame(50);
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_NEAR(sleeps[0], 0.016, 1e-9);
    now += 0.5;  // a long stall
    clock.endFrame(50);
    EXPECT_EQ(sleeps.size(), 1u);
    now += 0.001;
    clock.endFrame(50);  // paced from the stall on, not catching up
    ASSERT_EQ(sleeps.size(), 2u);
    EXPECT_NEAR(sleeps[1], 0.019, 1e-9);
    EXPECT_NEAR(clock.time(), now, 1e-9);
}

TEST(FrameClock, PacedHeadlessWaitsForEachFrameButKeepsVirtualTime) {
    double now = 0;
    std::vector<double> sleeps;
    FrameClock clock(true, [&] { return now; }, [&](double s) {
        sleeps.push_back(s);
        now += s;
    });
    clock.setPaced(true);
    now = 0.005;
    clock.endFrame(50);
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_NEAR(sleeps[0], 0.015, 1e-9);
    now += 0.3;  // a slow frame: the game's time still moves one interval
    clock.endFrame(50);
    EXPECT_NEAR(clock.time(), 2.0 / 50, 1e-12);
}
