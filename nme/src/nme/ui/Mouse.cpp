// Cursor state and the hook the shell installs.
#include "nme/ui/Mouse.h"

namespace nme::ui {

namespace {

struct State {
    bool hidden = false;
    std::function<void(bool)> hook;
};

State& state() {
    static State s;
    return s;
}

void apply(bool hidden) {
    state().hidden = hidden;
    // The flag is stored first, so a hook calling isHidden sees the new state. The hook receives
    // visibility, the opposite of hidden.
    if (state().hook) state().hook(!hidden);
}

}  // namespace

void Mouse::hide() { apply(true); }
void Mouse::show() { apply(false); }
bool Mouse::isHidden() { return state().hidden; }

void Mouse::_setCursorHook(std::function<void(bool)> hook) {
    state().hook = std::move(hook);
    // Replays the current state: a hook installed after hide() gets false at once.
    if (state().hook) state().hook(!state().hidden);
}

}  // namespace nme::ui
