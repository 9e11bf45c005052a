// Herding: fifteen sheep stand on five meteors, each meteor with a red flag; a sheep walks round its
// meteor away from the ship that comes near, and goes home when it reaches its flag.
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Sets up fifteen sheep and runs the herding until none is left on show. initialiseHerder puts a
// sheep's object at the centre of its meteor and keeps the meteor's index in the sheep's state, so
// walking round is just a change of rotation. updateHerder reads that index back to find the
// meteor and the flag hanging on it. Alpha doubles as the in-play mark: a sheep counts while its
// alpha is exactly 1, so at least one fade-in must have finished before the first update, or the
// game ends at once.
constexpr double kHalfPi = 1.570796326795;
constexpr double kFlagDistance = 60;
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseHerder() {
    _activityPosition = qorkit::make<Vector>(_ship->get_position().x, _ship->get_position().y);
    _meteors = generateCircleOfMeteors(5, _activityPosition->x, _activityPosition->y, 250, true);
    _gameObjectSound = qorkit::assets::QORAssets::getSound(narration("sheep_bah1.mp3"));
    if (_gameObjectSound) qorkit::audio::QORAudio::play(_gameObjectSound);
    _gameCounter = 0;
    for (std::size_t i = 0; i < 3 * _meteors.size(); ++i) {
        auto sheep = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string("kq.games.sheep.ImgSheep"), "level_cache"));
        if (!sheep->visual) sheep->addVisual(nullptr);
        _gameObjects.push_back(sheep);
        sheep->visual->set_rotation(kHalfPi);
        // The picture is anchored far outside itself, so it stands away from the object's origin
        // at the meteor's centre, and turning the object carries it round the rim.
        sheep->visual->setAnchor(0.5, 2.5);
        Ref<QORObject> meteor = qorkit::helpers::QORArrayUtils::random(_meteors);
        sheep->setPosition(meteor->get_position().x, meteor->get_position().y);
        // Index of the meteor drawn above; the draw is from _meteors itself, so the search finds
        // it. Sheep may share a meteor, and a meteor may get none.
        sheep->set_state(static_cast<int>(std::find(_meteors.begin(), _meteors.end(), meteor) - _meteors.begin()));
        sheep->set_rotation(nextRandom() * 2 * std::numbers::pi);
        sheep->setScale(0.5, 0.5);
        sheep->set_alpha(0);
        add(sheep.get());
        qorkit::QORObjectAnim(sheep->animate(0.5, 0.5 + 0.5 * nextRandom())).scale(1, 1).alpha(1).end();
    }
    Ref<qorkit::assets::QORAssetLibrary> flags = qorkit::assets::QORAssets::getLibrary(std::string("kqworld/assets/world/galaxy/flags.json"));
    for (std::size_t i = 0; i < _meteors.size(); ++i) {
        auto flag = qorkit::make<QORObject>(flags ? flags->getGraphic("kqshared.objects.flagred") : Ref<qorkit::RefCounted>());
        if (!flag->visual) flag->addVisual(nullptr);
        flag->visual->set_anchor(3);
        _meteors[i]->addObject(flag.get());
        const double a = nextRandom() * 2 * std::numbers::pi;
        flag->setPosition(std::cos(a) * kFlagDistance, std::sin(a) * kFlagDistance);
        flag->set_state(static_cast<int>(i));
        flag->visual->setScale(0.5, 0.5);
        flag->visual->set_rotation(a + kHalfPi);
    }
    setPlayAreaBoundsToContainObjects(&_meteors, 300, 300);
    _activityPosition = positionOfTopObject(_meteors);
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_sheep.mp3")).get())
        .exec([this] { run(robotGoesAway(*_robot, *_ship)); });
    return script;
}

void VuvevidovWorld::updateHerder(double dt) {
    int active = 0;
    for (const Ref<QORObject>& sheep : _gameObjects) {
        if (sheep->get_alpha() != 1) continue;
        ++active;
        if (distanceFromAToB(*_ship, *sheep) >= 200) continue;
        if (sheep->state < 0 || sheep->state >= static_cast<int>(_meteors.size())) continue;
        QORObject& meteor = *_meteors[static_cast<std::size_t>(sheep->state)];
        const double r = sheep->get_rotation();
        // Ship's offset from the meteor, measured along the sheep's direction of walking. Take r =
        // 0 and the ship 100 below the meteor: l = 100, so the angle drops by 3 * dt and the sheep
        // walks up, away from the ship. With the ship straight in line, l is 0 and the sheep
        // stands still.
        const double l = (_ship->get_position().x - meteor.get_position().x) * std::cos(r + kHalfPi) +
                         (_ship->get_position().y - meteor.get_position().y) * std::sin(r + kHalfPi);
        const double turned = r - 0.03 * l * dt;
        sheep->set_rotation(turned);
        if (sheep->visual) sheep->visual->set_flipHorizontal(l <= 0);
        QORObject* flag = meteor.children->get_first();
        if (!flag) continue;
        _tempVec1->set(meteor.get_position().x + std::cos(turned) * kFlagDistance,
                       meteor.get_position().y + std::sin(turned) * kFlagDistance);
        flag->convertLocalToWorld(flag->get_position(), *_tempVec2);
        const double dx = _tempVec1->x - _tempVec2->x, dy = _tempVec1->y - _tempVec2->y;
        if (std::sqrt(dx * dx + dy * dy) >= 65) continue;
        // Sheep 1, 5, 9 and 13 to reach home bleat if the sound was loaded, since the counter goes
        // up after the test.
        if (_gameCounter % 4 == 0 && _gameObjectSound) qorkit::audio::QORAudio::play(_gameObjectSound);
        ++_gameCounter;
        // Fading takes the alpha off 1, so later updates leave this sheep out of the count.
        qorkit::QORObjectAnim(sheep->animate(0.5)).alpha(0).end();
        Audio::good();
    }
    if (active > 0) return;
    setPlayAreaBoundsToContainObjects(nullptr);
    Audio::collect();
    disposeOfMinigame();
}

}  // namespace kqcore::vuvevidov
