// Browser-style key codes: the table from physical keys (USB HID usage ids, which are also SDL's
// scancodes) to key codes, and the character a US keyboard types for a key code.
#pragma once

namespace nme::ui {

class Keyboard {
public:
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int ALTERNATE = 18;
    static constexpr int ENTER = 13;
    static constexpr int Q = 81;
    static constexpr int F11 = 122;

    // The key code of a physical key, or 0 for keys without one.
    static int keyCodeForUsage(int usage);
    // The character typed by a key code on a US layout, or 0 when the key types nothing.
    static int charCodeFor(int keyCode, bool shift);
};

}  // namespace nme::ui
