/*
 * Tests swapping the current Clock and Random for controlled ones, and that ResetHooks::resetAll
 * takes them out again. Both replacements are locals installed by address, so the reset has to run
 * before they go out of scope.
 */
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

using namespace qorkit;

TEST(Clock, FakeClockIsInstalledAndResetHooksRestoreTheSystemClock) {
    FakeClock fake;
    fake.wall = 1700000000.25;  // 2023-11-14 22:13:20.250 UTC, a Tuesday
    fake.utcOffsetSeconds = 3 * 3600;
    Clock::setCurrent(&fake);
    Clock& c = Clock::current();
    EXPECT_EQ(&c, &fake);
    // Moves wall time along with real time and the timer stamp: 1700000000.25 + 1.5 ends in 01.75,
    // hence second 21 and 750 ms below. Game time moves separately, through advanceGameTime.
    fake.advance(1.5);
    EXPECT_EQ(c.realTime(), 1.5);
    EXPECT_EQ(c.timerStamp(), 1.5);
    c.advanceGameTime(0.25);
    EXPECT_EQ(c.gameTime(), 0.25);

    CalendarFields utc = c.utcNow();
    EXPECT_EQ(utc.year, 2023);
    EXPECT_EQ(utc.month, 11);
    EXPECT_EQ(utc.day, 14);
    EXPECT_EQ(utc.hours, 22);
    EXPECT_EQ(utc.minutes, 13);
    EXPECT_EQ(utc.seconds, 21);
    EXPECT_EQ(utc.milliseconds, 750);
    EXPECT_EQ(utc.weekday, 2);
    CalendarFields local = c.localNow();  // past midnight in UTC+3
    EXPECT_EQ(local.day, 15);
    EXPECT_EQ(local.hours, 1);
    EXPECT_EQ(local.weekday, 3);

    ResetHooks::resetAll();
    EXPECT_NE(&Clock::current(), &fake);
    EXPECT_EQ(Clock::current().gameTime(), 0);
    double t0 = Clock::current().timerStamp();
    // Not strictly greater, since two quick reads may return the same stamp.
    EXPECT_GE(Clock::current().timerStamp(), t0);
    EXPECT_GT(Clock::current().wallTime(), 1.6e9);
}

TEST(Random, SeededAndScriptedSources) {
    MersenneRandom a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        double v = a.next();
        EXPECT_EQ(v, b.next());
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
    ScriptedRandom scripted({0.0, 0.5, 0.999, 1.0});
    Random::setCurrent(&scripted);
    Random& r = Random::current();
    EXPECT_EQ(r.nextInt(10), 0);
    // The scripted value is scaled by the bound and cut: 0.5 * 10 is 5, and 0.999 * 10 is 9.99, so
    // 9.
    EXPECT_EQ(r.nextInt(10), 5);
    EXPECT_EQ(r.nextInt(10), 9);
    EXPECT_EQ(r.nextInt(10), 9);  // 1.0 is clamped below 1
    EXPECT_EQ(r.next(), 0.0);     // starts over
    EXPECT_EQ(r.nextInt(0), 0);
    ResetHooks::resetAll();
    EXPECT_NE(&Random::current(), &scripted);
}
