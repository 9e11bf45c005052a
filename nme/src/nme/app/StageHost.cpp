// The frame loop and what it owns; screenshots are written atomically.
#include "nme/app/StageHost.h"

#include "nme/app/Application.h"
#include "nme/app/DataFolderGuard.h"
#include "nme/app/DisplayProbe.h"
#include "nme/app/Window.h"
#include "nme/display/BitmapData.h"
#include "nme/display/Sprite.h"
#include "nme/display/Stage.h"
#include "nme/filesystem/File.h"
#include "nme/gl/DisplayRenderer.h"
#include "nme/image/Image.h"
#include "nme/image/PngCodec.h"
#include "nme/net/CurlMulti.h"
#include "nme/ui/Keyboard.h"
#include "nme/ui/Mouse.h"
#include "nme/ui/Multitouch.h"
#include "nme/utils/OneLine.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <algorithm>
#include <csignal>
#include <exception>
#include <string_view>

namespace nme::app {

namespace {

Window::Config windowConfig(const StageHost::Settings& s, const LaunchOptions& o) {
    Window::Config c;
    c.width = s.width;
    c.height = s.height;
    c.title = s.title;
    c.headless = o.headless;
    c.fullScreen = s.fullScreen && !o.windowed;
    c.resizable = s.resizable;
    return c;
}

// An ending signal ends the run like closing the window: the game is deactivated and the loop ends
// after the frame, so nothing it saves on deactivation is lost. The data folder's guard hears of
// it at once, so that a start meanwhile waits for this game's end instead of showing its window.
volatile std::sig_atomic_t terminationAsked = 0;

void askTermination(int) {
    terminationAsked = 1;
    DataFolderGuard::markEnding();
}

bool isDesktopFullScreenKey(const InputEvent& e) {
    return e.kind == InputEvent::Kind::KeyDown && (e.id == ui::Keyboard::F11 || (e.alt && e.id == ui::Keyboard::ENTER));
}

bool isPointer(const InputEvent& e) {
    using K = InputEvent::Kind;
    return e.kind == K::MouseMove || e.kind == K::MouseDown || e.kind == K::MouseUp || e.kind == K::TouchBegin ||
           e.kind == K::TouchMove || e.kind == K::TouchEnd;
}

bool isDesktopQuitKey(const InputEvent& e) {
    return e.kind == InputEvent::Kind::KeyDown && e.ctrl && e.id == ui::Keyboard::Q;
}

}  // namespace

StageHost::StageHost(const Settings& settings, const LaunchOptions& options)
    : _options(options), _window(std::make_unique<Window>(windowConfig(settings, options))),
      _renderer(std::make_unique<gl::DisplayRenderer>()), _clock(options.headless),
      _drawing(options.headless ? Drawing::EveryFrame : Drawing::FewerWhenIdle) {
    _renderer->setPlainDrawing(options.plainRender);
    // A script's frames were timed against a running game, services answering in real time.
    if (!options.replay.empty()) {
        _replay = InputReplay::load(options.replay);
        _clock.setPaced(true);
        if (options.headless) _followFrames(true);
    }
    _view = StageView::fit(_window->width(), _window->height(), Application::getFixedOrientation());
    _stage = qorkit::make<display::Stage>(_view.width, _view.height, settings.color);
    _stage->set_frameRate(settings.frameRate);
    _root = qorkit::make<display::Sprite>();
    _stage->addChild(_root);
    if (!options.probe.empty()) _probe = std::make_unique<DisplayProbe>(options.probe, _view.x, _view.y, _view.width, _view.height);
    // A window made full screen starts so, or the first full-screen key would ask for what it has.
    if (settings.fullScreen && !options.windowed) _stage->set_displayState(display::StageDisplayState::FULL_SCREEN);
    _stage->_onDisplayState = [this](display::StageDisplayState state) {
        _lastActivity = _clock.time();
        _window->setFullScreen(state != display::StageDisplayState::NORMAL);
    };
    ui::Mouse::_setCursorHook([this](bool visible) { _window->setCursorVisible(visible); });
    ui::Multitouch::_setSupportsTouchEvents(_window->touchScreen());
    terminationAsked = 0;
    struct sigaction action {};
    action.sa_handler = askTermination;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i) {
        sigaction(ENDING_SIGNALS[i], nullptr, &_previousEnding[i]);
        // Started under nohup, the game is meant to outlive its terminal.
        if (ENDING_SIGNALS[i] == SIGHUP && _previousEnding[i].sa_handler == SIG_IGN) continue;
        sigaction(ENDING_SIGNALS[i], &action, nullptr);
    }
}

StageHost::~StageHost() {
    for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i) sigaction(ENDING_SIGNALS[i], &_previousEnding[i], nullptr);
    ui::Mouse::_setCursorHook(nullptr);
    ui::Multitouch::_setSupportsTouchEvents(true);
    _stage->_onDisplayState = nullptr;
    // The tree may hold textures and meshes: drop it while the GL context still exists.
    _root.reset();
    _stage.reset();
    _renderer.reset();
    _stopFollowingFrames();
}

void StageHost::_followFrames(bool fromTheStart) {
    _clockBefore = &qorkit::Clock::current();
    if (fromTheStart)
        _frameTime.emplace(_clock);
    else
        _frameTime.emplace(_clock, *_clockBefore);
    qorkit::Clock::setCurrent(&*_frameTime);
}

void StageHost::_stopFollowingFrames() {
    if (!_frameTime) return;
    _clockBefore->setGameTime(_frameTime->gameTime());
    // A clock installed since (a test's) stays.
    if (&qorkit::Clock::current() == &*_frameTime) qorkit::Clock::setCurrent(_clockBefore);
    _frameTime.reset();
}

void StageHost::setIdleDrawingAllowed(bool allowed) {
    if (allowed && !_idleAllowed) _lastActivity = _clock.time();
    _idleAllowed = allowed;
}

void StageHost::_deliver(const InputEvent& event, bool fromWindow) {
    if (_quit) return;
    _lastActivity = _clock.time();
    if (event.kind == InputEvent::Kind::Expose) return;  // noted: the frame is drawn
    if (event.kind == InputEvent::Kind::Quit || isDesktopQuitKey(event)) {
        _quitAsked(true);
        return;
    }
    if (isDesktopFullScreenKey(event)) {
        bool full = _stage->get_displayState() != display::StageDisplayState::NORMAL;
        _stage->set_displayState(full ? display::StageDisplayState::NORMAL : display::StageDisplayState::FULL_SCREEN);
        return;
    }
    InputEvent placed = event;
    if (event.kind == InputEvent::Kind::Resize) {
        // A scripted resize resizes the window too; the stage is drawn at its own size either way.
        if (!fromWindow) _window->setSize(event.width, event.height);
        _view = StageView::fit(event.width, event.height, Application::getFixedOrientation());
        placed.width = _view.width;
        placed.height = _view.height;
    } else if (fromWindow && isPointer(event)) {
        // The window reports window positions; a script already speaks in stage positions.
        placed.x -= _view.x;
        placed.y -= _view.y;
    }
    _stage->_handleInput(placed);
}

bool StageHost::frame() {
    const long number = _clock.frames() + 1;
    _pending.clear();
    _window->poll(_pending);
    for (const auto& e : _pending) _deliver(e, true);
    _pending.clear();
    if (DataFolderGuard::takeShowRequest()) _window->bringToFront();
    DataFolderGuard::keepHeld();
    _shots.clear();
    if (_replay) {
        // A script was written against services that answer at once: the frame waits for their
        // answers, so its taps never meet a screen still waiting on a loaded machine.
        net::CurlMulti::instance().awaitAnswers(std::chrono::seconds(5));
        _replay->takeDue(number, _clock.time(), _pending, _shots);
    }
    _pending.insert(_pending.end(), _injected.begin(), _injected.end());
    _injected.clear();
    for (const auto& e : _pending) _deliver(e, false);
    if (terminationAsked && !_quit) _quitAsked(false);

    qorkit::MainThreadQueue::instance().runFrame();
    _stage->_enterFrame();
    if (_probe && number % PROBE_FRAMES == 0) _probe->write(*_stage);

    std::string shot = _options.screenshotFor(number);
    if (_drawsThisFrame(number, !shot.empty() || !_shots.empty() || _captureWanted)) {
        const double start = _clock.time();
        _draw();
        if (!shot.empty()) saveScreenshot(shot);
        for (const auto& path : _shots) saveScreenshot(path);
        if (_captureWanted) _captured = capture();
        _window->swap();
        _nextIdleDraw = start + std::max(1 / IDLE_DRAW_RATE, (_clock.time() - start) / IDLE_DRAWING_SHARE);
    }
    _clock.endFrame(_stage->get_frameRate());

    if (_options.frames && _clock.frames() >= *_options.frames) _quit = true;
    return !_quit;
}

void StageHost::_quitAsked(bool holdable) {
    DataFolderGuard::markEnding();
    // Leaving is a deactivation first, as when the app goes to the background.
    _stage->_handleInput(InputEvent{InputEvent::Kind::Deactivate});
    if (holdable && _quitHold && _quitHold()) {
        DataFolderGuard::markRunning();
        _stage->_handleInput(InputEvent{InputEvent::Kind::Activate});
        return;
    }
    _deactivatedToEnd = true;
    _quit = true;
}

void StageHost::_endRun() {
    DataFolderGuard::markEnding();
    if (!_deactivatedToEnd) _stage->_handleInput(InputEvent{InputEvent::Kind::Deactivate});
    _deactivatedToEnd = true;
}

bool StageHost::_drawsThisFrame(long number, bool pictureTaken) {
    const double now = _clock.time();
    if (pictureTaken) _lastActivity = now;
    if (pictureTaken || _drawing == Drawing::EveryFrame) return true;
    if (_drawing == Drawing::PicturesOnly) return _screenshotSoon(number);
    if (!_idleAllowed || now - _lastActivity < IDLE_AFTER) return true;
    // A quarter frame early still counts as due: frames start a little late or early.
    return now + 0.25 / _stage->get_frameRate() >= _nextIdleDraw;
}

bool StageHost::_screenshotSoon(long number) const {
    for (long ahead = 1; ahead <= PICTURE_LEAD_IN; ++ahead)
        if (!_options.screenshotFor(number + ahead).empty()) return true;
    return _replay && _replay->shotDueBy(number + PICTURE_LEAD_IN);
}

void StageHost::_draw() {
    const int width = _stage->get_stageWidth(), height = _stage->get_stageHeight();
    if (_view.x == 0 && _view.y == 0) {
        _renderer->renderStage(*_stage, width, height, _window->holds(width, height));
        return;
    }
    // A letter-boxed stage is drawn offscreen and copied to its place; GL counts rows from the
    // bottom, where the stage's lower edge sits _view.y + height below the window's top.
    _renderer->renderStage(*_stage, width, height, false, _view.x, _window->height() - _view.y - height);
}

qorkit::Ref<display::BitmapData> StageHost::captureFrame() {
    _captureWanted = true;
    frame();
    _captureWanted = false;
    auto picture = _captured;
    _captured.reset();
    return picture;
}

int StageHost::run() {
    // Headless, the game's clocks follow the frames too, so a run does not depend on the machine;
    // and only the frames written as pictures (and those leading up to them) are drawn, since no
    // one sees the others.
    if (_options.headless) {
        if (!_frameTime) _followFrames(false);
        setDrawing(Drawing::PicturesOnly);
    }
    try {
        while (frame()) {
        }
    } catch (...) {
        // The error ends the run, but what the game holds is still saved.
        try {
            _endRun();
        } catch (const std::exception& e) {
            utils::SystemLog::write(std::string("[nme] The last save at the end of the run failed too: ") + e.what());
        }
        _stopFollowingFrames();
        throw;
    }
    _endRun();
    _stopFollowingFrames();
    // What the drawing did, for a run compared with another (--plain-render against the fast way).
    if (_options.headless) utils::SystemLog::write("[nme] Drawing: " + _renderer->countsLine());
    return 0;
}

qorkit::Ref<display::BitmapData> StageHost::capture() {
    return _renderer->capture(_stage->get_stageWidth(), _stage->get_stageHeight());
}

void StageHost::saveScreenshot(const std::string& path) {
    auto bitmap = capture();
    std::vector<std::uint8_t> png = image::PngCodec::encode(bitmap->toImage());
    if (png.empty()) throw qorkit::Error("could not encode screenshot " + utils::OneLine::quoted(path));
    // Atomic, so a reader never sees half a file.
    if (!filesystem::File::write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
        throw qorkit::Error("could not write screenshot " + utils::OneLine::quoted(path));
}

}  // namespace nme::app
