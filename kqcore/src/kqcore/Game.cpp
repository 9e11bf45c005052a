// Game core: construction, start-up, the per-step update, the debug gestures and the chapter registry.
#include "kqcore/Game.h"

#include "kqcore/Audio.h"
#include "kqcore/BuildInfo.h"
#include "kqcore/Chapter.h"
#include "kqcore/Content.h"
#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Remote.h"
#include "kqcore/session/Session.h"
#include "kqcore/ui/Preloader.h"
#include "kqcore/ui/ProgressBar.h"
#include "nme/utils/ByteArray.h"
#include "platform/NativeBridge.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/input/QORTouch.h"
#include "qorkit/input/QORTouchEvent.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/FlashAPI.h"

namespace kqcore {

using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::input::QORInput;

namespace {
// Class-level values kept in one struct, so that a reset can restore all their defaults with a
// single assignment.
struct Statics {
    double time = 0;
    double musicVolume = 1.0;
    bool debugEnabled = false;
};
// The reset hook is registered once, on first access. It assigns over the same object, so
// references handed out by time() and the other accessors stay valid and simply read the defaults
// afterwards.
Statics& statics() {
    static Statics s;
    static const bool hooked = qorkit::ResetHooks::add([] { s = Statics(); });
    (void)hooked;
    return s;
}
// The shared asset definitions loaded once the content is up, in this order.
const char* const kCommonDefinitionGlobs[] = {"kqcore/assets/**/*.json", "kqworld/assets/**/*.json",
                                              "kqgames/assets/**/*.json"};
// Seconds without pointer movement after which the player counts as idle.
constexpr double kIdleAfter = 90;
}  // namespace

double& Game::time() { return statics().time; }
double& Game::musicVolume() { return statics().musicVolume; }
bool& Game::debugEnabled() { return statics().debugEnabled; }

const std::vector<std::string>& Game::ANALYTICS_URLS() {
    static const std::vector<std::string> urls{"https://analytics.kq123.app/events-log-v2",
                                               "https://analytics2.kq123.app/events-log-v2"};
    return urls;
}

Game::Game() = default;

// The touch handler captures a bare this, so the connection must end with the game; otherwise a
// later touch would call into a destroyed object.
Game::~Game() { _touchConnection.dispose(); }

void Game::init(std::string gameId, std::optional<std::string> productId) {
    _gameId = std::move(gameId);
    // Without a product id the game id stands in for it, and ready() then leaves the analytics
    // dataset id unset because the two are equal.
    _productId = productId ? std::move(productId) : std::optional<std::string>(_gameId);
    // Each step calls session->update() without a null check, so the session has to exist before
    // the first update.
    session = qorkit::make<session::Session>();
    QORGame::init();
}

void Game::apiReady() {
    QORGame::apiReady();
    // With a file system the assets are read from the bundle on demand; there is no pack to preload.
    if (_api->hasFileSystem) {
        assetsReady();
        return;
    }
    _preloader = qorkit::make<ui::Preloader>();
    set_world(_preloader);
}

void Game::loadAssetPack(const std::string& path) {
    if (!_api || !_api->isReady) return;
    // The download can outlast the game, so the callbacks hold only a weak reference. The
    // completion callback locks it to keep the game alive while the pack is unpacked.
    qorkit::Weak<Game> self(this);
    _api->fetchURLBytes(
        path, false,
        [self](const Ref<nme::utils::ByteArray>& bytes) {
            if (Ref<Game> game = self.lock()) game->loadAssetPackBytes(bytes);
        },
        nullptr,
        [self](double loaded, double total) {
            // A total of zero, as when the size is not known, is reported as no progress instead
            // of dividing by it.
            if (Game* game = self.get()) game->updateDownloadAssetPackProgress(total > 0 ? loaded / total : 0);
        });
}

void Game::loadAssetPackBytes(const Ref<nme::utils::ByteArray>& bytes) {
    // Null bytes are unpacked as an empty buffer. If unpacking yields nothing, the file list stays
    // empty and the adapter is still asked to load it.
    auto unpacked = QORAssets::getBytesByPathFromPackBytes(bytes ? bytes->data : QORAssets::Bytes(), nullptr,
                                                           [](const std::string& message) { Log::info(message); });
    std::vector<std::string> files;
    if (unpacked)
        for (const auto& entry : *unpacked) files.push_back(entry.first);
    qorkit::Dynamic globs = qorkit::Dynamic::array(), excluded = qorkit::Dynamic::array();
    for (const std::string& g : _preloadGlobs) globs.push(g);
    for (const std::string& g : _preloadExcludeGlobs) excluded.push(g);
    qorkit::Weak<Game> self(this);
    _api->loadAssets(
        files,
        [self](double p) {
            if (Game* game = self.get()) game->updateAssetsLoadProgress(p);
        },
        [self] {
            if (Ref<Game> game = self.lock()) game->assetsReady();
        },
        qorkit::Dynamic::object({{"preloadGlobs", globs}, {"preloadExcludeGlobs", excluded}}));
}

void Game::updateDownloadAssetPackProgress(double p) {
    // Maps the download to 0 to 0.5: a pack 40% downloaded shows 0.2.
    if (_preloader) _preloader->set_progress(p * 0.5);
}

void Game::updateAssetsLoadProgress(double p) {
    // Continues from where the download ended: 40% of the assets loaded shows 0.7.
    if (_preloader) _preloader->set_progress(0.5 + 0.5 * p);
}

void Game::updateLoadProgress(double p) {
    if (_preloader) _preloader->set_progress(p);
}

// The analytics client is fully configured before the engine's own ready step runs. Touches are
// connected last, so the debug gestures cannot fire earlier in the start-up.
void Game::ready() {
    analytics = qorkit::make<net::Analytics>();
    analytics->urls.assign(ANALYTICS_URLS().begin(), ANALYTICS_URLS().end());
    analytics->buildTimestamp = std::string(BuildInfo::date);
    analytics->platform = std::string("ios");
    analytics->version = BuildInfo::get_version();
    analytics->gameId = _gameId;
    if (_productId != _gameId) analytics->datasetId = _productId;
    QORGame::ready();
    platform::NativeBridge::initAudioSession();
    fixedTimestep = true;
    QORAssets::setAudioFormatOverride(std::string("ogg"));
    Narr::language() = BuildInfo::language;
    _touchConnection = QORInput::touches()->get_onBegin().connect(
        [this](qorkit::input::QORTouchEvent* event) { onTouchDown(event); });
}

void Game::assetsReady() {
    // start() runs inside the try as well, so an exception from an edition's own start-up also
    // ends at the error screen.
    try {
        loadCommonAssets();
        start();
    } catch (const std::exception& fault) {
        _stop(fault);
    }
}

void Game::loadCommonAssets() {
    Content::init();
    Content::requireFonts();
    for (const char* pattern : kCommonDefinitionGlobs) QORAssets::preloadDefinitions(QORAssets::glob(pattern));
    monster::MonsterVisual::requireLibrary();
}

// Does nothing here, like the two methods below it; a derived game overrides them to open its
// first screen and to react to chapter changes.
void Game::start() {}
void Game::completedChapter(Chapter*) {}
void Game::transitionToFrontEnd(bool) {}

Game::Records Game::loadData(const std::vector<std::string>& files) { return Content::loadJSON(files); }

// Takes the records that loadData returned and removes just those from the content library.
void Game::unloadData(const Records& records) {
    for (const Ref<data::BaseData>& record : records) Content::data().remove(record);
}

void Game::loadAssets(const std::vector<std::string>& paths) { QORAssets::preloadDefinitions(paths); }

void Game::unloadAssets(const std::vector<std::string>& paths) { QORAssets::unloadDefinitions(paths); }

void Game::reportMemory(const std::string&) {}

void Game::update(double dt) {
    // Once stopped, only the engine's update runs, which keeps the error screen drawn and
    // animated. The session, the chapter and the debug rate no longer take part.
    if (_stopped) {
        QORGame::update(dt);
        return;
    }
    try {
        _step(dt);
    } catch (const std::exception& fault) {
        _stop(fault);
    }
}

// Runs one engine step at the normal playback rate of 1, and several in a row at a higher rate.
// Each pass runs in a fixed order: engine, session, idle time, chapter, then the worlds waiting
// for disposal.
void Game::_step(double dt) {
    int count = _debugPlaybackRate;
    if (count <= 0) {
        int rate = get_frameRate();
        double frame = rate > 0 ? 1.0 / rate : targetTimestep;
        // Rate 0 is slow motion: the incoming dt is replaced by half a frame, so at 60 frames per
        // second the step is 1/120 second.
        dt = frame / (2 - _debugPlaybackRate);
        count = 1;
    }
    for (int i = 0; i < count; ++i) {
        // Only the first pass uses the real dt; the extra ones advance a fixed 1/30 second. At
        // rate 3 with a dt of 1/60 the clock moves 1/60 + 1/30 + 1/30, or 5/60 second.
        double step = i == 0 ? dt : 1.0 / 30;
        // True only while the engine updates its objects, when a world may be running code of its
        // own and must not be disposed beneath it. An exception skips the reset below, so _stop
        // clears the flag too.
        _midUpdate = true;
        time() += step;
        QORGame::update(step);
        _midUpdate = false;
        session->update();
        qorkit::input::QORPointer* pointer = QORInput::pointer();
        // A desktop's mouse moved with its button up moves no finger, but the player is there.
        if (pointer && pointer->delta->get_length() == 0 && !pointer->hoverMoved) _inputIdleTime += dt;
        else _inputIdleTime = 0;
        // The local reference keeps the chapter alive through its own update, even if that update
        // loads another chapter and replaces _chapter.
        if (Ref<Chapter> chapter = _chapter) {
            chapter->playerIdle = _inputIdleTime > kIdleAfter;
            chapter->update(dt);
        }
        if (!_worldsToDispose.empty()) {
            std::vector<Ref<qorkit::QORWorld>> worlds;
            // The queue is emptied before the loop, so a world queued during a dispose call cannot
            // disturb the iteration; it waits for the next pass.
            worlds.swap(_worldsToDispose);
            for (const Ref<qorkit::QORWorld>& w : worlds) w->dispose();
            memCollect();
        }
    }
}

// Acts when a second finger lands in the left quarter of the view: in the top quarter it changes
// the playback rate, below that it completes the world. In an 800 by 600 view that means x under
// 200, with y under or over 150.
void Game::onTouchDown(qorkit::input::QORTouchEvent* event) {
    if (!debugEnabled() || !event || QORInput::touches()->activeTouches != 2 || !world) return;
    const qorkit::QORCamera& camera = *world->camera;
    if (event->position->x >= camera.viewportWidth * 0.25) return;
    double edge = camera.viewportHeight * 0.25;
    double y = event->position->y;
    if (y < edge) {
        // Cycles 1, 2, 3, 4, 0 and back to 1, so slow motion comes after the fastest rate.
        _debugPlaybackRate = (_debugPlaybackRate + 1) % 5;
    } else if (y > edge) {
        _debugCompleteWorld();
    } else {
        return;
    }
    Audio::good();
}

void Game::registerChapters(std::vector<Ref<Chapter>> chapters) { _chapters = std::move(chapters); }

// Returns the first chapter with the id, or null when none matches or no chapters have been
// registered yet.
Ref<Chapter> Game::getChapter(const std::optional<std::string>& id) const {
    if (!_chapters) return {};
    for (const Ref<Chapter>& chapter : *_chapters)
        if (chapter->id == id) return chapter;
    return {};
}

Ref<Chapter> Game::loadChapter(const Ref<Chapter>& chapter, const Ref<session::Save>& save) {
    // Suspended worlds below the current one are disposed too: nothing returns to them any more.
    std::vector<Ref<qorkit::QORWorld>> suspended;
    // The stack is emptied before any world is disposed, so code run by a disposal already sees no
    // background worlds.
    suspended.swap(_worldStack);
    for (const Ref<qorkit::QORWorld>& w : suspended) _disposeWorld(w);
    disposeCurrentWorld(true);
    if (_chapter) {
        _chapter->unload();
        memCollect();
    }
    // The new chapter becomes current, and gets its game and save, before load() and start(),
    // which may rely on them. The worlds are gone by now, so none outlives the data that the old
    // chapter's unload() releases.
    _chapter = chapter;
    if (chapter) {
        chapter->game = this;
        chapter->save = save;
        chapter->load();
        memCollect();
        chapter->start();
    }
    return chapter;
}

bool Game::loadSave(const Ref<session::Save>& save) {
    Ref<Chapter> chapter = save ? getChapter(save->gameId) : Ref<Chapter>();
    // The save is told it was loaded only once its chapter is found; a false result leaves the
    // running chapter and its worlds untouched.
    if (!chapter) return false;
    save->loaded();
    loadChapter(chapter, save);
    return true;
}

void Game::completedWorld() {
    if (_chapter) _chapter->completedWorld();
}

void Game::handleEvent(const std::string& name, const std::optional<std::string>& value, const qorkit::Dynamic& data,
                       int mode) {
    // The chapter hears the event before analytics does. The local reference keeps it alive if
    // handling the event replaces the running chapter.
    if (Ref<Chapter> chapter = _chapter) chapter->handleEvent(name, value, data);
    if (mode != 0 && analytics) analytics->log(name, value, data, true, mode == 2);
}

}  // namespace kqcore
