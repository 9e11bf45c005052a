// The one keyboard: key reports from the adapter become phases of numbered keys and key signals;
// the front end's on-screen keyboard injects whole keypresses; soft-keyboard requests go to
// installed handlers or to the adapter.
#pragma once

#include <memory>

#include "qorkit/core/QORSignal.h"
#include "qorkit/input/QORInputSet.h"
#include "qorkit/runtime/Func.h"

namespace qorkit::sys::flash {
class FlashAPI;
}

namespace qorkit::input {

class QORKeyboard : public QORInputSet {
public:
    // Every browser key code fits, punctuation (186 to 222) included, so all of them advance.
    static constexpr int KEY_COUNT = 256;

    explicit QORKeyboard(sys::flash::FlashAPI* api);
    ~QORKeyboard() override;

    Func<bool(int)> justUp;
    Func<bool(int)> justDown;
    Func<bool(int)> down;
    Func<void()> softKeyboardCreate;
    Func<void()> softKeyboardDestroy;
    // Weak: the game owns the adapter and may go before the input hub is reset.
    Weak<sys::flash::FlashAPI> _api;

    // Key code and character code of every key-down.
    core::QORSignal2<int, int>& get_onDown();
    // Key code of every key-up.
    core::QORSignal1<int>& get_onUp();

    void keyDown(int code, int charCode, int modifiers);
    void keyUp(int code, int modifiers);
    void triggerKeypress(int code, int charCode);
    bool isJustDown(int code) const { return get(code) == 1; }
    bool isJustUp(int code) const { return get(code) == 3; }
    bool keyIs(int code, int phase) const { return get(code) == phase; }
    void requestSoftKeyboard();
    void dismissSoftKeyboard();

private:
    std::unique_ptr<core::QORSignal2<int, int>> _onDown;
    std::unique_ptr<core::QORSignal1<int>> _onUp;
    core::QORSignalConnection _downConnection;
    core::QORSignalConnection _upConnection;
};

}  // namespace qorkit::input
