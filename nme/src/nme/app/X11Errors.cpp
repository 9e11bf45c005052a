// Kept apart from Window.cpp: Xlib's macros (FocusIn, None, ...) clash with the event names there.
#include "nme/app/X11Errors.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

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

// Must not return (Xlib ends the process if it does) and must not run exit()'s clean-up, which
// talks to the server that is gone.
int onConnectionLost(Display*) {
    std::fputs("The connection to the X display was lost; ending.\n", stderr);
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

void catchErrors() {
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

bool takeWindowLost() {
    bool was = lost();
    lost() = false;
    return was;
}

}  // namespace nme::app::x11
