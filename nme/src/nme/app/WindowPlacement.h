// Where a desktop window goes: whole on the usable part of its screen (the screen less the panels a
// desktop keeps), its frame too. The asked size is kept when it fits; otherwise each side too long
// is cut to the screen's, and the stage inside takes the new shape as on any resize (StageView).
#pragma once

namespace nme::app {

struct WindowPlacement {
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // What a window manager draws round the window, in pixels on each side.
    struct Frame {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    int x = 0;  // the drawn area's top-left corner on the desktop, as SDL places a window
    int y = 0;
    int width = 0;
    int height = 0;

    // Centred on `usable`, frame and all.
    static WindowPlacement fit(int width, int height, const Area& usable, const Frame& frame);
    // A window at x, y stays there when it lies whole on `usable`, frame and all; else it is fitted.
    static WindowPlacement keep(int x, int y, int width, int height, const Area& usable, const Frame& frame);
};

}  // namespace nme::app
