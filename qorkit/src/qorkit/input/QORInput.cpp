// Class state of the input hub.
#include "qorkit/input/QORInput.h"

#include <optional>
#include <vector>

#include "qorkit/core/QORSignal.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/input/QORTouch.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/FlashAPI.h"

namespace qorkit::input {

namespace {
// Everything the static methods share. Until init() has run the three inputs are null, so keys(),
// pointer() and touches() answer null, while update() and set_transform() pass over whatever is
// absent.
struct State {
    Ref<QORKeyboard> keys;
    Ref<QORPointer> pointer;
    Ref<QORTouch> touches;
    const nme::geom::Matrix* transform = nullptr;
    std::optional<std::vector<core::QORSignalConnection>> touchEmulationConnections;
    // Weak: the game owns the adapter, and a test's game may go before the hub is reset.
    Weak<sys::flash::FlashAPI> api;

    void clear() {
        // Disconnect before dropping the inputs: the onDown and onUp handlers use state().touches
        // without a null check.
        if (touchEmulationConnections)
            for (auto& c : *touchEmulationConnections) c.dispose();
        touchEmulationConnections.reset();
        keys.reset();
        pointer.reset();
        touches.reset();
        transform = nullptr;
        api = Weak<sys::flash::FlashAPI>();
    }
};

// Never destroyed: at exit it would outlive the signal pool and the sound mixer it refers to.
State& state() {
    static State& s = *new State;
    // A static initialiser runs once, so the reset hook is added on the first call of state() and
    // not again.
    static const bool hooked = ResetHooks::add([] { QORInput::_resetForTests(); });
    (void)hooked;
    return s;
}
}  // namespace

void QORInput::init(sys::flash::FlashAPI* api) {
    State& s = state();
    // Stored before the inputs are made: the QORPointer constructor reports a first position, and
    // that report asks get_isTouch(), which reads this adapter.
    s.api = Weak<sys::flash::FlashAPI>(api);
    s.keys = make<QORKeyboard>(api);
    s.pointer = make<QORPointer>(api);
    s.touches = make<QORTouch>(api);
}

QORKeyboard* QORInput::keys() { return state().keys.get(); }
QORPointer* QORInput::pointer() { return state().pointer.get(); }
QORTouch* QORInput::touches() { return state().touches.get(); }
const nme::geom::Matrix* QORInput::transform() { return state().transform; }
sys::flash::FlashAPI* QORInput::_api() { return state().api.get(); }

const nme::geom::Matrix* QORInput::set_transform(const nme::geom::Matrix* m) {
    State& s = state();
    // The pointer takes the matrix through a method because it recomputes its position at once and
    // may emit onMove; the touches only get the field set.
    if (s.pointer) s.pointer->set_transform(m);
    if (s.touches) s.touches->transform = m;
    s.transform = m;
    return m;
}

bool QORInput::get_isTouch() {
    sys::flash::FlashAPI* api = state().api.get();
    if (api && api->isTouch) return true;
    return get_mouseEmulatesTouch();
}

// A hovering mouse counts even while it emulates touch, when get_isTouch() is already true. With
// neither an adapter nor emulation the answer is also true.
bool QORInput::get_pointerHovers() {
    sys::flash::FlashAPI* api = state().api.get();
    return (api && api->mouseHovers) || !get_isTouch();
}

// The list's existence is the flag, so get_isTouch() turns true as soon as emplace() runs below.
bool QORInput::get_mouseEmulatesTouch() { return state().touchEmulationConnections.has_value(); }

bool QORInput::set_mouseEmulatesTouch(bool value) {
    State& s = state();
    sys::flash::FlashAPI* api = s.api.get();
    // Needs init() first. The result echoes the request even if nothing was connected;
    // get_mouseEmulatesTouch() tells the real state.
    if (!value || (api && api->isTouch) || s.touchEmulationConnections || !s.pointer || !s.touches)
        return value;
    auto& connections = s.touchEmulationConnections.emplace();
    // The pointer's positions are already in game space, so touches are driven past their transform.
    connections.push_back(s.pointer->get_onMove().connect([](QORPointerEvent* e) {
        QORTouch* t = state().touches.get();
        if (t->down(0)) t->move(0, e->position->x, e->position->y);
    }));
    connections.push_back(s.pointer->get_onDown().connect([](QORPointerEvent* e) {
        state().touches->begin(0, e->position->x, e->position->y);
    }));
    // mouseUp() emits onMove at the release point before onUp, so the touch gets its last move
    // before it ends.
    connections.push_back(s.pointer->get_onUp().connect([](QORPointerEvent*) { state().touches->end(0); }));
    return value;
}

// Call once per frame: a second call would turn a just-down key (1) into a held one (2) before
// game code could poll the edge.
void QORInput::update() {
    State& s = state();
    if (s.pointer) s.pointer->update();
    if (s.touches) s.touches->update();
    if (s.keys) s.keys->update();
}

void QORInput::_resetForTests() { state().clear(); }

}  // namespace qorkit::input
