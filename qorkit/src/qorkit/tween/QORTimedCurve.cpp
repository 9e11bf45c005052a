// Timed curve: time accumulates forever, progress freezes once it reaches 1.
#include "qorkit/tween/QORTimedCurve.h"

#include <utility>

namespace qorkit::tween {

QORTimedCurve::QORTimedCurve(double duration, Easing easing) { initCurve(duration, std::move(easing)); }

void QORTimedCurve::initCurve(double d, Easing e) {
    duration = d;
    // Without a positive duration the curve starts complete, so update returns before it would
    // divide by zero.
    progress = d > 0 ? 0 : 1;
    easing = e ? std::move(e) : Easing(QOREasing::linearEaseNone);
    elapsed = 0;
}

void QORTimedCurve::update(double dt) {
    elapsed += dt;
    if (progress >= 1) return;
    double r = elapsed / duration;
    // The end is set to exactly 1 without calling the easing, whatever value the curve itself has
    // there.
    if (r >= 1) {
        progress = 1;
        return;
    }
    progress = easing(r);
}

}  // namespace qorkit::tween
