// A run's position in its script, its target group and its variables.
#include "qorkit/components/QORScriptMachineState.h"

#include <utility>

namespace qorkit::components {

// Places a run on its script, moves it by index or label, keeps its named integer counters and
// tears it down. A null instruction marks the run as ended, so init with a null or empty script
// leaves nothing to run.
void QORScriptMachineState::init(Ref<QORScript> s, QORObject* t, Func<void()> callback) {
    script = std::move(s);
    instructionIndex = 0;
    instruction = script && script->get_length() > 0 ? Ref<QORScriptInstr>((*script)[0]) : Ref<QORScriptInstr>();
    if (instruction) instructionDuration = 0;
    // Without a target object the group keeps the members it had.
    if (t) {
        target->clear();
        target->add(t);
    }
    onComplete = std::move(callback);
}

void QORScriptMachineState::setInstructionIndex(int index) {
    instructionIndex = index;
    QORScriptInstr* i = script ? (*script)[index] : nullptr;
    if (i) {
        instruction = Ref<QORScriptInstr>(i);
        instructionDuration = 0;
    } else {
        instruction.reset();
    }
}

int QORScriptMachineState::getInstructionIndexForLabel(const std::string& l) const {
    if (!script) return -1;
    for (int i = 0; i < script->get_length(); ++i) {
        const QORScriptInstr* ins = (*script)[i];
        if (ins->kind == QORScriptInstr::Kind::Label && ins->label && *ins->label == l) return i;
    }
    return -1;
}

// Looks up without inserting, so reading an unset counter does not create it.
int QORScriptMachineState::getInt(const std::string& name, int defaultValue) const {
    auto it = vars.find(name);
    return it == vars.end() ? defaultValue : it->second;
}

// Unlike dispose, keeps the callback, the variables and the group object.
void QORScriptMachineState::deInit() {
    target->clear();
    script.reset();
}

// Drops the group itself too, so init with a target object must not follow.
void QORScriptMachineState::dispose() {
    script.reset();
    target->clear();
    onComplete = nullptr;
    vars.clear();
    instruction.reset();
    target.reset();
}

}  // namespace qorkit::components
