// A double eased from `start` to `end` over a duration; read `current` after each update.
#pragma once

#include "qorkit/tween/QORTweenBase.h"

namespace qorkit::tween {

class QORTweenedFloat : public QORTweenBase {
public:
    double start = 0;
    double end = 0;
    double current = 0;

    QORTweenedFloat() = default;
    QORTweenedFloat(double start, double end, double duration = 0, Easing easing = {});

    virtual void init(double start = 0, double end = 0, double duration = 0, Easing easing = {});
    void update(double dt) override;
};

}  // namespace qorkit::tween
