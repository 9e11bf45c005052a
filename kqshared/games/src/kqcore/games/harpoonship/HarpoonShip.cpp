/*
 * Runs a game where a ship slides along the bottom after the pointer, aims a beam at the goblin
 * under it and turns a press into an answer. init prepares sounds, viewport and monster; ready
 * then builds the scene from them and starts the intro. Each update moves the effects first, then,
 * outside cutscenes, the ship, the camera and the goblins, in that order, because aiming depends
 * on the ship's and camera's new positions. The beam dots are shared: aiming places and brightens
 * them, while a separate step fades them.
 */
#include "kqcore/games/harpoonship/HarpoonShip.h"

#include "kqcore/Audio.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/harpoonship/GPCObject.h"
#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObject.h"
#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/IFont.h"

#include <cmath>

namespace kqcore::games::harpoonship {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::geom::QORVector2D;
using qorkit::input::QORInput;
using utils::MingameUtils;

namespace {

// Registers the class by name together with its base's name, and makes DATA callable by name as
// well.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<HarpoonShip>(HarpoonShip::kClassName,
                                                                 AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(HarpoonShip::DATA());
                          }));

constexpr double kPi = 3.14159265358979323846;
double random() { return qorkit::Random::current().next(); }

// Positions scale with the viewport and may lie outside it: an x of 1.3 in a viewport 1000 wide
// gives 1300.
struct Prop {
    const char* graphic;
    int anchor;
    double scrollRatio, alpha, scale;
    bool flipped;
    double x, y;  // fractions of W and H
};
// The props that are not random, back to front as listed.
const Prop kProps[] = {
    {"kqshared.harpoonship.blue", 5, 1, 0.5, 1, false, 0.5, 0},
    {"kqshared.harpoonship.purple", 6, 1, 0.5, 1, false, 0.7, 1},
    {"kqshared.harpoonship.purple", 6, 0.8, 0.4, 0.6, true, 0.2, 1.2},
    {"kqshared.harpoonship.octopus", 9, 0.1, 0.5, 1.3, false, -3, -2},
    {"kqshared.harpoonship.planet", 9, 0.5, 1, 1.5, false, 1.3, 0.4},
    {"kqshared.harpoonship.suckers", 9, 0.9, 1, 1, false, 0.1, 0.5},
    {"kqshared.harpoonship.satelite", 9, 0.5, 1, 1, false, 0.7, 0.2},
};

}  // namespace

const Ref<minigame::GameData>& HarpoonShip::DATA() {
    // Built on the first call and shared by later ones, so callers hold the same record.
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("harpoon", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

HarpoonShip::HarpoonShip() = default;
HarpoonShip::~HarpoonShip() = default;

void HarpoonShip::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                       const Ref<minigame::AdventureProperties>& properties) {
    spaceTapSFX = QORAssets::getSound(std::string(SPACE_TAP));
    beamSFX = QORAssets::getSound(std::string(BEAM));
    whimperSFX = QORAssets::getSound(std::string(WHIMPER));
    AdventureWorldBase::init(save, goals, properties);
    setViewportToFitScreen();
    // Half the viewport is the centre, so the viewport must be fitted before this is worked out.
    _monsterStartPosition.set(camera->viewportWidth / 2, camera->viewportHeight / 2);
    _monster = qorkit::make<monster::Monster>(save ? save->monster : nullptr);
    ui->set_progress(0);
}

void HarpoonShip::ready() {
    AdventureWorldBase::ready();
    playMusic(MUSIC);
    add(_monster.get());
    set_backgroundColor(0);
    buildScenery();
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    _monster->set_facing(4);
    _cameraController = qorkit::make<world::CameraController>(camera.get());
    // The width of w + 200 starting at -100 leaves 100 units of room on each side, and no extra
    // height.
    const qorkit::geom::QORRect bounds(-100, 0, w + 200, h);
    _cameraController->set_bounds(&bounds);
    _monster->setPosition(_monsterStartPosition.x, _monsterStartPosition.y);
    buildShip();
    for (int k = 0; k < BEAM_DOTS; ++k) {
        auto dot = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(CIRCLE)));
        const double sx = 0.2 + 0.1 * k;
        // Height varies around the width by up to 0.2 either way: the first dot is 0.2 wide and
        // between 0 and 0.4 high.
        dot->setScale(sx, sx + 0.4 * random() - 0.2);
        // The same number sets how fast a dot brightens while the beam is aimed; dot 0 gets 10 and
        // dot 3 gets 7.
        dot->index = 10 - k;  // how fast it fades
        dot->set_alpha(0);
        add(dot.get());
        _circleBeam.push_back(dot);
    }
    for (int row = 1; row <= 3; ++row)
        for (double x : {w / 2 - w / 3.5, w / 2, w / 2 + w / 3.5}) {
            // Makes a grid of three columns by three rows. With w = 700 and h = 950 the columns
            // are at 150, 350 and 550 and the rows at 200, 400 and 600, above the ship's line at
            // 855.
            utils::StopPosition& stop = _stopPositions.emplace_back();
            stop.position.set(x, row * h / 4.75);
        }
    _words = createWordList(3, 2, 4, 5);
    if (_words.empty()) {
        // Nothing to play: the game leaves as cancelled.
        Log::warn("no words to play: the game ends");
        // Leaving here keeps _harpoonedGPC null, which makes update stop after the base class's
        // work.
        exitActivated();
        return;
    }
    makeGoblins();
    resetShipWord();
    // Takes the first word's first GPC as initial content, so that word must have at least one.
    // The bubble stays invisible until a flight begins.
    _harpoonedGPC = qorkit::make<phonics::BubbleView>(_words.front()->gpcs().front());
    _harpoonedGPC->setPosition(300, 300);
    _harpoonedGPC->set_alpha(0);
    add(_harpoonedGPC.get());
    // Must be set before the intro, which places the ship relative to it.
    _monsterYPosition = 0.9 * h;
    playIntro();
}

void HarpoonShip::buildScenery() {
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    // The 300 dots are visuals of a single object, so they are added to the world and layered as
    // one.
    auto stars = qorkit::make<QORObject>();
    stars->set_zIndex(-1000);
    for (int i = 0; i < 300; ++i) {
        auto dot = qorkit::make<qorkit::sys::flash::Draw>(random() < 0.5 ? 0xFFFFFFu : 0x8CD3E1u);
        dot->circle(0, 0, 0.1 + 0.9 * random());
        if (qorkit::display::QORVisual* v = stars->addVisual(dot)) {
            v->set_alpha(random());
            // Drawn into a variable first because C++ leaves the order of argument evaluation
            // open; x thus takes its random number before y does.
            const double x = random() * (w + 300) - 100;
            v->setPosition(x, random() * h);
        }
    }
    add(stars.get());

    Ref<qorkit::assets::QORAssetLibrary> library = QORAssets::getLibrary(BACKGROUND);
    auto prop = [&](const char* graphic, int anchor, double ratio, double alpha, double scale, double x, double y) {
        // Without the library the prop is still created, just with no picture, so callers can go
        // on setting its properties.
        auto o = qorkit::make<QORObject>(library ? library->getGraphic(graphic) : nullptr);
        if (o->visual) o->visual->set_anchor(anchor);
        o->set_zIndex(-50);
        o->set_scrollRatio(ratio);
        o->set_alpha(alpha);
        o->setScale(scale);
        o->setPosition(x, y);
        add(o.get());
        return o;
    };
    for (int i = 0; i < 15; ++i) {
        // One number serves as both scroll ratio and scale, so smaller stars also get a lower
        // ratio, which gives a sense of depth.
        const double ratio = 0.5 * random();
        const double alpha = random();
        const double x = random() * (w + 1000) - 500;
        // Replaces the -50 set by prop, putting these stars between the dots at -1000 and the
        // larger props.
        prop("kqshared.harpoonship.star", 9, ratio, alpha, ratio, x, random() * (h + 1000) - 500)->set_zIndex(-100);
    }
    for (const Prop& p : kProps)
        prop(p.graphic, p.anchor, p.scrollRatio, p.alpha, p.scale, p.x * w, p.y * h)->set_flipHorizontal(p.flipped);
}

// Nests the parts: the ship hangs on the monster, the extension and turret on the ship, and the
// gun on the turret. Moving the monster therefore carries everything, and the gun can turn by
// itself.
void HarpoonShip::buildShip() {
    Ref<qorkit::assets::QORAssetLibrary> library = QORAssets::getLibrary(SHIP);
    auto part = [&](const char* graphic) {
        return qorkit::make<QORObject>(library ? library->getGraphic(graphic) : nullptr);
    };
    _ship = part("kqshared.harpoonship.ship");
    _ship->setScale(1.5);
    _monster->addObject(_ship.get());
    _ship->move(0, -20);
    _shipExtension = qorkit::make<QORObject>(QORAssets::getGraphic(std::string("kqshared.harpoonship.extension")));
    _ship->addObject(_shipExtension.get());
    _shipExtension->move(0, 30);
    _shipTurret = part("kqshared.harpoonship.turret");
    _ship->addObject(_shipTurret.get());
    _shipTurret->move(0, -71);
    _shipGun = part("kqshared.harpoonship.gun");
    // Puts the pivot near the bottom of the picture, so the gun swings about its lower end when
    // aimed.
    if (_shipGun->visual) _shipGun->visual->setAnchor(0.46, 0.86);
    _shipGun->setScale(1, 0.5);
    _shipTurret->addObject(_shipGun.get());
    _shipGun->move(0, -18);
    _monster->setScale(0.6);
    _monster->set_facing(4);
}

void HarpoonShip::makeGoblins() {
    Ref<qorkit::assets::QORAssetLibrary> library = QORAssets::getLibrary(GOBLINS);
    // The factory borrows the local library by reference, so it must not be kept and called after
    // this method returns.
    makeFigures([&library] {
        return qorkit::make<GPCObject>(library ? library->getGraphic("kqshared.mini-goblin") : nullptr);
    });
}

void HarpoonShip::playIntro() {
    auto intro = qorkit::make<qorkit::QORScript>();
    intro->exec([this] {
        // Starts 200 below the resting line and bounces up to it: with a line at 855, from 1055 to
        // 855. update skips followPointer during a cutscene, so nothing there overwrites this
        // motion.
        _monster->setPosition(camera->viewportWidth / 2, _monsterYPosition + 200);
        qorkit::QORObjectAnim(_monster->animate(1, 0, qorkit::QORAnimator::EASE_BOUNCE_OUT)).moveBy(0, -200).end();
        Audio::whip();
    });
    intro->wait(1).exec([this] { resetGPCObjects(); });
    intro->playSound(std::string(NARR_GOBLINS)).wait(0);
    // The narration is built now, while the script is being assembled, so it uses the current
    // first word and round type rather than those at playback.
    intro->runScript(getWordAnnounceNarration(_words.front(), _roundType, true).get());
    playCutscene(intro);
}

void HarpoonShip::update(double dt) {
    AdventureWorldBase::update(dt);
    if (!_cameraController || !_harpoonedGPC) return;
    _cameraController->update(dt);
    flyHarpoonedGPC(dt);
    fadeBeam(dt);
    // The flying bubble and the beam are handled above this check so that they finish during
    // cutscenes and after the game is complete.
    if (get_cutscenePlaying() || complete) return;
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    followPointer(pointer->position->x, dt);
    const double w = camera->viewportWidth;
    const double d = _monster->get_position().x - w / 2;
    // The square root lets the camera lean towards the ship by much less than the ship moves: 500
    // units off centre shifts it by sqrt(100) = 10, and the sign keeps the side.
    _tempVec2.set(w / 2 + (d > 0 ? 1 : d < 0 ? -1 : 0) * std::sqrt(0.2 * std::abs(d)),
                  _cameraController->get_position().y);
    _cameraController->setPosition(_tempVec2, 1);
    // Converted after the camera has been given its position, so the hit tests in updateGoblins
    // compare against this frame's view.
    _cameraController->viewportToWorld(*pointer->position, _worldInputPosition);
    updateGoblins(dt);
}

// State 1 means in flight. The share of the remaining gap covered grows with flight time, so the
// bubble starts slowly and speeds up towards the ship, following it if it moves. After 0.5 it is
// hidden and returns to state 0.
void HarpoonShip::flyHarpoonedGPC(double dt) {
    if (_harpoonedGPC->state != 1) return;
    const double t = _harpoonedGPC->get_timeInCurrentState();
    const QORVector2D& m = _monster->get_position();
    const QORVector2D& at = _harpoonedGPC->get_position();
    const double f = utils::StepScale::fraction(std::min(t, 1.0), dt);
    _harpoonedGPC->setPosition(at.x + (m.x - at.x) * f, at.y + (m.y - at.y) * f);
    if (t > 0.5) {
        _harpoonedGPC->set_state(0);
        _harpoonedGPC->set_alpha(0);
    }
}

void HarpoonShip::fadeBeam(double dt) {
    for (const Ref<QORObject>& dot : _circleBeam) {
        if (dot->get_alpha() <= 0) continue;
        dot->move(0, utils::StepScale::amount(-0.5, dt));
        dot->set_rotation(2 * kPi * random());
        // Fading takes 0.01 times the index and aiming adds 0.02 times it, so a visible dot gains
        // 0.01 times its index per step while aimed and loses that much otherwise.
        dot->set_alpha(dot->get_alpha() - utils::StepScale::amount(0.01 * dot->index, dt));
        const double jx = 10 * random() - 5, jy = 10 * random() - 5;
        dot->move(utils::StepScale::amount(jx, dt), utils::StepScale::amount(jy, dt));
    }
}

void HarpoonShip::followPointer(double pointerX, double dt) {
    const QORVector2D& at = _monster->get_position();
    // A pointer parked off the numbers (no pointer yet, or at infinity) must not drag the ship there.
    const double x = std::isfinite(pointerX) ? at.x + (pointerX - at.x) * utils::StepScale::fraction(0.5, dt) : at.x;
    _monster->setPosition(x, _monsterYPosition);
}

void HarpoonShip::beamAudio() {
    // The gun's state doubles as a timer. Raising it by one enters a new state whose time starts
    // afresh, so beam sounds stay more than 0.2 apart while the aim holds.
    if (_shipGun->get_timeInCurrentState() <= 0.2) return;
    _shipGun->set_state(_shipGun->state + 1);
    qorkit::audio::QORAudio::play(beamSFX, 0.2);
}

void HarpoonShip::updateGoblins(double dt) {
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    bool justDown = pointer->get_justDown();
    const QORVector2D& p = _worldInputPosition;
    const QORVector2D& m = _monster->get_position();
    // Squared distances order the same way as real ones, so no square root is needed.
    auto distanceSq = [&p](const QORObject& o) {
        const double dx = o.get_position().x - p.x, dy = o.get_position().y - p.y;
        return dx * dx + dy * dy;
    };
    const double t = qorkit::QORGame::get_time();
    bool aimed = false;
    for (std::size_t i = 0; i < _gpcObjects.size(); ++i) {
        GPCObject& goblin = *_gpcObjects[i];
        const bool under = state == STATE_PLAYING && goblin.imageObject->hitTest(p, true);
        if (under && goblin.state == GPCObject::STATE_RESTING) {
            // Where goblins overlap, the one already selected keeps the aim if it is nearer the
            // pointer: squared distances of 100 against 400 skip the newcomer. On a tie the
            // newcomer is handled.
            if (_tappedOrOverGPC && _tappedOrOverGPC != &goblin && distanceSq(*_tappedOrOverGPC) < distanceSq(goblin))
                continue;
            aimed = true;
            // The sine is mapped from -1..1 to 0..1, so the aimed goblin pulses between scale 1
            // and 1.1.
            goblin.setScale(1 + 0.1 * (std::sin(4 * kPi * Game::time()) + 1) / 2);
            const QORVector2D& g = goblin.get_position();
            // atan2 measures from the right, while the unrotated gun points up, hence the quarter
            // turn. A goblin straight above gives -pi/2 + pi/2 = 0, no rotation.
            _shipGun->set_rotation(std::atan2(g.y - m.y, g.x - m.x) + kPi / 2);
            _tempVec2.set(m.x, m.y - GUN_TIP_Y);
            MingameUtils::dotObjectsFromAToB(_circleBeam, _tempVec2, g, false, 1);
            for (const Ref<QORObject>& dot : _circleBeam)
                dot->set_alpha(dot->get_alpha() + utils::StepScale::amount(0.02 * dot->index, dt));
            beamAudio();
            // In round type 0, reaching a new goblin selects it and speaks its bubble, and a
            // further press on it answers. Other round types answer on the first press.
            if (_roundType == 0 && &goblin != _tappedOrOverGPC) {
                _tappedOrOverGPC = &goblin;
                goblin.bubble->say();
                justDown = false;  // selecting takes this press
            } else if (justDown) {
                // Cleared before answering so that one press cannot answer a second goblin later
                // in this loop.
                justDown = false;
                answer(goblin);
            }
            // Skips the rest timer below, so a goblin does not hop away while the beam is on it.
            continue;
        }
        if (goblin.state != GPCObject::STATE_RESTING) continue;
        if (goblin.get_timeInCurrentState() > REST_TIME) {
            moveToNextStopPosition(goblin);
            continue;
        }
        // Idle goblins bob and sway by the shared game clock, so they move in step; the tilt stays
        // within 0.04 radians either way.
        goblin.move(0, utils::StepScale::amount(std::sin(kPi * t), dt));
        goblin.set_rotation(0.04 * std::sin(2 * t));
    }
    if (aimed) return;
    // Forgetting the goblin when the aim is lost means that returning to it in round type 0
    // selects and speaks it again.
    _tappedOrOverGPC = nullptr;
    _shipGun->set_state(0);
}

}  // namespace kqcore::games::harpoonship
