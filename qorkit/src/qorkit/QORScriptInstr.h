// One instruction of a script: an immutable kind with its arguments. Instructions are shared by
// reference; the two without arguments (Kill, EndAnimate) exist once each. What each kind does when
// run is the script machine's business.
#pragma once

#include "nme/media/Sound.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Func.h"
#include "qorkit/runtime/Ref.h"
#include "qorkit/tween/QOREasing.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit {

class QORObject;
class QORGroup;

class QORScriptInstr : public RefCounted {
public:
    // The machine's dispatch follows this order.
    enum class Kind {
        Wait, WaitUntil, Run, Exec, Until, Spawn, Repeat, WorldState, State, Kill, TargetTag, TargetObject,
        TargetObjects, Label, PlaySound, PlayAnim, Animate, Ease, Start, Position, MoveBy, Scale, ScaleBy,
        Rotation, RotateBy, Alpha, EndAnimate,
    };
    // Receives the target group.
    using Condition = Func<bool(QORGroup&)>;
    // Receives one target object.
    using Action = Func<void(QORObject&)>;
    using Exec = Func<void()>;
    // Receives the target object being served; anything but an object makes nothing.
    using Factory = Func<Ref<RefCounted>(QORObject&)>;
    using Label = std::optional<std::string>;

    Kind kind;
    // Seconds, coordinates, durations, angles, alpha or volume, by kind.
    double a = 0;
    double b = 0;
    // Counts and states.
    int count = 0;
    int extra = 0;
    // Label names, animation names and tags.
    Label label;
    std::vector<std::string> tags;
    Condition condition;
    Action action;
    Exec exec;
    Factory factory;
    tween::Easing easing;
    // Targets are kept as plain references; the machine uses those that are objects.
    Ref<RefCounted> object;
    std::vector<Ref<RefCounted>> objects;
    // A sound by name (looked up when the instruction runs) or the sound itself.
    std::string soundName;
    Ref<nme::media::Sound> sound;
    Dynamic value;

    explicit QORScriptInstr(Kind k) : kind(k) {}

    // The kind's name followed by its arguments, e.g. "Start(1,2,null)".
    std::string toString() const;
    static const char* kindName(Kind k);

    static Ref<QORScriptInstr> wait(double seconds);
    static Ref<QORScriptInstr> waitUntil(Condition c);
    static Ref<QORScriptInstr> run(Action f);
    static Ref<QORScriptInstr> execute(Exec f);
    static Ref<QORScriptInstr> until(Condition c, Label label);
    static Ref<QORScriptInstr> spawn(Factory f, int count, int extra);
    static Ref<QORScriptInstr> repeat(int count, Label label);
    static Ref<QORScriptInstr> worldState(int state);
    static Ref<QORScriptInstr> state(int state);
    static const Ref<QORScriptInstr>& kill();
    static Ref<QORScriptInstr> targetTag(std::vector<std::string> tags);
    static Ref<QORScriptInstr> targetObject(Ref<RefCounted> object);
    static Ref<QORScriptInstr> targetObjects(std::vector<Ref<RefCounted>> objects);
    static Ref<QORScriptInstr> labelled(std::string name);
    static Ref<QORScriptInstr> playSound(std::string soundName, double volume);
    static Ref<QORScriptInstr> playSound(Ref<nme::media::Sound> sound, double volume);
    static Ref<QORScriptInstr> playAnim(std::string name);
    static Ref<QORScriptInstr> animate(double duration, double startTime, tween::Easing easing);
    static Ref<QORScriptInstr> ease(tween::Easing easing);
    static Ref<QORScriptInstr> start(double a, double b, Dynamic value);
    // Position, MoveBy, Scale, ScaleBy (two numbers) and Rotation, RotateBy, Alpha (one).
    static Ref<QORScriptInstr> numbers(Kind kind, double a, double b = 0);
    static const Ref<QORScriptInstr>& endAnimate();
};

}  // namespace qorkit
