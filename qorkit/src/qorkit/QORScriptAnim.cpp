// The animation-block view's recording operations.
#include "qorkit/QORScriptAnim.h"

#include "qorkit/QORScript.h"

#include <utility>

namespace qorkit {

using Kind = QORScriptInstr::Kind;
using tween::QOREasing;

// Appends to the owning script's list and returns the view, which keeps the chain inside the
// block. The view has no list of its own, so steps made through the script and through the view
// share one order.
QORScriptAnim& QORScriptAnim::_push(Ref<QORScriptInstr> i) {
    _script.push(std::move(i));
    return *this;
}

QORScriptAnim& QORScriptAnim::position(double x, double y) { return _push(QORScriptInstr::numbers(Kind::Position, x, y)); }
QORScriptAnim& QORScriptAnim::moveBy(double dx, double dy) { return _push(QORScriptInstr::numbers(Kind::MoveBy, dx, dy)); }
QORScriptAnim& QORScriptAnim::scale(double x, double y) { return _push(QORScriptInstr::numbers(Kind::Scale, x, y)); }
QORScriptAnim& QORScriptAnim::scaleBy(double dx, double dy) { return _push(QORScriptInstr::numbers(Kind::ScaleBy, dx, dy)); }
QORScriptAnim& QORScriptAnim::rotation(double r) { return _push(QORScriptInstr::numbers(Kind::Rotation, r)); }
QORScriptAnim& QORScriptAnim::rotateBy(double dr) { return _push(QORScriptInstr::numbers(Kind::RotateBy, dr)); }
QORScriptAnim& QORScriptAnim::alpha(double a) { return _push(QORScriptInstr::numbers(Kind::Alpha, a)); }
// Changing the target does not close the block; the instruction is simply recorded between the
// block's start and end.
QORScriptAnim& QORScriptAnim::targetObject(Ref<RefCounted> o) { return _push(QORScriptInstr::targetObject(std::move(o))); }
QORScriptAnim& QORScriptAnim::exec(QORScriptInstr::Exec f) { return _push(QORScriptInstr::execute(std::move(f))); }
// Recorded as an instruction in list order, unlike QORObjectAnim::ease, which changes the
// animator's state at once.
QORScriptAnim& QORScriptAnim::ease(tween::Easing e) { return _push(QORScriptInstr::ease(std::move(e))); }
// Names the easing function directly, where QORObjectAnim takes the animator's EASE_IN value, so a
// change to that value does not reach scripts. The same holds for the next three.
QORScriptAnim& QORScriptAnim::easeIn() { return ease(QOREasing::quadraticEaseIn); }
QORScriptAnim& QORScriptAnim::easeOut() { return ease(QOREasing::quadraticEaseOut); }
QORScriptAnim& QORScriptAnim::easeInOut() { return ease(QOREasing::quadraticEaseInOut); }
QORScriptAnim& QORScriptAnim::easeLinear() { return ease(QOREasing::linearEaseNone); }
QORScriptAnim& QORScriptAnim::bounceIn() { return ease(QOREasing::bounceEaseIn); }
QORScriptAnim& QORScriptAnim::bounceOut() { return ease(QOREasing::bounceEaseOut); }
QORScriptAnim& QORScriptAnim::bounceInOut() { return ease(QOREasing::bounceEaseInOut); }

// Hands the script back, so the chain continues with the full builder and later steps fall outside
// the block.
QORScript& QORScriptAnim::end() {
    _script.push(QORScriptInstr::endAnimate());
    return _script;
}

// Closes the block before waiting, so animate(1).position(100, 0).wait(2) records animate,
// position, end of block, wait. Calling end().wait(2) gives the same list; without the closing
// instruction the wait would fall inside the block.
QORScript& QORScriptAnim::wait(double seconds) {
    _script.push(QORScriptInstr::endAnimate());
    return _script.wait(seconds);
}

}  // namespace qorkit
