// Tweened vector: both coordinates follow the same eased progress.
#include "qorkit/tween/QORTweenedVector2D.h"

#include <utility>

namespace qorkit::tween {

// Moves both coordinates by one shared progress value, so the point travels along the straight
// line between its endpoints whatever easing is chosen.
QORTweenedVector2D::QORTweenedVector2D(const geom::QORVector2D* s, const geom::QORVector2D* e, double duration,
                                       Easing easing) {
    QORTweenedVector2D::init(s, e, duration, std::move(easing));
}

void QORTweenedVector2D::init(const geom::QORVector2D* s, const geom::QORVector2D* e, double duration,
                              Easing easing) {
    if (s) start->setFrom(*s);
    if (e) end->setFrom(*e);
    // Comes after the endpoints are stored, because it ends in update(0), which computes current
    // from them.
    initTween(duration, std::move(easing));
}

void QORTweenedVector2D::update(double dt) {
    QORTimedCurve::update(dt);
    current->x = start->x + (end->x - start->x) * progress;
    current->y = start->y + (end->y - start->y) * progress;
}

}  // namespace qorkit::tween
