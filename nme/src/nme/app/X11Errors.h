// X errors of a windowed run. Xlib's default handler ends the process; a window destroyed from
// outside (a window manager's destroy, xkill) makes SDL's next request for it fail, and that is
// the window going away, so the run ends as if the window had been closed. A lost connection to
// the X server (it ended, or the session was logged out) ends the process at once: Xlib's own
// handler calls exit(), whose clean-up asks the dead server to destroy the window and waits on
// it for ever, spinning a core.
#pragma once

namespace nme::app::x11 {

// Installs the handlers; call once the X11 video driver is up.
void catchErrors();
// True once after a request failed because the window (or its drawable) is gone.
bool takeWindowLost();

}  // namespace nme::app::x11
