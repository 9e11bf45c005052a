/*
 * Gives game worlds their common frame of viewport, HUD, cursor, music, cutscenes, transitions and
 * exit. The animated helpers set a starting state, change properties between QORAnimator's start
 * and end so that the change is tweened, and finish up in the callback given to end. A running
 * cutscene script, or a fade overlay that is still in the world, makes get_cutscenePlaying true.
 * Leaving passes through exit, which reports completion to the game either at once or after a
 * fade, and does nothing until ready has found that game.
 */
#include "kqcore/world/GameWorldBase.h"

#include "kqcore/Audio.h"
#include "kqcore/Game.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/session/Save.h"
#include "kqcore/ui/UIConsts.h"
#include "kqcore/world/Tube.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/tween/QOREasing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kqcore::world {

// Made by name with the save as the one argument.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GameWorldBase>(GameWorldBase::kClassName, "qorkit.QORWorld")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              auto save = a.empty() ? qorkit::Ref<session::Save>() : a[0].asRef<session::Save>();
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<GameWorldBase>(save));
                          }));

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::input::QORInput;

GameWorldBase::GameWorldBase() = default;
GameWorldBase::~GameWorldBase() = default;

void GameWorldBase::init(const Ref<session::Save>& save) {
    QORWorld::init();
    _save = save;
    camera->setViewportSize(800, 600);
    camera->viewportScaleMode = 2;
    // No world's scenery, however high its z, covers the HUD's buttons, counters and bars.
    renderList->overlayZ = kqcore::ui::UIConsts::OVERLAY_ZINDEX;
    // The HUD takes its size from the viewport, so the viewport has to be set first;
    // setViewportToFitScreen resizes both.
    ui = qorkit::make<UIController>(camera->viewportWidth, camera->viewportHeight);
    add(ui.get());
    createCursor();
}

void GameWorldBase::added() {
    QORWorld::added();
    updateMusicPlaybackState();
}

void GameWorldBase::update(double dt) {
    QORWorld::update(dt);
    if (_cursor) {
        qorkit::input::QORPointer* pointer = QORInput::pointer();
        // The drawn cursor is in the world only while a mouse-like pointer is active. Its world
        // pointer tells whether it is there, so it is added and removed once per change and not
        // every frame.
        if (pointer->active && !QORInput::get_isTouch()) {
            if (!_cursor->world) add(_cursor.get());
            _cursor->setPosition(pointer->position->x, pointer->position->y);
        } else if (_cursor->world) {
            remove(_cursor.get());
        }
    }
    // Runs after the world and its objects have been updated. The flag is cleared even when the
    // back button has gone in the meantime, so an old request cannot fire later.
    if (_pendingExit && ui->backButton) ui->pressBackButton();
    _pendingExit = false;
}

void GameWorldBase::dispose() {
    // Works on a copy, because disposing an object may change the world's list during the loop;
    // the references also keep each object alive until its turn.
    std::vector<Ref<QORObject>> all;
    for (const Ref<QORObject>& o : *objects) all.push_back(o);
    for (const Ref<QORObject>& o : all) o->dispose();
    QORWorld::dispose();
}

void GameWorldBase::ready() {
    QORWorld::ready();
    // Stays null when the engine's game is of another type, which is why users of this pointer
    // test it first.
    _kqGame = dynamic_cast<Game*>(game);
}

bool GameWorldBase::systemBackButtonActivated() {
    // A handler set from outside takes precedence over everything else; without a handler or a
    // back button the engine's default answer applies.
    if (onSystemBackButtonActivated) return onSystemBackButtonActivated();
    if (!ui->backButton) return QORWorld::systemBackButtonActivated();
    // Exit on the next frame, through the same path as a tap on the back button.
    _pendingExit = true;
    return false;
}

void GameWorldBase::addExitButton() {
    // Calls the virtual exitActivated and not exit itself, so a subclass can change what leaving
    // means.
    ui->addBackButton([this](qorkit::ui::QORUIEvent*) { exitActivated(); });
}

void GameWorldBase::exitActivated() { exit(); }

void GameWorldBase::completed() { exit(); }

void GameWorldBase::setViewportToFitScreen(double height) {
    const qorkit::geom::QORVector2D& window = qorkit::QORGame::windowSize();
    // The height is fixed and the width follows the window's shape: a 1920 x 1080 window with
    // height 600 gives a width of about 1067.
    camera->setViewportSize(window.x * height / window.y, height);
    camera->viewportScaleMode = 0;
    ui->setSize(camera->viewportWidth, camera->viewportHeight);
}

void GameWorldBase::createCursor() {
    // On touch devices no cursor is made, and update skips its cursor step because the reference
    // stays empty.
    if (QORInput::get_isTouch()) return;
    _cursor = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string(CURSOR)));
    if (_cursor->visual) _cursor->visual->set_anchor(1);
    // Above the iris transition at 10000, so the cursor shows over it, but below the plain fade,
    // which covers it.
    _cursor->set_zIndex(10100);
    _cursor->set_scrollRatio(0);
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    _cursor->setPosition(pointer->position->x, pointer->position->y);
    pointer->set_cursorHidden(true);
}

void GameWorldBase::exit() {
    if (!_kqGame) return;
    if (!fadeOutOnComplete) {
        _kqGame->completedWorld();
        return;
    }
    // Blocks the HUD during the fade, so a second tap cannot start another exit. It is enabled
    // again before the game is told, leaving the HUD usable if the world is shown again.
    ui->set_interactionEnabled(false);
    fadeOut([this] {
        ui->set_interactionEnabled(true);
        _kqGame->completedWorld();
    });
}

void GameWorldBase::playMusic(const std::string& assetName, double volume) {
    // The old track is stopped and its handle cleared first, because updateMusicPlaybackState
    // starts a track only when the handle is 0. Asking for the same track again therefore restarts
    // it.
    if (_musicHandle != 0) {
        audio->stop(_musicHandle);
        _musicHandle = 0;
    }
    _musicAssetName = assetName;
    _musicVolume = volume;
    updateMusicPlaybackState();
}

void GameWorldBase::updateMusicPlaybackState() {
    const double v = Game::musicVolume();
    // Brings playback in line with the global volume and can be called repeatedly, as a non-zero
    // handle means a track is already playing. A global volume of 0.5 and a track volume of 0.3
    // play at 0.15. Muting stops the track but keeps its name, so a later call can start it again.
    if (v > 0 && _musicAssetName && _musicHandle == 0) {
        _musicHandle = audio->play(qorkit::assets::QORAssets::getSound(*_musicAssetName),
                                   std::clamp(v, 0.0, 1.0) * _musicVolume, true);
    } else if (v <= 0 && _musicHandle != 0) {
        audio->stop(_musicHandle);
        _musicHandle = 0;
    }
}

bool GameWorldBase::playCutscene(const Ref<qorkit::QORScript>& script, Callback onComplete) {
    // One cutscene at a time: a second request is refused and its callback is not run.
    if (_currentCutscene) return false;
    _currentCutscene = script;
    if (onComplete) {
        run(script, [this, done = std::move(onComplete)] {
            // Cleared before the callback, so that the callback may itself start the next
            // cutscene.
            _currentCutscene.reset();
            done();
        });
    } else {
        run(script, [this] { cutsceneComplete(); });
    }
    return true;
}

void GameWorldBase::cutsceneComplete() { _currentCutscene.reset(); }

void GameWorldBase::presentCongratulations(Callback onComplete) {
    // Without a game or a save nothing is shown and onComplete is not called.
    if (!_kqGame || !_save) return;
    _kqGame->presentCongratulations(_save->monster, [done = std::move(onComplete)] {
        if (done) done();
    });
}

void GameWorldBase::dropObject(QORObject* object, double x, double y, bool playSound, Callback onComplete) {
    // Starts one viewport height above the target, set before the tween begins so that it takes
    // effect at once. In a 600 high viewport, a target y of 300 starts at -300 and falls in 0.3
    // seconds.
    object->setPosition(x, y - camera->viewportHeight);
    if (object->world != this) add(object);
    if (playSound) Audio::fall();
    QORAnimator::start(0.3, 0, qorkit::tween::QOREasing::linearEaseNone);
    object->setPosition(x, y);
    QORAnimator::end([playSound, done = std::move(onComplete)] {
        if (playSound) Audio::bounce();
        if (done) done();
    });
}

void GameWorldBase::dropMonster(monster::Monster* monster, Callback onComplete) {
    // Only an enabled body is remembered, so one that was already off is not switched on after
    // landing.
    qorkit::physics::QORBody* body = monster->body && monster->body->enabled ? monster->body : nullptr;
    if (body) body->set_enabled(false);
    monster->set_facing(4);
    monster->visual->play("falling");
    Ref<monster::Monster> held(monster);
    // A reference to the position that dropObject is about to change; this works because
    // dropObject takes x and y by value.
    const qorkit::geom::QORVector2D& p = monster->get_position();
    dropObject(monster, p.x, p.y, true, [held, body, done = std::move(onComplete)] {
        held->visual->play("standing");
        // The monster may have been given another body during the fall, so the remembered pointer
        // is used only while it is still the monster's own.
        if (body && held->body == body) body->set_enabled(true);
        if (done) done();
    });
}

void GameWorldBase::tubeCollect(monster::Monster* monster, Callback onComplete) {
    // One tube is made on first use and kept, then put back into the world whenever it has left
    // it.
    if (!_tube) _tube = qorkit::make<Tube>();
    if (!_tube->world) add(_tube.get());
    monster->set_drone(true);
    _tube->fallToAndSuckUp(monster, 0, std::move(onComplete));
}

void GameWorldBase::setFade(double fromAlpha, double toAlpha, double duration, Callback onComplete) {
    Ref<qorkit::sys::flash::Draw> drawing = qorkit::make<qorkit::sys::flash::Draw>(0u);
    // A unit square is enough, since the visual is stretched to the viewport below.
    drawing->rectangle(0, 0, 1, 1);
    _fadeOverlay = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(drawing));
    _fadeOverlay->set_scrollRatio(0);
    // The largest 32-bit integer, which puts the fade above the HUD as well.
    _fadeOverlay->set_zIndex(2147483647);
    add(_fadeOverlay.get());
    _fadeOverlay->visual->setSize(camera->viewportWidth, camera->viewportHeight);
    _fadeOverlay->setPosition(camera->viewportWidth / 2, camera->viewportHeight / 2);
    _fadeOverlay->set_alpha(fromAlpha);
    QORAnimator::start(duration, 0, qorkit::tween::QOREasing::linearEaseNone);
    _fadeOverlay->set_alpha(toAlpha);
    QORAnimator::end([this, done = std::move(onComplete)] {
        // The callback runs while the overlay still covers the screen, so what it changes is not
        // seen before the overlay goes.
        if (done) done();
        if (_fadeOverlay) {
            _fadeOverlay->set_alpha(0);
            remove(_fadeOverlay.get());
        }
    });
}

void GameWorldBase::setIrisFade(double x, double y, bool irisIn, double duration, Callback onComplete) {
    const double vw = camera->viewportWidth, vh = camera->viewportHeight;
    constexpr double k = 1.10456949966;  // 2 x the quarter-circle control offset
    Ref<qorkit::sys::flash::Draw> drawing = qorkit::make<qorkit::sys::flash::Draw>(0xff000000u);
    drawing->beginPath(0, 0);
    drawing->lineTo(vw, 0).lineTo(vw, vh).lineTo(0, vh).lineTo(0, 0);
    // The opening is a circle of radius 2 around the given point, drawn as four curves in the same
    // path as the viewport rectangle. Scaling the whole drawing later opens or closes it.
    drawing->moveTo(x, y - 2);
    drawing->curveTo(x + k, y - 2, x + 2, y - k, x + 2, y);
    drawing->curveTo(x + 2, y + k, x + k, y + 2, x, y + 2);
    drawing->curveTo(x - k, y + 2, x - 2, y + k, x - 2, y);
    drawing->curveTo(x - 2, y - k, x - k, y - 2, x, y - 2);
    drawing->endPath();
    Ref<QORObject> iris = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(drawing));
    iris->set_zIndex(10000);
    // Anchoring at the circle's centre keeps the opening on the point while the scale changes. For
    // x = 400 in a width of 800 the anchor is 0.5.
    iris->visual->setAnchor(x / vw, y / vh);
    iris->setPosition(x, y);
    iris->set_scrollRatio(0);
    add(iris.get());
    const double w = iris->visual->get_width(), h = iris->visual->get_height();
    // Distance from the point to the farthest corner, halved because the circle has radius 2. For
    // the middle of an 800 x 600 drawing the distances are 400 and 300, the diagonal is 500 and
    // the scale 250, so the opening just reaches the corners.
    const double dx = w * std::max(x / w, 1 - x / w), dy = h * std::max(y / h, 1 - y / h);
    const double s = std::sqrt(dx * dx + dy * dy) / 2;
    iris->setScale(irisIn ? 1 : s);
    QORAnimator::start(duration, 0, qorkit::tween::QOREasing::linearEaseNone);
    if (irisIn) iris->setScale(s, s);
    else iris->setScale(1, 1);
    QORAnimator::end([this, iris, done = std::move(onComplete)] {
        if (done) done();
        remove(iris.get());
    });
    // Shares the field with the plain fade, so get_isFading covers the iris too.
    _fadeOverlay = iris;
}

void GameWorldBase::transitionHandler(int type, int direction, Callback onComplete,
                                      const qorkit::geom::QORVector2D* point) {
    switch (type) {
        case 0:
            if (onComplete) onComplete();
            return;
        case 1:
            if (direction > 0) setFade(1, 0, 0.3, std::move(onComplete));
            else setFade(0, 1.1, 0.3, std::move(onComplete));
            return;
        case 2: {
            qorkit::geom::QORVector2D centre(camera->viewportWidth / 2, camera->viewportHeight / 2);
            // The point is in world coordinates while the iris is laid out in the viewport's;
            // without a point it centres on the screen.
            if (point) camera->worldToViewport(*point, centre);
            setIrisFade(centre.x, centre.y, direction > 0, 0.6, std::move(onComplete));
            return;
        }
        default:
            return;
    }
}

}  // namespace kqcore::world
