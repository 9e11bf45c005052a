/*
 * Runs named states by looking them up in the map; a missing entry or function does nothing,
 * though the name still becomes the current state.
 */
#include "kqcore/games/run/FSM.h"

namespace kqcore::games::run {

// Runs the initial enter during construction, so that function should use the FSM& it receives.
FSM::FSM(States states, const std::string& initialState) : _states(std::move(states)) { _enter(initialState); }

void FSM::goTo(const std::string& stateId) {
    if (_stateId) {
        // Copied because _exit clears _stateId before it looks the name up.
        const std::string old = *_stateId;
        _exit(old);
    }
    _enter(stateId);
}

void FSM::update(double dt) {
    if (_stateId) _update(*_stateId, dt);
}

void FSM::_enter(const std::string& stateId) {
    _stateId = stateId;
    auto found = _states.find(stateId);
    if (found != _states.end() && found->second.enter) found->second.enter(*this);
}

void FSM::_exit(const std::string& stateId) {
    _stateId.reset();
    auto found = _states.find(stateId);
    if (found != _states.end() && found->second.exit) found->second.exit(*this);
}

void FSM::_update(const std::string& stateId, double dt) {
    auto found = _states.find(stateId);
    if (found != _states.end() && found->second.update) found->second.update(*this, dt);
}

}  // namespace kqcore::games::run
