// The stored multitouch input mode.
#include "nme/ui/Multitouch.h"

namespace nme::ui {

namespace {
MultitouchInputMode& mode() {
    static MultitouchInputMode m = MultitouchInputMode::TOUCH_POINT;
    return m;
}
}  // namespace

MultitouchInputMode Multitouch::get_inputMode() { return mode(); }
void Multitouch::set_inputMode(MultitouchInputMode m) { mode() = m; }

}  // namespace nme::ui
