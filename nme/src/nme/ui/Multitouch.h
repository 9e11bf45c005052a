// The multitouch input mode. Touch-point events are always delivered here (the mouse stands in
// for touch 0 and real fingers count from 1); the mode is kept for whoever reads it back. Whether
// the device has a touch screen is what the window that hosts the stage found (yes until then).
#pragma once

namespace nme::ui {

enum class MultitouchInputMode { NONE, GESTURE, TOUCH_POINT };

class Multitouch {
public:
    static MultitouchInputMode get_inputMode();
    static void set_inputMode(MultitouchInputMode mode);
    static bool get_supportsTouchEvents();
    static void _setSupportsTouchEvents(bool value);
    static int get_maxTouchPoints() { return 10; }
};

}  // namespace nme::ui
