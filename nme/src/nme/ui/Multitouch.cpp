// The stored multitouch input mode.
#include "nme/ui/Multitouch.h"

namespace nme::ui {

namespace {
// A function-local static is made on first use, so even a caller that runs during static
// initialization reads TOUCH_POINT and not a mode that has yet to be set.
MultitouchInputMode& mode() {
    static MultitouchInputMode m = MultitouchInputMode::TOUCH_POINT;
    return m;
}
bool& touchScreen() {
    static bool has = true;
    return has;
}
}  // namespace

MultitouchInputMode Multitouch::get_inputMode() { return mode(); }
void Multitouch::set_inputMode(MultitouchInputMode m) { mode() = m; }
bool Multitouch::get_supportsTouchEvents() { return touchScreen(); }
void Multitouch::_setSupportsTouchEvents(bool value) { touchScreen() = value; }

}  // namespace nme::ui
