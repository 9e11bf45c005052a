// The fluent animation view of an object: each step changes the object through its ordinary setters
// while the animator block opened by QORObject::animate records them as tweens, e.g.
//   QORObjectAnim(obj.animate(0.5)).position(x, y).easeOut().then(0.3).alpha(0).end(callback);
// Relative steps (moveBy, scaleBy, rotateBy) start from the values stored on the object now, not
// from the end values of tweens recorded earlier in the block.
#pragma once

#include "qorkit/runtime/Func.h"
#include "qorkit/tween/QOREasing.h"

#include <optional>

namespace qorkit::geom {
class QORRect;
}

namespace qorkit {

class QORObject;

class QORObjectAnim {
public:
    explicit QORObjectAnim(QORObject& object) : _object(&object) {}

    QORObjectAnim& position(double x, double y);
    QORObjectAnim& moveBy(double dx, double dy);
    QORObjectAnim& scale(double x, double y);
    QORObjectAnim& scaleBy(double dx, double dy);
    // The object's setScaleForSize with the same arguments.
    QORObjectAnim& size(double width, double height, bool flag1 = true, bool flag2 = true,
                        geom::QORRect* reference = nullptr);
    QORObjectAnim& rotation(double r);
    QORObjectAnim& rotateBy(double dr);
    QORObjectAnim& alpha(double a);
    QORObjectAnim& ease(tween::Easing easing);
    QORObjectAnim& easeIn();
    QORObjectAnim& easeOut();
    QORObjectAnim& easeInOut();
    QORObjectAnim& easeLinear();
    QORObjectAnim& bounceIn();
    QORObjectAnim& bounceOut();
    QORObjectAnim& bounceInOut();
    // Closes the block (the callback goes to its last tween) and opens the next one right after the
    // previous phase's single cycle, with the default easing.
    QORObjectAnim& then(double duration, double delay = 0, Func<void()> onComplete = nullptr);
    QORObjectAnim& end(Func<void()> onComplete = nullptr);

    QORObject& object() const { return *_object; }

private:
    QORObject* _object;
};

}  // namespace qorkit
