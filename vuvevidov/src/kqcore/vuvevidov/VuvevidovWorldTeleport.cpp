// Teleport: eight meteors in a wavy column above the ship, only the next one showing; tapping it
// sends the ship there along a trail of fading dots.
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Runs a tapping game in two stages: the setup builds the meteors and a pool of invisible dots and
// returns the intro script, and the update then handles the taps. Both share _gameCounter, the
// index of the one meteor that can be hit; the script's last step sets it to 0 and each hit raises
// it. A hit lays the same dots out again as a trail, and the last hit ends the activity.
constexpr int kTargets = 8, kDots = 10;
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseTeleport() {
    _meteors = generateLineOfObjects(kTargets, _ship->get_position().x, _ship->get_position().y - 160, 250);
    for (const Ref<QORObject>& meteor : _meteors) {
        const double s = nextRandom() * 0.8 + 0.5;
        meteor->setScale(s, s);
    }
    for (int i = 0; i < kDots; ++i) {
        auto drawing = qorkit::make<qorkit::sys::flash::Draw>(nextRandom() < 0.5 ? 0xFFFFFFu : 0x8CD3E1u);
        drawing->circle(0, 0, nextRandom() * 30 + 10);
        auto dot = qorkit::make<QORObject>(drawing);
        dot->set_alpha(0.5);
        add(dot.get());
        _gameObjects.push_back(dot);
        dot->set_alpha(0);
    }
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_teleport.mp3"), ROBOT_HAPPY_ANIM).get())
        .exec([this] {
            if (!_meteors.empty()) objectPopIn(*_meteors[0]);
            Audio::whip();
            _gameCounter = 0;
            run(robotGoesAway(*_robot, *_ship));
        });
    return script;
}

void VuvevidovWorld::updateTeleport(double) {
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    camera->viewportToWorld(*pointer->position, *_localInputPosition);
    // Once the last meteor is used the counter equals the size, so this keeps the index below in
    // range.
    if (_gameCounter >= static_cast<int>(_meteors.size())) return;
    QORObject& target = *_meteors[static_cast<std::size_t>(_gameCounter)];
    objectBob(target, 0);
    if (!pointer->get_justDown() || !target.hitTest(*_localInputPosition)) return;
    // Both ends are read before the ship moves, since the angle and the trail need its old place.
    const double sx = _ship->get_position().x, sy = _ship->get_position().y;
    const double tx = target.get_position().x, ty = target.get_position().y;
    _ship->set_rotation(std::atan2(ty - sy, tx - sx));
    for (int i = 0; i < static_cast<int>(_gameObjects.size()); ++i) {
        QORObject& dot = *_gameObjects[static_cast<std::size_t>(i)];
        // Dot i lies i tenths of the way: on a 300-point jump dot 3 is at 90 and dot 9 at 270,
        // each shifted by up to 20 on both axes.
        dot.setPosition(sx + (tx - sx) * i / kDots + nextRandom() * 40 - 20, sy + (ty - sy) * i / kDots + nextRandom() * 40 - 20);
        dot.set_alpha(0.5);
        dot.setScale(1 - 0.1 * i, 1 - 0.1 * i);
        qorkit::QORObjectAnim(dot.animate(0.5, 0.1 * i)).alpha(0).end();
    }
    Audio::boom();
    qorkit::QORObjectAnim(target.animate(1)).alpha(0).end();
    ++_gameCounter;
    if (_gameCounter < static_cast<int>(_meteors.size())) {
        objectPopIn(*_meteors[static_cast<std::size_t>(_gameCounter)]);
        moveAToBInSeconds(_ship.get(), &target, 0.1);
        return;
    }
    // The last jump lands at once, because the activity is disposed of in this same update.
    _ship->setPosition(tx, ty);
    disposeOfMinigame();
}

}  // namespace kqcore::vuvevidov
