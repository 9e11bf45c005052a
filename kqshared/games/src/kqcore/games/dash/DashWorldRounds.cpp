// The dash game's play: one round per villager (deal, open, tap, jump, judge), the path of treats
// to the next villager, the narration and the ending.
#include "kqcore/games/dash/DashWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Narr.h"
#include "kqcore/Phonics.h"
#include "kqcore/games/dash/Pad.h"
#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/objects/Food.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObject.h"
#include "kqcore/world/WorldObjectData.h"
#include "nme/media/Sound.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"

#include <algorithm>

namespace kqcore::games::dash {

using qorkit::QORObject;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::helpers::QORArrayUtils;
using utils::MingameUtils;
using world::WorldObject;

namespace {

// Copies the references into a list of the base type, since a vector of Ref<Pad> does not convert
// to one. The order is kept, and moving an object through the copy moves the original.
template <class T>
MingameUtils::Objects asObjects(const std::vector<Ref<T>>& list) {
    return MingameUtils::Objects(list.begin(), list.end());
}

int sign(double d) { return d > 0 ? 1 : d < 0 ? -1 : 0; }

}  // namespace

// Time for a whole staggered pad effect: one delay per pad plus a second for the last one's
// animation. Seven flower pads need 7 * 0.11 + 1 = 1.77 s; the lava pads, with no delay, need 1 s.
double DashWorld::themeWait() const { return static_cast<double>(_pads.size()) * _themePadDelay + 1.0; }

void DashWorld::playMagic() { qorkit::audio::QORAudio::play(Audio::magicSFX(), 0.8); }

// One state's step runs per frame, so a state set here is acted on in the next update. A round
// goes arrival, set-up, deal, open, wait, jump, judge, then back to wait or deal until the
// villager is freed; path set-up, narration and hopping lead to the next arrival.
void DashWorld::update(double dt) {
    AdventureWorldBase::update(dt);
    _cameraController->update(dt);
    // handleInput does not run in these two states, so a tap made during the jump would otherwise
    // go unseen.
    if (state == STATE_JUMPING || state == STATE_HOP_LANDED) keepTapInFlight();
    switch (state) {
        case STATE_ARRIVAL: arrivalStep(); break;
        case STATE_ROUND_SETUP: roundSetupStep(); break;
        case STATE_DEAL: dealStep(); break;
        case STATE_OPEN_PADS:
            for (const Ref<Pad>& pad : _pads) pad->setState(Pad::STATE_OPENING);
            if (currentVillager().visual) currentVillager().visual->play("standing");
            set_state(STATE_WAIT_FOR_TAP);
            break;
        case STATE_WAIT_FOR_TAP:
            if (!get_cutscenePlaying()) handleInput(STATE_JUMPING);
            break;
        case STATE_JUMPING:
            // The landing step of the script in jump clears activatedPad, which is how this state
            // learns that the monster is down.
            if (!activatedPad) set_state(STATE_JUDGE);
            break;
        case STATE_JUDGE:
            // lastActivatedPad outlives the landing. With none set the result counts as wrong, so
            // rightPadStep can rely on a non-null pad.
            set_state(lastActivatedPad && lastActivatedPad->correctPad ? STATE_RIGHT_PAD : STATE_WRONG_PAD);
            break;
        case STATE_RIGHT_PAD: rightPadStep(); break;
        case STATE_WRONG_PAD: wrongPadStep(); break;
        case STATE_VILLAGER_FREED: villagerFreedStep(); break;
        case STATE_PATH_SETUP: pathSetupStep(); break;
        case STATE_PATH_HOPPING: pathHoppingStep(); break;
        case STATE_HOP_LANDED: hopLandedStep(); break;
        case STATE_ALL_FREED:
            for (const Ref<Pad>& pad : _pads) pad->setState(Pad::STATE_COMPLETE);
            if (_monster->visual) _monster->visual->play("flip2");
            Effects::launchFireworks(*this, _cageBack->get_position().x, _cageBack->get_position().y, 5);
            set_state(STATE_FINALE);
            break;
        case STATE_FINALE:
            if (get_timeInCurrentState() > 0.5) {
                gameComplete();
                // STATE_DONE has no case above, so gameComplete runs only once.
                set_state(STATE_DONE);
            }
            break;
        default: break;
    }
}

// Entered for the first villager and again at the end of each path. Only in the later case are
// pads standing as a path, and they must be gone before roundSetupStep moves them into the circle,
// hence the wait for themeWait.
void DashWorld::arrivalStep() {
    WorldObject& v = currentVillager();
    if (initState()) {
        _tapInFlight = nullptr;
        _cameraController->setZoom(1.0, 1);
        if (_roundsComplete > 0)
            for (const Ref<Pad>& pad : _pads) padThemeEffect(*pad, false, 0);
        jump({v.get_position().x, v.get_position().y + 100});
        _cameraController->setTarget(&v, 0.5);
        // The path's treats go with it, eaten or not.
        for (const Ref<WorldObject>& treat : _treats) treat->kill();
        _treats.clear();
    }
    if (get_timeInCurrentState() > themeWait()) set_state(STATE_ROUND_SETUP);
}

void DashWorld::roundSetupStep() {
    WorldObject& v = currentVillager();
    // Placing comes before the theme effect, because the flower pads slide relative to the place
    // they are given here.
    MingameUtils::placeInCircle(asObjects(_pads), {v.get_position().x, v.get_position().y}, PAD_RADIUS, 0);
    for (const Ref<WorldObject>& detail : _puzzleAreaDetails) detail->set_alpha(1);
    if (_roundsComplete > 0) {
        placePuzzleAreaDetails();
        playMagic();
        double d = 0;
        for (const Ref<Pad>& pad : _pads) {
            padThemeEffect(*pad, true, d);
            pad->setCorrect(correct);
            d += _themePadDelay;
        }
    }
    // getGPCs also chooses correct, and intro puts that sound into its script as it is built, so
    // this order must stay.
    gpcSet = getGPCs();
    run(intro(_roundsComplete == 0));
    for (const Ref<Pad>& pad : _pads) pad->setState(Pad::STATE_CLOSING);
    // Wrong landings raise the minimum during a round; each new villager starts from two again.
    correctPadMinimum = CORRECT_PAD_MINIMUM;
    set_state(STATE_DEAL);
}

// Shared by a new round and by the retry after a wrong pad. Both tell the pads to close just
// before, and the three seconds give the doors time to shut before the contents change behind
// them.
void DashWorld::dealStep() {
    if (initState()) {
        correctSelected = 0;
        updateCage(0);
    }
    if (get_timeInCurrentState() < 3.0) return;
    correctInRound = 0;
    std::vector<Pad*> wrong;
    for (const Ref<Pad>& pad : _pads) {
        pad->setRandom(gpcSet);
        if (pad->setIfCorrect(correct)) ++correctInRound;
        else wrong.push_back(pad.get());
    }
    const int n = static_cast<int>(_pads.size());
    // Tops up the right pads when the random deal gave too few. With 7 pads, 6 of them wrong and a
    // minimum of 2, missing is 2 - (7 - 6) = 1, so one wrong pad is turned into a right one. A
    // zero or negative result changes nothing.
    const int missing = correctPadMinimum - (n - static_cast<int>(wrong.size()));
    for (int i = 0; i < missing && i < static_cast<int>(wrong.size()); ++i) {
        wrong[static_cast<std::size_t>(i)]->setCorrect(correct);
        ++correctInRound;
    }
    set_state(STATE_OPEN_PADS);
}

void DashWorld::rightPadStep() {
    if (_evilDuck->visual) _evilDuck->visual->play("startled");
    Pad& landed = *lastActivatedPad;
    // Landing again on a finished pad neither counts nor opens the cage further; without this
    // check correctSelected could exceed correctInRound.
    if (landed.getState() == Pad::STATE_COMPLETE) {
        set_state(STATE_WAIT_FOR_TAP);
        return;
    }
    ++correctSelected;
    landed.setState(Pad::STATE_COMPLETE);
    updateCage(correctSelected);
    // Keeps the division below from having a zero divisor.
    correctInRound = std::max(correctInRound, 1);
    const double share = 1.0 / numVillagers;
    // Each villager is worth an equal share of the bar. In the second of three rounds, with 2 of 4
    // right pads done, this gives 1/3 * 2/4 + 1/3 * 1 = 0.5.
    ui->set_progress(share * (static_cast<double>(correctSelected) / correctInRound) + share * _roundsComplete);
    attemptedGPC(correct, true);
    Audio::collect();
    const bool allDone = std::all_of(_pads.begin(), _pads.end(), [](const Ref<Pad>& pad) {
        return !pad->correctPad || pad->getState() == Pad::STATE_COMPLETE;
    });
    if (!allDone) {
        set_state(STATE_WAIT_FOR_TAP);
        return;
    }
    // A tap kept from the last jump would otherwise still be waiting when handleInput next runs,
    // on the path.
    _tapInFlight = nullptr;
    WorldObject& v = currentVillager();
    jump({v.get_position().x, v.get_position().y + 100});
    set_state(STATE_VILLAGER_FREED);
    Effects::launchFireworks(*this, _cageBack->get_position().x, _cageBack->get_position().y, 3);
}

// Starts the same round over: correct and gpcSet are left as they are, so the child hears the same
// sound again while dealStep shuffles what lies behind the doors.
void DashWorld::wrongPadStep() {
    // The pads close and are dealt again: a tap made on the way is no choice among the new ones.
    _tapInFlight = nullptr;
    correctSelected = 0;
    updateCage(0);
    ui->set_progress(_roundsComplete * 0.33);
    WorldObject& v = currentVillager();
    jump({v.get_position().x, v.get_position().y + 100});
    attemptedGPC(correct, false);
    Audio::fall();
    auto again = qorkit::make<QORScript>();
    again->runScript(intro(false).get());
    run(again);
    if (lastActivatedPad) lastActivatedPad->setState(Pad::STATE_INCORRECT);
    for (const Ref<Pad>& pad : _pads) pad->setState(Pad::STATE_CLOSING);
    // Each mistake makes the next deal easier: at least 2 right pads become 3, then 4, up to the
    // number of pads, when all of them are right.
    correctPadMinimum = std::min(correctPadMinimum + 1, static_cast<int>(_pads.size()));
    set_state(STATE_DEAL);
}

void DashWorld::villagerFreedStep() {
    if (initState()) {
        _monster->set_facing(4);
        if (_monster->visual) _monster->visual->play("flip2");
        // The dance has to take its target before _roundsComplete goes up, because from then on
        // currentVillager means the next one.
        auto dance = qorkit::make<QORScript>();
        dance->targetObject(Ref<QORObject>(&currentVillager())).playAnim("flip").wait(1.0).playAnim("dance");
        run(dance);
        ++_roundsComplete;
        // After the last villager there is no next one to lead to, so the pads stay and the path
        // states are skipped.
        if (_roundsComplete >= numVillagers) {
            set_state(STATE_ALL_FREED);
            return;
        }
        if (theme == "lava") playMagic();
        double d = 0;
        for (const Ref<Pad>& pad : _pads) {
            padThemeEffect(*pad, false, d);
            d += _themePadDelay;
        }
    }
    if (get_timeInCurrentState() > 2.0) set_state(STATE_PATH_SETUP);
}

// currentVillager is already the next one here, so the duck moves on ahead to the new cage site.
// The pads are laid out only after themeWait has passed.
void DashWorld::pathSetupStep() {
    if (initState()) {
        WorldObject& v = currentVillager();
        playMagic();
        magicFlashOnObject(*_evilDuck, false);
        _evilDuck->setPosition(v.get_position().x + 80, v.get_position().y + 20);
        if (qorkit::display::QORVisual* back = _cageBack->visual) {
            // The back half goes; its base platform child stays under the freed villager.
            back->set_shareOwnerTransform(false);
            back->set_alpha(0);
            back->setPosition(0, 0);
        }
        _cameraController->setZoom(0.8, 1);
    }
    if (get_timeInCurrentState() <= themeWait()) return;
    layPath();
}

// Runs from the freed villager, at index _roundsComplete - 1, to the current one. The pads are
// lined up first, since the details scattered afterwards are hidden wherever they overlap them.
void DashWorld::layPath() {
    const WorldObject& p = *_villagers[static_cast<std::size_t>(_roundsComplete - 1)];
    const WorldObject& v = currentVillager();
    const double px = p.get_position().x, py = p.get_position().y;
    const double vx = v.get_position().x, vy = v.get_position().y;
    MingameUtils::placeInLine(asObjects(_pads), {px, py - 1}, {vx, vy - 1});
    updateBG(px, py, sign(vx - px), sign(vy - py));
    // Undoes the hiding done for an earlier path. The overlap tests then set some details back to
    // alpha 0, and the fade-in comes last so that it can tell which ones remain visible.
    for (const Ref<WorldObject>& detail : _travelAreaDetails) detail->set_alpha(1);
    MingameUtils::placeInArea(asObjects(_travelAreaDetails), {px + 350, py - 350}, {vx - 350, vy + 350});
    hideOverlapping(_travelAreaDetails, asObjects(_pads), false);
    hideOverlapping(_travelAreaDetails, asObjects(_travelAreaDetails), true);
    hideOverlapping(_travelAreaDetails, _platforms, false);
    hideOverlapping(_travelAreaDetails, asObjects(_puzzleAreaDetails), true);
    fadeInVisibleDetails();
    playMagic();
    double d = 0;
    for (const Ref<Pad>& pad : _pads) {
        pad->setCorrect(correct);
        pad->setState(Pad::STATE_COMPLETE);
        padThemeEffect(*pad, true, d);
        d += _themePadDelay;
    }
    // A null here tells pathHoppingStep that the path is new and still needs its treats and first
    // jump.
    lastActivatedPad = nullptr;
    set_state(STATE_PATH_NARRATION);
    auto narration = qorkit::make<QORScript>();
    narration->wait(1.0)
        .playSound(Narr::getPath(NARR_TRAVEL))
        .wait(0)
        .playSound(Audio::goodSFX())
        .exec([this] {
            // STATE_PATH_NARRATION has no step in update; this callback at the end of the
            // narration is what moves the game on.
            set_state(STATE_PATH_HOPPING);
            eatCheck();
        });
    run(narration);
}

void DashWorld::pathHoppingStep() {
    // The state is entered again after each hop, when initState holds once more; the null test
    // limits the set-up to the first entry. The treats start at index 1 because the monster is
    // sent to pad 0 without a tap, and that jump leaves lastActivatedPad null.
    if (initState() && !lastActivatedPad && !_pads.empty()) {
        Pad& first = *_pads.front();
        _cameraController->setTarget(&first, 0.5);
        for (std::size_t i = 1; i < _pads.size(); ++i)
            spawnObject(objects::Food::getRandomFruitData(), _pads[i]->get_position().x, _pads[i]->get_position().y + 1);
        jump({first.get_position().x, first.get_position().y});
    }
    handleInput(STATE_HOP_LANDED);
    // handleInput may have just started the jump to the last pad, with lastActivatedPad already
    // set to it. Testing activatedPad as well holds the arrival back until the monster has landed.
    if (!activatedPad && !_pads.empty() && lastActivatedPad == _pads.back().get()) set_state(STATE_ARRIVAL);
}

void DashWorld::hopLandedStep() {
    if (activatedPad) return;
    // Finds the index of the pad landed on, so the camera can look one pad ahead. From pad 2 it
    // aims at pad 3; on the last of seven, min(7, 6) keeps it on pad 6.
    std::size_t i = 0;
    while (i < _pads.size() && _pads[i].get() != lastActivatedPad) ++i;
    _cameraController->setTarget(_pads[std::min(i + 1, _pads.size() - 1)].get(), 0.5);
    eatCheck();
    // From the fourth pad on, the single cage is moved from the freed villager to the next one.
    // Its halves are layered just behind and just in front of the villager, and it is closed
    // again. Later hops repeat this with the same result.
    if (i > 2) {
        WorldObject& v = currentVillager();
        if (qorkit::display::QORVisual* back = _cageBack->visual) {
            back->set_shareOwnerTransform(false);
            back->set_alpha(1);
        }
        _cageBack->setPosition(v.get_position().x, v.get_position().y + 1);
        _cageFront->setPosition(v.get_position().x, v.get_position().y + 1);
        _cageBack->set_zIndex(v.get_zIndex() - 1);
        _cageFront->set_zIndex(v.get_zIndex() + 1);
        updateCage(0);
    }
    set_state(STATE_PATH_HOPPING);
}

// Turns a tap into a jump and moves to nextState when the jump starts, so the same code serves the
// round and the path. Taps on the villager, cage, duck or monster only play a sound or an
// animation and leave the state alone.
void DashWorld::handleInput(int nextState) {
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    if (pointer->active && pointer->get_down() && !activatedPad) {
        _cameraController->viewportToWorld(*pointer->position, worldInputPosition);
        if (pointer->get_justDown()) {
            // Until control is back (in the air, or just landed) a tap waits for the landing.
            if (Pad* pad = padAt(worldInputPosition))
                (_monsterController->get_userControlled() ? activatedPad : _tapInFlight) = pad;
            if (currentVillager().hitTest(worldInputPosition) || _cageBack->hitTest(worldInputPosition)) {
                auto say = qorkit::make<QORScript>();
                say->playSound(correct ? correct->get_sound() : nullptr);
                run(say);
            }
            if (_evilDuck->hitTest(worldInputPosition) && _evilDuck->visual &&
                _evilDuck->visual->get_currentAnimation() != std::optional<std::string>("startled")) {
                auto quack = qorkit::make<QORScript>();
                quack->targetObject(_evilDuck).playSound(quackSFX).playAnim("startled").wait(0.3);
                run(quack);
            }
            if (_monster->hitTest(worldInputPosition) && _monster->visual &&
                _monster->visual->get_currentAnimation() != std::optional<std::string>("attention")) {
                auto look = qorkit::make<QORScript>();
                look->targetObject(_monster).playAnim("attention").wait(0.3);
                run(look);
            }
        }
    }
    // A kept tap is used only once control is back and no newer tap has taken its place.
    if (!activatedPad && _tapInFlight && _monsterController->get_userControlled()) {
        activatedPad = _tapInFlight;
        _tapInFlight = nullptr;
    }
    if (activatedPad && _monsterController->get_userControlled()) {
        // Recorded before the jump because the landing clears activatedPad, while the judging and
        // the path steps still need to know which pad it was.
        lastActivatedPad = activatedPad;
        jump({activatedPad->get_position().x, activatedPad->get_position().y});
        set_state(nextState);
    }
}

Pad* DashWorld::padAt(const qorkit::geom::QORVector2D& point) {
    Pad* hit = nullptr;
    // A hit on a pad's child counts as a hit on the pad itself.
    for (const Ref<Pad>& pad : _pads)
        if (pad->hitTest(point) || pad->getChildUnder(point)) hit = pad.get();
    return hit;
}

// handleInput has already set lastActivatedPad to the pad being jumped to, so comparing with it
// filters out repeated taps. Of several taps on other pads, the latest one wins.
void DashWorld::keepTapInFlight() {
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    if (!pointer->active || !pointer->get_justDown()) return;
    _cameraController->viewportToWorld(*pointer->position, worldInputPosition);
    Pad* pad = padAt(worldInputPosition);
    // A second tap on the pad the monster is jumping to is the same choice.
    if (pad && pad != lastActivatedPad) _tapInFlight = pad;
}

// Lifts the monster by JUMP_HEIGHT, shifts it above the target and drops it. For y = 500 it
// reappears at -299 and lands at 501. Missing coordinates count as 0. Control is withdrawn at once
// and returns 0.2 s after the landing, so a second jump cannot be started by a tap in between.
void DashWorld::jump(const Point& target) {
    _monsterController->set_userControlled(false);
    const double x = target.empty() ? 0 : target[0];
    const double y = target.size() < 2 ? 0 : target[1];
    auto hop = qorkit::make<QORScript>();
    hop->targetObject(_monster)
        .exec([] { Audio::whip(); })
        .animate(0.2)
        .moveBy(0, -JUMP_HEIGHT)
        .wait(0.2)
        .position(x, y - JUMP_HEIGHT + 1)
        .animate(0.2)
        .moveBy(0, JUMP_HEIGHT)
        .wait(0.2)
        .exec([this] {
            _cameraController->shake(0.01, 0.5);
            Audio::boom();
            activatedPad = nullptr;
        })
        .wait(0.2)
        .exec([this] { _monsterController->set_userControlled(true); });
    run(hop);
}

// Without a count one other GPC is asked for; a count of 3 asks for two. The target is drawn at
// random and added after the others, so set holds only the others while correct is chosen.
DashWorld::GPCList DashWorld::getGPCs(std::optional<int> count) {
    const int k = count ? *count - 1 : 1;
    Ref<phonics::GPCData> target = QORArrayUtils::random(_targetGPCs);
    QORArrayUtils::shuffle(_otherGPCsPriority);
    const GPCList with{target};
    GPCList set = Phonics::getGPCSetFromSet(&_otherGPCsPriority, k, false, &with, false);
    // With no other GPC that combines with the target, the target is the answer on every round.
    correct = _roundsComplete % 2 == 0 || set.empty() ? target : QORArrayUtils::random(set);
    set.push_back(target);
    QORArrayUtils::randomise(set);
    if (_onlyUseTargetAsGoal) correct = target;
    return set;
}

Ref<QORScript> DashWorld::intro(bool longIntro) {
    auto script = qorkit::make<QORScript>();
    double leadIn = 1.0;
    if (longIntro) {
        script->wait(1.0).exec([] { Audio::whip(); }).playSound(Narr::getPath(NARR_INTRO)).wait(0);
        leadIn = 0.2;
    }
    script->wait(leadIn)
        .targetObject(_evilDuck)
        .playSound(quackSFX)
        .playAnim("startled")
        .wait(0.3)
        .playSound(Narr::getPath(NARR_FREE_THE_VILLAGER))
        .wait(0)
        .playSound(correct ? correct->get_sound() : nullptr)
        .wait(0)
        .playSound(Audio::goodSFX());
    return script;
}

void DashWorld::attemptedGPC(const Ref<phonics::GPCData>& gpc, bool success) {
    // Without a save or a GPC the attempt goes unrecorded and play continues.
    if (_save && gpc) _save->attemptedGPC(gpc, success);
}

// Both branches end in completed; with a game and a save present it is handed to the
// congratulations as their callback instead of being called directly.
void DashWorld::gameComplete() {
    if (_kqGame && _save) presentCongratulations([this] { completed(); });
    else completed();
}

}  // namespace kqcore::games::dash
