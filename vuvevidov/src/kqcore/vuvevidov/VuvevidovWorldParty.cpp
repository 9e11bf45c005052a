// The party, the finale: the robot spirals out above the ship dropping forty fruits and gems, ship
// and robot collect them, all forty come once more, and then the robot says goodbye and the game
// ends (or, without a time limit, the next activity follows).
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Runs the finale as a small state machine on the robot: updateParty does nothing in state 0,
// drops things in kThrowing and gathers them in kCollecting. _gameObjects is a fixed pool of
// forty; a thing without a world is waiting to be dropped, and kill makes it available again for
// the second round. _gameCounter counts the finished rounds. initialiseParty fills the pool and
// the two vectors in _gameObjectVelocities, on which updateParty depends, before its script puts
// the robot in kThrowing.
constexpr int kThrowing = 1, kCollecting = 2;
// Values of the robot's index when it is not a place in _gameObjects: the first asks for a new
// search, the second says that a search found nothing and the round is over.
constexpr int kNoneChosen = -1, kNothingLeft = -2;
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseParty() {
    _gameObjects.clear();
    Graphics fruit = getArrayOfGraphics({"apple.png", "banana.png", "cherry.png", "orange.png", "pear.png"}, PARTY_FRUIT_DIR);
    Graphics gems =
        getArrayOfGraphics({"gem_green.png", "gem_blue.png", "gem_purple.png", "gem_yellow.png"}, ASSET_PATH);
    for (int i = 0; i < PARTY_NUMBER_OF_REWARDS; ++i) {
        const int k = i / 2;
        const Graphics& from = i % 2 == 0 ? fruit : gems;
        // Even places take fruit and odd ones gems, and k steps through the pictures with
        // wrap-around: thing 10 has k = 5, which with five fruits comes back to the first. The
        // empty test keeps the remainder from dividing by zero.
        Ref<qorkit::RefCounted> graphic = from.empty() ? Ref<qorkit::RefCounted>() : from[static_cast<std::size_t>(k) % from.size()];
        auto thing = qorkit::make<QORObject>(graphic);
        if (!thing->visual) thing->addVisual(nullptr);
        thing->set_state(i % 2);
        thing->set_rotation(nextRandom() * 2 - 1);
        _gameObjects.push_back(thing);
    }
    _shipControlsEnabled = false;
    // Not velocities here: the first vector is the centre of the spiral, and the x of the second
    // is the distance flown since the last drop.
    _gameObjectVelocities = {qorkit::make<Vector>(), qorkit::make<Vector>()};
    _gameCounter = 0;
    _tempVec1->set(_ship->get_position().x, _ship->get_position().y - 0.35 * camera->viewportHeight);
    // _tempVec1 is shared scratch space, so the script holds a copy that later use can't change.
    Ref<Vector> above = _tempVec1->copy();
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .exec([this, above] { cameraController->setPosition(*above, 1); })
        .targetObject(_robot)
        .animate(0.5)
        .easeOut()
        .position(above->x, above->y)
        .end()
        .wait(0.5)
        .runScript(robotTalk(*_robot, narration("robot_party.mp3")).get())
        .exec([this] { _robot->set_state(kThrowing); });
    return script;
}

void VuvevidovWorld::updateParty(double dt) {
    QORObject& robot = *_robot;
    Vector& centre = *_gameObjectVelocities[0];
    Vector& travelled = *_gameObjectVelocities[1];
    if (robot.state == kThrowing) {
        if (robot.initState()) {
            Audio::cheer();
            cameraController->setPosition(robot.get_position(), 1);
            centre.set(robot.get_position().x, robot.get_position().y - PARTY_ROBOT_SPIRAL_INITIAL_RADIUS);
            // Lets the first drop come on this very update, provided the drop distance is below
            // 1000.
            travelled.x = 1000;
            if (robot.visual) robot.visual->play(ROBOT_HAPPY_ANIM);
        }
        const double dx = robot.get_position().x - centre.x, dy = robot.get_position().y - centre.y;
        const double r = std::sqrt(dx * dx + dy * dy) + PARTY_ROBOT_SPIRAL_VELOCITY_OUT * dt;
        // The factors 2 * pi cancel, so the angle grows by speed / r * dt and the robot keeps the
        // same speed round the centre: at a speed of 200 it turns 2 radians a second at r = 100
        // and 1 at r = 200.
        const double a = std::atan2(dy, dx) + PARTY_ROBOT_SPIRAL_VELOCITY_FWD / (r * 2 * std::numbers::pi) * 6.28318530718 * dt;
        robot.setPosition(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
        travelled.x += PARTY_ROBOT_SPIRAL_VELOCITY_FWD * dt;
        if (travelled.x > PARTY_DROP_REWARDS_EVERY_DISTANCE) {
            travelled.x = 0;
            auto next = std::find_if(_gameObjects.begin(), _gameObjects.end(), [](const Ref<QORObject>& o) { return !o->world; });
            if (next == _gameObjects.end()) {
                robot.set_state(kCollecting);
            } else {
                QORObject& thing = **next;
                thing.setPosition(robot.get_position().x, robot.get_position().y);
                // Things from the first round may come back faded out, so alpha is restored;
                // collecting by the ship asks for exactly 1.
                thing.set_alpha(1);
                thing.setScale(1, 1);
                add(&thing);
                objectPopIn(thing);
                Audio::pop();
            }
        }
        return;
    }
    if (robot.state != kCollecting) return;
    if (robot.initState()) {
        _shipControlsEnabled = true;
        robot.index = kNoneChosen;
    }
    for (const Ref<QORObject>& thing : _gameObjects) {
        if (!thing->world || thing->get_alpha() != 1 || distanceFromAToB(*thing, *_ship) >= 40) continue;
        // Just below 1, so the test above skips this thing on later updates while it flies to the
        // ship.
        thing->set_alpha(0.99);
        Ref<QORObject> held = thing;
        qorkit::QORObjectAnim(thing->animate(0.3))
            .position(_ship->get_position().x, _ship->get_position().y)
            .alpha(0)
            .end([held] { held->kill(); });
        if (thing->state == 1) Audio::good();
        else Audio::chomp();
    }
    if (robot.index == kNoneChosen) {
        const int closest = getClosestActiveIndex(_gameObjects, robot.get_position().x, robot.get_position().y);
        robot.index = closest < 0 ? kNothingLeft : closest;
    }
    if (robot.index >= 0) {
        QORObject& chosen = *_gameObjects[static_cast<std::size_t>(robot.index)];
        if (!chosen.world) {
            robot.index = kNoneChosen;
            return;
        }
        const double left = moveTowards(&robot, chosen.get_position().x, chosen.get_position().y, PARTY_ROBOT_VELOCTY * dt);
        if (left < 20) {
            chosen.kill();
            robot.index = kNoneChosen;
        }
        return;
    }
    if (robot.index != kNothingLeft) return;
    ++_gameCounter;
    // The first finished round sends the robot back to throwing; the second goes on to the
    // farewell.
    if (_gameCounter == 1) {
        robot.set_state(kThrowing);
        auto more = qorkit::make<qorkit::QORScript>();
        more->runScript(robotTalk(robot, narration("robot_even_more.mp3")).get());
        playCutscene(more);
        return;
    }
    // State 0 turns updateParty into a no-op, so the farewell is not built twice.
    robot.set_state(0);
    _ship->stop();
    auto script = qorkit::make<qorkit::QORScript>();
    script->wait(0.5).targetObject(_robot).animate(0.5).position(_ship->get_position().x - 100, _ship->get_position().y).end().wait(0.5);
    if (getTimeIsUp()) {
        Ref<kq3::world::galaxy::Ship> ship = _ship;
        script->exec([this] { cameraController->setPosition(_ship->get_position(), 0.5); })
            .runScript(robotTalk(robot, narration("robot_goodbye.mp3")).get())
            .targetObject(ship)
            .animate(0.5)
            .rotation(-std::numbers::pi / 2)
            .end()
            .wait(0.5)
            .wait(1)
            .playSound(Audio::boomSFX())
            .animate(0.2)
            .moveBy(0, -600)
            .end()
            .wait(0)
            .exec([this] { completed(); });
    } else {
        script->exec([this] { cameraController->setTarget(_ship.get(), 0.5); })
            .runScript(robotTalk(robot, narration("robot_more_adventures.mp3")).get())
            .runScript(robotGoesAway(robot, *_ship).get())
            .exec([this] { disposeOfMinigame(); });
    }
    playCutscene(script);
}

}  // namespace kqcore::vuvevidov
