// The fluent animation steps, all through the object's setters and the animator's block state.
#include "qorkit/QORObjectAnim.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORObject.h"

#include <utility>

namespace qorkit {

using tween::QOREasing;

// Goes through setPosition, which picks the outcome: a tween while an animator block is capturing
// and the object has a world, otherwise an immediate change.
QORObjectAnim& QORObjectAnim::position(double x, double y) {
    _object->setPosition(x, y);
    return *this;
}

QORObjectAnim& QORObjectAnim::moveBy(double dx, double dy) {
    _object->move(dx, dy);
    return *this;
}

QORObjectAnim& QORObjectAnim::scale(double x, double y) {
    _object->setScale(x, y);
    return *this;
}

// Turns the step into an absolute target before recording: from a stored scale of (1, 1),
// scaleBy(0.5, 0) asks for (1.5, 1).
QORObjectAnim& QORObjectAnim::scaleBy(double dx, double dy) {
    const geom::QORVector2D& s = _object->get_scale();
    _object->setScale(s.x + dx, s.y + dy);
    return *this;
}

// With empty local bounds setScaleForSize returns early, so this step then records nothing and the
// chain goes on.
QORObjectAnim& QORObjectAnim::size(double width, double height, bool flag1, bool flag2, geom::QORRect* reference) {
    _object->setScaleForSize(width, height, flag1, flag2, reference);
    return *this;
}

QORObjectAnim& QORObjectAnim::rotation(double r) {
    _object->set_rotation(r);
    return *this;
}

QORObjectAnim& QORObjectAnim::rotateBy(double dr) {
    _object->set_rotation(_object->get_rotation() + dr);
    return *this;
}

QORObjectAnim& QORObjectAnim::alpha(double a) {
    _object->set_alpha(a);
    return *this;
}

// The easing is kept in the animator's current state, not in this view, so a later call replaces
// an earlier one for the same block.
QORObjectAnim& QORObjectAnim::ease(tween::Easing easing) {
    QORAnimator::state().easing = std::move(easing);
    return *this;
}

QORObjectAnim& QORObjectAnim::easeIn() { return ease(QORAnimator::EASE_IN); }
QORObjectAnim& QORObjectAnim::easeOut() { return ease(QORAnimator::EASE_OUT); }
QORObjectAnim& QORObjectAnim::easeInOut() { return ease(QORAnimator::EASE_IN_OUT); }
QORObjectAnim& QORObjectAnim::easeLinear() { return ease(QORAnimator::EASE_LINEAR); }
QORObjectAnim& QORObjectAnim::bounceIn() { return ease(QOREasing::bounceEaseIn); }
QORObjectAnim& QORObjectAnim::bounceOut() { return ease(QOREasing::bounceEaseOut); }
QORObjectAnim& QORObjectAnim::bounceInOut() { return ease(QOREasing::bounceEaseInOut); }

QORObjectAnim& QORObjectAnim::then(double duration, double delay, Func<void()> onComplete) {
    const QORAnimator::State& s = QORAnimator::state();
    // Worked out before end() closes the block whose offset and duration it reads. With offset
    // 0.5, duration 0.3 and delay 0.1 the next block starts at 0.9.
    double next = delay + s._offset + s._duration;
    // The callback belongs to the block being closed; the one opened below gets its own from a
    // later then() or end().
    QORAnimator::end(std::move(onComplete));
    QORAnimator::start(duration, next);
    return *this;
}

QORObjectAnim& QORObjectAnim::end(Func<void()> onComplete) {
    QORAnimator::end(std::move(onComplete));
    return *this;
}

}  // namespace qorkit
