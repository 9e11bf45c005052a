// Restart-and-evaluate step shared by the tweened value classes.
#include "qorkit/tween/QORTweenBase.h"

#include <utility>

namespace qorkit::tween {

void QORTweenBase::initTween(double duration, Easing easing) {
    initCurve(duration, std::move(easing));
    update(0);
}

}  // namespace qorkit::tween
