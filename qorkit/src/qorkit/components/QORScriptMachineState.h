// One run of a script on a script machine: where it is, what it acts on, its loop counters and the
// delay left by the last sound or animation block for the next wait.
#pragma once

#include "qorkit/QORGroup.h"
#include "qorkit/QORScript.h"
#include "qorkit/runtime/Func.h"

#include <map>
#include <string>

namespace qorkit::components {

class QORScriptMachineState : public RefCounted {
public:
    // Time on the current instruction; back to 0 whenever a new one is taken.
    double instructionDuration = 0;
    // Null: the run has ended.
    Ref<QORScriptInstr> instruction;
    Ref<QORGroup> target = QORGroup::_new();
    // -1 after a stop.
    int instructionIndex = 0;
    Ref<QORScript> script;
    std::map<std::string, int, std::less<>> vars;
    double lastBlockingDelay = 0;
    Ref<QORScriptMachineState> next;
    Func<void()> onComplete;
    // Set by the machine's stop(script); a pass under way then ends instead of moving on.
    bool _stopped = false;

    // Starts at the first instruction, with the target object alone as the target.
    void init(Ref<QORScript> script, QORObject* target, Func<void()> onComplete);
    // Outside the script's current length there is no current instruction (the duration is kept).
    void setInstructionIndex(int index);
    // The first Label of that name; -1 when there is none.
    int getInstructionIndexForLabel(const std::string& label) const;
    int getInt(const std::string& name, int defaultValue = 0) const;
    void set(const std::string& name, int value) { vars[name] = value; }
    void delete_(const std::string& name) { vars.erase(name); }
    void deInit();
    void dispose();
};

}  // namespace qorkit::components
