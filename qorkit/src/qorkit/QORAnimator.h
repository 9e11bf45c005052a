// The process-wide animation recorder. Between start() and end() the position, scale, alpha and
// rotation setters of objects in a world do not assign: they call animate()/animateVector2D(), which
// record property tweens on the world's tween manager from the value at the tween's start to the
// value given. Phases (addPhase) shift the timing of the recordings that follow. Main thread only;
// one block at a time, opened and closed within one frame.
#pragma once

#include "qorkit/tween/QOREasing.h"
#include "qorkit/tween/QORPropertyTween.h"
#include "qorkit/tween/TweenRepeat.h"

#include <optional>
#include <string>

namespace qorkit::geom {
class QORVector2D;
}
namespace qorkit::tween {
class QORTween;
}

namespace qorkit {

class QORAnimator {
public:
    using Easing = tween::Easing;
    using TweenRepeat = tween::TweenRepeat;

    static constexpr double (*EASE_IN)(double) = &tween::QOREasing::quadraticEaseIn;
    static constexpr double (*EASE_OUT)(double) = &tween::QOREasing::quadraticEaseOut;
    static constexpr double (*EASE_IN_OUT)(double) = &tween::QOREasing::quadraticEaseInOut;
    static constexpr double (*EASE_LINEAR)(double) = &tween::QOREasing::linearEaseNone;
    static constexpr double (*EASE_BOUNCE_OUT)(double) = &tween::QOREasing::bounceEaseOut;
    static constexpr TweenRepeat REPEAT_LOOP = TweenRepeat::Loop;
    static constexpr TweenRepeat REPEAT_YO_YO = TweenRepeat::YoYo;
    static constexpr TweenRepeat REPEAT_NONE = TweenRepeat::None;

    // The block's state, shared by every world and object.
    struct State {
        bool capturing = false;
        double _duration = 0;
        double _offset = 0;
        std::string _animationId;
        int repeatCount = 0;
        TweenRepeat repeatType = TweenRepeat::None;
        Easing easing;
        // Empty once that tween has been recycled, so a late end() cannot reach a reused tween.
        tween::PropertyTweenHandle _lastCreatedTween;
    };
    static State& state();
    // Back to the state before any block (for tests).
    static void _reset();

    // True while a block is open; the object setters consult it.
    static bool capturing() { return state().capturing; }

    // Opens a block. A start time of exactly -1 means after the previous phase.
    static void start(double duration, std::optional<double> startTime = std::nullopt, Easing easing = nullptr,
                      const std::string& animationId = {});
    // A further phase of the open block: duration 1 and "after the previous phase" by default; keeps
    // the current easing unless one is given.
    static void addPhase(std::optional<double> duration = std::nullopt, std::optional<double> startTime = std::nullopt,
                         Easing easing = nullptr);
    // Closes the block; the callback goes to the last tween the block created (none: dropped).
    static void end(Func<void()> onComplete = nullptr);
    // Records a tween of the target's named property towards value; nothing without a tween manager.
    static void animate(RefCounted* target, const std::string& property, double value, tween::QORTween* tween,
                        RefCounted* owner = nullptr);
    // animate() of the vector's "x", then its "y".
    static void animateVector2D(geom::QORVector2D& vector, double x, double y, tween::QORTween* tween,
                                RefCounted* owner = nullptr);
    // A YoYo with no repeat count gets two cycles.
    static TweenRepeat set_repeatType(TweenRepeat value);
    // Where the current phase ends: offset + duration * (repeatCount + 1).
    static double _phaseEnd();
};

}  // namespace qorkit
