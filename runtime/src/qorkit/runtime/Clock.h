// The clocks the system reads, kept apart and injectable: game time (advanced by the frame loop),
// real time (seconds since start, never paused), the timer stamp (a monotonic high-resolution
// reading) and the wall clock (seconds since the Unix epoch, with local and UTC calendar fields).
// Code reads Clock::current(); tests install a FakeClock.
#pragma once

#include <cstdint>

namespace qorkit {

struct CalendarFields {
    int year = 1970;
    int month = 1;        // 1 to 12
    int day = 1;          // 1 to 31
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    int weekday = 4;      // 0 = Sunday
};

class Clock {
public:
    virtual ~Clock() = default;

    // Game time: seconds the frame loop has advanced; it stops while the game is paused.
    double gameTime() const noexcept { return _gameTime; }
    void advanceGameTime(double seconds) noexcept { _gameTime += seconds; }
    void setGameTime(double seconds) noexcept { _gameTime = seconds; }

    virtual double realTime() const = 0;
    virtual double timerStamp() const = 0;
    virtual double wallTime() const = 0;
    // Calendar fields of a wall-clock time in the local time zone.
    virtual CalendarFields localFields(double epochSeconds) const = 0;
    // Calendar fields in UTC; the same for every clock.
    static CalendarFields utcFields(double epochSeconds);

    CalendarFields localNow() const { return localFields(wallTime()); }
    CalendarFields utcNow() const { return utcFields(wallTime()); }

    // The clock in use: a SystemClock unless a test installed another (null restores the default).
    static Clock& current();
    static void setCurrent(Clock* clock) noexcept;
    // Restores the system clock with game time 0.
    static void resetForTests();

private:
    double _gameTime = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();
    double realTime() const override;
    double timerStamp() const override;
    double wallTime() const override;
    CalendarFields localFields(double epochSeconds) const override;

private:
    double _start;
};

// Every reading is set by the test; local time is UTC plus a fixed offset.
class FakeClock : public Clock {
public:
    double realTime() const override { return real; }
    double timerStamp() const override { return stamp; }
    double wallTime() const override { return wall; }
    CalendarFields localFields(double epochSeconds) const override {
        return utcFields(epochSeconds + utcOffsetSeconds);
    }
    // Moves real time, the stamp and the wall clock on together (game time is the loop's).
    void advance(double seconds) noexcept {
        real += seconds;
        stamp += seconds;
        wall += seconds;
    }

    double real = 0;
    double stamp = 0;
    double wall = 0;
    double utcOffsetSeconds = 0;
};

}  // namespace qorkit
