/*
 * Works out window rectangles by plain integer arithmetic, with no SDL calls: keep tests the
 * framed rectangle and hands over to fit when it sticks out.
 */
#include "nme/app/WindowPlacement.h"

#include <algorithm>

namespace nme::app {

WindowPlacement WindowPlacement::fit(int width, int height, const Area& usable, const Frame& frame) {
    const int frameWidth = frame.left + frame.right, frameHeight = frame.top + frame.bottom;
    WindowPlacement p;
    // The floor of 1 keeps the size positive even when the frame alone fills the usable area.
    p.width = std::max(1, std::min(width, usable.width - frameWidth));
    p.height = std::max(1, std::min(height, usable.height - frameHeight));
    // Half the slack goes before the frame, then the left border is added: 600 wide in 1000 at 0
    // with borders of 4 gives 392 / 2 + 4 = 200.
    p.x = usable.x + (usable.width - p.width - frameWidth) / 2 + frame.left;
    p.y = usable.y + (usable.height - p.height - frameHeight) / 2 + frame.top;
    return p;
}

WindowPlacement WindowPlacement::keep(int x, int y, int width, int height, const Area& usable, const Frame& frame) {
    const bool whole = x - frame.left >= usable.x && y - frame.top >= usable.y &&
                       x + width + frame.right <= usable.x + usable.width &&
                       y + height + frame.bottom <= usable.y + usable.height;
    // One pixel over an edge is enough to recentre the window on both axes, not just nudge it
    // back.
    if (!whole) return fit(width, height, usable, frame);
    return WindowPlacement{x, y, width, height};
}

}  // namespace nme::app
