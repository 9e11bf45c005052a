// Instruction constructors and the text form used in the machine's error message.
#include "qorkit/QORScriptInstr.h"

#include "qorkit/runtime/NumberFormat.h"

#include <utility>

namespace qorkit {

namespace {
using Kind = QORScriptInstr::Kind;

// The new instruction starts with the in-class defaults, and a maker below then sets the fields
// its kind uses. Numbers left alone stay 0, and callbacks, references and labels stay empty.
Ref<QORScriptInstr> instr(Kind k) { return Ref<QORScriptInstr>(new QORScriptInstr(k)); }

// An absent label prints the same as a label whose text is "null", so the printed form cannot be
// turned back into an instruction without loss.
std::string labelText(const QORScriptInstr::Label& l) { return l ? *l : "null"; }
// A function has no printable form; the text tells just whether one was given.
std::string fnText(bool set) { return set ? "<function>" : "null"; }
}  // namespace

const char* QORScriptInstr::kindName(Kind k) {
    // Indexed by the enum's integer value, so the names must stand in the exact order of Kind:
    // Wait is 0, Repeat 6, EndAnimate 26. A kind added to the enum without its name at the same
    // place here shifts the names after it, and the last kind would then read past the end of the
    // table.
    static const char* const kNames[] = {
        "Wait",         "WaitUntil", "Run",         "Exec",      "Until",    "Spawn",    "Repeat",
        "WorldState",   "State",     "Kill",        "TargetTag", "TargetObject", "TargetObjects", "Label",
        "PlaySound",    "PlayAnim",  "Animate",     "Ease",      "Start",    "Position", "MoveBy",
        "Scale",        "ScaleBy",   "Rotation",    "RotateBy",  "Alpha",    "EndAnimate",
    };
    return kNames[static_cast<int>(k)];
}

// Picks the fields that belong to the kind, builds the argument text from them and puts it in
// parentheses after the name. There is no default case: a new kind without a case of its own would
// print empty parentheses, as in "Name()".
std::string QORScriptInstr::toString() const {
    std::string args;
    auto n = [](double v) { return formatNumber(v); };
    switch (kind) {
    case Kind::Wait: case Kind::Rotation: case Kind::RotateBy: case Kind::Alpha: args = n(a); break;
    case Kind::WaitUntil: args = fnText(bool(condition)); break;
    case Kind::Run: args = fnText(bool(action)); break;
    case Kind::Exec: args = fnText(bool(exec)); break;
    case Kind::Until: args = fnText(bool(condition)) + "," + labelText(label); break;
    case Kind::Spawn: args = fnText(bool(factory)) + "," + formatInt(count) + "," + formatInt(extra); break;
    case Kind::Repeat: args = formatInt(count) + "," + labelText(label); break;
    // These two kinds keep their state number in count, so the same field prints as a state here
    // and as a number of repeats above.
    case Kind::WorldState: case Kind::State: args = formatInt(count); break;
    case Kind::TargetTag:
        // The comma goes before every tag but the first: tags a and b give "[a,b]", and an empty
        // list gives "[]".
        for (std::size_t i = 0; i < tags.size(); ++i) args += (i ? "," : "") + tags[i];
        args = "[" + args + "]";
        break;
    case Kind::TargetObject: args = object ? "<object>" : "null"; break;
    case Kind::TargetObjects: args = "[" + formatInt(static_cast<int64_t>(objects.size())) + " objects]"; break;
    case Kind::Label: case Kind::PlayAnim: args = labelText(label); break;
    // The sound itself takes precedence over a name. An instruction made from a null sound has
    // neither, so its name part prints empty.
    case Kind::PlaySound: args = (sound ? "<sound>" : soundName) + "," + n(a); break;
    case Kind::Animate: args = n(a) + "," + n(b) + "," + fnText(bool(easing)); break;
    case Kind::Ease: args = fnText(bool(easing)); break;
    case Kind::Start: args = n(a) + "," + n(b) + "," + value.toString(); break;
    case Kind::Position: case Kind::MoveBy: case Kind::Scale: case Kind::ScaleBy: args = n(a) + "," + n(b); break;
    // Kinds without arguments return early and print bare, "Kill" and not "Kill()".
    case Kind::Kill: case Kind::EndAnimate: return kindName(kind);
    }
    return std::string(kindName(kind)) + "(" + args + ")";
}

// As in the other makers, the value is stored as given: a negative time is neither refused nor
// clamped here.
Ref<QORScriptInstr> QORScriptInstr::wait(double seconds) {
    auto i = instr(Kind::Wait);
    i->a = seconds;
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::waitUntil(Condition c) {
    auto i = instr(Kind::WaitUntil);
    i->condition = std::move(c);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::run(Action f) {
    auto i = instr(Kind::Run);
    i->action = std::move(f);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::execute(Exec f) {
    auto i = instr(Kind::Exec);
    i->exec = std::move(f);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::until(Condition c, Label l) {
    auto i = instr(Kind::Until);
    i->condition = std::move(c);
    i->label = std::move(l);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::spawn(Factory f, int n, int extra) {
    auto i = instr(Kind::Spawn);
    i->factory = std::move(f);
    i->count = n;
    i->extra = extra;
    return i;
}
// A zero or negative count and an absent label are both accepted here and reach the machine
// unchanged.
Ref<QORScriptInstr> QORScriptInstr::repeat(int n, Label l) {
    auto i = instr(Kind::Repeat);
    i->count = n;
    i->label = std::move(l);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::worldState(int s) {
    auto i = instr(Kind::WorldState);
    i->count = s;
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::state(int s) {
    auto i = instr(Kind::State);
    i->count = s;
    return i;
}
// Made on the first call and then shared by every script that uses it. The static reference keeps
// it alive when scripts let go of theirs, and the returned reference stays valid between calls.
// Since it is shared, writing to one of its fields would change it for all holders.
const Ref<QORScriptInstr>& QORScriptInstr::kill() {
    static const Ref<QORScriptInstr> k = instr(Kind::Kill);
    return k;
}
Ref<QORScriptInstr> QORScriptInstr::targetTag(std::vector<std::string> t) {
    auto i = instr(Kind::TargetTag);
    i->tags = std::move(t);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::targetObject(Ref<RefCounted> o) {
    auto i = instr(Kind::TargetObject);
    i->object = std::move(o);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::targetObjects(std::vector<Ref<RefCounted>> list) {
    auto i = instr(Kind::TargetObjects);
    i->objects = std::move(list);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::labelled(std::string name) {
    auto i = instr(Kind::Label);
    i->label = std::move(name);
    return i;
}
// Both overloads make the same kind and fill different fields; a reader tells them apart by
// whether sound is set.
Ref<QORScriptInstr> QORScriptInstr::playSound(std::string name, double volume) {
    auto i = instr(Kind::PlaySound);
    i->soundName = std::move(name);
    i->a = volume;
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::playSound(Ref<nme::media::Sound> s, double volume) {
    auto i = instr(Kind::PlaySound);
    i->sound = std::move(s);
    i->a = volume;
    return i;
}
// The animation name travels in label, which is why toString() handles this kind together with
// Label.
Ref<QORScriptInstr> QORScriptInstr::playAnim(std::string name) {
    auto i = instr(Kind::PlayAnim);
    i->label = std::move(name);
    return i;
}
// Duration goes to a and start time to b. Both are doubles, so swapped arguments compile without
// complaint. A duration of 1 and a start time of 2 with no easing print as "Animate(1,2,null)".
Ref<QORScriptInstr> QORScriptInstr::animate(double duration, double startTime, tween::Easing e) {
    auto i = instr(Kind::Animate);
    i->a = duration;
    i->b = startTime;
    i->easing = std::move(e);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::ease(tween::Easing e) {
    auto i = instr(Kind::Ease);
    i->easing = std::move(e);
    return i;
}
Ref<QORScriptInstr> QORScriptInstr::start(double a, double b, Dynamic v) {
    auto i = instr(Kind::Start);
    i->a = a;
    i->b = b;
    i->value = std::move(v);
    return i;
}
// The kind is not checked. It must be one that reads a and b alone, since a kind such as Exec
// would come out with an empty callback. For the one-number kinds b is stored but toString()
// leaves it out.
Ref<QORScriptInstr> QORScriptInstr::numbers(Kind k, double a, double b) {
    auto i = instr(k);
    i->a = a;
    i->b = b;
    return i;
}
// One shared instance under the same rules as kill().
const Ref<QORScriptInstr>& QORScriptInstr::endAnimate() {
    static const Ref<QORScriptInstr> e = instr(Kind::EndAnimate);
    return e;
}

}  // namespace qorkit
