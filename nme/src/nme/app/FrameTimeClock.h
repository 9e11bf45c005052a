// The clock of a headless run: real time and the timer stamp follow the frame clock's virtual
// time, so the game advances exactly one frame interval per frame however slow the machine is and
// a replayed run does the same thing every time. The wall clock and the calendar stay the system's.
#pragma once

#include "qorkit/runtime/Clock.h"

namespace nme::app {

class FrameClock;

class FrameTimeClock : public qorkit::Clock {
public:
    // Continues from the readings of `previous` (the clock in use until now), so none jumps back.
    FrameTimeClock(const FrameClock& frames, const qorkit::Clock& previous);
    // Readings of its own from the frame clock's start, for a clock in use before the game reads
    // any: the system's timer stamp counts from the machine's start, which would give every wave
    // the game draws from it (a swaying sun, a blinking cursor) another phase in each run.
    explicit FrameTimeClock(const FrameClock& frames);

    double realTime() const override;
    double timerStamp() const override;
    double wallTime() const override;
    qorkit::CalendarFields localFields(double epochSeconds) const override;

private:
    const FrameClock& _frames;
    qorkit::SystemClock _system;
    double _realBase;
    double _stampBase;
};

}  // namespace nme::app
