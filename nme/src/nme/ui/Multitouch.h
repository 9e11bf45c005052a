// The multitouch input mode. Touch-point events are always delivered here (the mouse stands in
// for touch 0 and real fingers count from 1); the mode is kept for whoever reads it back.
#pragma once

namespace nme::ui {

enum class MultitouchInputMode { NONE, GESTURE, TOUCH_POINT };

class Multitouch {
public:
    static MultitouchInputMode get_inputMode();
    static void set_inputMode(MultitouchInputMode mode);
    static bool get_supportsTouchEvents() { return true; }
    static int get_maxTouchPoints() { return 10; }
};

}  // namespace nme::ui
