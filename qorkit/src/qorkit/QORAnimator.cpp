// Animator block state and the recording calls.
#include "qorkit/QORAnimator.h"

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/tween/QORTween.h"

#include <limits>
#include <utility>

namespace qorkit {

// Turns property writes made inside a block into tweens, all timed from one shared State. start()
// sets the timing, addPhase() moves it along, animate() passes the settings of that moment to a
// new tween, and end() closes the block and hands its callback to the last tween. A changed
// setting therefore affects only tweens recorded after it.
QORKIT_REGISTER_CLASS(ClassRegistry::define<QORAnimator>("qorkit.QORAnimator"));

QORAnimator::State& QORAnimator::state() {
    static State s;
    static const bool hooked = ResetHooks::add(_reset);
    (void)hooked;
    return s;
}

void QORAnimator::_reset() { state() = State(); }

// With offset 1 and duration 2 this gives 3; with repeatCount 2 as well it gives 1 + 2 * 3 = 7.
double QORAnimator::_phaseEnd() {
    const State& s = state();
    return s._offset + s._duration * (s.repeatCount + 1);
}

void QORAnimator::start(double duration, std::optional<double> startTime, Easing easing,
                        const std::string& animationId) {
    State& s = state();
    double t = startTime.value_or(0);
    // Worked out before the count and duration below are overwritten, since _phaseEnd() must still
    // see the previous phase.
    s._offset = t == -1 ? _phaseEnd() : t;
    set_repeatType(REPEAT_NONE);
    s.repeatCount = 0;
    s._duration = duration;
    s.capturing = true;
    s._animationId = animationId;
    s.easing = easing ? std::move(easing) : Easing(EASE_IN_OUT);
}

void QORAnimator::addPhase(std::optional<double> duration, std::optional<double> startTime, Easing easing) {
    State& s = state();
    double d = duration.value_or(1);
    s._offset = !startTime || *startTime == -1 ? _phaseEnd() : *startTime;
    if (easing) s.easing = std::move(easing);
    set_repeatType(REPEAT_NONE);
    s.repeatCount = 0;
    s._duration = d;
}

void QORAnimator::end(Func<void()> onComplete) {
    State& s = state();
    if (onComplete) {
        if (tween::QORPropertyTween* last = s._lastCreatedTween.get()) last->onComplete = std::move(onComplete);
    }
    // Dropped so that a later block which records nothing cannot put its callback on this tween.
    s._lastCreatedTween = {};
    s.capturing = false;
}

void QORAnimator::animate(RefCounted* target, const std::string& property, double value, tween::QORTween* tween,
                          RefCounted* owner) {
    if (!tween) return;
    State& s = state();
    s._lastCreatedTween = tween->tweenProperty(target, property, -std::numeric_limits<double>::infinity(), value,
                                               s._duration, s._offset, s.easing, s.repeatType, s.repeatCount,
                                               s._animationId, nullptr, owner);
}

void QORAnimator::animateVector2D(geom::QORVector2D& vector, double x, double y, tween::QORTween* tween,
                                  RefCounted* owner) {
    if (!tween) return;
    animate(&vector, "x", x, tween, owner);
    // Made last, so an end() that follows directly puts its callback on the y tween.
    animate(&vector, "y", y, tween, owner);
}

QORAnimator::TweenRepeat QORAnimator::set_repeatType(TweenRepeat value) {
    State& s = state();
    s.repeatType = value;
    // The count lengthens the phase too: _phaseEnd() then lies three durations after the offset.
    if (value == TweenRepeat::YoYo && s.repeatCount == 0) s.repeatCount = 2;
    return value;
}

}  // namespace qorkit
