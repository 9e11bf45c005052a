// The duck mother: seven helmeted ducklings on little meteors float round the ship; each one the ship
// passes joins a line behind it, and bringing the line to the mother hands it over. With all seven
// home she quacks and leads them away.
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"

#include <cmath>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Chains the ducklings through the state of their carriers: kFree is unclaimed, kHead follows the
// ship, kDelivered is handed over, and a value from 1 to 7 is the index in _meteors of the carrier
// in front. Entry 0 is the mother, so 0 can mean both free and no line. _ship->index holds the
// tail of the line and _currentTarget its head. updateDuckMother builds the line, hands it over by
// changing only the head, and starts the closing script when no carrier is free or leading a line.
constexpr int kFree = 0, kHead = 1000, kDelivered = 2000, kLeaving = 3000;
// The mother's pace and the ducklings' glide were set per 1/60 s step.
constexpr double kStepsPerSecond = 60;
// Relies on the duck being the carrier's first child, as initialiseDuckMother adds it.
QORObject* duckOf(const QORObject& carrier) { return carrier.children->get_first(); }
void faceHelmet(QORObject& duck, bool flipped) {
    if (duck.visual) duck.visual->set_flipHorizontal(flipped);
    // Flipping the duck's picture does not move its child, so the helmet's offset is mirrored by
    // hand.
    if (QORObject* helmet = duck.children->get_first()) helmet->setPosition(flipped ? 5 : -5, -25);
}
void playOn(QORObject* duck, const char* anim) {
    if (duck && duck->visual) duck->visual->play(anim);
}
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseDuckMother() {
    cameraController->setPosition(_ship->get_position(), 1);
    _meteors = generateCircleOfMeteors(8, _ship->get_position().x, _ship->get_position().y, 175, true);
    _gameObjectVelocities.clear();
    for (std::size_t i = 0; i < _meteors.size(); ++i) _gameObjectVelocities.push_back(qorkit::make<Vector>());
    // The ship's index is borrowed as the tail of the line and must start at 0, or the first
    // duckling would follow a carrier instead of the ship.
    _ship->index = 0;
    _gameObjectSound = qorkit::assets::QORAssets::getSound(narration("quack.mp3"));
    Ref<qorkit::RefCounted> helmetGraphic = qorkit::assets::QORAssets::getGraphic(std::string(ASSET_PATH) + "helmet.png");
    for (std::size_t i = 0; i < _meteors.size(); ++i) {
        QORObject& carrier = *_meteors[i];
        carrier.setScale(0.25, 0.25);
        auto duck = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string("kq.games.duck.ImgDuck"), "level_cache"));
        if (!duck->visual) duck->addVisual(nullptr);
        carrier.addObject(duck.get());
        auto helmet = qorkit::make<QORObject>(helmetGraphic);
        if (!helmet->visual) helmet->addVisual(nullptr);
        duck->addObject(helmet.get());
        helmet->setScale(0.25, 0.25);
        helmet->setPosition(-5, -25);
        duck->move(0, -100);
        if (i == 0) {
            duck->setScale(1.3, 1.3);
            continue;
        }
        carrier.move(-100, 50);
        duck->setScale(3, 3);
        duck->move(0, -60);
        faceHelmet(*duck, nextRandom() < 0.5);
    }
    Ref<QORObject> mother = _meteors[0];
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_ducks.mp3")).get())
        .wait(0.5)
        .exec([this, mother] {
            playOn(duckOf(*mother), "startled");
            if (_gameObjectSound) qorkit::audio::QORAudio::play(_gameObjectSound);
            run(robotGoesAway(*_robot, *_ship));
        });
    return script;
}

void VuvevidovWorld::fixedUpdateDuckMother(double) {
    const double t = qorkit::QORGame::get_time();
    // The angle is set outright from the game time, so it cannot build up; it stays within 0.1
    // radians, and the index shifts the phase so that the meteors rock out of step.
    for (std::size_t i = 0; i < _meteors.size(); ++i) _meteors[i]->set_rotation(0.1 * std::sin(1.5 * t + 100 * static_cast<double>(i)));
}

void VuvevidovWorld::updateDuckMother(double dt) {
    if (_meteors.empty()) return;
    QORObject& mother = *_meteors[0];
    bool allDelivered = true;
    for (std::size_t i = 0; i < _meteors.size(); ++i) {
        QORObject& carrier = *_meteors[i];
        if (i == 0) {
            // This is 720 units per second to the left.
            if (carrier.state == kLeaving) carrier.move(-12 * dt * kStepsPerSecond, 0);
            continue;
        }
        if (carrier.state == kFree) {
            if (distanceFromAToB(carrier, *_ship) < 100) {
                // Passing 3 and then 5 gives carrier 3 the state kHead and carrier 5 the state 3,
                // with the ship's index going from 3 to 5.
                if (_ship->index != 0) {
                    carrier.set_state(_ship->index);
                } else {
                    carrier.set_state(kHead);
                    _currentTarget = _meteors[i];
                }
                if (_gameObjectSound) qorkit::audio::QORAudio::play(_gameObjectSound);
                _ship->index = static_cast<int>(i);
                playOn(duckOf(carrier), "startled");
            }
        } else {
            QORObject* leader = carrier.state == kHead ? static_cast<QORObject*>(_ship.get())
                                : carrier.state == kDelivered ? _meteors[static_cast<std::size_t>(mother.index)].get()
                                : carrier.state > 0 && carrier.state < static_cast<int>(_meteors.size())
                                    ? _meteors[static_cast<std::size_t>(carrier.state)].get()
                                    : nullptr;
            // Only the head changes state; those behind keep following the carrier in front and so
            // come along. The state test stops the same line from being handed over again, and the
            // index of 0 lets the next duckling start a new line.
            if (distanceFromAToB(*_ship, mother) < 100 && _currentTarget && _currentTarget->state != kDelivered) {
                Audio::collect();
                _currentTarget->set_state(kDelivered);
                _ship->index = 0;
            }
            Vector& v = *_gameObjectVelocities[i];
            if (leader) {
                const double dx = leader->get_position().x - carrier.get_position().x;
                const double dy = leader->get_position().y - carrier.get_position().y;
                const double d = std::sqrt(dx * dx + dy * dy);
                // Here v is the distance for one update, not a speed, so it is moved below without
                // dt. The pull grows with the square of the distance: a leader 100 units away
                // gives 100 * 100 * 0.03 / 60 = 5 units in 1/60 s. Nearer than 40 the carrier
                // glides to a stop.
                if (d < 40) v.mult(std::pow(0.9, dt * kStepsPerSecond));
                else v.set(dx * d * 0.03 * dt, dy * d * 0.03 * dt);
            }
            carrier.move(v.x, v.y);
            if (QORObject* duck = duckOf(carrier)) faceHelmet(*duck, v.x > 0);
        }
        // A carrier that follows another needs no test, because the head of an undelivered line
        // already clears the flag.
        if (carrier.state == kFree || carrier.state == kHead) allDelivered = false;
    }
    if (!allDelivered || mother.state == kLeaving) return;
    Ref<QORObject> held(&mother);
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([this, held] {
              playOn(duckOf(*held), "startled");
              if (_gameObjectSound) qorkit::audio::QORAudio::play(_gameObjectSound);
              held->set_state(kLeaving);
          })
        .wait(3.5)
        .exec([this] { disposeOfMinigame(); });
    // Set here as well as in the script, so that the check above holds from the next update on and
    // a second closing script cannot start.
    mother.set_state(kLeaving);
    run(script);
}

}  // namespace kqcore::vuvevidov
