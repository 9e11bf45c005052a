// Headless test rig: a stage made offscreen (no display, no sound device needed) and a fixed-step
// stepper that advances an installed fake clock by one step and then runs one framework frame
// (input, main-thread queue, enter-frame; drawing only for a captured frame), so a game sees
// exactly 1/60 s between ticks.
#pragma once

#include <cstdint>
#include <functional>

#include "nme/app/Application.h"
#include "nme/app/LaunchOptions.h"
#include "nme/app/Lib.h"
#include "nme/app/StageHost.h"
#include "nme/display/Stage.h"
#include "nme/utils/BackgroundTasks.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/MainThreadQueue.h"

namespace kqtest {

class GameStepper {
public:
    // Makes the stage (width x height, headless) and installs the fake clock.
    explicit GameStepper(int width = 1024, int height = 768, double step = 1.0 / 60) : _step(step) {
        nme::app::LaunchOptions options;
        options.headless = true;
        nme::app::Application::setOptions(options);
        nme::Lib::create(nullptr, width, height, 60, 0xFFFFFF);
        qorkit::Clock::setCurrent(&clock);
        // Tests read pictures through captureFrame; a benchmark of drawing turns this back on.
        host().setDrawing(nme::app::StageHost::Drawing::PicturesOnly);
        // The window's own start-up events (shown, focus) arrive with its first frame: take them now.
        host().frame();
    }
    ~GameStepper() {
        qorkit::Clock::setCurrent(nullptr);
        nme::Lib::close();
        nme::app::Application::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
    }
    GameStepper(const GameStepper&) = delete;
    GameStepper& operator=(const GameStepper&) = delete;

    nme::display::Stage& stage() { return *nme::Lib::stage(); }
    nme::app::StageHost& host() { return *nme::app::Application::host(); }

    // One frame after `seconds` (one step unless given) on the fake clock. Images decoding on
    // their own threads are waited for first, so they arrive in the frame after they were asked
    // for however busy the machine is: a test plays the same way every time.
    void frame(double seconds = -1) {
        clock.advance(seconds < 0 ? _step : seconds);
        nme::utils::BackgroundTasks::waitForAll();
        host().frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    double step() const { return _step; }

    qorkit::FakeClock clock;

private:
    double _step;
};

}  // namespace kqtest
