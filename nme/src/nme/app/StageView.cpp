/*
 * Starts from the whole window, at least 1 x 1, and shortens one side only where the window's
 * shape breaks the fixed orientation.
 */
#include "nme/app/StageView.h"

#include "nme/app/Application.h"

#include <algorithm>
#include <cmath>

namespace nme::app {

StageView StageView::fit(int windowWidth, int windowHeight, int orientation) {
    StageView view{0, 0, std::max(windowWidth, 1), std::max(windowHeight, 1)};
    if (orientation == Application::OrientationLandscapeAny && view.width < view.height * kLandscapeAspect) {
        // A 600 x 800 window gives height 450 and y 175.
        view.height = std::max(1, int(std::lround(view.width / kLandscapeAspect)));
        view.y = (windowHeight - view.height) / 2;
    } else if (orientation == Application::OrientationPortraitAny && view.height < view.width * kLandscapeAspect) {
        // A 1024 x 768 window gives width 576 and x 224.
        view.width = std::max(1, int(std::lround(view.height / kLandscapeAspect)));
        view.x = (windowWidth - view.width) / 2;
    }
    return view;
}

}  // namespace nme::app
