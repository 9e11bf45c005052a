// The script builder's recording operations.
#include "qorkit/QORScript.h"

#include <utility>

namespace qorkit {

using Kind = QORScriptInstr::Kind;

// Like the other builder calls, this only appends an instruction and returns the script for
// chaining; no time passes while building.
QORScript& QORScript::wait(double seconds) {
    push(QORScriptInstr::wait(seconds));
    return *this;
}

// The condition is stored, not evaluated here, so whatever it captures must still be valid when
// the script runs.
QORScript& QORScript::waitUntil(QORScriptInstr::Condition c) {
    push(QORScriptInstr::waitUntil(std::move(c)));
    return *this;
}

QORScript& QORScript::run(QORScriptInstr::Action f) {
    if (f) push(QORScriptInstr::run(std::move(f)));
    return *this;
}

QORScript& QORScript::exec(QORScriptInstr::Exec f) {
    push(QORScriptInstr::execute(std::move(f)));
    return *this;
}

QORScript& QORScript::runScript(const QORScript* other) {
    if (!other) return *this;
    // Copied first, so a script appended to itself doubles once.
    std::vector<Ref<QORScriptInstr>> list = other->_instructions;
    // Moves the references out of the local copy, so both scripts share the same instruction
    // objects and a change to one instruction shows in both. Iterating over the other list
    // directly would break on a self-append, as push can reallocate the vector being walked.
    for (auto& i : list) push(std::move(i));
    return *this;
}

QORScript& QORScript::until(QORScriptInstr::Condition c, Label l) {
    push(QORScriptInstr::until(std::move(c), std::move(l)));
    return *this;
}

QORScript& QORScript::repeat(int count, Label l) {
    push(QORScriptInstr::repeat(count, std::move(l)));
    return *this;
}

QORScript& QORScript::kill() {
    push(QORScriptInstr::kill());
    return *this;
}

// A label takes a place in the list like any instruction, so its position in the call chain
// matters and it counts in get_length().
QORScript& QORScript::label(std::string name) {
    push(QORScriptInstr::labelled(std::move(name)));
    return *this;
}

QORScript& QORScript::worldState(int s) {
    push(QORScriptInstr::worldState(s));
    return *this;
}

QORScript& QORScript::state(int s) {
    push(QORScriptInstr::state(s));
    return *this;
}

QORScript& QORScript::playSound(std::string name, double volume) {
    push(QORScriptInstr::playSound(std::move(name), volume));
    return *this;
}

QORScript& QORScript::playSound(Ref<nme::media::Sound> sound, double volume) {
    push(QORScriptInstr::playSound(std::move(sound), volume));
    return *this;
}

QORScript& QORScript::playAnim(std::string name) {
    push(QORScriptInstr::playAnim(std::move(name)));
    return *this;
}

// Returns the block view instead of the script, so the following steps land inside the block until
// end() or wait() on the view closes it. The view is a member of this script, so the reference is
// valid only as long as the script lives.
QORScriptAnim& QORScript::animate(double duration, double startTime, tween::Easing easing) {
    push(QORScriptInstr::animate(duration, startTime, std::move(easing)));
    return _anim;
}

// Records the same instruction as the view's position(); only its place in the list, inside or
// outside an animate block, tells the two apart.
QORScript& QORScript::position(double x, double y) {
    push(QORScriptInstr::numbers(Kind::Position, x, y));
    return *this;
}

QORScript& QORScript::moveBy(double dx, double dy) {
    push(QORScriptInstr::numbers(Kind::MoveBy, dx, dy));
    return *this;
}

QORScript& QORScript::scale(double x, double y) {
    push(QORScriptInstr::numbers(Kind::Scale, x, y));
    return *this;
}

QORScript& QORScript::scaleBy(double dx, double dy) {
    push(QORScriptInstr::numbers(Kind::ScaleBy, dx, dy));
    return *this;
}

QORScript& QORScript::rotation(double r) {
    push(QORScriptInstr::numbers(Kind::Rotation, r));
    return *this;
}

QORScript& QORScript::rotateBy(double dr) {
    push(QORScriptInstr::numbers(Kind::RotateBy, dr));
    return *this;
}

QORScript& QORScript::alpha(double a) {
    push(QORScriptInstr::numbers(Kind::Alpha, a));
    return *this;
}

QORScript& QORScript::targetObject(Ref<RefCounted> object) {
    push(QORScriptInstr::targetObject(std::move(object)));
    return *this;
}

// Wraps the single tag in a list, so both overloads record the same kind of instruction.
QORScript& QORScript::targetTags(std::string tag) { return targetTags(std::vector<std::string>{std::move(tag)}); }

QORScript& QORScript::targetTags(std::vector<std::string> tags) {
    push(QORScriptInstr::targetTag(std::move(tags)));
    return *this;
}

// The class-based template overload also ends up here, with a factory that ignores the object it
// is given.
QORScript& QORScript::spawn(QORScriptInstr::Factory factory, int count, int extra) {
    push(QORScriptInstr::spawn(std::move(factory), count, extra));
    return *this;
}

}  // namespace qorkit
