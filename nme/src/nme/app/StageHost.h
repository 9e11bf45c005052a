// Everything one running stage needs: the window and GL context, the renderer, the stage with
// its root sprite, the frame clock, screenshots and input replay. Runs the frame loop in the
// framework's order: platform input, the main-thread pump, enter-frame, drawing, then pacing.
// An idle window draws fewer frames (software GL costs most of a core at the full rate); the game
// still runs every frame, so its time and its animations' pace are the same.
// Desktop habits live here too: closing the window, Ctrl+Q and the signals that ask a program to end
// (ENDING_SIGNALS) end the run as a deactivation, and so does every other end (the frame limit, an
// error leaving the run): one last deactivation, in which the game saves; F11 and Alt+Enter toggle full screen; a second
// start on the data folder (DataFolderGuard) brings the window to the front, and the guard is told
// when the run is ending.
#pragma once

#include "nme/app/FrameClock.h"
#include "nme/app/FrameTimeClock.h"
#include "nme/app/InputEvent.h"
#include "nme/app/InputReplay.h"
#include "nme/app/LaunchOptions.h"
#include "nme/app/StageView.h"
#include "qorkit/runtime/Ref.h"

#include <array>
#include <csignal>
#include <cstdint>
#include <functional>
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

class DisplayProbe;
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
    // Asked when a quit (the window closed, Ctrl+Q, a replayed quit; not a signal) has deactivated
    // the game: true keeps the run going, the game activated again, having said on screen why.
    void setQuitHold(std::function<bool()> hold) { _quitHold = std::move(hold); }
    // Delivered at the start of the next frame, after the window's own events.
    void inject(const InputEvent& event) { _injected.push_back(event); }
    // Which frames are drawn; a frame whose picture is taken (a screenshot or captureFrame) always is.
    enum class Drawing {
        EveryFrame,     // headless by default, and benchmarks of the GL frame
        FewerWhenIdle,  // a window: every frame, but fewer while the stage is idle
        PicturesOnly,   // a test or headless run that steps a game for minutes: nobody sees the others,
                        // but for the PICTURE_LEAD_IN frames before a screenshot due (of the options
                        // or the replay script), drawn so that the renderer's caches hold what a
                        // window's would: pictures made frames before and moved since
    };
    static constexpr long PICTURE_LEAD_IN = 10;
    void setDrawing(Drawing value) { _drawing = value; }
    // The stage is idle once no input (nor resize, full-screen switch or picture) has come for
    // IDLE_AFTER seconds while its owner allows it: what it shows moves only slowly (the front end's
    // screens) and no one is touching it. Allowing starts the quiet period anew. An idle stage is
    // drawn at most IDLE_DRAW_RATE times a second, and drawing takes at most IDLE_DRAWING_SHARE of
    // the time (software GL on a busy machine may take a tenth of a second a frame).
    void setIdleDrawingAllowed(bool allowed);
    static constexpr double IDLE_AFTER = 2;
    static constexpr double IDLE_DRAW_RATE = 20;
    static constexpr double IDLE_DRAWING_SHARE = 0.2;
    // What a terminal (Ctrl+C, Ctrl+\, closing it), a desktop session, a batch system (its time
    // limits) or a power daemon sends a program to end it; each's default would end the game
    // unsaved. SIGHUP stays ignored where the game was started under nohup.
    static constexpr std::array<int, 9> ENDING_SIGNALS = {SIGTERM, SIGINT,    SIGQUIT, SIGHUP, SIGUSR2,
                                                          SIGALRM, SIGVTALRM, SIGXCPU, SIGPWR};
    // How often --probe's listing is written: six frames, ten times a second at 60.
    static constexpr long PROBE_FRAMES = 6;

    long frameCount() const { return _clock.frames(); }
    // The frame in the back buffer: valid between drawing and swapping (screenshots, captureFrame).
    qorkit::Ref<display::BitmapData> capture();
    // Throws qorkit::Error when the file cannot be written.
    void saveScreenshot(const std::string& path);

private:
    void _deliver(const InputEvent& event, bool fromWindow);
    // A quit: the game is deactivated, and the run ends unless the quit may be held and is.
    void _quitAsked(bool holdable);
    // Every end of the run passes here: the game hears its last deactivation (a quit gave it already).
    void _endRun();
    bool _drawsThisFrame(long number, bool pictureTaken);
    bool _screenshotSoon(long number) const;
    void _draw();
    // Headless, the game's clocks follow the frames: from the host's start in a replayed run (the
    // game is set up before run(), and the run is made to repeat), else from run() on.
    void _followFrames(bool fromTheStart);
    void _stopFollowingFrames();

    LaunchOptions _options;
    std::unique_ptr<Window> _window;
    StageView _view;  // where the stage sits in the window
    std::unique_ptr<gl::DisplayRenderer> _renderer;
    qorkit::Ref<display::Stage> _stage;
    qorkit::Ref<display::Sprite> _root;
    FrameClock _clock;
    std::optional<FrameTimeClock> _frameTime;
    qorkit::Clock* _clockBefore = nullptr;  // in use before _frameTime
    std::optional<InputReplay> _replay;
    std::unique_ptr<DisplayProbe> _probe;
    std::vector<InputEvent> _injected;
    std::vector<InputEvent> _pending;
    std::vector<std::string> _shots;  // asked by the replay script for this frame
    bool _quit = false;
    bool _deactivatedToEnd = false;  // by the quit that ends the run
    std::function<bool()> _quitHold;
    bool _captureWanted = false;
    Drawing _drawing;
    bool _idleAllowed = false;
    double _lastActivity = 0;  // seconds on the frame clock, as is the next
    double _nextIdleDraw = 0;  // an idle stage's next drawn frame
    std::array<struct sigaction, ENDING_SIGNALS.size()> _previousEnding {};
    qorkit::Ref<display::BitmapData> _captured;
};

}  // namespace nme::app
