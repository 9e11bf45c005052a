// A script: an ordered, growable list of instructions written with a fluent builder, e.g.
//   script->targetObject(hero).position(0, 0).animate(1).position(100, 0).wait().playSound("hi.mp3");
// Building only records; the script machine runs it. A script may run many times, on many objects
// at once, and is read live, so instructions appended to a running script are reached by that run.
#pragma once

#include "qorkit/QORScriptAnim.h"
#include "qorkit/QORScriptInstr.h"

#include <string>
#include <vector>

namespace qorkit {

class QORScript : public RefCounted {
public:
    using Label = QORScriptInstr::Label;

    std::vector<Ref<QORScriptInstr>> _instructions;

    QORScript() = default;
    static Ref<QORScript> _new() { return make<QORScript>(); }

    int get_length() const { return static_cast<int>(_instructions.size()); }
    // The instruction at i, or null at or past the end.
    QORScriptInstr* operator[](int i) const {
        return i >= 0 && i < get_length() ? _instructions[static_cast<std::size_t>(i)].get() : nullptr;
    }

    void push(Ref<QORScriptInstr> instruction) { _instructions.push_back(std::move(instruction)); }
    QORScript& wait(double seconds = 0);
    QORScript& waitUntil(QORScriptInstr::Condition c);
    // Nothing is appended without an action.
    QORScript& run(QORScriptInstr::Action f);
    QORScript& exec(QORScriptInstr::Exec f);
    // The same instruction values as the other script's, in order; none without a script.
    QORScript& runScript(const QORScript* other);
    QORScript& until(QORScriptInstr::Condition c, Label label = std::nullopt);
    // -1 repeats for ever.
    QORScript& repeat(int count = -1, Label label = std::nullopt);
    QORScript& kill();
    QORScript& label(std::string name);
    QORScript& worldState(int state);
    QORScript& state(int state);
    QORScript& playSound(std::string name, double volume = 1);
    QORScript& playSound(Ref<nme::media::Sound> sound, double volume = 1);
    QORScript& playAnim(std::string name);
    QORScriptAnim& animate(double duration, double startTime = 0, tween::Easing easing = nullptr);
    QORScript& position(double x, double y);
    QORScript& moveBy(double dx, double dy);
    QORScript& scale(double x, double y);
    QORScript& scaleBy(double dx, double dy);
    QORScript& rotation(double r);
    QORScript& rotateBy(double dr);
    QORScript& alpha(double a);
    QORScript& targetObject(Ref<RefCounted> object);
    // A copy of the collection taken now.
    template <class Collection>
    QORScript& targetObjects(const Collection& objects) {
        std::vector<Ref<RefCounted>> copy;
        for (const auto& o : objects) copy.emplace_back(o);
        push(QORScriptInstr::targetObjects(std::move(copy)));
        return *this;
    }
    QORScript& targetTags(std::string tag);
    QORScript& targetTags(std::vector<std::string> tags);
    QORScript& spawn(QORScriptInstr::Factory factory, int count = 1, int extra = 0);
    // Spawns instances of a class made with no arguments.
    template <class T>
    QORScript& spawn(int count = 1, int extra = 0) {
        return spawn([](QORObject&) { return Ref<RefCounted>(make<T>()); }, count, extra);
    }

private:
    QORScriptAnim _anim{*this};
};

}  // namespace qorkit
