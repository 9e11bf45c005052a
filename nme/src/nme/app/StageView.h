// Where the stage sits in a desktop window. A phone turns its screen to the orientation the app
// allows; a desktop window cannot, so a landscape-only app in a tall window (or a portrait-only one
// in a wide window) gets the largest stage of its shape that fits, centred, with bars beside it.
#pragma once

namespace nme::app {

struct StageView {
    // The narrowest landscape shape the games are laid out for (the shape of a 1024 x 768 tablet).
    static constexpr double kLandscapeAspect = 4.0 / 3.0;

    int x = 0;  // offset of the stage's top-left corner in the window
    int y = 0;
    int width = 0;
    int height = 0;

    // `orientation` is one of Application's Orientation* values (or -1 for none fixed).
    static StageView fit(int windowWidth, int windowHeight, int orientation);

    bool fills(int windowWidth, int windowHeight) const {
        return x == 0 && y == 0 && width == windowWidth && height == windowHeight;
    }
};

}  // namespace nme::app
