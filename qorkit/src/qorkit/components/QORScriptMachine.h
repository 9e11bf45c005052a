// The component that runs scripts on the object that owns it. Each update advances every running
// script as far as it goes without waiting: instructions that complete at once run back to back, and
// a script stops for the update at the first one that waits. Scripts act on a target group that
// starts as the owner. A script that never waits (an endless loop without a wait) is paused after
// a bounded number of instructions per update, so it cannot hang the frame.
#pragma once

#include "qorkit/components/QORComponent.h"
#include "qorkit/components/QORScriptMachineState.h"

namespace nme::media {
class Sound;
}

namespace qorkit::components {

class QORScriptMachine : public QORComponent {
public:
    // Instructions one run may perform in one update before it yields until the next, so that a
    // Repeat(-1) without a wait cannot hang the game.
    static constexpr int kInstructionsPerUpdate = 10000;

    Ref<QORScriptMachineState> _firstState;

    QORScriptMachine() = default;

    // Without a script nothing happens. In a world the run is advanced at once; a run that ends
    // there calls its callback inside run() and is never listed.
    void run(const Ref<QORScript>& script, Func<void()> onComplete = nullptr);
    // With a script: its runs end at the next update, with their callbacks. Without: every run is
    // dropped at once, without callbacks.
    void stop(const QORScript* script = nullptr);
    // True when the instruction completed and the run may go on.
    bool evaluate(QORScriptInstr* instruction, QORScriptMachineState& state);
    // True when the script has ended (its callback has been called).
    bool evaluateScriptState(QORScriptMachineState& state);
    // Closes an animation block left open.
    void cleanUp();
    void playSoundAndSetBlockingDelay(QORWorld* world, QORScriptMachineState& state,
                                      const Ref<nme::media::Sound>& sound, double volume);

    void removed() override;
    void update(double dt) override;

private:
    void _append(const Ref<QORScriptMachineState>& state);
    void _spawn(const QORScriptInstr& instruction, QORScriptMachineState& state);
    // Bumped whenever every run is dropped, so a walk under way does not relink dropped runs.
    unsigned _dropCount = 0;
};

}  // namespace qorkit::components
