// X errors of a windowed run. Xlib's default handler ends the process; a window destroyed from
// outside (a window manager's destroy, xkill) makes SDL's next request for it fail, and that is
// the window going away, so the run ends as if the window had been closed.
#pragma once

namespace nme::app::x11 {

// Installs the handler; call once the X11 video driver is up.
void catchErrors();
// True once after a request failed because the window (or its drawable) is gone.
bool takeWindowLost();

}  // namespace nme::app::x11
