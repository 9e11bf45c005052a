/*
 * Runs the activity game as a sequence of stages sharing one ship, one robot and one camera.
 * initialiseNextGame picks a stage by index or by elapsed time, initialiseGame sets it up, often
 * with a cutscene, and updateGame drives it each frame. A stage ends through disposeOfMinigame,
 * which clears the shared state and sets BETWEEN; the next update then starts the following stage.
 * The robot helpers build scripts, which do most of their work later, when they run.
 */
#include "kqcore/vuvevidov/VuvevidovWorld.h"

#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kq3/world/galaxy/Starfield.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/session/Save.h"
#include "kqcore/vuvevidov/IVuvevidovCompletable.h"
#include "kqcore/vuvevidov/VuvevidovLaunch.h"
#include "kqcore/vuvevidov/VuvevidovSettings.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/support/QORRingPool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<VuvevidovWorld>(VuvevidovWorld::kClassName,
                                                                    "kqcore.world.GameWorldBase")
                          .argsFactory());
}

VuvevidovWorld::VuvevidovWorld() = default;
VuvevidovWorld::~VuvevidovWorld() = default;

// The order of the arguments matches the one in which the chapter passes them: save, then
// settings. An argument left out becomes a null Ref.
void VuvevidovWorld::init(const std::vector<qorkit::Dynamic>& args) {
    Ref<session::Save> save = args.size() > 0 ? args[0].asRef<session::Save>() : Ref<session::Save>();
    Ref<VuvevidovSettings> settings = args.size() > 1 ? args[1].asRef<VuvevidovSettings>() : Ref<VuvevidovSettings>();
    init(save, settings);
}

void VuvevidovWorld::init(const Ref<session::Save>& save, const Ref<VuvevidovSettings>& settings) {
    GalaxyWorldBase::init(save);
    // Has to come before randomiseGameOrder at the end, which reads the duration stored here.
    if (settings) setSettings(*settings);
    if (!settings || settings->showExitButton) addExitButton();
    cameraController->set_target(_ship.get());
    _stars = createStarPool(STAR_POOL_SIZE);
    for (const Ref<Star>& star : *_stars) {
        // Parked where the base parks every unused star: out of every view, yet a real position.
        star->despawn();
        add(star.get());
        star->set_zIndex(STAR_ZINDEX);
    }
    _starfield = qorkit::make<kq3::world::galaxy::Starfield>(camera->viewportWidth, camera->viewportHeight, 20, 3.0);
    _starfield->set_zIndex(-10);
    _starfield->set_scrollRatio(0);
    add(_starfield.get());
    Ref<qorkit::RefCounted> clip;
    if (Ref<qorkit::assets::QORAssetLibrary> library = qorkit::assets::QORAssets::getLibrary(std::string(ROBOT_LIBRARY)))
        clip = library->getGraphic(ROBOT_SYMBOL);
    _robot = qorkit::make<QORObject>(clip);
    if (!_robot->visual) _robot->addVisual(nullptr);
    _robot->set_zIndex(200);
    // Out of view until robotArrives brings it in.
    _robot->setPosition(-10000, -10000);
    _robot->setScale(0.33, 0.33);
    add(_robot.get());
    randomiseGameOrder(_availableGames);
}

void VuvevidovWorld::setSettings(const VuvevidovSettings& settings) {
    // Missing lists read as empty ones: the game planets then only have nothing to offer.
    _games = settings.games.value_or(std::vector<Ref<minigame::GameData>>());
    _gpcs = settings.gpcs.value_or(std::vector<Ref<phonics::GPCData>>());
    _duration = settings.get_timeLimit();
    _offerPlayMore = settings.offerPlayMore;
}

// The finale must not turn up in the middle of the shuffled list. With a time limit it is removed,
// because initialiseNextGame plays it when time is up; without one it is swapped into the last
// place.
void VuvevidovWorld::randomiseGameOrder(std::vector<int>& games) {
    qorkit::helpers::QORArrayUtils::randomise(games);
    auto party = std::find(games.begin(), games.end(), PARTY);
    if (party == games.end()) return;
    if (_duration > 0) games.erase(party);
    else std::iter_swap(party, games.end() - 1);
}

// After the two opening stages, even indexes give a transition stage and odd ones a main stage.
// For odd i, k is (i - 2) / 2 rounded down: i = 3 gives k = 0, a fun game, and i = 5 gives k = 1,
// the planets, which come back at i = 13 and i = 21.
int VuvevidovWorld::getGameForIndex(int i) {
    if (i == 0) return LAUNCH;
    if (i == 1) return WELCOME;
    const int k = (i - 2) / 2;
    // Wraps round when the list is used up, so _transitionGames must not be empty.
    if (i % 2 == 0) return _transitionGames[static_cast<std::size_t>(k) % _transitionGames.size()];
    if (k % 4 == 1) return GPC_PLANETS;
    if (_availableGames.empty()) return JUMP;
    // Has a counter of its own, which moves only when a fun game is drawn; the planet stages in
    // between therefore skip no entry of the list.
    return _availableGames[static_cast<std::size_t>(_funGamesPlayed++) % _availableGames.size()];
}

void VuvevidovWorld::initialiseGame(int state) {
    // The stage numbers in the log tell which stages a run played.
    Log::info("[VUVEVIDOV] Stage " + std::to_string(state));
    // Set before the stage's own setup runs, so code called from there already sees the new stage.
    _currentVuvevidovGame = state;
    ScriptRef intro;
    switch (state) {
    // Returns without a cutscene: this stage runs its own script and is polled until it reports
    // completion.
    case LAUNCH: initialiseLaunch(); return;
    case WELCOME: intro = initialiseWelcome(); break;
    case JUMP: intro = initialiseJump(); break;
    case GPC_PLANETS: intro = initialiseGPCPlanets(); break;
    case PARTY: intro = initialiseParty(); break;
    case HIDE_AND_SEEK: intro = initialiseHideAndSeek(); break;
    case MUSIC_PLANETS: intro = initialiseMusicPlanets(); break;
    case HERDER: intro = initialiseHerder(); break;
    case CATCH: intro = initialiseCatch(); break;
    case FOOTBALL: intro = initialiseFootball(); break;
    case PIRATE_RACE: intro = initialisePirateRace(); break;
    case ASTEROID_HUNTER: intro = initialiseAsteroidHunter(); break;
    case DUCK_MOTHER: intro = initialiseDuckMother(); break;
    case TELEPORT: intro = initialiseTeleport(); break;
    case FOLLOW_ME: intro = initialiseFollowMe(); break;
    case LUDICROUS_SPEED: intro = initialiseLudicrousSpeed(); break;
    default: break;
    }
    if (intro) playCutscene(intro, nullptr);
}

// Without a save the monster data is null, and the stage then makes a default monster.
void VuvevidovWorld::initialiseLaunch() {
    Ref<monster::MonsterData> monster = _save ? _save->monster : Ref<monster::MonsterData>();
    auto launch = qorkit::make<VuvevidovLaunch>(monster, cameraController, _ship);
    Ref<VuvevidovWorld> self(this);
    launch->onStarCollect = [this](int count) { incrementStarCount(count); };
    add(launch.get());
    launch->playIntro();
    // The stage removes itself from the world when done, so this Ref keeps it alive for the poll.
    // The raw pointer beside it is the same object seen through its interface; the two are set and
    // cleared together.
    _currentCompleteableGameHolder = launch;
    _currentCompleteableGame = launch.get();
}

bool VuvevidovWorld::gameUsesChaseControls(int state) { return state != BETWEEN && state != TELEPORT && state != LAUNCH; }

void VuvevidovWorld::reset() {
    _startTime = Game::time();
    // initialiseNextGame adds one before use, so -1 leads to index 0, the launch.
    _gameSequenceIndex = -1;
    initialiseNextGame();
}

// A duration of 0 means no limit and never counts as up.
bool VuvevidovWorld::getTimeIsUp() const { return _duration > 0 && Game::time() - _startTime > _duration; }

// The limit is tested here, when a new stage is wanted, so a stage in progress is not cut short:
// with a limit of 300 seconds, a stage that ends at 320 is followed by the finale.
void VuvevidovWorld::initialiseNextGame() {
    if (getTimeIsUp()) {
        Log::info("[VUVEVIDOV] Stage " + std::to_string(PARTY) + ", the finale");
        _currentVuvevidovGame = PARTY;
        playCutscene(initialiseParty(), nullptr);
        return;
    }
    ++_gameSequenceIndex;
    initialiseGame(getGameForIndex(_gameSequenceIndex));
}

void VuvevidovWorld::added() {
    GalaxyWorldBase::added();
    // Coming back from a planet's minigame adds the world again; the run then has to go on where
    // it was. In any other stage it starts from the beginning.
    if (_currentVuvevidovGame != GPC_PLANETS) reset();
}

void VuvevidovWorld::update(double dt) {
    // Handled before anything else, and the rest of the frame is skipped, so the stage does not
    // move on while the minigame takes over.
    if (_pendingMinigame) {
        startPendingMinigame();
        return;
    }
    GalaxyWorldBase::update(dt);
    // Runs during cutscenes and the ending as well, unlike updateGame below.
    fixedUpdateGame(dt);
    if (get_cutscenePlaying() || _ending) return;
    if (gameUsesChaseControls(_currentVuvevidovGame) && _shipControlsEnabled) handleChaseControls(nullptr, *_localInputPosition);
    updateGame(dt);
}

void VuvevidovWorld::ready() { GalaxyWorldBase::ready(); }

void VuvevidovWorld::exitActivated() { completed(); }

void VuvevidovWorld::completed() {
    // The back button pressed during the finale's fade, or twice, ends the game only once.
    if (_ending) return;
    // Set before exit, so a call arriving while the world is leaving is ignored, and update stops
    // driving the stage.
    _ending = true;
    exit();
}

void VuvevidovWorld::updateGame(double dt) {
    switch (_currentVuvevidovGame) {
    // Starts the next stage one update after the last one was cleared away.
    case BETWEEN: initialiseNextGame(); break;
    case JUMP: updateJump(dt); break;
    case GPC_PLANETS: updateGPCPlanets(dt); break;
    case PARTY: updateParty(dt); break;
    case HIDE_AND_SEEK: updateHideAndSeek(dt); break;
    case MUSIC_PLANETS: updateMusicPlanets(dt); break;
    case HERDER: updateHerder(dt); break;
    case CATCH: updateCatch(dt); break;
    case FOOTBALL: updateFootball(dt); break;
    case PIRATE_RACE: updatePirateRace(dt); break;
    case ASTEROID_HUNTER: updateAsteroidHunter(dt); break;
    case DUCK_MOTHER: updateDuckMother(dt); break;
    case TELEPORT: updateTeleport(dt); break;
    case FOLLOW_ME: updateFollowMe(dt); break;
    case LUDICROUS_SPEED: updateLudicrousSpeed(dt); break;
    // Serves the launch, which is polled. The welcome stage also lands here, but with no object to
    // poll: its script ends it.
    default:
        if (_currentCompleteableGame && _currentCompleteableGame->get_complete()) {
            // The clock starts again, so time spent in the launch does not count towards the
            // limit.
            if (_currentVuvevidovGame == LAUNCH) _startTime = Game::time();
            // Cleared before the holder lets go, so that the raw pointer never refers to a
            // destroyed object.
            _currentCompleteableGame = nullptr;
            _currentCompleteableGameHolder.reset();
            disposeOfMinigame();
        }
        break;
    }
    if (_shipCollectsStars) collideStars(*_stars);
}

void VuvevidovWorld::fixedUpdateGame(double dt) {
    switch (_currentVuvevidovGame) {
    case FOOTBALL: fixedUpdateFootball(dt); break;
    case PIRATE_RACE: fixedUpdatePirateRace(dt); break;
    case DUCK_MOTHER: fixedUpdateDuckMother(dt); break;
    case FOLLOW_ME: fixedUpdateFollowMe(dt); break;
    case GPC_PLANETS: fixedUpdateGPCPlanets(dt); break;
    default: break;
    }
}

VuvevidovWorld::Star* VuvevidovWorld::getStar() {
    Star* star = _stars->getNext().get();
    // A star that was taken out of the world has to be added again before use.
    if (!star->world) add(star);
    return star;
}

// Brings everything the stages share back to a neutral state, so a stage may change the camera,
// the ship, the robot and the star lists without undoing it.
void VuvevidovWorld::disposeOfMinigame() {
    disposeOfArray(_meteors);
    disposeOfArray(_gameObjects);
    for (const Ref<Star>& star : _starsToCollect) star->despawn();
    // Must come before the camera lines below: lifting the bounds sets the old target again, and
    // the later setTarget has to win.
    setPlayAreaBounds(nullptr);
    cameraController->set_goalPosition(nullptr);
    cameraController->setTarget(_ship.get(), 1);
    // Emptied only after the loop above has despawned the stars in it.
    _starsToCollect.clear();
    _hasStarsToCollect = false;
    _gameObjectSound.reset();
    _shipControlsEnabled = true;
    _shipCollectsStars = true;
    _currentTarget.reset();
    _ship->set_state(0);
    _robot->set_state(0);
    _gameCounter = 0;
    // Makes the next updateGame call start a new stage.
    _currentVuvevidovGame = BETWEEN;
    if (_ship->get_rotation() != 0) {
        QORAnimator::start(0.2);
        // Turns the ship back to the heading it has on the launch planet, eased over 0.2 seconds.
        _ship->set_rotation(-std::numbers::pi / 2);
        QORAnimator::end();
    }
}

// Called by the chapter when a planet's minigame was left unfinished. It does not change the
// stage: the camera returns to the activity and the ship takes off, with the planet no longer its
// target.
void VuvevidovWorld::gpcPlanetQuit() {
    _currentTarget.reset();
    cameraController->setPosition(*_activityPosition, 1);
    cameraController->setZoom(1, 1);
    takeOffShip(*_ship);
}

void VuvevidovWorld::disposeOfArray(Objects& objects) {
    for (const Ref<QORObject>& object : objects) {
        if (!object) continue;
        // The list is cleared at once, while the fade still needs the object; this Ref keeps it
        // alive until kill.
        Ref<QORObject> held = object;
        qorkit::QORObjectAnim(object->animate(0.2)).alpha(0).end([held] { held->kill(); });
    }
    objects.clear();
}

void VuvevidovWorld::objectBob(QORObject& object, int i) {
    if (!object.visual) return;
    const double t = qorkit::QORGame::get_time();
    object.visual->setPosition(0, 2 * std::sin(2 * std::numbers::pi * (0.5 * t + 100 * i)));
    object.set_rotation(0.04 * std::sin(2 * t + 100 * i));
}

// A null lifts the bounds. It does nothing if none are set, so calling it for a stage without
// bounds does not disturb the camera.
void VuvevidovWorld::setPlayAreaBounds(const Rect* rect) {
    if (rect) {
        cameraController->set_bounds(rect);
        return;
    }
    if (!cameraController->bounds) return;
    QORObject* target = cameraController->get_target();
    if (!target) {
        cameraController->set_bounds(nullptr);
        return;
    }
    // Keeps the view where the bounds had held it and then eases to the target over 0.3 seconds;
    // otherwise it could jump as soon as the bounds are gone.
    _tempVec1->setFrom(cameraController->get_position());
    cameraController->set_bounds(nullptr);
    cameraController->set_position(*_tempVec1);
    cameraController->setTarget(target, 0.3);
}

std::string VuvevidovWorld::narration(const std::string& file) { return std::string(ASSET_PATH) + file; }
double VuvevidovWorld::nextRandom() { return qorkit::Random::current().next(); }

// DEFAULT_POSITION stands for a place beside the ship, read when the script is built and not when
// it runs. With the ship at x = 400 the robot stops at 250 and enters from -1050.
VuvevidovWorld::ScriptRef VuvevidovWorld::robotArrives(QORObject& robot, QORObject& ship, double x, double y) {
    if (x == DEFAULT_POSITION) x = ship.get_position().x - 150;
    if (y == DEFAULT_POSITION) y = ship.get_position().y;
    auto script = qorkit::make<qorkit::QORScript>();
    // State 1 means the robot is already on the scene, so it flies on from where it is instead of
    // being put outside the view again. The state is set at build time.
    if (robot.state != 1) {
        robot.set_state(1);
        script->targetObject(Ref<QORObject>(&robot)).position(x - 1300, y).alpha(1);
    }
    if (robot.visual) robot.visual->play("look right");
    script->targetObject(Ref<QORObject>(&robot)).animate(1).position(x, y).wait(1);
    return script;
}

// An empty anim selects the usual talking animation. The robot looks right again once the sound
// step is over.
VuvevidovWorld::ScriptRef VuvevidovWorld::robotTalk(QORObject& robot, const std::string& sound, const std::string& anim) {
    Ref<QORObject> r(&robot);
    const std::string talk = anim.empty() ? std::string("right talk") : anim;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([r, talk] {
              if (r->visual) r->visual->play(talk);
          })
        .playSound(sound, 1)
        .wait(0)
        .exec([r] {
            if (r->visual) r->visual->play("look right");
        });
    return script;
}

VuvevidovWorld::ScriptRef VuvevidovWorld::robotGoesAway(QORObject& robot, QORObject& ship) {
    Ref<QORObject> r(&robot);
    // Fixed when the script is built; a ship that moves before the script runs does not change
    // where the robot goes.
    const double x = ship.get_position().x - 1500, y = ship.get_position().y;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([r] {
              // Set when the script runs, so that the next robotArrives brings the robot in from
              // outside again.
              r->set_state(0);
              if (r->visual) r->visual->play("look left");
          })
        .targetObject(r)
        .animate(1)
        .position(x, y)
        .wait(1)
        .alpha(0);
    return script;
}

void VuvevidovWorld::endIntro() { run(robotGoesAway(*_robot, *_ship)); }

// The last step is essential: this stage has no update of its own, so without disposeOfMinigame
// the sequence would stay here.
VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseWelcome() {
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_help_each_other.mp3"), ROBOT_HAPPY_ANIM).get())
        .runScript(robotGoesAway(*_robot, *_ship).get())
        .exec([this] { disposeOfMinigame(); });
    return script;
}

}  // namespace kqcore::vuvevidov
