// Key reports, injected keypresses and soft-keyboard routing.
#include "qorkit/input/QORKeyboard.h"

#include "qorkit/support/Lazy.h"
#include "qorkit/sys/flash/FlashAPI.h"

namespace qorkit::input {

QORKeyboard::QORKeyboard(sys::flash::FlashAPI* api) : QORInputSet(KEY_COUNT), _api(api) {
    // These three capture this, so a copy kept elsewhere must not be called once the keyboard is
    // gone.
    justDown = [this](int code) { return isJustDown(code); };
    justUp = [this](int code) { return isJustUp(code); };
    down = [this](int code) { return isDown(code); };
    if (!api) return;
    _downConnection = api->onKeyDown.connect([this](int code, int charCode, int modifiers) {
        keyDown(code, charCode, modifiers);
    });
    _upConnection = api->onKeyUp.connect([this](int code, int modifiers) { keyUp(code, modifiers); });
}

// The adapter may outlive the keyboard, and its connected handlers capture this.
QORKeyboard::~QORKeyboard() {
    _downConnection.dispose();
    _upConnection.dispose();
}

core::QORSignal2<int, int>& QORKeyboard::get_onDown() { return support::lazy(_onDown); }

core::QORSignal1<int>& QORKeyboard::get_onUp() { return support::lazy(_onUp); }

void QORKeyboard::keyDown(int code, int charCode, int) {
    set(code, 2);
    // Emitted after set(), so a handler that polls a key pressed from rest already finds it just
    // down. Repeated reports emit again.
    get_onDown().emit(code, charCode);
}

void QORKeyboard::keyUp(int code, int) {
    set(code, 0);
    get_onUp().emit(code);
}

// Press and release arrive together, yet polling still sees both. From rest, the phase is 1 at
// once with the release waiting; the next three updates give 2, 3 and 0.
void QORKeyboard::triggerKeypress(int code, int charCode) {
    set(code, 2);
    get_onDown().emit(code, charCode);
    set(code, 0);
    get_onUp().emit(code);
}

void QORKeyboard::requestSoftKeyboard() {
    // Handlers count only as a pair: with just one installed, the request goes to the adapter, or
    // nowhere if that is gone.
    if (softKeyboardCreate && softKeyboardDestroy)
        softKeyboardCreate();
    else if (sys::flash::FlashAPI* api = _api.get())
        api->requestSoftKeyboard();
}

void QORKeyboard::dismissSoftKeyboard() {
    if (softKeyboardCreate && softKeyboardDestroy)
        softKeyboardDestroy();
    else if (sys::flash::FlashAPI* api = _api.get())
        api->dismissSoftKeyboard();
}

}  // namespace qorkit::input
