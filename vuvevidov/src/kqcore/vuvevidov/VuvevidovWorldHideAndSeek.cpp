// Hide and seek: a pirate hides behind one of five meteors round the ship and leaps to another every
// three seconds; flying the ship to the pirate's meteor finds it.
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/helpers/QORArrayUtils.h"

#include <algorithm>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Runs the search with the pirate's state as its main bookkeeping: the index in _meteors of the
// meteor he is behind or flying to, found here by comparing addresses, or -1 when the object is
// not in the list. The opening script and updateHideAndSeek both start a one-second flight and
// then store the new index. When the flight ends, its callback reads that index to pick the meteor
// to bounce. updateHideAndSeek also takes the time since the last change of state as its clock for
// the next leap.
int indexOf(const VuvevidovWorld::Objects& objects, const QORObject* object) {
    auto at = std::find_if(objects.begin(), objects.end(), [object](const Ref<QORObject>& o) { return o.get() == object; });
    return at == objects.end() ? -1 : static_cast<int>(at - objects.begin());
}
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseHideAndSeek() {
    _activityPosition = qorkit::make<Vector>(_ship->get_position().x, _ship->get_position().y);
    auto pirate = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string(ASSET_PATH) + "pirate.png"));
    if (!pirate->visual) pirate->addVisual(nullptr);
    _gameObjects = {pirate};
    pirate->setScale(0.1, 0.1);
    add(pirate.get());
    _meteors = generateCircleOfMeteors(5, _activityPosition->x, _activityPosition->y, 250, true);
    setPlayAreaBoundsToContainObjects(&_meteors, 300, 300);
    _gameObjectSound = qorkit::assets::QORAssets::getSound(narration("pirate_yarr_yarr.mp3"));
    // Read once, so the places in the script stay where the ship was at the start, even if it
    // moves.
    const double sx = _ship->get_position().x, sy = _ship->get_position().y;
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(pirate)
        .position(sx - 150, sy + 1000)
        .animate(1)
        .position(_activityPosition->x + 100, sy)
        .end()
        .runScript(robotArrives(*_robot, *_ship).get())
        .targetObject(pirate)
        .playSound(_gameObjectSound)
        .animate(1)
        .position(sx - 150, sy)
        .exec([] { Audio::whip(); })
        .wait(1)
        .exec([this, pirate] {
            if (_meteors.empty()) return;
            Ref<QORObject> meteor = qorkit::helpers::QORArrayUtils::random(_meteors);
            moveAToBInSeconds(pirate.get(), meteor.get(), 1, [this] { bounceHideAndSeekTargetMeteor(); });
            pirate->set_state(indexOf(_meteors, meteor.get()));
        })
        .runScript(robotTalk(*_robot, narration("robot_pirate.mp3"), "panic").get())
        .exec([this] { run(robotGoesAway(*_robot, *_ship)); });
    return script;
}

void VuvevidovWorld::updateHideAndSeek(double) {
    if (_gameObjects.empty() || !_gameObjects[0]) return;
    Ref<QORObject> pirate = _gameObjects[0];
    if (pirate->get_timeInCurrentState() >= 3 && !_meteors.empty()) {
        // The state may be -1 or lie past the end of the list, so it is checked before it serves
        // as an index; without a valid one, the draw is from all the meteors.
        const bool hasCurrent = pirate->state >= 0 && pirate->state < static_cast<int>(_meteors.size());
        Ref<QORObject> meteor = hasCurrent ? qorkit::helpers::QORArrayUtils::random(
                                                 _meteors, std::optional<Ref<QORObject>>(_meteors[static_cast<std::size_t>(pirate->state)]))
                                           : qorkit::helpers::QORArrayUtils::random(_meteors);
        moveAToBInSeconds(pirate.get(), meteor.get(), 1, [this] { bounceHideAndSeekTargetMeteor(); });
        pirate->set_state(indexOf(_meteors, meteor.get()));
        Audio::whip();
    }
    if (pirate->state < 0 || pirate->state >= static_cast<int>(_meteors.size())) return;
    // Measured to the meteor the pirate is bound for, not to the pirate. The index changes as a
    // leap begins, so a ship already within 80 of the new meteor finds him while he is still in
    // the air.
    if (distanceFromAToB(*_ship, *_meteors[static_cast<std::size_t>(pirate->state)]) >= 80) return;
    setPlayAreaBoundsToContainObjects(nullptr);
    auto script = qorkit::make<qorkit::QORScript>();
    // The script's last step disposes of the minigame, because the steps before it still move the
    // pirate.
    script->exec([this] {
              Audio::collect();
              disposeOfArray(_meteors);
          })
        .targetObject(pirate)
        .animate(0.5)
        .moveBy(0, -100)
        .end()
        .playSound(_gameObjectSound)
        .wait(1)
        .runScript(robotArrives(*_robot, *_ship).get())
        .targetObject(pirate)
        .animate(0.5)
        .moveBy(0, -1000)
        .end()
        .playSound(Audio::whipSFX())
        .runScript(robotTalk(*_robot, narration("robot_map_returned.mp3")).get())
        .runScript(robotGoesAway(*_robot, *_ship).get())
        .exec([this] { disposeOfMinigame(); });
    playCutscene(script);
}

void VuvevidovWorld::bounceHideAndSeekTargetMeteor() {
    if (_gameObjects.empty() || !_gameObjects[0]) return;
    const int i = _gameObjects[0]->state;
    if (i < 0 || i >= static_cast<int>(_meteors.size())) return;
    QORObject& meteor = *_meteors[static_cast<std::size_t>(i)];
    // Both scales are absolute: a bounce starts from 1.05 and settles at 1 whatever the meteor's
    // scale was, so repeated bounces don't add up.
    meteor.setScale(1.05, 1.05);
    qorkit::QORObjectAnim(meteor.animate(1)).bounceOut().scale(1, 1).end();
}

}  // namespace kqcore::vuvevidov
