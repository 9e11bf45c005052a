// Construction, the frame tick with its fixed-step accumulator, world switching, pause,
// activation and resizing of the main object.
#include "qorkit/QORGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "nme/geom/Matrix.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/audio/QORAudioMixer.h"
#include "qorkit/display/rendering/QORContext.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/FlashAPI.h"

namespace qorkit {

using audio::QORAudio;
using input::QORInput;

namespace {
struct Statics {
    Ref<geom::QORVector2D> windowSize = make<geom::QORVector2D>();
    std::string systemLanguage;
    double startTimestamp = 0;
};
Statics& statics() {
    static Statics s;
    static const bool hooked = ResetHooks::add([] { statics() = Statics(); });
    (void)hooked;
    return s;
}
// Fixed steps due are caught up to a quarter of a second a frame, so game time (every timer, tween
// and narration wait) keeps real time down to four frames a second. A longer gap, a machine waking
// from sleep, runs only that much instead of replaying minutes of steps.
constexpr double kMaxCatchUpSeconds = 0.25;
}  // namespace

double QORGame::get_time() { return Clock::current().gameTime(); }
double QORGame::get_realTime() { return Clock::current().timerStamp() - statics().startTimestamp; }
geom::QORVector2D& QORGame::windowSize() { return *statics().windowSize; }
std::string& QORGame::systemLanguage() { return statics().systemLanguage; }
double& QORGame::_startTimestamp() { return statics().startTimestamp; }

// Memory is reference counted: there is no collector to run.
void QORGame::memCollect() {}

int QORGame::memUsage() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE));
}

QORGame::QORGame() = default;

QORGame::~QORGame() {
    for (auto& c : _apiConnections) c.dispose();
    // The input hub maps pointer positions through this context's matrix; it outlives the context.
    if (mainContext && QORInput::transform() == &mainContext->inverseDisplayTransform) QORInput::set_transform(nullptr);
}

double QORGame::_now() const { return Clock::current().timerStamp(); }

void QORGame::init() {
    double now = _now();
    _startTimestamp() = now;
    _lastTimestamp = now;

    // Not make<>: the adapter's init() is its start-up, run once the signals are connected.
    _api = Ref<sys::flash::FlashAPI>(new sys::flash::FlashAPI());
    _apiConnections[0] = _api->onReady.connect([this] { apiReady(); });
    _apiConnections[1] = _api->onTick.connect([this] { tick(); });
    _apiConnections[2] = _api->onResize.connect([this](int w, int h) { resize(w, h); });
    _apiConnections[3] = _api->onActivate.connect([this] { activate(); });
    _apiConnections[4] = _api->onDeactivate.connect([this] { deactivate(); });
    _api->init();

    if (!_api->errors.empty()) {
        _api->log("Errors occured during API initialisation:");
        for (const auto& e : _api->errors) _api->log(e);
    }

    QORInput::init(_api.get());
    assets::QORAssets::init(_api.get(), _api->docsDirectory);

    mainContext = _api->context;
    if (mainContext) {
        QORInput::set_transform(&mainContext->inverseDisplayTransform);
        resize(mainContext->width, mainContext->height);
    }
    systemLanguage() = _api->systemLanguage;

    if (_api->isReady) apiReady();
    if (dynamic_cast<sys::Android*>(_api.get()))
        _api->onAndroidBackButtonActivated = [this] { return systemBackButtonActivated(); };
}

void QORGame::apiReady() {
    isReady = true;
    _apiConnections[5] = _api->onAppLink.connect([this](const std::string& url) { handleAppLink(url); });
    ready();
}

void QORGame::handleAppLink(const std::string&) {}
void QORGame::ready() {}

void QORGame::tick() {
    MainThreadQueue::instance().runFrame();
    if (paused || !isReady) return;
    ++_ticks;
    double now = _now();
    double dt = now - _lastTimestamp;
    if (!fixedTimestep) {
        _lastTimestamp = now;
        update(dt);
    } else {
        double c = dt / targetTimestep + _timeStepAccumilator;
        int n = static_cast<int>(std::floor(c + 0.5));
        _timeStepAccumilator = std::abs(c - n) < 0.1 ? 0 : c - n;
        _lastTimestamp = now;
        const int bound = std::max(1, static_cast<int>(std::lround(kMaxCatchUpSeconds / targetTimestep)));
        const int steps = std::min(n, bound);
        for (int i = 0; i < steps; ++i) update(targetTimestep);
    }
    if (world) renderWorld(world.get());
}

void QORGame::update(double dt) {
    Clock::current().advanceGameTime(dt);
    if (!world) return;
    Ref<QORWorld> current = world;
    updateWorld(current.get(), dt);
    QORAudio::update(dt);
    QORInput::update();
}

void QORGame::updateWorld(QORWorld* w, double dt) {
    w->update(dt);
    w->postUpdate(dt);
}

void QORGame::render() {
    if (world) renderWorld(world.get());
}

void QORGame::renderWorld(QORWorld* w) {
    w->renderList->sort();
    nme::geom::Matrix& m = w->camera->get_transform();
    m.tx = std::floor(m.tx + 0.5);
    m.ty = std::floor(m.ty + 0.5);
    mainContext->draw(*w->renderList, *w->camera, static_cast<std::uint32_t>(w->backgroundColor));
}

QORWorld* QORGame::set_world(const Ref<QORWorld>& value) {
    if (value == world) return world.get();
    if (Ref<QORWorld> old = world) {
        if (mainContext) mainContext->flush();
        QORAudio::mixer().remove(old->audio.get());
        old->set_game(nullptr);
        old->camera->resignMain();
    }
    world = value;
    if (value) {
        value->camera->makeMain();
        QORAudio::setDefaultSource(value->audio);
        value->set_game(this);
        QORInput::update();
        if (!value->initialised) value->ready();
        value->update(0);
    }
    _timeStepAccumilator = 0;
    return world.get();
}

bool QORGame::set_paused(bool value) {
    if (value == paused) return value;
    if (value) {
        QORAudio::mixer().pause();
    } else {
        QORAudio::mixer().play();
        _lastTimestamp = _now();
    }
    paused = value;
    return value;
}

void QORGame::deactivate() {
    if (!_deactivated) {
        _wasPausedWhenDeactivated = paused;
        _deactivated = true;
    }
    if (!paused) {
        QORAudio::mixer().pause();
        paused = true;
    }
    onDeactivate.emit();
    if (world) world->deactivate();
}

void QORGame::activate() {
    // Only a pause that backgrounding made is lifted, so a focus loss and a deactivation together
    // cannot leave the game paused for good, and a pause the game made itself stays.
    if (_deactivated && !_wasPausedWhenDeactivated && paused) {
        QORAudio::mixer().play();
        _lastTimestamp = _now();
        paused = false;
    }
    _deactivated = false;
    onActivate.emit();
    if (world) world->activate();
}

void QORGame::resize(int width, int height) {
    geom::QORVector2D& size = windowSize();
    if (size.x == width && size.y == height) return;
    if (mainContext) mainContext->resize(width, height);
    onResize.emit(width, height);
    size.set(width, height);
    if (world) world->resize(width, height);
}

int QORGame::get_frameRate() const { return _api ? _api->frameRate : 0; }

int QORGame::set_frameRate(int fps) {
    // No rate of zero or less: its reciprocal would make the fixed step infinite (or negative).
    if (fps <= 0) return get_frameRate();
    if (_api) _api->set_frameRate(fps);
    targetTimestep = 1.0 / fps;
    return fps;
}

bool QORGame::get_fullScreen() const { return _api && _api->fullScreen; }

bool QORGame::set_fullScreen(bool value) {
    if (_api) _api->set_fullScreen(value);
    return value;
}

void QORGame::setAllowedOrientations(int mode) {
    auto* mobile = dynamic_cast<sys::Mobile*>(_api.get());
    if (!mobile) return;
    allowedOrientations = mode;
    mobile->setAllowedOrientations(mode);
}

bool QORGame::systemBackButtonActivated() { return world ? world->systemBackButtonActivated() : true; }

void QORGame::openURL(const std::string& url) { sys::flash::FlashAPI::openURL(url); }

}  // namespace qorkit
