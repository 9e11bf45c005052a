// The game planets: five planets, each showing one of the offered minigames, pop up around the ship;
// the one tapped is landed on and its minigame played with the practice letter-sounds. Back from a
// completed minigame, the planet bursts into letter-sound bubbles and stars for ship and robot.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/Audio.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/text/IFont.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;

namespace {
constexpr int kPlanets = 5;
// Even numbers become bubbles and odd ones stars, so a full burst has six of each.
constexpr int kBurstObjects = 12;

// The bubble or thing flies into the target, shrinking and fading, and leaves the world.
void drawIn(QORObject& object, const QORObject& target) {
    // The reference captured by the end callback keeps the object alive until it is killed there,
    // even if the lists let go of it first.
    Ref<QORObject> held(&object);
    // State 1 marks the object as taken. updateGPCPlanets skips such bubbles, so one that is
    // already flying in is not collected a second time.
    object.set_state(1);
    qorkit::QORObjectAnim(object.animate(0.2))
        .position(target.get_position().x, target.get_position().y)
        .scale(0.5, 0.5)
        .alpha(0)
        .end([held] { held->kill(); });
}
}  // namespace

// Shuffles _games in place and deals them out in turn, starting again when there are fewer games
// than planets: three games on five planets give the indices 0, 1, 2, 0, 1. With no games it
// returns an empty list before the modulo could divide by zero.
VuvevidovWorld::Objects VuvevidovWorld::generateCircleOfGamePlanets(int count, bool popSound, double x, double y,
                                                                    double radius) {
    Objects planets;
    if (_games.empty()) return planets;
    qorkit::helpers::QORArrayUtils::randomise(_games);
    const int n = static_cast<int>(_games.size());
    for (int i = 0; i < count; ++i) {
        const Ref<minigame::GameData>& game = _games[static_cast<std::size_t>(i % n)];
        auto planet = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(game->get_planetPath(), "level_cache"));
        if (!planet->visual) planet->addVisual(nullptr);
        planet->setScale(0.6, 0.6);
        // The index refers to the shuffled order, and gpcPlanetLanded uses it to look the game up,
        // so _games must not be reordered or shortened between here and the landing.
        planet->index = i % n;
        planets.push_back(planet);
        _meteors.push_back(planet);
        add(planet.get());
    }
    layoutAndPopInCircleOfObjects(planets, x, y, radius, popSound);
    return planets;
}

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseGPCPlanets() {
    auto script = qorkit::make<qorkit::QORScript>();
    if (_games.empty()) {
        // Nothing to offer: the visit is skipped rather than leaving planets that lead nowhere.
        Log::info("[VUVEVIDOV] No minigames to offer on the game planets");
        script->exec([this] { disposeOfMinigame(); });
        return script;
    }
    // A new vector with the ship's present coordinates, so the centre stays put when the ship
    // moves.
    _activityPosition = qorkit::make<Vector>(_ship->get_position().x, _ship->get_position().y);
    cameraController->setPosition(*_activityPosition, 1);
    // The call also appends the planets to _meteors. Assigning its result replaces that content,
    // so each planet is listed once and leftovers from before are dropped.
    _meteors = generateCircleOfGamePlanets(kPlanets, true, _activityPosition->x, _activityPosition->y, 200);
    // 0 means a planet is still to be chosen, 1 that the burst is being collected, and 2 that the
    // closing words have been started.
    _gameCounter = 0;
    script->wait(1)
        .runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_gpc.mp3")).get())
        .exec([this] { run(robotGoesAway(*_robot, *_ship)); });
    return script;
}

// The chosen planet is left out of the bobbing from the moment it is tapped, while the ship lands
// on it.
void VuvevidovWorld::fixedUpdateGPCPlanets(double) {
    for (std::size_t i = 0; i < _meteors.size(); ++i)
        if (_meteors[i] && _meteors[i] != _currentTarget) objectBob(*_meteors[i], static_cast<int>(i));
}

// Does nothing while a planet is chosen, which covers the landing and the minigame. Otherwise it
// either waits for a tap or runs the collection, whose steps follow in order: the ship takes
// bubbles, the robot takes bubbles, the stars are pulled in, and the closing script plays. Each
// step returns until it is finished.
void VuvevidovWorld::updateGPCPlanets(double dt) {
    if (_currentTarget) return;
    if (_gameCounter == 0) {
        if (!qorkit::input::QORInput::pointer()->get_justDown()) return;
        for (const Ref<QORObject>& planet : _meteors) {
            if (!planet || !planet->hitTest(*_localInputPosition)) continue;
            // Setting the target at once stops further taps from being handled. If planets
            // overlap, the first in the list wins.
            _currentTarget = planet;
            ScriptRef landing = getLandShipScript(*_ship, *planet);
            landing->exec([this] { gpcPlanetLanded(); });
            playCutscene(landing);
            return;
        }
        return;
    }
    // Collecting the bubbles, then the stars.
    QORObject* robotTarget = _robot->index >= 0 && _robot->index < static_cast<int>(_gameObjects.size())
                                 ? _gameObjects[static_cast<std::size_t>(_robot->index)].get()
                                 : nullptr;
    for (const Ref<QORObject>& bubble : _gameObjects) {
        // Passes over bubbles that are taken, gone from the world or still at alpha 0, which is
        // how they wait for the burst.
        if (bubble->state == 1 || !bubble->world || bubble->get_alpha() == 0) continue;
        if (distanceFromAToB(*bubble, *_ship) < 50) {
            Audio::collect();
            drawIn(*bubble, *_ship);
        }
    }
    // The ship may have taken the bubble the robot was heading for, so the robot gives it up and
    // looks for another in the same update.
    if (robotTarget && (robotTarget->state == 1 || !robotTarget->world)) {
        _robot->index = -1;
        robotTarget = nullptr;
    }
    if (!robotTarget) {
        Objects free;
        // Taken bubbles become empty entries and are not removed, so positions still match
        // _gameObjects. With bubble 0 taken, the list is empty, b1, b2, and a result of 1 still
        // means _gameObjects[1].
        for (const Ref<QORObject>& bubble : _gameObjects) free.push_back(bubble->state == 1 ? Ref<QORObject>() : bubble);
        _robot->index = getClosestActiveIndex(free, _robot->get_position().x, _robot->get_position().y);
        if (_robot->index >= 0) robotTarget = _gameObjects[static_cast<std::size_t>(_robot->index)].get();
    }
    if (robotTarget) {
        // The robot covers 100 units a second, and the distance left after the step decides
        // whether it is near enough to suck the bubble in.
        const double left = moveTowards(_robot.get(), robotTarget->get_position().x, robotTarget->get_position().y, 100 * dt);
        if (left < 20) {
            drawIn(*robotTarget, *_robot);
            _robot->index = -1;
            qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(narration("robot_suck.mp3")));
        }
        return;
    }
    // A taken bubble stays in the world until its short animation ends, so the stars wait for the
    // last one to vanish.
    if (std::any_of(_gameObjects.begin(), _gameObjects.end(), [](const Ref<QORObject>& b) { return b->world; })) return;
    // This part runs on every update, so the check avoids asking for the same one-second camera
    // move again and again.
    if (cameraController->get_target() != _ship.get()) cameraController->setTarget(_ship.get(), 1);
    setPlayAreaBounds(nullptr);
    if (hasSpawnedStarToCollect()) {
        // The ship's state serves as the timer for the pull. It is set once, because the progress
        // below is measured from the time in that state.
        if (_ship->state != 1) {
            _ship->set_state(1);
            _shipControlsEnabled = false;
        }
        // Reaches 1 after two seconds and stays there. With six stars, star 3 has a delay of 0.25
        // and so starts to move after half a second. The pull goes on until no star in the list is
        // spawned.
        const double progress = std::clamp(_ship->get_timeInCurrentState() / 2, 0.0, 1.0);
        const double n = static_cast<double>(_starsToCollect.size());
        for (std::size_t i = 0; i < _starsToCollect.size(); ++i)
            updateCollectStar(*_starsToCollect[i], progress, 0.5 * static_cast<double>(i) / n, _ship->get_position().x,
                              _ship->get_position().y);
        return;
    }
    _gameCounter = 2;  // the closing words play once
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_tasty.mp3")).get())
        .runScript(robotGoesAway(*_robot, *_ship).get())
        .exec([this] { disposeOfMinigame(); });
    playCutscene(script);
}

// Turns the planet's index back into a game and packs it with the practice letter-sounds. The end
// of the fade only stores the request in _pendingMinigame; startPendingMinigame makes the actual
// transition.
void VuvevidovWorld::gpcPlanetLanded() {
    if (!_currentTarget || _currentTarget->index >= static_cast<int>(_games.size())) return;
    auto properties = qorkit::make<minigame::GameInstanceProperties>();
    properties->game = _games[static_cast<std::size_t>(_currentTarget->index)];
    properties->targetGPCs = _gpcs;
    fadeOut([this, properties] { _pendingMinigame = properties; });
}

void VuvevidovWorld::startPendingMinigame() {
    Ref<minigame::GameInstanceProperties> properties = std::move(_pendingMinigame);
    // The request is taken out of the member before the transition, so a second call cannot start
    // the same minigame again.
    _pendingMinigame.reset();
    Game* game = _kqGame;
    if (!game) return;
    Ref<qorkit::QORWorld> minigame = game->transitionToAdventure(properties, _save, true, true);
    // The cast gives null both for a missing world and for one of another type, and both cases
    // fall through to the return to the planets.
    if (auto* world = dynamic_cast<kqcore::world::GameWorldBase*>(minigame.get())) {
        world->fadeOutOnComplete = true;
        world->fadeIn();
        const auto& played = properties->game;
        Log::info("[VUVEVIDOV] Game planet's minigame " + (played && played->id ? *played->id : std::string("?")) + " started");
        return;
    }
    // A minigame this build cannot start: the child stays here, as if the planet had been left.
    fadeIn();
    gpcPlanetQuit();
}

// Sets up the collection phase: the unchosen planets fade, the bubbles and stars are created
// hidden at the chosen planet, and a script then plays the explosion, the burst and the robot's
// arrival.
void VuvevidovWorld::gpcPlanetComplete() {
    fadeIn();
    _ship->stop();
    _ship->set_rotation(SHIP_UP);
    takeOffShip(*_ship);
    cameraController->setTarget(_ship.get(), 1);
    // A local reference, because _currentTarget is reset at the end of this method while the
    // script still needs the planet.
    Ref<QORObject> chosen = _currentTarget;
    for (const Ref<QORObject>& planet : _meteors) {
        if (planet == chosen) continue;
        Ref<QORObject> held = planet;
        qorkit::QORObjectAnim(planet->animate(0.3)).alpha(0).end([held] { held->kill(); });
    }
    _gameObjects.clear();
    Stars stars;
    const qorkit::geom::QORVector2D at = chosen ? chosen->get_position() : _ship->get_position();
    Objects bubbles, burstStars;
    for (int i = 0; i < kBurstObjects; ++i) {
        if (i % 2 == 0) {
            // Without letter-sounds the burst gives stars alone.
            if (_gpcs.empty()) continue;
            auto bubble = qorkit::make<phonics::BubbleView>(qorkit::helpers::QORArrayUtils::random(_gpcs));
            bubble->setPosition(at.x, at.y);
            // Alpha 0 hides the bubble and also keeps the ship from collecting it before the burst
            // shows it.
            bubble->set_alpha(0);
            bubble->setScale(0.75, 0.75);
            add(bubble.get());
            _gameObjects.push_back(bubble);
            bubbles.push_back(bubble);
        } else {
            Star* star = getStar();
            star->setPosition(at.x, at.y);
            star->set_alpha(0);
            stars.emplace_back(star);
            burstStars.emplace_back(star);
        }
    }
    setStarsToCollect(std::move(stars));
    _shipCollectsStars = false;
    // The camera lets go of the ship for the burst; updateGPCPlanets makes the ship its target
    // again once the bubbles are gone.
    cameraController->set_target(nullptr);
    _robot->index = -1;
    const double reach = 0.45 * camera->viewportHeight;
    // Never below 1, because burst divides by it.
    const int bubbleCount = std::max<int>(1, static_cast<int>(bubbles.size()));
    auto script = qorkit::make<qorkit::QORScript>();
    if (chosen) script->targetObject(chosen);
    script->wait(0.5)
        .exec([this] {
            cameraController->setZoom(1, 0.5);
            cameraController->shake(0.01, 0.4);
        })
        .exec([] { Audio::boom(); })
        .animate(0.3)
        .easeLinear()
        .scaleBy(1, 1)
        .alpha(0)
        .end()
        .exec([this, bubbles, burstStars, reach, bubbleCount] {
            // The script holds its own copies of both lists, so the objects stay alive for this
            // step whatever happens to the members.
            burst(bubbles, reach, bubbleCount);
            burst(burstStars, reach, bubbleCount);
        })
        .wait(0.5)
        .exec([chosen] {
            if (chosen) chosen->kill();
        })
        .runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_collect.mp3"), ROBOT_HAPPY_ANIM).get())
        .exec([this] {
            _shipCollectsStars = true;
            if (_robot->visual) _robot->visual->play(ROBOT_HAPPY_ANIM);
        });
    playCutscene(script);
    // Clearing the target lets updateGPCPlanets run again, and the counter of 1 sends it to the
    // collection and not back to waiting for a tap. The fading planets are still held by their
    // callbacks and the chosen one by the script.
    _meteors.clear();
    _currentTarget.reset();
    _gameCounter = 1;
}

// Throws the objects outwards at even angles, 60 degrees apart for six bubbles, each to a random
// distance between 100 and reach: a random value of 0.5 with a reach of 450 gives 275. Duration
// and delay vary too, and the last object settles within 0.85 seconds.
void VuvevidovWorld::burst(const Objects& objects, double reach, int bubbleCount) {
    double angle = 0;
    for (const Ref<QORObject>& object : objects) {
        object->set_alpha(0);
        const double distance = nextRandom() * (reach - 100) + 100;
        const double duration = nextRandom() * 0.2 + 0.4, delay = nextRandom() * 0.25;
        qorkit::QORObjectAnim(object->animate(duration, delay))
            .easeOut()
            .alpha(1)
            .moveBy(std::cos(angle) * distance, std::sin(angle) * distance)
            .end();
        angle += 2 * std::numbers::pi / bubbleCount;
    }
}

}  // namespace kqcore::vuvevidov
