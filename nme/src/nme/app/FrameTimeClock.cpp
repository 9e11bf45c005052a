#include "nme/app/FrameTimeClock.h"

#include "nme/app/FrameClock.h"

namespace nme::app {

FrameTimeClock::FrameTimeClock(const FrameClock& frames, const qorkit::Clock& previous)
    : _frames(frames), _realBase(previous.realTime() - frames.time()),
      _stampBase(previous.timerStamp() - frames.time()) {
    setGameTime(previous.gameTime());
}

double FrameTimeClock::realTime() const { return _realBase + _frames.time(); }

double FrameTimeClock::timerStamp() const { return _stampBase + _frames.time(); }

double FrameTimeClock::wallTime() const { return _system.wallTime(); }

qorkit::CalendarFields FrameTimeClock::localFields(double epochSeconds) const {
    return _system.localFields(epochSeconds);
}

}  // namespace nme::app
