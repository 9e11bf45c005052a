// The villager-chase game's words and villagers: sending them in and out, catches, the word's
// display, the word-complete scene and the ending.
#include "kqcore/games/beach/VillagerChase.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Phonics.h"
#include "kqcore/Utilities.h"
#include "kqcore/games/BlendSegmentAdventureBase.h"
#include "kqcore/games/beach/GPCObject.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/text/IFont.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORTextVisual.h"

#include <cmath>

namespace kqcore::games::beach {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {
constexpr double kPi = 3.14159265358979323846;
const char* const kDances[] = {"prance", "flip", "dance"};
}  // namespace

VillagerChase::WordList VillagerChase::createWordList(int count, int minGPCs, int maxGPCs, int otherGPCCount) const {
    WordList words = Utilities::filterProblemWords(
        Phonics::getPriorityWordsForGPCs(_targetGPCs, &_otherGPCsPriority, otherGPCCount, count, minGPCs, maxGPCs));
    // A problem word without its replacement loaded, or one without GPCs, cannot be played.
    words.erase(std::remove_if(words.begin(), words.end(), [](const Ref<phonics::WordData>& w) {
                    return !w || w->gpcs().empty();
                }),
                words.end());
    return words;
}

std::vector<Ref<GPCObject>> VillagerChase::makeGPCObjects(const WordList& words) {
    std::vector<Ref<GPCObject>> made;
    for (const Ref<phonics::WordData>& word : words)
        for (const Ref<phonics::GPCData>& gpc : word->gpcs()) {
            auto villager = qorkit::make<GPCObject>();
            add(villager.get());
            villager->set_data(gpc);
            made.push_back(villager);
        }
    return made;
}

const Ref<phonics::WordData>& VillagerChase::currentWord() const {
    static const Ref<phonics::WordData> none;
    return _roundIndex >= 0 && _roundIndex < static_cast<int>(_words.size()) ? _words[static_cast<std::size_t>(_roundIndex)]
                                                                              : none;
}

Ref<qorkit::QORScript> VillagerChase::getWordAnnounceNarration(const Ref<phonics::WordData>& word, int roundType,
                                                               bool pulseGPCs) {
    std::vector<Ref<phonics::BaseView>> bubbles;
    if (pulseGPCs && _displayWord && _displayWord->gpcViews)
        for (const Ref<phonics::CapsuleView>& view : *_displayWord->gpcViews) bubbles.push_back(view);
    return BlendSegmentAdventureBase::wordAnnouncement(word, roundType, bubbles);
}

Ref<qorkit::QORScript> VillagerChase::announceWord(const Ref<phonics::WordData>& word) {
    return getWordAnnounceNarration(word, _roundType, true);
}

void VillagerChase::resetDisplayWord() {
    _gpcIndex = 0;
    if (_displayWord) _displayWord->kill();
    _displayWord = qorkit::make<phonics::WordBreaker>(currentWord());
    _displayWord->setExpanded(true, true);
    _displayWord->set_zIndex(3000);
    _displayWord->setPosition(camera->viewportWidth / 2, camera->viewportHeight * 0.855);
    add(_displayWord.get());
    restartWord();
}

void VillagerChase::restartWord() {
    if (!_displayWord || !_displayWord->gpcViews) return;
    for (const Ref<phonics::CapsuleView>& view : *_displayWord->gpcViews) {
        if (_roundType == 1) view->set_contentVisible(false);
        if (auto* text = view->get_textVisual()) text->set_textColor(0xFFFFFF);
    }
}

void VillagerChase::setWordGPCCollected(int index, bool collected, bool pulse) {
    if (!_displayWord || !_displayWord->gpcViews || index < 0 ||
        index >= static_cast<int>(_displayWord->gpcViews->size()))
        return;
    const Ref<phonics::CapsuleView>& view = (*_displayWord->gpcViews)[static_cast<std::size_t>(index)];
    if (_roundType == 1) view->set_contentVisible(collected);
    if (auto* text = view->get_textVisual()) text->set_textColor(collected ? 0xFFFF00 : 0xFFFFFF);
    if (pulse && collected) view->pulse();
}

void VillagerChase::resetGPCObjects() {
    const auto gpcs = currentWord() ? currentWord()->gpcs() : std::vector<Ref<phonics::GPCData>>{};
    std::size_t i = 0;
    for (const Ref<GPCObject>& villager : _gpcObjects) {
        if (i >= gpcs.size()) {
            villager->set_alpha(0);  // keeps its old GPC
            continue;
        }
        villager->set_data(gpcs[i]);
        villager->bubble->set_text(_roundType == 1 ? gpcs[i]->get_text() : std::optional<std::string>(""));
        villager->bubble->set_alpha(1);
        villager->set_alpha(1);
        villager->setPosition(camera->viewportWidth / 2, DROP_IN_Y);
        ++i;
    }
    releaseAll();
    set_state(STATE_PLAYING);
}

void VillagerChase::releaseAll() {
    Audio::pop();
    _gpcIndex = 0;
    _tappedOrOverGPC = nullptr;
    for (utils::StopPosition& stop : _stopPositions) stop.state = utils::StopPosition::FREE;
    for (const Ref<GPCObject>& villager : _gpcObjects) {
        villager->currentTarget = nullptr;
        releaseVillager(*villager);
    }
    auto landing = qorkit::make<qorkit::QORScript>();
    landing->wait(0.4).exec([] { Audio::bounce(); });
    run(landing);
}

void VillagerChase::releaseVillager(GPCObject& villager) {
    villager.set_state(GPCObject::STATE_RESTING);
    villager.setScale(1.2);
    villager.bubble->set_alpha(1);
    moveToNextStopPosition(villager);
}

void VillagerChase::moveToNextStopPosition(GPCObject& villager) {
    if (villager.currentTarget) villager.currentTarget->state = utils::StopPosition::FREE;
    utils::StopPosition* stop = utils::StopPosition::pick(_stopPositions, _monster->get_position());
    if (!stop) return;
    villager.currentTarget = stop;
    villager.set_state(GPCObject::STATE_RESTING);
    villager.set_state(GPCObject::STATE_RUNNING);
    stop->state = utils::StopPosition::TAKEN;
    villager.moveTo(stop->position);
}

void VillagerChase::moveAllToNextStopPosition() {
    for (const Ref<GPCObject>& villager : _gpcObjects) moveToNextStopPosition(*villager);
}

void VillagerChase::moveOutOfPlay(GPCObject& villager) {
    _tempVec2.set(villager.get_position().x, OUT_OF_PLAY_Y);
    villager.moveTo(_tempVec2);
    villager.set_state(GPCObject::STATE_OUT_OF_PLAY);
}

void VillagerChase::moveAllOutOfPlay() {
    for (const Ref<GPCObject>& villager : _gpcObjects) moveOutOfPlay(*villager);
}

void VillagerChase::addDustToAllGPCObjects() {
    for (const Ref<GPCObject>& villager : _gpcObjects)
        for (const Ref<QORObject>& puff : villager->dustParticles) add(puff.get());
}

void VillagerChase::capture(GPCObject& villager) {
    Audio::collect();
    villager.bubble->set_alpha(0);
    villager.setScale(1.2);
    moveOutOfPlay(villager);
    setWordGPCCollected(_gpcIndex, true);
    ++_gpcIndex;
    if (currentWord() && _gpcIndex >= static_cast<int>(currentWord()->gpcs().size())) nextRound();
}

void VillagerChase::reset() {
    moveAllOutOfPlay();
    resetDisplayWord();
    auto again = qorkit::make<qorkit::QORScript>();
    again->runScript(announceWord(currentWord()).get());
    again->wait(1).exec([this] { resetGPCObjects(); });
    playCutscene(again);
}

void VillagerChase::nextRound() {
    ++_roundIndex;
    ui->set_progress(static_cast<double>(_roundIndex) / static_cast<double>(_words.size()));
    const bool last = _roundIndex >= static_cast<int>(_words.size());
    auto done = qorkit::make<qorkit::QORScript>();
    done->wait(1).exec([this] {
        _displayWord->setExpanded(false, true);
        Audio::whip();
    });
    done->wait(1).exec([this, last] {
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
        const double a = 2 * kPi * static_cast<double>(i) / n;
        _tempVec2.set(m.x + 50 * std::cos(a), m.y + 50 * std::sin(a) - 60);
        _gpcObjects[i]->moveTo(_tempVec2);
    }
    auto ending = qorkit::make<qorkit::QORScript>();
    ending->wait(0.5).playSound(Audio::bounceSFX());
    ending->wait(0.5).playSound(Audio::cheerSFX());
    ending->exec([this] {
        for (const Ref<GPCObject>& villager : _gpcObjects)
            if (villager->imageObject->visual)
                villager->imageObject->visual->play(kDances[static_cast<int>(qorkit::Random::current().next() * 3) % 3]);
        if (_monster->visual) _monster->visual->play("heelclick");
    });
    ending->wait(4).exec([this] { completed(); });
    playCutscene(ending);
}

}  // namespace kqcore::games::beach
