// The framework's entry to the stage: creates the window and stage with frame rate, size, flags,
// background colour and title, and gives the stage, the root sprite and the frame timer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nme::display {
class Sprite;
class Stage;
}  // namespace nme::display

namespace nme {

class Lib {
public:
    // Window flags.
    static constexpr int FULLSCREEN = 1;
    static constexpr int RESIZABLE = 4;
    static constexpr int HARDWARE = 8;
    static constexpr int SINGLE_INSTANCE = 2048;

    // Builds the window and the stage (a size of 0 gives the landscape 1024 x 768), then calls
    // onLoaded once the stage exists. The launch options (headless and the rest) come from
    // app::Application. Throws qorkit::Error when there is already a stage or no window can be made.
    static void create(const std::function<void()>& onLoaded, int width, int height, double frameRate = 60,
                       std::uint32_t color = 0xFFFFFF, int flags = 0, const std::string& title = "",
                       const void* icon = nullptr);
    // Null before create and after close.
    static display::Stage* stage();
    // The root sprite under the stage.
    static display::Sprite* current();
    // Milliseconds since the stage was made, on the frame clock (virtual in headless runs).
    static int getTimer();
    // Ends the event loop after the current frame.
    static void exit();
    // Destroys the stage and window (tests and shutdown).
    static void close();
};

}  // namespace nme
