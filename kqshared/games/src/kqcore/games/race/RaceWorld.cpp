/*
 * Runs a race in which the monster, steered by the pointer's height, must fly into the pad showing
 * the asked GPC while a duck flies along. update is a state machine: an intro script ends by
 * switching to racing, a right pad leads through a bonus stretch to the next question or to the
 * win, and a wrong pad goes back to a short intro. setPads draws the question into correct, which
 * the narration, the pads and the saved attempts then share. Controls and duck steering write a
 * movement record kept in each racer's metadata, and updateRacers turns it into motion.
 */
#include "kqcore/games/race/RaceWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/race/Pad.h"
#include "kqcore/games/race/RaceProperties.h"
#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kqcore::games::race {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::helpers::QORArrayUtils;
using utils::StepScale;

namespace {

// Makes the world constructible by name and exposes DATA to callers that know only the class name.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RaceWorld>(RaceWorld::kClassName, AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<Dynamic>&) { return Dynamic(RaceWorld::DATA()); }));

double random() { return qorkit::Random::current().next(); }

}  // namespace

const Ref<minigame::GameData>& RaceWorld::DATA() {
    // Made once and then shared. It names RaceProperties as the property record, the type init
    // looks for.
    static const Ref<minigame::GameData> data = qorkit::make<minigame::GameData>("race", kClassName, std::optional<std::string>(
                                                                                    RaceProperties::kClassName),
                                                             std::optional<std::string>(ICON));
    return data;
}

RaceWorld::RaceWorld() = default;
RaceWorld::~RaceWorld() = default;

void RaceWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                     const Ref<minigame::AdventureProperties>& properties) {
    quackSFX = QORAssets::getSound(std::string(QUACK));
    AdventureWorldBase::init(save, goals, properties);
    playMusic(MUSIC);
    // Must come before the viewport is measured, here and in createScenery, since all placements
    // derive from that size.
    setViewportToFitScreen();
    const double cx = camera->viewportWidth * 0.5, cy = camera->viewportHeight * 0.5;

    _gfxLibrary = QORAssets::getLibrary(LIBRARY);
    monsterJetFlame = qorkit::make<QORObject>(_gfxLibrary ? _gfxLibrary->getGraphic(FLAME) : nullptr);
    _cameraController = qorkit::make<world::CameraController>(camera.get());
    // Without goals the flag is false, so odd rounds may ask for a GPC other than the target.
    _onlyUseTargetAsGoal = goals && goals->onlyUseTargetAsGoal;
    ui->set_progress(0);

    // The cast gives null both for absent properties and for a record of another type, and either
    // case uses the default colour.
    const auto* raceProperties = dynamic_cast<const RaceProperties*>(properties.get());
    createScenery(raceProperties ? raceProperties->backgroundColor : NO_PROPERTIES_BACKGROUND);

    // The jet pack goes onto a copy, not onto the save's own monster. Without a saved monster a
    // default one races.
    _monsterData = save && save->monster ? save->monster->copy() : qorkit::make<monster::MonsterData>();
    // The jet pack is an ordinary part record; a content set without it races without one.
    if (auto jetPack = Content::get<monster::MonsterPartData>(JET_PACK)) _monsterData->addPart(jetPack);
    _monster = qorkit::make<monster::Monster>(_monsterData);
    _monster->set_facing(4);
    _monsterController = qorkit::make<world::MonsterController>(_monster);
    add(_monster.get());
    _monster->addObject(monsterJetFlame.get());
    monsterJetFlame->setPosition(-14, 13);
    _monster->setPosition(0, 300);
    // The record has to exist before setMovement writes into it.
    createMovementRecord(*_monster);
    setMovement(*_monster, "vAcceleration", 15);
    setMovement(*_monster, "speed", 0);
    _monster->set_rotation(0.2);
    currentSpeed = topSpeed;

    _evilDuck = qorkit::make<world::WorldObject>(QORAssets::getGraphic(std::string(DUCK)));
    add(_evilDuck.get());
    _evilDuck->setPosition(-300, cy);
    if (_evilDuck->visual) _evilDuck->visual->play("graze");
    _evilDuck->set_flipHorizontal(true);
    auto board = qorkit::make<QORObject>(_gfxLibrary ? _gfxLibrary->getGraphic(DUCK_BOARD) : nullptr);
    board->setScale(0.75);
    if (board->visual) board->visual->set_flipHorizontal(true);
    _evilDuck->addObject(board.get());
    board->setPosition(10, -10);
    createMovementRecord(*_evilDuck);

    // An object with no graphic that the camera follows, so the view can run ahead of the monster
    // and ignore its height.
    _cameraTarget = qorkit::make<world::WorldObject>(nullptr);
    add(_cameraTarget.get());
    _cameraTarget->setPosition(cx + 1000, cy);

    createClouds();
    gpcSet = getGPCs();
    // Both pads start at the same x, which updatePads relies on when it tests only the first one
    // for having left the view. They are 280 apart, the same spacing as after a respawn.
    for (double y : {cy - 150, cy + 130}) {
        auto pad = qorkit::make<Pad>(_gfxLibrary.get());
        pad->set_zIndex(5);
        _pads.push_back(pad);
        add(pad.get());
        pad->setPosition(cx + 1000, y);
    }
    setPads();
    _cameraController->setTarget(_cameraTarget.get(), 0.5);
    _monster->set_facing(6);
    // The cutscene is not started here but by the first update, once the whole world is set up.
    set_state(STATE_START);
}

void RaceWorld::dispose() {
    // The controller was built on the monster, so it is let go before the base tears the world
    // down.
    _monsterController.reset();
    AdventureWorldBase::dispose();
}

// Keeping the numbers in metadata lets the monster and the duck share updateRacers although their
// classes differ. Calling it again resets the racer to rest.
void RaceWorld::createMovementRecord(QORObject& racer) {
    racer.get_metadata().set("movementData", Dynamic::object({{"speed", 0.0},
                                                              {"vAcceleration", 0.0},
                                                              {"acceleration", 0.0},
                                                              {"boost", 0.0},
                                                              {"vSpeed", 0.0}}));
}

double RaceWorld::movement(QORObject& racer, const char* field) {
    const Dynamic v = racer.get_metadata().get("movementData").get(field);
    // A field that is absent or not a number reads as 0, that is, no motion.
    return v.isNumber() ? v.asFloat() : 0;
}

void RaceWorld::setMovement(QORObject& racer, const char* field, double value) {
    // The write goes through the value that get returns, so it counts on that being a handle to
    // the stored record and not a copy.
    racer.get_metadata().get("movementData").set(field, Dynamic(value));
}

// This is the middle of the view, not its left edge: users subtract half the viewport width to get
// the edge.
double RaceWorld::cameraX() const { return _cameraController->get_position().x; }
double RaceWorld::cameraY() const { return _cameraController->get_position().y; }

void RaceWorld::update(double dt) {
    AdventureWorldBase::update(dt);
    // The camera moves before the state code runs, so a target set by updateCameraPosition takes
    // effect in the next update.
    _cameraController->update(dt);
    // Read once before the switch, so it still holds the old state's time if a case changes the
    // state halfway.
    const double t = get_timeInCurrentState();
    switch (state) {
        // Lasts a single update, so the cutscene is started once.
        case STATE_START:
            playIntroCutscene(true);
            set_state(STATE_LONG_INTRO);
            break;
        // The world already moves while the narrator speaks, with the duck joining after 1.5
        // seconds and the pads after 3.5. The script's last step ends this state, not a timer
        // here.
        case STATE_LONG_INTRO:
            updateRacers(dt);
            updateBackground(dt);
            updateCameraPosition();
            jetPuff();
            updateEffects();
            if (t > 1.5) updateDuckAI(dt);
            if (t > 3.5) updatePads(true, dt);
            break;
        // Also a single update. After a bonus setPads has already drawn a new question; after a
        // wrong pad it has not, so the same GPC is asked again.
        case STATE_REPLAY:
            playIntroCutscene(false);
            for (const Ref<QORObject>& streak : _streaks) streak->set_alpha(0);
            for (const Ref<Pad>& pad : _pads) pad->set_state(PAD_COLLECTABLE);
            set_state(STATE_SHORT_INTRO);
            break;
        case STATE_SHORT_INTRO: {
            const double y = _monster->get_position().y;
            // Eases toward 310, the height to which the intro script sets the pointer, so there is
            // no jump when updateControls takes over. At 60 updates a second y goes from 110 to
            // 160 to 197.5.
            _monster->setPosition(_monster->get_position().x, y + (310 - y) * StepScale::fraction(0.25, dt));
            jetPuff();
            monsterJetFlame->set_alpha(1);
            updateRacers(dt);
            updateBackground(dt);
            updateCameraPosition();
            updateEffects();
            updatePads(false, dt);
            if (t > 1.5) updateDuckAI(dt);
            if (t > 3.5) updatePads(true, dt);
            break;
        }
        // Controls and duck steering write the records first, updateRacers applies them, and only
        // then are the pads tested against the new positions. A hit may change the state, but the
        // rest of this case still runs.
        case STATE_RACING:
            updateControls(dt);
            updateDuckAI(dt);
            updateRacers(dt);
            updatePads(true, dt);
            updateBackground(dt);
            updateEffects();
            updateCameraPosition();
            break;
        case STATE_BONUS:
            if (t >= timeInBonusSection) {
                set_state(STATE_REPLAY);
                // Puts the duck far behind so that it has to catch up again.
                _evilDuck->setPosition(cameraX() - 800, cameraY());
                // Must happen before STATE_REPLAY runs, because the script built there takes the
                // sound of correct at that moment.
                setPads();
            }
            updateControls(dt);
            // Still runs in the update that leaves the bonus and shows the streaks once more;
            // STATE_REPLAY hides them in the next one.
            updateLudicrousSpeed(dt);
            updateBackground(dt);
            updatePads(false, dt);
            updateRacers(dt);
            updateCameraPosition();
            break;
        // The monster can still be steered, but no pads are tested and the duck gets no new
        // steering. Nothing in this switch leaves the state.
        case STATE_WON:
            updateLudicrousSpeed(dt);
            updateControls(dt);
            updateBackground(dt);
            updateRacers(dt);
            updateCameraPosition();
            break;
        default:
            break;
    }
}

void RaceWorld::playIntroCutscene(bool longIntro) { playCutscene(intro(longIntro)); }

// Queues the steps and returns the script without playing it. The long form adds the opening story
// and the quacking duck; both forms end with the question and the switch to racing.
Ref<qorkit::QORScript> RaceWorld::intro(bool longIntro) {
    auto script = qorkit::make<qorkit::QORScript>();
    if (longIntro) {
        script->wait(1)
            .exec([] { Audio::whip(); })
            .playSound(Narr::getPath(NARR_INTRO))
            .wait(0)
            .targetObject(_evilDuck)
            .playSound(quackSFX)
            .playAnim("startled")
            .wait(0.3);
    }
    script->wait(longIntro ? 0.2 : 1).playSound(Narr::getPath(NARR_INSTRUCTIONS)).wait(0);
    if (correct) script->playSound(correct->get_sound()).wait(0);
    // The step keeps a pointer to this world, so the world must still exist when the script gets
    // here.
    script->exec([this] {
        set_state(STATE_RACING);
        // Overrides wherever the pointer was left during the cutscene, so the monster does not
        // dart off as control begins.
        qorkit::input::QORInput::pointer()->position->y = 310;
    });
    return script;
}

AdventureWorldBase::GPCList RaceWorld::getGPCs(int count) {
    // The target is expected last in a list that is never empty, as back() needs at least one
    // element.
    GPCList set = utils::MingameUtils::getGPCOptions(_targetGPCs, _otherGPCsPriority, count);
    const Ref<phonics::GPCData> target = set.back();
    // The odd round asks for the other GPC; with none that combines it asks for the target.
    correct = _roundsComplete % 2 == 1 && set.size() > 1 ? QORArrayUtils::random(GPCList(set.begin(), set.end() - 1))
                                                         : target;
    // Shuffling waits until correct is chosen, since the choice depends on the target being last.
    // With a, b and target t, round 0 asks for t, round 1 for a or b, and round 2 for t again.
    QORArrayUtils::randomise(set);
    // Comes last so that it overrides the odd round's choice.
    if (_onlyUseTargetAsGoal) correct = target;
    return set;
}

void RaceWorld::setPads() {
    // Draws anew first, because this also sets correct, which the labels below need.
    gpcSet = getGPCs();
    // Gives each pad the same chance of being the right one: with two pads, a draw below 0.5 gives
    // 0 and the rest give 1.
    const auto k = static_cast<std::size_t>(std::floor(random() * static_cast<double>(_pads.size())));
    for (std::size_t i = 0; i < _pads.size(); ++i) {
        if (i == k) {
            _pads[i]->setAsTarget(correct);
        } else {
            _pads[i]->setAsNonTarget(gpcSet, correct);
            // Without a distractor the other pad shows the right GPC too, and then it is right too.
            _pads[i]->setIfCorrect(correct);
        }
    }
}

// Moves the pads, brings them back if respawn is set, and then looks for a touch. With respawn off
// they drift out of view and stay out.
void RaceWorld::updatePads(bool respawn, double dt) {
    if (_pads.empty()) return;
    const double camX = cameraX(), left = camX - 0.5 * camera->viewportWidth;
    const Pad& first = *_pads.front();
    // The first pad speaks for all, as they share one x and one speed. It is measured before this
    // update's move.
    const bool out = first.get_position().x + (first.visual ? first.visual->get_width() : 0) < left;
    for (std::size_t i = 0; i < _pads.size(); ++i) {
        Pad& pad = *_pads[i];
        pad.move(-150 * dt, 0);
        if (respawn && out) {
            pad.set_alpha(1);
            pad.setScale(1);
            // Puts the pads at heights 130 and 410; alpha and scale are restored because a hit may
            // have hidden them.
            pad.setPosition(camX + 1000, 130 + 280 * static_cast<double>(i));
        }
    }
    const qorkit::geom::QORVector2D& at = _monster->get_position();
    Pad* hit = nullptr;
    // Every pad within reach is hit, hidden ones included: a locked pad's hit only locks them all.
    for (const Ref<Pad>& pad : _pads) {
        const qorkit::geom::QORVector2D& p = pad->get_position();
        // The reach is a circle of 100 around a point 40 above the monster's position. For a
        // monster at 500, 300 and a pad at 560, 330 the offsets are 60 and 70, a distance of about
        // 92, so it is a hit.
        if (std::hypot(p.x - at.x, p.y - (at.y - 40)) < 100) {
            hit = pad.get();
            break;
        }
    }
    if (!hit) return;
    if (hit->state == PAD_COLLECTABLE) {
        // Locked before the handlers run, so the pad no longer counts as collectable while its
        // touch is being handled.
        hit->set_state(PAD_LOCKED);
        hit->set_alpha(0);
        if (hit->correctPad) {
            // A right pad is shown again so that its fade starts from full; a wrong one stays
            // hidden, which incorrectPadCollected uses.
            hit->set_alpha(1);
            correctPadCollected(*hit);
        } else {
            incorrectPadCollected();
        }
    }
    // Locks the other pad too, so one pass cannot score both. STATE_REPLAY opens them again, and
    // it runs no earlier than the next update.
    for (const Ref<Pad>& pad : _pads) pad->set_state(PAD_LOCKED);
}

void RaceWorld::correctPadCollected(Pad& pad) {
    ++correctChain;
    qorkit::QORObjectAnim(pad.animate(0.25)).alpha(0).end();
    // The round is counted only further down, hence the + 1. The first of three rounds shows a
    // third; the cast keeps the division from being cut to 0.
    ui->set_progress(static_cast<double>(_roundsComplete + 1) / _roundsToComplete);
    attemptedGPC(correct, true);
    if (correctChain > 0) {
        correctChain = 0;
        ++_roundsComplete;
        if (_roundsComplete < _roundsToComplete) {
            set_state(STATE_BONUS);
        } else {
            gameComplete();
            set_state(STATE_WON);
            Log::info("Complete " + std::to_string(state));
        }
        // updateControls takes off 5 every 1/60 s, 300 a second, so the boost lasts about 4
        // seconds and carries the monster some 2400 points forward.
        setMovement(*_monster, "boost", 1200.0);
        if (_evilDuck->visual) _evilDuck->visual->play("startled");
        qorkit::audio::QORAudio::play(quackSFX, 1);
        Audio::boom();
    }
}

void RaceWorld::incorrectPadCollected() {
    correctChain = 0;
    // Shows finished rounds only, so a mistake costs no earlier progress.
    ui->set_progress(static_cast<double>(_roundsComplete) / _roundsToComplete);
    // The attempt is booked on the asked GPC, not on the one the touched pad showed.
    attemptedGPC(correct, false);
    set_state(STATE_REPLAY);
    for (const Ref<Pad>& pad : _pads) {
        // The touched pad is already at alpha 0, so the sound comes only from a pad still fully
        // visible, while the flash appears on both.
        if (pad->get_alpha() == 1) Audio::hit();
        magicFlashOnObject(*pad, false);
        pad->set_alpha(0);
    }
}

// Height is set directly from the pointer, not through the record's vSpeed. Forward motion comes
// from boost alone, so without one the monster keeps its x and the scenery moving past makes the
// race.
void RaceWorld::updateControls(double dt) {
    setMovement(*_monster, "vAcceleration", 15);
    setMovement(*_monster, "speed", 0);
    const double boost = movement(*_monster, "boost");
    // Tilts with the boost: 1.4 at 1200, easing back to 0.2 as it runs out.
    _monster->set_rotation(0.2 + boost * 0.001);
    const double pointerY = qorkit::input::QORInput::pointer()->position->y;
    const double y = _monster->get_position().y;
    // y grows downward, so this is the case of climbing, when the jet has to work.
    if (y > pointerY) {
        monsterJetFlame->set_alpha(1);
        jetPuff();
    } else {
        monsterJetFlame->set_alpha(0);
    }
    // Closes a quarter of the gap every 1/60 s: from 300 toward 100 it goes to 250 and then 212.5.
    _monster->setPosition(_monster->get_position().x, y + (pointerY - y) * StepScale::fraction(0.25, dt));
    setMovement(*_monster, "boost", boost > 0 ? std::max(0.0, boost - StepScale::amount(5, dt)) : 0.0);
}

// Random climbing and diving, a pull toward a place just ahead of the monster, and a push away
// when the two come close.
void RaceWorld::updateDuckAI(double dt) {
    world::WorldObject& duck = *_evilDuck;
    // Set again in each call because updateRacers zeroes it when the duck touches a bound.
    setMovement(duck, "vAcceleration", 15);
    setMovement(duck, "speed", 0);
    // Gives -2, -1, 0 or 1, used below as a factor on the acceleration. At 60 updates a second, -2
    // changes vSpeed by -30 per update, so the duck can climb harder than it dives.
    if (duck.get_timeInCurrentState() > 0.3) duck.set_state(static_cast<int>(std::floor(random() * 4 - 2)));
    const double a = movement(duck, "vAcceleration");
    double vSpeed = movement(duck, "vSpeed") + StepScale::amount(a * duck.state, dt);
    double speed = movement(duck, "speed") + StepScale::amount(movement(duck, "acceleration"), dt);
    // speed restarts at 0 in each call, so the duck gains only until it is 130 ahead of the
    // monster and then holds its x. At 60 updates a second it gains 69 points a second.
    if (duck.get_position().x < _monster->get_position().x + 130) speed += StepScale::amount(1.15, dt);
    if (std::abs(duck.get_position().x - _monster->get_position().x) < 50)
        vSpeed += StepScale::amount(duck.get_position().y > _monster->get_position().y ? a : -a, dt);
    // Unlike speed, vSpeed carries over from call to call, so the random pushes add up until a
    // bound stops them.
    setMovement(duck, "vSpeed", vSpeed);
    setMovement(duck, "speed", speed);
}

void RaceWorld::updateRacers(double dt) {
    const double h = camera->viewportHeight, camY = cameraY();
    // Follows the camera: with h 800 and camY 400 the racers stay between 200 and 650.
    const double top = camY - (0.5 * h - 200), bottom = camY + (0.5 * h - 150);
    for (QORObject* racer : {static_cast<QORObject*>(_monster.get()), static_cast<QORObject*>(_evilDuck.get())}) {
        const double y = racer->get_position().y;
        if (y < top || y > bottom) {
            // Stops the vertical motion as well as the position, or the racer would be pushed out
            // again at once. The check precedes the move, so a racer can pass a bound by one step
            // until the next update.
            setMovement(*racer, "vSpeed", 0.0);
            setMovement(*racer, "vAcceleration", 0.0);
            racer->setPosition(racer->get_position().x, y < top ? top : bottom);
        }
        // "speed" is a distance per update at 60 updates a second; "boost" and "vSpeed" are per second.
        racer->move(StepScale::amount(movement(*racer, "speed"), dt) + movement(*racer, "boost") * dt,
                    movement(*racer, "vSpeed") * dt);
    }
}

void RaceWorld::updateCameraPosition() {
    // Keeps the monster left of the middle, with more room to see the pads coming. The target's
    // own y is kept, so the view does not bob with the monster.
    _cameraTarget->setPosition(_monster->get_position().x + 180, _cameraTarget->get_position().y);
}

void RaceWorld::attemptedGPC(const Ref<phonics::GPCData>& gpc, bool right) {
    // Without a save or an asked GPC the race goes on and nothing is recorded.
    if (_save && gpc) _save->attemptedGPC(gpc, right);
}

void RaceWorld::gameComplete() {
    // With a game present, completed waits for the congratulations to call back; without one the
    // world completes at once.
    if (_kqGame) _kqGame->presentCongratulations(_monsterData, [this] { completed(); });
    else completed();
}

}  // namespace kqcore::games::race
