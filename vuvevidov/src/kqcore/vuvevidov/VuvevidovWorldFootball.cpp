// Football: a ball above the ship and a pulsing black hole further up; flying into the ball kicks it
// along the ship's heading and it curves into the hole, which bursts into eight stars for the ship.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/QORGame.h"
#include "qorkit/sys/flash/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Indices into _gameObjects. They must match the order in which initialiseFootball fills that
// list.
constexpr int kBall = 0, kArrow = 1, kHole = 2, kOverlay = 3, kRing = 4;
// States of the ball, which drive updateFootball: waiting for the ship, curving towards the hole,
// then stars being pulled in.
constexpr int kWaiting = 0, kFlying = 1, kScored = 2;
Ref<QORObject> picture(const std::string& file) {
    auto object = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string(VuvevidovWorld::ASSET_PATH) + file));
    if (!object->visual) object->addVisual(nullptr);
    return object;
}
// Gives 0 for an object without a visual, so a caller that divides by the result has to guard
// against it.
double widthOf(const QORObject& o) { return o.visual ? o.visual->assetBounds.width : 0; }
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseFootball() {
    _ship->stop();
    _gameCounter = 0;
    // This refers to the vector the ship's getter returns and not to a new one, unlike the game
    // planets activity, which builds its own from the coordinates.
    _activityPosition = Ref<Vector>(&_ship->get_position());
    Ref<QORObject> ball = picture("football.png");
    ball->set_alpha(0);
    ball->setPosition(_activityPosition->x, _activityPosition->y - 100);
    ball->set_zIndex(2);
    // One entry, the ball's velocity: set at the kick and turned a little on each update of the
    // flight.
    _gameObjectVelocities = {qorkit::make<Vector>()};
    add(ball.get());
    const double w = widthOf(*ball);
    auto arrowDrawing = qorkit::make<qorkit::sys::flash::Draw>(0xFFF700FFu);
    arrowDrawing->beginPath(0, 0);
    // A triangle as wide and as high as the ball is wide, with its flat edge at y 0 and its tip at
    // y = w. For a ball flying straight up the rotation works out as 0, so the tip points down and
    // the shape trails behind the ball.
    arrowDrawing->lineTo(w, 0).lineTo(w / 2, w).lineTo(0, 0);
    auto arrow = qorkit::make<QORObject>(arrowDrawing);
    arrow->visual->setAnchor(0.5, 0);
    arrow->set_alpha(0);
    // As a child of the ball the arrow travels with it, and the negative z-index puts it behind.
    ball->addObject(arrow.get());
    arrow->set_zIndex(-2);
    Ref<QORObject> hole = picture("football_black_hole.png");
    hole->set_alpha(0);
    // The hole is 400 above the ship and up to 200 to either side: a random value of 0.25 gives
    // 400 * 0.25 - 200 = -100.
    hole->setPosition(_activityPosition->x + 400 * nextRandom() - 200, _activityPosition->y - 400);
    add(hole.get());
    Ref<QORObject> overlay = picture("football_black_hole_overlay.png");
    hole->addObject(overlay.get());
    auto ringDrawing = qorkit::make<qorkit::sys::flash::Draw>(0xFFFFFFFFu);
    ringDrawing->circle(0, 0, 50);
    auto ring = qorkit::make<QORObject>(ringDrawing);
    // The ring is added to the world and not to the ball, so it stays where the kick happened
    // while the ball flies on.
    add(ring.get());
    ring->set_alpha(0);
    _gameObjects = {ball, arrow, hole, overlay, ring};
    objectPopIn(*ball);
    objectPopIn(*hole, 0.75);
    Audio::pop();
    // The camera is centred halfway between ship and hole, so that both ends of the shot are
    // framed.
    _tempVec1->set((_ship->get_position().x + hole->get_position().x) / 2, (_ship->get_position().y + hole->get_position().y) / 2);
    cameraController->setPosition(*_tempVec1, 1);
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_football.mp3")).get())
        .exec([this] { run(robotGoesAway(*_robot, *_ship)); });
    return script;
}

// Runs one of three phases, chosen by the ball's state. The first two return early, so the star
// pull at the end is reached only once the scoring script has set kScored.
void VuvevidovWorld::updateFootball(double dt) {
    if (_gameObjects.size() < 5 || !_gameObjects[kBall]) return;
    QORObject& ball = *_gameObjects[kBall];
    QORObject& arrow = *_gameObjects[kArrow];
    QORObject& hole = *_gameObjects[kHole];
    Vector& v = *_gameObjectVelocities[0];
    if (ball.state == kWaiting) {
        if (_ship->distanceTo(ball) >= 50) return;
        _shipControlsEnabled = false;
        // A vector of length 600 along the x axis, turned by the ship's rotation. Later changes
        // only rotate it, so the ball keeps its speed.
        v.set(600, 0).rotate(_ship->get_rotation());
        Audio::bounce();
        ball.set_state(kFlying);
        arrow.setScale(1, 0);
        arrow.set_alpha(0.35);
        cameraController->setTarget(&hole, 1.5);
        QORObject& ring = *_gameObjects[kRing];
        ring.setPosition(ball.get_position().x, ball.get_position().y);
        // Scales the ring to the ball's width: a ball 80 wide and a ring 100 wide give 0.8, and
        // the ring then grows to 1.2 as it fades. The lower limit of 1 avoids dividing by zero
        // when the ring has no visual.
        const double k = widthOf(ball) / std::max(1.0, widthOf(ring));
        ring.setScale(k, k);
        ring.set_alpha(0.7);
        qorkit::QORObjectAnim(ring.animate(0.2)).easeLinear().scale(k + 0.4, k + 0.4).alpha(0).end();
        return;
    }
    if (ball.state == kFlying) {
        // The flight ends within 70 of the hole or after three seconds, whichever comes first. The
        // time limit means that a ball which keeps missing still scores.
        if (ball.distanceTo(hole) > 70 && ball.get_timeInCurrentState() < 3) {
            _tempVec1->set(ball.get_position().x - hole.get_position().x, ball.get_position().y - hole.get_position().y);
            // The cross product of the offset from the hole and the velocity gives the side to
            // turn to. With the ball 300 below the hole and moving right, it is 0 * 0 - 300 * 600,
            // clamped to -4, which turns the ball upwards. The clamp limits the turn to 4 radians
            // a second, a curve of radius 600 / 4 = 150.
            const double omega = std::clamp(_tempVec1->x * v.y - _tempVec1->y * v.x, -4.0, 4.0);
            v.rotate(omega * dt);
            ball.move(v.x * dt, v.y * dt);
            // The spin goes on the visual and leaves the ball object's own rotation alone, because
            // the arrow is a child of that object and is given its heading separately.
            if (ball.visual) ball.visual->set_rotation(ball.visual->get_rotation() + 5 * dt);
            arrow.set_rotation(std::atan2(v.y, v.x) + std::numbers::pi / 2);
            // The trail starts at length 0 and grows by 6 a second, reaching about 1.5 after a
            // quarter of a second.
            if (arrow.get_scale().y < 1.5) arrow.setScale(arrow.get_scale().x, arrow.get_scale().y + 6 * dt);
            return;
        }
        Audio::collect();
        Audio::cheer();
        arrow.set_alpha(0);
        // Leaving state 0 stops the pulse in fixedUpdateFootball, which would otherwise overwrite
        // the scale that the script below animates.
        hole.set_state(1);
        Ref<QORObject> ballRef(&ball), holeRef(&hole);
        auto script = qorkit::make<qorkit::QORScript>();
        script->targetObject(ballRef)
            .animate(0.2)
            .easeLinear()
            .position(hole.get_position().x, hole.get_position().y)
            .end()
            .animate(0.5)
            .bounceOut()
            .scale(0, 0)
            .targetObject(holeRef)
            .easeLinear()
            .scale(0.5, 0.5)
            .alpha(0)
            .end()
            .exec([this, holeRef] {
                Stars stars;
                for (int k = 0; k < 8; ++k) {
                    Star* star = getStar();
                    star->setPosition(holeRef->get_position().x, holeRef->get_position().y);
                    // Eight stars at steps of 45 degrees on a circle of radius 100: k = 2 gives an
                    // angle of pi / 2, so that star lands 100 below the hole.
                    const double a = k * std::numbers::pi / 4;
                    qorkit::QORObjectAnim(star->animate(0.3))
                        .easeOut()
                        .position(holeRef->get_position().x + std::cos(a) * 100, holeRef->get_position().y + std::sin(a) * 100)
                        .end();
                    stars.emplace_back(star);
                }
                setStarsToCollect(std::move(stars));
            })
            .wait(0.3)
            .exec([this, ballRef] {
                cameraController->setTarget(_ship.get(), 1);
                // This state starts the clock for the star pull, so it is set after a wait of 0.3
                // seconds, the time the stars take to spread out. Set earlier, the pull and the
                // outward animation would both move them.
                ballRef->set_state(kScored);
            });
        playCutscene(script);
        return;
    }
    // Runs from 0 to 1 over 1.5 seconds; past 1 the activity is over.
    const double p = ball.get_timeInCurrentState() / 1.5;
    if (p > 1) {
        disposeOfMinigame();
        return;
    }
    // Each star starts a little after the one before: of eight, star 0 has delay 0, star 4 has
    // 0.25 and star 7 about 0.44. The division happens only inside the loop, so an empty list
    // never divides by zero.
    const double n = static_cast<double>(_starsToCollect.size());
    for (std::size_t k = 0; k < _starsToCollect.size(); ++k)
        updateCollectStar(*_starsToCollect[k], std::clamp(p, 0.0, 1.0), 0.5 * static_cast<double>(k) / n, _ship->get_position().x,
                          _ship->get_position().y);
}

void VuvevidovWorld::fixedUpdateFootball(double dt) {
    if (_gameObjects.size() < 4) return;
    const double t = qorkit::QORGame::get_time();
    // Swings between 0 and 1 once a second. Width and height of the hole move in opposite
    // directions: 1.05 by 0.97 at 0, 1 by 1 at 0.5, and 0.95 by 1.03 at 1.
    const double s = (std::sin(2 * std::numbers::pi * t) + 1) / 2;
    QORObject& hole = *_gameObjects[kHole];
    if (hole.state == 0) hole.setScale(1.05 + (0.95 - 1.05) * s, 0.97 + (1.03 - 0.97) * s);
    QORObject& overlay = *_gameObjects[kOverlay];
    overlay.set_alpha(0.3 + 0.7 * s);
    overlay.set_rotation(overlay.get_rotation() + dt);
}

}  // namespace kqcore::vuvevidov
