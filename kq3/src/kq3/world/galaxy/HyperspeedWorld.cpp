/*
 * Runs a scrolling flight as a small state machine driven by distance and time. init fills two
 * pools, parks their items off-screen and hands over to the intro cut-scene; afterwards update
 * scrolls the pooled items and, outside cut-scenes, calls updateGameplay. That method steers,
 * tests collisions and passes the result to stateStep, which sets out stars and meteors, switches
 * states and returns the prince's height. States 0 and 1 advance by distance scrolled, 2 and 4 by
 * seconds, and 2, 3 and 4 repeat after hits until enough dodging time has added up.
 */
#include "kq3/world/galaxy/HyperspeedWorld.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/support/QORRingPool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kq3::world::galaxy {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<HyperspeedWorld>(HyperspeedWorld::kClassName,
                                                                     HyperspeedWorldBase::kClassName)
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              // Without arguments the world is built with a null save, which init
                              // passes on to the base.
                              auto save = a.size() > 0 ? a[0].asRef<kqcore::session::Save>() : Ref<kqcore::session::Save>();
                              return Ref<qorkit::RefCounted>(qorkit::make<HyperspeedWorld>(save));
                          }));

namespace {
// A sine trail gives up after this many steps along its curve (a curve of no length places nothing).
constexpr int kMaxTrailSteps = 100000;
}  // namespace

HyperspeedWorld::HyperspeedWorld() = default;
HyperspeedWorld::~HyperspeedWorld() = default;

// The base init has to come first because it makes the prince, and playIntro last because it
// shifts the ship from the position set here.
void HyperspeedWorld::init(const Ref<kqcore::session::Save>& save) {
    HyperspeedWorldBase::init(save);
    _ship->setPosition(_width / 2, _height - 100);
    _stars = createStarPool(STAR_COUNT);
    for (const Ref<SpaceStar>& star : *_stars) {
        star->setPosition(PARK_X, PARK_Y);
        add(star.get());
        // Parked items stay in this list and drift down with the rest; it is PARK_X, far to the
        // left, that keeps them out of play, not their y.
        _scrollingObjects.push_back(star);
    }
    add(_prince.get());
    // Ten meteors are exactly five gates of two; the prince's drops later draw on the same ten.
    _meteors = qorkit::make<MeteorPool>(METEOR_COUNT);
    _meteors->initWithFactory([] {
        auto meteor = qorkit::make<QORObject>(
            qorkit::assets::QORAssets::getGraphic(std::string(CLIP_METEOR_PATH), std::string("level_cache")));
        meteor->setScale(0.6, 0.6);
        return meteor;
    });
    for (const Ref<QORObject>& meteor : *_meteors) {
        add(meteor.get());
        _scrollingObjects.push_back(meteor);
        meteor->setPosition(PARK_X, PARK_Y);
    }
    set_state(0);
    playIntro();
}

int HyperspeedWorld::set_state(int value) {
    // Compared before the base call, while state still holds the old value. Setting the current
    // state again keeps its counter and distance.
    if (value != state) {
        _stateCounter = 0;
        _stateDistance = 0;
    }
    return HyperspeedWorldBase::set_state(value);
}

void HyperspeedWorld::update(double dt) {
    HyperspeedWorldBase::update(dt);
    for (const Ref<QORObject>& object : _scrollingObjects)
        object->setPosition(object->get_position().x, object->get_position().y + _speed * dt);
    // Scrolling goes on during a cut-scene, while steering, collisions and the state machine stand
    // still.
    if (!get_cutscenePlaying()) updateGameplay(dt);
}

void HyperspeedWorld::updateGameplay(double dt) {
    // Added before _speed changes, so the distance grows by exactly what the scrolling items moved
    // this frame.
    _stateDistance += _speed * dt;
    // The last step may end just above MAX_SPEED, after which nothing more is added. From 50 after
    // a hit, the climb to 600 takes 550 / 30, about 18 seconds.
    if (_speed < MAX_SPEED) _speed += ACCELERATION * dt;
    updateHorizontalShipControls(dt);
    collideStars(*_stars);
    const bool hit = checkObjectCollisions(
        _ship->get_position(), *_meteors, [this](QORObject& meteor) { return collidedWithObstacle(meteor); }, 30);
    if (hit) _speed = MIN_SPEED;
    const double y = stateStep(dt, hit);
    // The sine makes 0.3 swings a second, one in about 3.3 seconds, and is mapped from -1..1 to x
    // 100..700.
    const double x = (std::sin(_prince->timeAlive * 0.3 * 6.28318530718) + 1) * 0.5 * 600 + 100;
    _prince->setPosition(x, y);
}

// Returns the prince's y for this frame; -50 keeps him above the top edge. The hit was found
// before this call, so a meteor dropped here can strike in the next frame at the earliest.
double HyperspeedWorld::stateStep(double dt, bool hit) {
    switch (state) {
        case 0:
            if (_stateCounter == 0) {
                createSineStarTrail(20, _width / 2, 0, 150, 100, 40);
                _stateCounter = 1;
            } else if (_stateDistance > 1000) {
                set_state(1);
            }
            return -50;
        case 1:
            // One step every 600 points: counts 0 to 4 place gates, 5 places the diamond, and 6
            // moves on, which gives the diamond 600 points to scroll past first.
            if (_stateDistance > 600) {
                _stateDistance = 0;
                if (_stateCounter == NUMBER_OF_SLALOM_GATES + 1) {
                    set_state(2);
                } else if (_stateCounter == NUMBER_OF_SLALOM_GATES) {
                    createStarDiamond(_width / 2, -100, 5, 40);
                } else {
                    createGate(qorkit::Random::current().next() < 0.5 ? 250 : _width - 250, -100);
                }
                _stateCounter += 1;
            }
            return -50;
        case 2: {
            // f goes from 0 to 1 in five seconds, which takes y from -50 to 150, the height state
            // 3 then holds.
            const double f = get_timeInCurrentState() / 5;
            if (f >= 1) set_state(3);
            return getPrinceY(f);
        }
        case 3:
            // Not reset by a hit, so dodging time adds up over several visits to this state: 6
            // seconds before a hit leave 4 still to survive.
            _totalTimeAvoiding += dt;
            if (_prince->get_timeInCurrentState() > 2 &&
                std::abs(_prince->get_position().x - _ship->get_position().x) < 20) {
                Ref<QORObject> meteor = _meteors->getNext();
                meteor->setPosition(_prince->get_position().x, _prince->get_position().y);
                critters::Prince::laugh();
                _prince->set_state(0);
                _stateCounter += 1;
            }
            // A hit wins over the elapsed time: if both fall in one frame, the prince retreats and
            // the outro waits for the next visit to this state.
            if (hit) set_state(4);
            else if (_totalTimeAvoiding >= PRINCE_BATTLE_DURATION) playOutro();
            return 150;
        case 4: {
            // 1 - t reaches 0 after one second, taking y from 150 to -50; the clamp in getPrinceY
            // holds him there for the other second.
            const double t = get_timeInCurrentState();
            if (t >= 2) set_state(2);
            return getPrinceY(1 - t);
        }
        default: return -50;
    }
}

double HyperspeedWorld::getPrinceY(double t) { return std::clamp(t, 0.0, 1.0) * 200 - 50; }

bool HyperspeedWorld::collidedWithObstacle(QORObject& obstacle) {
    kqcore::Effects::magicFlashOnObject(obstacle, false);
    _cameraController->shake(0.03, 0.4);
    qorkit::audio::QORAudio::play(kqcore::Audio::boomSFX(), 1);
    // Parked at once, so the same meteor cannot strike again in the next frame.
    obstacle.setPosition(PARK_X, PARK_Y);
    return true;
}

void HyperspeedWorld::playIntro() {
    _cameraController->setZoom(2, 0);
    _cameraController->setZoom(1, 3);
    _prince->setPosition(_width / 2, _height + 50);
    setFlashEffectOn(true, false);
    setFlashEffectOn(false, true);
    critters::Prince::laugh();
    // Lowered by the same 150 the script raises it, so the ship ends where init placed it. The
    // prince goes from _height + 50 to -50, the height states 0 and 1 return, so his y does not
    // jump when play begins.
    _ship->setPosition(_ship->get_position().x, _ship->get_position().y + 150);
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(_prince)
        .animate(2)
        .moveBy(0, -100 - _height)
        .wait(-1)
        .targetObject(_ship)
        .animate(1)
        .moveBy(0, -150)
        .wait();
    playCutscene(script);
}

void HyperspeedWorld::playOutro() {
    if (_outroStarted) return;
    _outroStarted = true;
    _prince->setPosition(_width / 2, -100);
    HyperspeedWorld* self = this;  // the cut-scene runs on this world and ends with it
    auto script = qorkit::make<qorkit::QORScript>();
    // The first wait separates two joint moves: ship and prince take their marks half a screen
    // apart, then after the flash both rise by one screen height in the same time and keep that
    // gap.
    script->animate(2)
        .targetObject(_prince)
        .position(_width / 2, _height / 2)
        .targetObject(_ship)
        .position(_width / 2, _height)
        .wait()
        .exec([self] { self->setFlashEffectOn(true, true); })
        .playSound(kqcore::Audio::boomSFX(), 1)
        .animate(0.3)
        .targetObject(_prince)
        .moveBy(0, -_height)
        .targetObject(_ship)
        .moveBy(0, -_height)
        .wait();
    playCutscene(script, [self] { self->completed(); });
}

void HyperspeedWorld::placeStar(double x, double y) {
    // Nothing hands stars back, so an item from an earlier pattern is taken again; 30 stars cover
    // the trail of 20 and two gates of five.
    Ref<SpaceStar> star = _stars->getNext();
    star->despawn();
    star->setPosition(x, y);
}

void HyperspeedWorld::placeMeteor(double x, double y) { _meteors->getNext()->setPosition(x, y); }

void HyperspeedWorld::createStarDiamond(double x, double y, std::optional<int> size, std::optional<int> spacing) {
    // Setting the lowest bit makes the size odd, so there is a middle row: 4 becomes 5. With size
    // 5, half is 2 and the rows hold 1, 3, 5, 3 and 1 stars, 13 in all, centred on x and y.
    const int n = size ? (*size | 1) : 3;
    const double gap = spacing.value_or(40);
    const int half = static_cast<int>((n - 1) * 0.5);
    for (int i = 0; i < n; ++i) {
        const int e = std::abs(half - i);
        const double rowY = y - half * gap + i * gap;
        for (int k = 0; k < n - 2 * e; ++k) placeStar(x - half * gap + e * gap + k * gap, rowY);
    }
}

void HyperspeedWorld::createSineStarTrail(int count, double x, double y, std::optional<double> amplitude,
                                          std::optional<double> yScale, std::optional<int> spacing) {
    const double a = amplitude.value_or(100), ys = yScale.value_or(100), gap = spacing.value_or(40);
    const double step = std::numbers::pi / 30;
    double theta = 0, length = 0, lastStar = 0, px = 0, py = 0;
    int placed = 0;
    for (int i = 0; placed < count && i < kMaxTrailSteps; ++i) {
        const double cx = a * std::sin(theta), cy = ys * theta;
        length += std::hypot(cx - px, cy - py);
        px = cx;
        py = cy;
        // Measures along the curve, not in y, and is checked once per step, so gaps run a little
        // over the spacing. With amplitude 150, scale 100 and gap 40, the first two steps add up
        // to about 38 and the third to about 56, where the first star goes.
        if (length - lastStar >= gap) {
            placeStar(x + cx, y - cy);
            lastStar = length;
            ++placed;
        }
        theta += step;
    }
}

void HyperspeedWorld::createStarTrail(int count, double x, double y, std::optional<int> spacing) {
    const double gap = spacing.value_or(40);
    for (int k = 0; k < count; ++k) placeStar(x, y - k * gap);
}

void HyperspeedWorld::createGate(double x, double y) {
    // The stars reach 40 to either side of x, which leaves 60 between the outermost star and each
    // meteor.
    placeMeteor(x - 100, y);
    placeMeteor(x + 100, y);
    createStarDiamond(x, y, 3, 40);
}

}  // namespace kq3::world::galaxy
