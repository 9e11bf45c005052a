// The script machine: run list upkeep, one pass per run per update, and the instruction set.
#include "qorkit/components/QORScriptMachine.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/NumberFormat.h"

#include <utility>

namespace qorkit::components {

using Kind = QORScriptInstr::Kind;

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORScriptMachine>("qorkit.components.QORScriptMachine",
                                                              "qorkit.components.QORComponent")
                          .factory());

namespace {

template <class F>
void eachTarget(QORScriptMachineState& state, F&& fn) {
    // Held for the walk, whatever an action does to the state.
    Ref<QORGroup> targets = state.target;
    for (const Ref<QORObject>& o : *targets)
        if (o) fn(*o);
}

Dynamic tagsValue(const std::vector<std::string>& tags) {
    // A single tag is passed as a plain string, any other number of them as an array.
    if (tags.size() == 1) return Dynamic(tags[0]);
    Dynamic::Array names;
    for (const std::string& t : tags) names.emplace_back(t);
    return Dynamic(std::move(names));
}

}  // namespace

void QORScriptMachine::run(const Ref<QORScript>& script, Func<void()> onComplete) {
    if (!script) return;
    // An action or the completion callback may drop the last other reference to this machine.
    Ref<QORScriptMachine> keep(this);
    Ref<QORScriptMachineState> state = make<QORScriptMachineState>();
    state->init(script, owner, std::move(onComplete));
    unsigned drops = _dropCount;
    // In a world the first pass runs at once, and a script that ends in it never enters the list.
    // Without a world the run is only listed and waits for update().
    if (world && evaluateScriptState(*state)) return;
    // A run whose first pass dropped the machine's runs (its owner left the world) is dropped too.
    if (_dropCount == drops) _append(state);
}

void QORScriptMachine::_append(const Ref<QORScriptMachineState>& state) {
    if (!_firstState) {
        _firstState = state;
        return;
    }
    QORScriptMachineState* last = _firstState.get();
    while (last->next) last = last->next.get();
    // Appended at the end, so runs are evaluated in the order they were listed.
    last->next = state;
}

void QORScriptMachine::stop(const QORScript* script) {
    if (!script) {
        _firstState.reset();
        // The count tells a run() or update() in progress that the list was dropped under it. Runs
        // dropped this way don't pass through evaluateScriptState, so their onComplete isn't
        // called from here.
        ++_dropCount;
        return;
    }
    for (QORScriptMachineState* s = _firstState.get(); s; s = s->next.get())
        if (s->script.get() == script) {
            s->setInstructionIndex(-1);
            // Index -1 leaves the run without an instruction, so its next evaluation completes it
            // and update() unlinks it. The flag serves a run that stops itself: the pass in
            // progress would otherwise add 1 to the index and start again at 0.
            s->_stopped = true;
        }
}

void QORScriptMachine::removed() {
    QORComponent::removed();
    _firstState.reset();
    ++_dropCount;
}

void QORScriptMachine::update(double dt) {
    QORComponent::update(dt);
    Ref<QORScriptMachine> keep(this);
    unsigned drops = _dropCount;
    QORScriptMachineState* prev = nullptr;
    // The reference keeps the run alive even if the list is dropped during its evaluation.
    Ref<QORScriptMachineState> s = _firstState;
    while (s) {
        // Added before the evaluation, so a Wait already counts this step: from 0, a wait of 1
        // second with steps of 0.4 passes in the third update.
        s->instructionDuration += dt;
        bool ended = evaluateScriptState(*s);
        // Every run was dropped meanwhile (stop() or removal from the world): nothing to relink.
        if (_dropCount != drops) return;
        // Read after the evaluation, because an instruction may have started a run that _append
        // linked right behind this one.
        Ref<QORScriptMachineState> next = s->next;
        if (ended) {
            if (prev) prev->next = next;
            else _firstState = next;
        } else {
            prev = s.get();
        }
        s = next;
    }
}

bool QORScriptMachine::evaluateScriptState(QORScriptMachineState& state) {
    Ref<QORScriptMachineState> keep(&state);
    // A run stopped from outside has no instruction and goes straight to its completion.
    if (state.instruction) {
        // Caps the instructions of one pass, so an endless Repeat without a Wait gives way and
        // goes on in the next update.
        int budget = kInstructionsPerUpdate;
        // The instruction is held for its evaluation: a run of the same script may be stopped meanwhile.
        for (Ref<QORScriptInstr> i = state.instruction; evaluate(i.get(), state); i = state.instruction) {
            // A run stopped by its own instruction ends here rather than starting over.
            if (state._stopped) break;
            state.setInstructionIndex(state.instructionIndex + 1);
            if (!state.instruction || --budget == 0) break;
        }
    }
    // Closes an animation the pass left open, so that it doesn't capture changes made by the
    // callback, another run or other code.
    cleanUp();
    if (state.instruction) return false;
    if (state.onComplete) {
        // Moved out and cleared before the call, so it can't be called a second time if the
        // callback reaches this run again.
        auto callback = std::move(state.onComplete);
        state.onComplete = nullptr;
        callback();
    }
    state.dispose();
    return true;
}

void QORScriptMachine::cleanUp() {
    if (QORAnimator::capturing()) QORAnimator::end();
}

void QORScriptMachine::playSoundAndSetBlockingDelay(QORWorld* w, QORScriptMachineState& state,
                                                    const Ref<nme::media::Sound>& sound, double volume) {
    // From milliseconds to seconds: a sound of 2000 ms makes a following Wait of 0 last 2 seconds.
    // The delay is set even if the world has no audio source and nothing plays.
    state.lastBlockingDelay = sound->get_length() / 1000;
    if (!w) audio::QORAudio::play(sound, volume, false);
    else if (w->audio) w->audio->play(sound, volume, false);
}

void QORScriptMachine::_spawn(const QORScriptInstr& ins, QORScriptMachineState& state) {
    if (!ins.factory) return;
    // New objects are gathered apart from the targets being walked. Two targets and a count of 3
    // make up to six objects, which then become the targets of the following instructions.
    Ref<QORGroup> made = QORGroup::_new();
    eachTarget(state, [&](QORObject& t) {
        if (!t.world) return;
        for (int n = 0; n < ins.count; ++n) {
            Ref<QORObject> o = cast<QORObject>(ins.factory(t));
            if (!o) continue;
            o->set_position(t.get_position());
            t.world->add(o.get());
            made->add(o.get());
        }
    });
    // If nothing was made, the old targets stay.
    if (made->get_length() > 0) state.target = made;
}

bool QORScriptMachine::evaluate(QORScriptInstr* ins, QORScriptMachineState& state) {
    if (!ins) return false;
    switch (ins->kind) {
    case Kind::Wait: {
        double d = ins->a;
        // Zero waits for the last sound or animation, and a negative value cuts that short: -0.5
        // after a delay of 2 waits 1.5 seconds.
        if (!(d > 0)) d += state.lastBlockingDelay;
        if (state.instructionDuration >= d) {
            // Used up here, so a later Wait of 0 doesn't wait for the same sound again.
            state.lastBlockingDelay = 0;
            return true;
        }
        return false;
    }
    case Kind::WaitUntil: return ins->condition(*state.target);
    case Kind::Run: eachTarget(state, [&](QORObject& o) { ins->action(o); }); return true;
    case Kind::Exec: ins->exec(); return true;
    case Kind::Until:
        if (ins->condition(*state.target)) return true;
        // False ends the pass without stepping on, so the index set here is exactly where the next
        // update begins. Without a label, an Until at index 4 goes back to 3, which runs again
        // before the next test.
        state.setInstructionIndex(ins->label ? state.getInstructionIndexForLabel(*ins->label)
                                             : state.instructionIndex - 1);
        return false;
    case Kind::Spawn: _spawn(*ins, state); return true;
    case Kind::Repeat: {
        if (ins->count < 0) {
            // Only -1 repeats forever; other negative counts pass straight on.
            if (ins->count != -1) return true;
        } else {
            // Named after the instruction's index, so several repeats in one script count apart.
            std::string counter = "repeat_" + formatInt(state.instructionIndex) + "_count";
            // The first visit gives 0. With a count of 3, the visits giving 0, 1 and 2 jump back
            // and the one giving 3 goes on, so the block runs four times in all.
            int n = state.getInt(counter, -1) + 1;
            if (n >= ins->count) {
                // Removed so that an outer repeat that comes back here starts counting afresh.
                state.delete_(counter);
                return true;
            }
            state.set(counter, n);
        }
        // One before the label (or the start): the pass goes on there at once. A missing label
        // leaves no instruction, which ends the run.
        state.setInstructionIndex(ins->label ? state.getInstructionIndexForLabel(*ins->label) - 1 : -1);
        return true;
    }
    // The count field carries the state number here, as it does for State.
    case Kind::WorldState: if (world) world->set_state(ins->count); return true;
    case Kind::State: eachTarget(state, [&](QORObject& o) { o.set_state(ins->count); }); return true;
    case Kind::Kill: eachTarget(state, [](QORObject& o) { o.kill(); }); return true;
    case Kind::TargetTag:
        // Emptied first, so without a world or a match the following instructions act on nothing.
        state.target->clear();
        if (world) world->objects->findByTags(tagsValue(ins->tags), *state.target);
        return true;
    case Kind::TargetObject:
        state.target->clear();
        if (auto* o = dynamic_cast<QORObject*>(ins->object.get())) state.target->add(o);
        return true;
    case Kind::TargetObjects:
        state.target->clear();
        for (const Ref<RefCounted>& r : ins->objects)
            if (auto* o = dynamic_cast<QORObject*>(r.get())) state.target->add(o);
        return true;
    case Kind::Label: return true;
    case Kind::PlaySound: {
        // A sound given directly wins over the name. If neither yields one, the instruction passes
        // and the last blocking delay stays as it was.
        Ref<nme::media::Sound> sound = ins->sound ? ins->sound : assets::QORAssets::getSound(ins->soundName);
        if (sound) playSoundAndSetBlockingDelay(world, state, sound, ins->a);
        return true;
    }
    case Kind::PlayAnim:
        eachTarget(state, [&](QORObject& o) {
            if (o.visual) o.visual->play(*ins->label);
        });
        return true;
    case Kind::Animate:
        // Both times count: 1 and 0.5 make a following Wait of 0 last 1.5 seconds. Changes are
        // captured until EndAnimate or the end of this pass.
        state.lastBlockingDelay = ins->a + ins->b;
        QORAnimator::start(ins->a, ins->b, ins->easing);
        return true;
    case Kind::Ease: QORAnimator::state().easing = ins->easing; return true;
    case Kind::Position: eachTarget(state, [&](QORObject& o) { o.setPosition(ins->a, ins->b); }); return true;
    case Kind::MoveBy: eachTarget(state, [&](QORObject& o) { o.move(ins->a, ins->b); }); return true;
    case Kind::Scale: eachTarget(state, [&](QORObject& o) { o.setScale(ins->a, ins->b); }); return true;
    case Kind::ScaleBy:
        eachTarget(state, [&](QORObject& o) {
            const geom::QORVector2D& s = o.get_scale();
            o.setScale(s.x + ins->a, s.y + ins->b);
        });
        return true;
    case Kind::Rotation: eachTarget(state, [&](QORObject& o) { o.set_rotation(ins->a); }); return true;
    case Kind::RotateBy: eachTarget(state, [&](QORObject& o) { o.set_rotation(o.get_rotation() + ins->a); }); return true;
    case Kind::Alpha: eachTarget(state, [&](QORObject& o) { o.set_alpha(ins->a); }); return true;
    case Kind::EndAnimate: QORAnimator::end(); return true;
    // The other cases all return, so only this kind or an unlisted value reaches the error below.
    case Kind::Start: break;
    }
    throw Error("Unrecognized script instruction '" + ins->toString() + "'");
}

}  // namespace qorkit::components
