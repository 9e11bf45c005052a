// US-layout characters for key codes.
#include "qorkit/input/QORKey.h"

#include "nme/ui/Keyboard.h"

namespace qorkit::input {

// The framework's table, limited to the keys that type a printable character on the main block
// (the framework also maps control and keypad keys).
int QORKey::toCharCode(int key, bool shift) {
    const bool printable = key == 32 || (key >= 48 && key <= 57) || (key >= 65 && key <= 90) ||
                           (key >= 186 && key <= 192) || (key >= 219 && key <= 222);
    return printable ? nme::ui::Keyboard::charCodeFor(key, shift) : 0;
}

}  // namespace qorkit::input
