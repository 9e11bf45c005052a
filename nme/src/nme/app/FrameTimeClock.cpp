#include "nme/app/FrameTimeClock.h"

#include "nme/app/FrameClock.h"

namespace nme::app {

namespace {

// A stamp far from zero, like the system's, so that no stamp taken for "never" reads as now.
constexpr double kFirstStamp = 100000;

}  // namespace

FrameTimeClock::FrameTimeClock(const FrameClock& frames, const qorkit::Clock& previous)
    : _frames(frames), _realBase(previous.realTime() - frames.time()),
      _stampBase(previous.timerStamp() - frames.time()) {
    setGameTime(previous.gameTime());
}

FrameTimeClock::FrameTimeClock(const FrameClock& frames)
    : _frames(frames), _realBase(-frames.time()), _stampBase(kFirstStamp - frames.time()) {}

double FrameTimeClock::realTime() const { return _realBase + _frames.time(); }

double FrameTimeClock::timerStamp() const { return _stampBase + _frames.time(); }

double FrameTimeClock::wallTime() const { return _system.wallTime(); }

qorkit::CalendarFields FrameTimeClock::localFields(double epochSeconds) const {
    return _system.localFields(epochSeconds);
}

}  // namespace nme::app
