// Kept apart from Window.cpp: Xlib's macros (FocusIn, None, ...) clash with the event names there.
#include "nme/app/X11WindowManager.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace nme::app::x11 {

bool windowManagerRunning() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // A window manager is the client that redirects the root window's substructure requests; the
    // server reports every client's selection together.
    XWindowAttributes root{};
    bool running = XGetWindowAttributes(display, DefaultRootWindow(display), &root) &&
                   (root.all_event_masks & SubstructureRedirectMask) != 0;
    XCloseDisplay(display);
    return running;
}

bool windowUnmapped(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes{};
    return XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) &&
           attributes.map_state == IsUnmapped;
}

}  // namespace nme::app::x11
