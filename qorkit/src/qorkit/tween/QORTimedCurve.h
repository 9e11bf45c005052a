// A self-driven eased progress over a duration: the owner calls update(dt) each frame and reads
// `progress` / `get_complete()`. Completion is judged on the eased value, so an easing that overshoots
// 1 ends the curve early and keeps that value.
#pragma once

#include "qorkit/runtime/Ref.h"
#include "qorkit/tween/QOREasing.h"

namespace qorkit::tween {

class QORTimedCurve : public RefCounted {
public:
    double elapsed = 0;
    double duration = 0;
    double progress = 0;
    Easing easing;

    explicit QORTimedCurve(double duration = 0, Easing easing = {});

    // Restarts the curve; without an easing it runs linearly (an earlier easing is not kept).
    void initCurve(double duration = 0, Easing easing = {});
    virtual void update(double dt);
    bool get_complete() const { return progress >= 1; }
};

}  // namespace qorkit::tween
