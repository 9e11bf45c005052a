// Tweened double: current = start + (end - start) * progress, recomputed on every update.
#include "qorkit/tween/QORTweenedFloat.h"

#include <utility>

namespace qorkit::tween {

QORTweenedFloat::QORTweenedFloat(double s, double e, double duration, Easing easing) {
    QORTweenedFloat::init(s, e, duration, std::move(easing));
}

void QORTweenedFloat::init(double s, double e, double duration, Easing easing) {
    start = s;
    end = e;
    initTween(duration, std::move(easing));
}

void QORTweenedFloat::update(double dt) {
    QORTimedCurve::update(dt);
    current = start + (end - start) * progress;
}

}  // namespace qorkit::tween
