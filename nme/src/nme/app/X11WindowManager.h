// Whether a window manager runs on the X display. Without one (a kiosk, a bare X server) nobody
// answers a window's full-screen request, so the window must cover the screen itself.
#pragma once

struct SDL_Window;

namespace nme::app::x11 {

// Asks the display named by $DISPLAY; false when it cannot be opened.
bool windowManagerRunning();
// Whether the X server holds the window unmapped (a window manager's minimised window); false
// for a window of another video driver.
bool windowUnmapped(SDL_Window* window);

}  // namespace nme::app::x11
