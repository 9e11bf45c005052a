// A small state machine of named states, each with optional enter, update and exit functions. An
// enter may change the state again; the inner change runs to its end and its state stays.
#pragma once

#include "qorkit/runtime/Func.h"

#include <map>
#include <optional>
#include <string>

namespace kqcore::games::run {

class FSM {
public:
    struct State {
        qorkit::Func<void(FSM&)> enter;
        qorkit::Func<void(FSM&, double)> update;
        qorkit::Func<void(FSM&)> exit;
    };
    using States = std::map<std::string, State>;

    FSM(States states, const std::string& initialState);

    std::map<std::string, State> _states;
    std::optional<std::string> _stateId;  // empty while a state is being left

    const std::optional<std::string>& get_state() const { return _stateId; }
    // Leaves the current state and enters another ("goto" is a keyword here).
    void goTo(const std::string& stateId);
    void update(double dt);

private:
    void _enter(const std::string& stateId);
    void _exit(const std::string& stateId);
    void _update(const std::string& stateId, double dt);
};

}  // namespace kqcore::games::run
