/*
 * Implements the system clock and the choice of the clock in use. Clock::current() returns the
 * installed clock, or else a SystemClock held in a function-local static. Creating that state also
 * registers the reset hook, and real time counts from that moment for the default clock. UTC and
 * local fields differ only in the C library call that splits the whole seconds.
 */
#include "qorkit/runtime/Clock.h"

#include "qorkit/runtime/ResetHooks.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace qorkit {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

CalendarFields fieldsOf(const std::tm& tm, double epochSeconds) {
    CalendarFields f;
    f.year = tm.tm_year + 1900;
    f.month = tm.tm_mon + 1;
    f.day = tm.tm_mday;
    f.hours = tm.tm_hour;
    f.minutes = tm.tm_min;
    f.seconds = tm.tm_sec;
    f.weekday = tm.tm_wday;
    // floor keeps the fraction positive before 1970: -0.25 gives 750 ms, within the second that
    // starts at -1.
    f.milliseconds = static_cast<int>((epochSeconds - std::floor(epochSeconds)) * 1000.0);
    return f;
}

struct Current {
    SystemClock system;
    // Not owned: whoever installs a clock must keep it alive until it is replaced.
    Clock* installed = nullptr;
};

Current& state() {
    static Current current;
    static const bool hooked = ResetHooks::add([] { Clock::resetForTests(); });
    (void)hooked;
    return current;
}

}  // namespace

CalendarFields Clock::utcFields(double epochSeconds) {
    std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
    std::tm tm{};
    gmtime_r(&t, &tm);
    return fieldsOf(tm, epochSeconds);
}

Clock& Clock::current() {
    Current& s = state();
    return s.installed ? *s.installed : s.system;
}

void Clock::setCurrent(Clock* clock) noexcept { state().installed = clock; }

void Clock::resetForTests() {
    Current& s = state();
    s.installed = nullptr;
    // Only the system clock's game time is reset; a clock that was installed keeps its own.
    s.system.setGameTime(0);
}

SystemClock::SystemClock() : _start(steadySeconds()) {}

double SystemClock::realTime() const { return steadySeconds() - _start; }

double SystemClock::timerStamp() const { return steadySeconds(); }

double SystemClock::wallTime() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

CalendarFields SystemClock::localFields(double epochSeconds) const {
    std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
    std::tm tm{};
    localtime_r(&t, &tm);
    return fieldsOf(tm, epochSeconds);
}

}  // namespace qorkit
