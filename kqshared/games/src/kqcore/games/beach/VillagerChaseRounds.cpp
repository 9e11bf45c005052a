// The villager-chase game's words and villagers: sending them in and out, catches, the word's
// display, the word-complete scene and the ending.
#include "kqcore/games/beach/VillagerChase.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/games/BlendSegmentAdventureBase.h"
#include "kqcore/games/beach/GPCObject.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/CapsuleView.h"
#include "qorkit/text/IFont.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kqcore::games::beach {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {
constexpr double kPi = 3.14159265358979323846;
const char* const kDances[] = {"prance", "flip", "dance"};
}  // namespace

// The bubbles are collected while the script is being built, not when it plays, so the
// _wordBreaker whose bubbles are to pulse must exist by then. Without pulseGPCs the list stays
// empty.
Ref<qorkit::QORScript> VillagerChase::getWordAnnounceNarration(const Ref<phonics::WordData>& word, int roundType,
                                                               bool pulseGPCs) {
    std::vector<Ref<phonics::BaseView>> bubbles;
    if (pulseGPCs && _wordBreaker && _wordBreaker->gpcViews)
        for (const Ref<phonics::CapsuleView>& view : *_wordBreaker->gpcViews) bubbles.push_back(view);
    return BlendSegmentAdventureBase::wordAnnouncement(word, roundType, bubbles);
}

Ref<qorkit::QORScript> VillagerChase::announceWord(const Ref<phonics::WordData>& word) {
    return getWordAnnounceNarration(word, _roundType, true);
}

void VillagerChase::resetDisplayWord() {
    // The index goes back together with the display, so capture counts from the first GPC of the
    // word again.
    _gpcIndex = 0;
    if (_wordBreaker) _wordBreaker->kill();
    _wordBreaker = qorkit::make<phonics::WordBreaker>(currentWord());
    _wordBreaker->setExpanded(true, true);
    _wordBreaker->set_zIndex(3000);
    _wordBreaker->setPosition(camera->viewportWidth / 2, camera->viewportHeight * 0.855);
    add(_wordBreaker.get());
    restartWord();
}

void VillagerChase::releaseAll() {
    Audio::pop();
    GPCFiguresWorld::releaseAll();
    auto landing = qorkit::make<qorkit::QORScript>();
    landing->wait(0.4).exec([] { Audio::bounce(); });
    run(landing);
}

void VillagerChase::addDustToAllGPCObjects() {
    for (const Ref<GPCObject>& villager : _gpcObjects)
        for (const Ref<QORObject>& puff : villager->dustParticles) add(puff.get());
}

// Takes the villager out of play and marks the GPC at _gpcIndex before moving the index on. In a
// word of three GPCs the catches mark 0, 1 and 2; the third leaves the index at 3, which ends the
// word.
void VillagerChase::capture(GPCObject& villager) {
    Audio::collect();
    villager.bubble->set_alpha(0);
    villager.setScale(GPCObject::RESTING_SCALE);
    moveOutOfPlay(villager);
    setWordGPCCollected(_gpcIndex, true);
    ++_gpcIndex;
    if (currentWord() && _gpcIndex >= static_cast<int>(currentWord()->gpcs().size())) nextRound();
}

// Serves both a wrong catch and the start of a following word: everyone leaves, the word is shown
// afresh and announced, and a second later the villagers come in.
void VillagerChase::reset() {
    moveAllOutOfPlay();
    resetDisplayWord();
    auto again = qorkit::make<qorkit::QORScript>();
    // Has to follow resetDisplayWord, because the announcement takes its bubbles from the new
    // _wordBreaker.
    again->runScript(announceWord(currentWord()).get());
    again->wait(1).exec([this] { resetGPCObjects(); });
    playCutscene(again);
}

void VillagerChase::nextRound() {
    // Raised before the scene plays, so the bar moves at once (one of three words gives 1/3) and
    // reset in the closing callback already works with the next word.
    ++_roundIndex;
    ui->set_progress(static_cast<double>(_roundIndex) / static_cast<double>(_words.size()));
    const bool last = _roundIndex >= static_cast<int>(_words.size());
    auto done = qorkit::make<qorkit::QORScript>();
    done->wait(1).exec([this] {
        _wordBreaker->setExpanded(false, true);
        Audio::whip();
    });
    done->wait(1).exec([this, last] {
        // After the last word the villagers are not sent away, since completeGame gathers them
        // round the monster.
        if (!last) moveAllOutOfPlay();
        const QORVector2D& at = _monster->get_position();
        Effects::launchFireworks(*this, at.x, at.y);
        _monster->set_facing(4);
        if (_monster->visual) _monster->visual->play("flip");
    });
    done->wait(1.5);
    playCutscene(done, [this] {
        if (_roundIndex < static_cast<int>(_words.size())) reset();
        else completeGame();
    });
}

void VillagerChase::completeGame() {
    const double n = static_cast<double>(_gpcObjects.size());
    const QORVector2D& m = _monster->get_position();
    for (std::size_t i = 0; i < _gpcObjects.size(); ++i) {
        // Spreads the villagers evenly on a circle of radius 50 whose centre lies 60 above the
        // monster. With four of them the angles are 0, 90, 180 and 270 degrees, so the first goes
        // to (m.x + 50, m.y - 60) and the second to (m.x, m.y - 10). An empty list never reaches
        // the division by n.
        const double a = 2 * kPi * static_cast<double>(i) / n;
        _tempVec2.set(m.x + 50 * std::cos(a), m.y + 50 * std::sin(a) - 60);
        _gpcObjects[i]->moveTo(_tempVec2);
    }
    auto ending = qorkit::make<qorkit::QORScript>();
    // The two waits of 0.5 s add up to RUN_TIME, so the dances do not start before the villagers
    // have had time to arrive.
    ending->wait(0.5).playSound(Audio::bounceSFX());
    ending->wait(0.5).playSound(Audio::cheerSFX());
    ending->exec([this] {
        // The cast gives 0 to 2, for example 0.7 * 3 = 2.1 and so 2; the remainder keeps the index
        // inside the table.
        for (const Ref<GPCObject>& villager : _gpcObjects)
            if (villager->imageObject->visual)
                villager->imageObject->visual->play(kDances[static_cast<int>(qorkit::Random::current().next() * 3) % 3]);
        if (_monster->visual) _monster->visual->play("heelclick");
    });
    ending->wait(4).exec([this] { completed(); });
    playCutscene(ending);
}

}  // namespace kqcore::games::beach
