// A timed curve with start, end and current values; subclasses hold the typed values and
// compute `current` in their update.
#pragma once

#include "qorkit/tween/QORTimedCurve.h"


namespace qorkit::tween {

class QORTweenBase : public QORTimedCurve {
public:
    // Kept for callers that attach one; the tween classes never call it.
    Func<void()> onChange;

    QORTweenBase() = default;

protected:
    // The shared tail of every subclass's init: restart the curve, then compute `current` at once.
    void initTween(double duration, Easing easing);
};

}  // namespace qorkit::tween
