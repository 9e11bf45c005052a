// Follow me: a tricky creature hops from meteor to meteor up a wavy column, one hop each time the
// ship has caught up with it, and on the last one it giggles and shoots away.
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
constexpr int kHops = 5;
constexpr const char* GIGGLE = "kqcore/assets/sfx/sfx_giggle.wav";
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseFollowMe() {
    const double sx = _ship->get_position().x, sy = _ship->get_position().y;
    // Fills _meteors with five hidden meteors: the first sits 160 above the ship, and each later
    // one is higher and shifted by up to 250 to either side of the one before. They keep alpha 0
    // until the creature sets off for them.
    _meteors = generateLineOfObjects(kHops, sx, sy - 160, 250);
    auto creature = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string("kqcore.trickys.Tricky"), "level_cache"));
    if (!creature->visual) creature->addVisual(nullptr);
    _gameObjects = {creature};
    creature->setScale(0.5, 0.5);
    creature->setPosition(sx - 1000, sy);
    add(creature.get());
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(Audio::whipSFX())
        .targetObject(creature)
        .animate(1)
        .position(sx, sy - 90)
        .end()
        .wait(0)
        .runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_follow.mp3")).get())
        .exec([this] { run(robotGoesAway(*_robot, *_ship)); });
    return script;
}

void VuvevidovWorld::fixedUpdateFollowMe(double) {
    for (std::size_t i = 0; i < _meteors.size(); ++i) objectBob(*_meteors[i], static_cast<int>(i));
}

// The creature's state is the index of the meteor it goes to next. States 0 to 4 send it to
// _meteors[0] to _meteors[4], and state 5, equal to the size of the list, makes it leave.
void VuvevidovWorld::updateFollowMe(double) {
    if (_gameObjects.empty() || !_gameObjects[0]) return;
    QORObject& creature = *_gameObjects[0];
    cameraController->set_goalPosition(&creature.get_position());
    const int n = creature.state;
    // The first hop does not wait for the ship. A later one also needs more than a second in the
    // current state, which is the length of the hop animation, so a ship that is already close
    // cannot set off the next hop while the creature is still travelling.
    const bool acts = n == 0 || (_ship->distanceTo(creature) < 80 && creature.get_timeInCurrentState() > 1);
    if (!acts) return;
    if (n == 0 || n == static_cast<int>(_meteors.size()))
        qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(std::string(GIGGLE), "level_cache"));
    if (n < static_cast<int>(_meteors.size())) {
        QORObject& meteor = *_meteors[static_cast<std::size_t>(n)];
        moveAToBInSeconds(&creature, &meteor, 1);
        // The meteor has been at alpha 0 since the line was built; popping it in here shows it
        // just as the creature heads for it.
        objectPopIn(meteor);
        Audio::whip();
    } else {
        // The goal has been the creature's position, so it is cleared before the creature moves
        // 800 up and away.
        cameraController->set_goalPosition(nullptr);
        auto script = qorkit::make<qorkit::QORScript>();
        script->targetObject(Ref<QORObject>(&creature))
            .animate(0.6)
            .moveBy(0, -800)
            .end()
            .exec([this] {
                Audio::collect();
                disposeOfMinigame();
            });
        playCutscene(script);
    }
    creature.set_state(n + 1);
}

}  // namespace kqcore::vuvevidov
