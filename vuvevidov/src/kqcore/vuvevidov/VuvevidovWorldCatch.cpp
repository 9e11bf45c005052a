// Catch: one alien pops up on each of five meteors; aliens flee a near ship and drift back towards a
// far one. Touching an alien with the ship catches it. The play area grows to keep every alien in.
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Sets up the aliens on their meteors and steers each one by its distance from the ship until all
// are caught. initialiseCatch pairs _gameObjects with _gameObjectVelocities by index, and
// updateCatch relies on that pairing. An alien's alpha doubles as its status: exactly 1 means it
// is still at large, and the fade started by a catch takes it out of play. Each update also widens
// the camera's bounds around the aliens, and the round is disposed of when none is at full alpha.
constexpr double kSpeed = 90;
// The damping the aliens' drift was tuned with, per 1/60 s step.
constexpr double kDampingPerStep = 0.99;
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseCatch() {
    _activityPosition = qorkit::make<Vector>(_ship->get_position().x, _ship->get_position().y);
    _meteors = generateCircleOfMeteors(5, _activityPosition->x, _activityPosition->y, 250, true);
    Ref<qorkit::RefCounted> graphic = qorkit::assets::QORAssets::getGraphic(std::string(ASSET_PATH) + "catch_alien.png");
    _gameObjectVelocities.clear();
    for (const Ref<QORObject>& meteor : _meteors) {
        auto alien = qorkit::make<QORObject>(graphic);
        if (!alien->visual) alien->addVisual(nullptr);
        alien->visual->setAnchor(0.5, 1);
        // The alien and the velocity pushed below must get the same index, so _gameObjects has to
        // be empty when this method starts.
        _gameObjects.push_back(alien);
        const double a = nextRandom() * 2 * std::numbers::pi;
        const double d = 0.45 * (meteor->visual ? meteor->visual->assetBounds.width : 0);
        alien->setPosition(meteor->get_position().x + std::cos(a) * d, meteor->get_position().y + std::sin(a) * d);
        // Anchored at its bottom centre, the alien stands with its head pointing away from the
        // meteor: at a = -pi/2, the top of the meteor, the rotation is 0 and it is upright.
        alien->set_rotation(a + std::numbers::pi / 2);
        // It is hidden by scale and not by alpha, since updateCatch treats any alpha other than 1
        // as caught.
        alien->setScale(0, 0);
        _gameObjectVelocities.push_back(qorkit::make<Vector>());
        add(alien.get());
        qorkit::QORObjectAnim(alien->animate(0.5, 1 + 0.5 * nextRandom())).bounceOut().scale(1, 1).end();
    }
    _activityPosition = positionOfTopObject(_meteors);
    setPlayAreaBoundsToContainObjects(&_meteors, 300, 300);
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_squibbly.mp3")).get())
        .exec([this] { run(robotGoesAway(*_robot, *_ship)); });
    return script;
}

void VuvevidovWorld::updateCatch(double dt) {
    int active = 0;
    // Raising to dt * 60 makes the slowing independent of the frame rate: a step of 1/30 s gives
    // 0.99 squared, 0.9801, the same as two steps of 1/60 s.
    const double damping = std::pow(kDampingPerStep, dt * 60);
    for (std::size_t i = 0; i < _gameObjects.size(); ++i) {
        QORObject& alien = *_gameObjects[i];
        if (alien.get_alpha() != 1) continue;
        ++active;
        Vector& v = *_gameObjectVelocities[i];
        const double d = distanceFromAToB(*_ship, alien);
        // Between 200 and 300 units the velocity is not renewed, so the alien coasts and slows.
        // With the ship 150 units to the right, v becomes (-90, 0), and the alien moves about 1.5
        // units left in 1/60 s.
        if (d < 200 || d > 300) {
            const double s = d < 200 ? -kSpeed : kSpeed;
            const double theta = std::atan2(_ship->get_position().y - alien.get_position().y,
                                            _ship->get_position().x - alien.get_position().x);
            v.set(s * std::cos(theta), s * std::sin(theta));
        }
        v.mult(damping);
        alien.move(v.x * dt, v.y * dt);
        // The sine pulls the alien upright by the shorter way: from half pi it turns back to 0,
        // from one and a half pi it goes on to two pi.
        alien.set_rotation(alien.get_rotation() - 5 * std::sin(alien.get_rotation()) * dt);
        if (distanceFromAToB(*_ship, alien) < 60) {
            Audio::collect();
            moveAToBInSeconds(&alien, _ship.get(), 0.2);
            qorkit::QORObjectAnim(alien.animate(0.2)).alpha(0).end();
        }
    }
    for (std::size_t i = 0; i < _gameObjects.size(); ++i) {
        // The first alien seeds the rectangle, because _tempRect1 is shared scratch space and may
        // hold another method's values.
        if (i == 0) {
            _gameObjects[i]->getBounds(_tempRect1);
            continue;
        }
        _gameObjects[i]->getBounds(_tempRect2);
        _tempRect1.setBounds(std::min(_tempRect1.get_left(), _tempRect2.get_left()), std::min(_tempRect1.get_top(), _tempRect2.get_top()),
                             std::max(_tempRect1.get_right(), _tempRect2.get_right()),
                             std::max(_tempRect1.get_bottom(), _tempRect2.get_bottom()));
    }
    if (!_gameObjects.empty() && cameraController->bounds) {
        const Rect& current = *cameraController->bounds;
        _tempRect1.set(_tempRect1.x - 100, _tempRect1.y - 100, _tempRect1.width + 200, _tempRect1.height + 200);
        // Joining with the current bounds means the area can grow but not shrink. Aliens spanning
        // 0 to 500 are padded to -100 to 600; with current bounds of -50 to 800 the result is -100
        // to 800.
        _tempRect1.setBounds(std::min(_tempRect1.get_left(), current.get_left()), std::min(_tempRect1.get_top(), current.get_top()),
                             std::max(_tempRect1.get_right(), current.get_right()), std::max(_tempRect1.get_bottom(), current.get_bottom()));
        setPlayAreaBounds(&_tempRect1);
    }
    // The last alien still counts in the update that catches it, so the round ends in a later one,
    // possibly before its fade has finished.
    if (active > 0) return;
    Audio::collect();
    disposeOfMinigame();
}

}  // namespace kqcore::vuvevidov
