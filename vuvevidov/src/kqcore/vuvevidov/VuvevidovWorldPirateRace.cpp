// The pirate race: the pirate ship and the child's ship race up a trail of seven meteors; only the
// next meteor shows, and stars line the way while the child is not behind the pirate.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

#include <cmath>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Keeps two separate counts along the same list of meteors: _gameCounter is the next meteor for
// the ship, the pirate's state the one he is heading for. Either count equal to the size of the
// list means that racer is done. updatePirateRace advances the ship's count on touch and the
// pirate's on arrival, and compares the two to lay stars and to choose the ending. The script must
// start the pirate's first leg, since updatePirateRace starts a new one only when he arrives.
constexpr int kTrail = 7;
// Seconds for one leg whatever its length, so seven legs take the pirate about 21 seconds.
constexpr double kPace = 3;
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialisePirateRace() {
    const double sx = _ship->get_position().x, sy = _ship->get_position().y;
    _meteors = generateLineOfObjects(kTrail, sx, sy - 160, 200, 200);
    _gameCounter = 0;
    auto pirate = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string(ASSET_PATH) + "pirate_ship.png"));
    if (!pirate->visual) pirate->addVisual(nullptr);
    pirate->setScale(0.3, 0.3);
    pirate->set_zIndex(101);
    pirate->set_alpha(0);
    _gameObjects = {pirate};
    add(pirate.get());
    pirate->setPosition(sx + 1000, sy);
    _gameObjectSound = qorkit::assets::QORAssets::getSound(narration("pirate_yarr_yarr.mp3"), "level_cache");
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(pirate)
        .alpha(1)
        .animate(1)
        .exec([this, pirate] {
            Audio::whip();
            pirate->set_flipHorizontal(_ship->get_position().x <= pirate->get_position().x);
        })
        .position(sx + 150, sy)
        .end()
        .playSound(_gameObjectSound)
        .wait(0)
        .runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_pirate_chase.mp3")).get())
        .exec([this, pirate] {
            run(robotGoesAway(*_robot, *_ship));
            set_state(1);
            if (_meteors.empty()) return;
            QORObject& first = *_meteors[static_cast<std::size_t>(std::max(0, pirate->state))];
            pirate->set_flipHorizontal(first.get_position().x <= pirate->get_position().x);
            moveAToBInSeconds(pirate.get(), &first, kPace);
            objectPopIn(*_meteors[0]);
            Audio::pop();
        });
    return script;
}

void VuvevidovWorld::updatePirateRace(double) {
    if (_gameObjects.empty() || !_gameObjects[0] || _meteors.empty()) return;
    QORObject& pirate = *_gameObjects[0];
    const int count = static_cast<int>(_meteors.size());
    // Once the ship has reached the last meteor this part is skipped, so the ending is set off a
    // single time.
    if (_gameCounter < count) {
        QORObject& next = *_meteors[static_cast<std::size_t>(_gameCounter)];
        cameraController->set_goalPosition(&next.get_position());
        if (_ship->distanceTo(next) < 70) {
            // b is the meteor the ship has just reached and c the pirate's target. With b = 2 and
            // c = 2 he is still on his way there, so the ship is ahead; c = 3 means he has been
            // there already.
            const int b = _gameCounter, c = pirate.state;
            ++_gameCounter;
            Audio::pop();
            if (_gameCounter < count) {
                QORObject& following = *_meteors[static_cast<std::size_t>(_gameCounter)];
                objectPopIn(following);
                if (b >= c) {
                    Stars stars = getNStars(3);
                    Objects dots(stars.begin(), stars.end());
                    dotObjectsFromAToB(dots, &next.get_position(), &following.get_position(), true);
                }
            } else {
                cameraController->set_goalPosition(nullptr);
                auto script = qorkit::make<qorkit::QORScript>();
                // At the last of seven meteors b is 6, so the pirate has won if his state has
                // reached 7.
                if (b < c) {
                    script->playSound(_gameObjectSound).targetObject(Ref<QORObject>(&pirate)).animate(1.5).moveBy(0, -1000).end();
                } else {
                    script->playSound(Audio::fanfareSFX()).wait(-1);
                }
                script->exec([this] { disposeOfMinigame(); });
                playCutscene(script);
                return;
            }
        }
    }
    const int i = pirate.state;
    if (i < count && pirate.distanceTo(*_meteors[static_cast<std::size_t>(i)]) <= 20) {
        // Moves on even at the last meteor: 7 is past the end, which stops further legs and marks
        // him as finished.
        pirate.set_state(i + 1);
        if (i + 1 < count) {
            QORObject& to = *_meteors[static_cast<std::size_t>(i + 1)];
            pirate.set_flipHorizontal(to.get_position().x <= pirate.get_position().x);
            moveAToBInSeconds(&pirate, &to, kPace);
        }
    }
}

void VuvevidovWorld::fixedUpdatePirateRace(double) {
    if (_gameObjects.empty() || !_gameObjects[0]) return;
    // A sway of at most 0.05 radians either way; it leaves the position alone, so the pirate's
    // course is not affected.
    _gameObjects[0]->set_rotation(0.05 * std::sin(2 * qorkit::QORGame::get_time()));
    for (std::size_t i = 0; i < _meteors.size(); ++i) objectBob(*_meteors[i], static_cast<int>(i));
}

}  // namespace kqcore::vuvevidov
