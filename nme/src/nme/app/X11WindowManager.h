// Whether a window manager runs on the X display. Without one (a kiosk, a bare X server) nobody
// answers a window's full-screen request, so the window must cover the screen itself.
#pragma once

namespace nme::app::x11 {

// Asks the display named by $DISPLAY; false when it cannot be opened.
bool windowManagerRunning();

}  // namespace nme::app::x11
