// The builder view of a script between animate() and the end of the block: property changes and
// easings recorded here are turned into tweens when the machine runs them. end() and wait() close
// the block and return to the script view; both views append to the same list.
#pragma once

#include "qorkit/QORScriptInstr.h"

namespace qorkit {

class QORScript;

class QORScriptAnim {
public:
    explicit QORScriptAnim(QORScript& script) : _script(script) {}
    QORScriptAnim(const QORScriptAnim&) = delete;
    QORScriptAnim& operator=(const QORScriptAnim&) = delete;

    QORScriptAnim& position(double x, double y);
    QORScriptAnim& moveBy(double dx, double dy);
    QORScriptAnim& scale(double x, double y);
    QORScriptAnim& scaleBy(double dx, double dy);
    QORScriptAnim& rotation(double r);
    QORScriptAnim& rotateBy(double dr);
    QORScriptAnim& alpha(double a);
    QORScriptAnim& targetObject(Ref<RefCounted> object);
    QORScriptAnim& exec(QORScriptInstr::Exec f);
    QORScriptAnim& ease(tween::Easing easing);
    QORScriptAnim& easeIn();
    QORScriptAnim& easeOut();
    QORScriptAnim& easeInOut();
    QORScriptAnim& easeLinear();
    QORScriptAnim& bounceIn();
    QORScriptAnim& bounceOut();
    QORScriptAnim& bounceInOut();
    QORScript& end();
    // Closes the block, then waits: with 0 or less, the block's start time plus duration plus that.
    QORScript& wait(double seconds = 0);

private:
    QORScriptAnim& _push(Ref<QORScriptInstr> i);
    QORScript& _script;
};

}  // namespace qorkit
