// Kept apart from Window.cpp: Xlib's macros (FocusIn, None, ...) clash with the event names there.
#include "nme/app/X11Errors.h"

#include <X11/Xlib.h>

namespace nme::app::x11 {

namespace {

bool& lost() {
    static bool flag = false;
    return flag;
}

int onError(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) lost() = true;
    return 0;
}

}  // namespace

void catchErrors() { XSetErrorHandler(onError); }

bool takeWindowLost() {
    bool was = lost();
    lost() = false;
    return was;
}

}  // namespace nme::app::x11
