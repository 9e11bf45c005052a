// Music planets: two planets sing a two-note tune; the child plays it back by flying the ship to
// them in order. A wrong note starts the tune again. The tunes are 12 and 21, so the third note
// (planet 3, "note_e") is never asked for.
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Plays a repeat-the-tune game from a few shared numbers: the ship's index holds the tune as
// digits, a planet's index is its note, and _gameCounter is how many notes have been played back
// correctly. A planet's state tells whether the ship's visit has been dealt with.
// initialiseMusicPlanets must pick the tune before it calls getNoteIntro, which reads it while
// building the script. updateMusicPlanets then checks touched planets against the tune and plays a
// cutscene, either to finish the game or to repeat the tune.
constexpr double kTouch = 70;
const char* noteFile(int number) {
    switch (number) {
    case 2: return "note_d.mp3";
    case 3: return "note_e.mp3";
    default: return "note_c.mp3";
    }
}
}  // namespace

int VuvevidovWorld::playNote(int number) {
    return qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(narration(noteFile(number))));
}

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseMusicPlanets() {
    // This is the ship's own position vector, not a copy, so it changes as the ship moves; the
    // planets are placed from its value at this moment.
    _activityPosition = Ref<Vector>(&_ship->get_position());
    _gameCounter = 0;
    _meteors.clear();
    _ship->index = qorkit::Random::current().next() < 0.5 ? 12 : 21;
    auto ring = qorkit::make<qorkit::sys::flash::Draw>(0xFFFFFFFFu);
    ring->circle(0, 0, 50);
    auto ringObject = qorkit::make<QORObject>(ring);
    ringObject->set_alpha(0);
    add(ringObject.get());
    _gameObjects = {ringObject};
    auto script = qorkit::make<qorkit::QORScript>();
    for (int k = 0; k < 2; ++k) {
        auto planet = qorkit::make<QORObject>(getMeteorGraphic(k));
        if (!planet->visual) planet->addVisual(nullptr);
        planet->setPosition(_activityPosition->x - 100 + 200 * k, _activityPosition->y - 200);
        planet->set_alpha(0);
        planet->index = k + 1;
        const double scale = 1.2 - 0.2 * (k + 1);
        planet->setScale(scale, scale);
        add(planet.get());
        _meteors.push_back(planet);
        script->exec([this, planet, k] {
                  planet->set_alpha(1);
                  objectPopIn(*planet);
                  playNote(k + 1);
              })
            .wait(1);
    }
    _tempVec1->set(_activityPosition->x, _activityPosition->y - 100);
    cameraController->setPosition(*_tempVec1, 1);
    script->runScript(getNoteIntro(true).get());
    return script;
}

VuvevidovWorld::ScriptRef VuvevidovWorld::getNoteIntro(bool withTalk) {
    auto script = qorkit::make<qorkit::QORScript>();
    if (withTalk)
        script->runScript(robotArrives(*_robot, *_ship).get()).runScript(robotTalk(*_robot, narration("robot_notes.mp3")).get());
    const int tune = _ship->index;
    // tune and i are captured by value because the loop is long over when the steps run; a
    // second's wait follows every note.
    for (int i = 0; i < numberLength(tune); ++i) script->exec([this, tune, i] { playNote(numberIndex(tune, i)); }).wait(1);
    if (withTalk)
        script->runScript(robotTalk(*_robot, narration("robot_notes2.mp3")).get())
            .exec([this] { run(robotGoesAway(*_robot, *_ship)); });
    return script;
}

void VuvevidovWorld::updateMusicPlanets(double) {
    for (const Ref<QORObject>& planet : _meteors) {
        const double d = _ship->distanceTo(*planet);
        if (d > kTouch) {
            // Leaving the planet re-arms it. While the ship stays within 70 the state is 1, so one
            // visit sounds one note.
            planet->set_state(0);
            continue;
        }
        if (planet->state != 0) continue;
        planet->set_state(1);
        playNote(planet->index);
        const double s = planet->get_scale().x;
        planet->setScale(0.75 * s, 0.75 * s);
        qorkit::QORObjectAnim(planet->animate(0.3)).bounceOut().scale(s, s).end();
        QORObject& ring = *_gameObjects[0];
        ring.setPosition(planet->get_position().x, planet->get_position().y);
        const double ringWidth = ring.visual && ring.visual->assetBounds.width > 0 ? ring.visual->assetBounds.width : 100;
        // Compares unscaled widths: a planet 120 wide and a ring 100 wide give k = 1.1, so the
        // ring starts a little inside the planet's width and grows to 2.1.
        const double k = (planet->visual ? planet->visual->assetBounds.width : 0) / ringWidth - 0.1;
        ring.setScale(k, k);
        ring.set_alpha(0.5);
        qorkit::QORObjectAnim(ring.animate(0.5)).scale(k + 1, k + 1).alpha(0).end();
        const int tune = _ship->index;
        auto script = qorkit::make<qorkit::QORScript>();
        if (planet->index == numberIndex(tune, _gameCounter)) {
            const int c = _gameCounter++;
            // c is the count before this note. With tune 12, the first right note gives c = 0 and
            // the game goes on; the second gives c = 1, which completes the tune.
            if (c < numberLength(tune) - 1) continue;
            Audio::collect();
            script->wait(0.3);
            for (const Ref<QORObject>& p : _meteors) {
                const double dx = p->get_position().x < _activityPosition->x ? -700 : 700;
                script->targetObject(p).playSound(Audio::whipSFX()).animate(0.5).moveBy(dx, -200).end().wait(0.25);
            }
            script->exec([this] { disposeOfMinigame(); });
            playCutscene(script);
            return;
        }
        script->wait(0.3);
        // Moving up by 200 takes the touched planet out of the ship's reach if the ship stays put;
        // a later step sends the camera up by the same 200.
        for (const Ref<QORObject>& p : _meteors)
            script->targetObject(p).playSound(Audio::whipSFX()).animate(0.5).moveBy(0, -200).end().wait(0.15);
        script->wait(0.3)
            .exec([this] {
                _tempVec1->set(cameraController->get_position().x, cameraController->get_position().y - 200);
                cameraController->setPosition(*_tempVec1, 1);
            })
            .playSound(narration("robot_try_again.mp3"))
            .wait(0)
            .runScript(getNoteIntro(false).get());
        playCutscene(script);
        // The replayed tune has to be answered from its first note again.
        _gameCounter = 0;
        return;
    }
}

}  // namespace kqcore::vuvevidov
