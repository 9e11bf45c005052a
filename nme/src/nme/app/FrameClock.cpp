// Frame pacing on the steady clock, or virtual time for headless runs.
#include "nme/app/FrameClock.h"

#include <chrono>
#include <thread>

namespace nme::app {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

}  // namespace

FrameClock::FrameClock(bool virtualTime, Now now, Sleep sleep)
    : _virtual(virtualTime), _now(now ? std::move(now) : Now(steadySeconds)),
      _sleep(sleep ? std::move(sleep) : Sleep(sleepSeconds)) {
    _start = _now();
    _nextDue = _start;
}

double FrameClock::time() const { return _virtual ? _virtualTime : _now() - _start; }

void FrameClock::endFrame(double frameRate) {
    ++_frames;
    // A rate of zero or less gives an interval of 0 instead of a division by zero; virtual time
    // then stands still.
    const double interval = frameRate > 0 ? 1.0 / frameRate : 0.0;
    if (_virtual) {
        _virtualTime += interval;
        if (!_paced) return;
    }
    // Counted from the last due time, not from now, so a short delay is made up: at 50 frames a
    // second, a frame ending 0.01 s late leaves the next one 0.01 s.
    _nextDue += interval;
    double now = _now();
    if (now < _nextDue) {
        _sleep(_nextDue - now);
    } else if (now - _nextDue > interval) {
        // More than one interval late: the schedule restarts from now.
        _nextDue = now;
    }
}

}  // namespace nme::app
