// The typed character of a key event, as UTF-8.
#include "qorkit/ui/QORUIKeyEvent.h"

#include "qorkit/runtime/Utf8.h"

namespace qorkit::ui {

void QORUIKeyEvent::init(int code_, int charCode_, bool shift_) {
    code = code_;
    charCode = charCode_;
    shift = shift_;
    if (charCode_ >= 32)
        string = Utf8::encode(static_cast<char32_t>(charCode_));
    else
        string.reset();
}

}  // namespace qorkit::ui
