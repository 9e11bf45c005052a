// Frame stepping, seeking and named ranges shared by sprites and clips.
#include "qorkit/display/QORBaseAnimatable.h"

#include "qorkit/runtime/IntMath.h"

namespace qorkit::display {

void QORBaseAnimatable::init() {
    frameCount = 0;
    playing = false;
    // A pending seek to 0 with nothing built yet makes the first due update build frame 0 even
    // while stopped.
    _seekFrame = 0;
    _builtFrame = -1;
    _timeAccumilator = 0;
    _targetTimestep = DEFAULT_TIMESTEP;
    Node::init();
}

// Stops playback and only records the clamped target; the frame is built by a later update. With
// 10 frames, 12 becomes 9 and −3 becomes 0.
int QORBaseAnimatable::set_frame(int frame) {
    stop();
    if (frame < 0) _seekFrame = 0;
    else if (frame >= frameCount) _seekFrame = frameCount - 1;
    else _seekFrame = frame;
    return _seekFrame;
}

std::optional<std::string> QORBaseAnimatable::get_currentAnimation() const {
    if (!_currentAnimationData) return std::nullopt;
    return _currentAnimationData->name;
}

void QORBaseAnimatable::update(double dt) {
    _timeAccumilator += dt;
    // The tolerance absorbs rounding and slightly short steps: 0.0325 s accumulated is within
    // 0.001 of 1/30 s, so the frame advances.
    if (_targetTimestep - _timeAccumilator >= TOLERANCE) return;
    // One step at most per update: a long frame is never caught up.
    _timeAccumilator = 0;
    int target = _seekFrame;
    // A pending seek wins over playback. Without either, the target equals the built frame and
    // nothing is rebuilt.
    if (target == -1) target = playing ? getNextPlaybackFrame(_builtFrame) : _builtFrame;
    if (target != _builtFrame) buildFrame(target);
    _seekFrame = -1;
}

int QORBaseAnimatable::getNextPlaybackFrame(int frame) {
    const int next = iadd(frame, 1);
    if (_currentAnimationData) {
        // The end is inclusive: with end 5, frame 4 moves to 5, and the next step stays there and
        // stops. An end of −1 is below every next frame, so such a range holds its start frame.
        if (_currentAnimationData->end < next) {
            _currentAnimationData = nullptr;
            stop();
            return frame;
        }
        return next;
    }
    if (next < frameCount) return next;
    stop();
    return frame;
}

void QORBaseAnimatable::play(const std::optional<std::string>& name) {
    if (!name) {
        playing = true;
        return;
    }
    // An unknown name leaves no current range, and neither the seek nor the playing flag changes.
    _currentAnimationData = nullptr;
    if (animations) {
        auto it = animations->find(*name);
        if (it != animations->end()) _currentAnimationData = it->second;
    }
    if (_currentAnimationData) {
        _seekFrame = _currentAnimationData->start;
        playing = true;
    }
}

}  // namespace qorkit::display
