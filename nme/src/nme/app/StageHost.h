// Everything one running stage needs: the window and GL context, the renderer, the stage with
// its root sprite, the frame clock, screenshots and input replay. Runs the frame loop in the
// framework's order: platform input, the main-thread pump, enter-frame, drawing, then pacing.
// Desktop habits live here too: closing the window, Ctrl+Q, SIGTERM and SIGINT end the run as a
// deactivation; F11 and Alt+Enter toggle full screen.
#pragma once

#include "nme/app/FrameClock.h"
#include "nme/app/InputEvent.h"
#include "nme/app/InputReplay.h"
#include "nme/app/LaunchOptions.h"
#include "nme/app/StageView.h"
#include "qorkit/runtime/Ref.h"

#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nme::display {
class BitmapData;
class Sprite;
class Stage;
}  // namespace nme::display
namespace nme::gl {
class DisplayRenderer;
}

namespace nme::app {

class Window;

class StageHost {
public:
    struct Settings {
        int width = 1024;
        int height = 768;
        double frameRate = 60;
        std::uint32_t color = 0xFFFFFF;
        bool fullScreen = false;
        bool resizable = false;
        std::string title;
    };

    // Throws qorkit::Error when the window, the GL context or the replay script fails.
    StageHost(const Settings& settings, const LaunchOptions& options);
    ~StageHost();

    display::Stage& stage() { return *_stage; }
    display::Sprite& root() { return *_root; }
    Window& window() { return *_window; }
    gl::DisplayRenderer& renderer() { return *_renderer; }
    FrameClock& clock() { return _clock; }

    // Runs one frame; false once the run should end (quit, frame limit).
    bool frame();
    // Runs one frame and returns its picture, read before the buffers are swapped.
    qorkit::Ref<display::BitmapData> captureFrame();
    // Frames until the end; returns the process exit code.
    int run();
    void requestQuit() { _quit = true; }
    // Delivered at the start of the next frame, after the window's own events.
    void inject(const InputEvent& event) { _injected.push_back(event); }
    // Off, a frame is drawn only when its picture is taken (a screenshot or captureFrame): a test
    // that steps a game for minutes need not pay the software rasteriser for frames nobody sees.
    void setDrawingEveryFrame(bool value) { _drawEveryFrame = value; }

    long frameCount() const { return _clock.frames(); }
    // The frame in the back buffer: valid between drawing and swapping (screenshots, captureFrame).
    qorkit::Ref<display::BitmapData> capture();
    // Throws qorkit::Error when the file cannot be written.
    void saveScreenshot(const std::string& path);

private:
    void _deliver(const InputEvent& event, bool fromWindow);
    void _draw();

    LaunchOptions _options;
    std::unique_ptr<Window> _window;
    StageView _view;  // where the stage sits in the window
    std::unique_ptr<gl::DisplayRenderer> _renderer;
    qorkit::Ref<display::Stage> _stage;
    qorkit::Ref<display::Sprite> _root;
    FrameClock _clock;
    std::optional<InputReplay> _replay;
    std::vector<InputEvent> _injected;
    std::vector<InputEvent> _pending;
    std::vector<std::string> _shots;  // asked by the replay script for this frame
    bool _quit = false;
    bool _captureWanted = false;
    bool _drawEveryFrame = true;
    struct sigaction _previousTerm {};
    struct sigaction _previousInt {};
    qorkit::Ref<display::BitmapData> _captured;
};

}  // namespace nme::app
