// The harpoon-ship game's words and goblins: the ship word, sending the goblins in and out, the
// announcements and tips of the two round types, answers, the word-complete script and the ending.
#include "kqcore/games/harpoonship/HarpoonShip.h"

#include "kqcore/Audio.h"
#include "kqcore/Narr.h"
#include "kqcore/Phonics.h"
#include "kqcore/Utilities.h"
#include "kqcore/games/BlendSegmentAdventureBase.h"
#include "kqcore/games/harpoonship/GPCObject.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORTextVisual.h"

namespace kqcore::games::harpoonship {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

HarpoonShip::WordList HarpoonShip::createWordList(int count, int minGPCs, int maxGPCs, int otherGPCCount) const {
    WordList words = Utilities::filterProblemWords(
        Phonics::getPriorityWordsForGPCs(_targetGPCs, &_otherGPCsPriority, otherGPCCount, count, minGPCs, maxGPCs));
    // A problem word without its replacement loaded, or one without GPCs, cannot be played.
    words.erase(std::remove_if(words.begin(), words.end(), [](const Ref<phonics::WordData>& w) {
                    return !w || w->gpcs().empty();
                }),
                words.end());
    return words;
}

std::vector<Ref<GPCObject>> HarpoonShip::makeGPCObjects(const WordList& words,
                                                        const Ref<qorkit::assets::QORAssetLibrary>& library) {
    std::vector<Ref<GPCObject>> made;
    for (const Ref<phonics::WordData>& word : words)
        for (const Ref<phonics::GPCData>& gpc : word->gpcs()) {
            auto goblin = qorkit::make<GPCObject>(library ? library->getGraphic("kqshared.mini-goblin") : nullptr);
            add(goblin.get());
            goblin->set_data(gpc);
            made.push_back(goblin);
        }
    return made;
}

const Ref<phonics::WordData>& HarpoonShip::currentWord() const {
    static const Ref<phonics::WordData> none;
    return _roundIndex >= 0 && _roundIndex < static_cast<int>(_words.size()) ? _words[static_cast<std::size_t>(_roundIndex)]
                                                                              : none;
}

void HarpoonShip::resetShipWord() {
    _gpcIndex = 0;
    if (_shipWord) _shipWord->kill();
    _shipWord = qorkit::make<phonics::WordBreaker>(currentWord());
    _shipWord->setExpanded(true, true);
    _ship->addObject(_shipWord.get());
    _shipWord->setScale(_roundType == 1 ? 0.6 : 1);
    _shipWord->move(0, 30);
    const std::size_t bubbles = _shipWord->gpcViews ? _shipWord->gpcViews->size() : 0;
    if (bubbles <= 3) {
        _shipExtension->set_alpha(_roundType == 1 ? 0 : 1);
        if (_roundType == 0) _shipExtension->setScale(1.5);
    } else {
        _shipExtension->set_alpha(1);
        _shipExtension->setScale(_roundType == 1 ? 1 : 1.5);
    }
    restartWord();
}

void HarpoonShip::restartWord() {
    if (!_shipWord || !_shipWord->gpcViews) return;
    for (const Ref<phonics::CapsuleView>& view : *_shipWord->gpcViews) {
        if (_roundType == 1) view->set_contentVisible(false);
        if (auto* text = view->get_textVisual()) text->set_textColor(0xFFFFFF);
    }
}

void HarpoonShip::setWordGPCCollected(phonics::WordBreaker& wordBreaker, int index, bool collected, bool pulse) {
    if (!wordBreaker.gpcViews || index < 0 || index >= static_cast<int>(wordBreaker.gpcViews->size())) return;
    const Ref<phonics::CapsuleView>& view = (*wordBreaker.gpcViews)[static_cast<std::size_t>(index)];
    if (_roundType == 1) view->set_contentVisible(collected);
    if (auto* text = view->get_textVisual()) text->set_textColor(collected ? 0xFFFF00 : 0xFFFFFF);
    if (pulse && collected) view->pulse();
}

Ref<qorkit::QORScript> HarpoonShip::getWordAnnounceNarration(const Ref<phonics::WordData>& word, int roundType,
                                                            bool tip) {
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(Narr::getPath(roundType == 1 ? BlendSegmentAdventureBase::NARR_FIND_THE_LETTERS
                                                   : BlendSegmentAdventureBase::NARR_FIND_EACH_OF_THE_SOUNDS))
        .wait(0);
    Ref<nme::media::Sound> sound = word ? word->get_sound() : nullptr;
    if (roundType == 1) {
        if (sound) script->playSound(sound);
    } else {
        // Close on the monster while the sounds are found; the camera moves as the script is made.
        _cameraController->setTarget(_monster.get(), 1);
        _cameraController->setZoom(2, 1);
    }
    if (tip && _shipWord && _shipWord->gpcViews && !_shipWord->gpcViews->empty() && sound)
        script->runScript(PulseGPCs(*_shipWord).get());
    else
        script->wait(0);
    // Also without the word's sound, or the sounds round would be played zoomed in on the monster.
    if (roundType == 0) script->exec([this] { _cameraController->setZoom(1, 1); });
    return script;
}

Ref<qorkit::QORScript> HarpoonShip::announceWord(const Ref<phonics::WordData>& word) {
    return getWordAnnounceNarration(word, _roundType, true);
}

Ref<qorkit::QORScript> HarpoonShip::PulseGPCs(const phonics::WordBreaker& wordBreaker) {
    auto script = qorkit::make<qorkit::QORScript>();
    Ref<nme::media::Sound> sound = wordBreaker.word ? wordBreaker.word->get_sound() : nullptr;
    if (!sound || !wordBreaker.gpcViews || wordBreaker.gpcViews->empty()) return script;
    const double step = sound->get_length() / static_cast<double>(wordBreaker.gpcViews->size()) / 1000;
    for (const Ref<phonics::CapsuleView>& view : *wordBreaker.gpcViews)
        script->exec([view] {
                  view->pulse();
                  Audio::pop();
              })
            .wait(step);
    return script;
}

Ref<qorkit::QORScript> HarpoonShip::blendingTip() {
    auto script = qorkit::make<qorkit::QORScript>();
    if (_roundType == 1) return script;
    for (const Ref<GPCObject>& goblin : _gpcObjects) {
        script->exec([this, goblin] {
            _tempVec2.set(camera->viewportWidth / 2, _cameraController->get_position().y);
            _cameraController->setPosition(_tempVec2, 1);
            goblin->bubble->say();
            goblin->setScale(1.2);
            qorkit::QORObjectAnim(goblin->animate(0.25)).scale(1, 1).end();
        });
        script->wait(0.5);
    }
    return script;
}

void HarpoonShip::reset() {
    moveAllOutOfPlay();
    resetShipWord();
    auto again = qorkit::make<qorkit::QORScript>();
    again->runScript(announceWord(currentWord()).get());
    again->wait(1).exec([this] { resetGPCObjects(); });
    again->wait(1).runScript(blendingTip().get());
    playCutscene(again);
}

void HarpoonShip::resetGPCObjects() {
    const auto gpcs = currentWord() ? currentWord()->gpcs() : std::vector<Ref<phonics::GPCData>>{};
    for (std::size_t j = 0; j < _gpcObjects.size(); ++j) {
        GPCObject& goblin = *_gpcObjects[j];
        if (j >= gpcs.size()) {
            goblin.set_alpha(0);
            continue;
        }
        goblin.set_data(gpcs[j]);
        goblin.bubble->set_text(_roundType == 1 ? gpcs[j]->get_text() : std::optional<std::string>(""));
        goblin.bubble->set_alpha(1);
        goblin.set_alpha(1);
        goblin.setPosition(camera->viewportWidth / 2, OUT_OF_PLAY_Y);
        goblin.resetShields();
    }
    releaseAll();
    set_state(STATE_PLAYING);
}

void HarpoonShip::releaseAll() {
    Audio::whip();
    _gpcIndex = 0;
    _tappedOrOverGPC = nullptr;
    for (utils::StopPosition& stop : _stopPositions) stop.state = utils::StopPosition::FREE;
    for (const Ref<GPCObject>& goblin : _gpcObjects) {
        goblin->currentTarget = nullptr;
        releaseGoblin(*goblin);
    }
}

void HarpoonShip::releaseGoblin(GPCObject& goblin) {
    goblin.set_state(GPCObject::STATE_RESTING);
    goblin.setScale(1);
    goblin.bubble->set_alpha(1);
    moveToNextStopPosition(goblin);
}

void HarpoonShip::moveToNextStopPosition(GPCObject& goblin) {
    if (goblin.currentTarget) goblin.currentTarget->state = utils::StopPosition::FREE;
    utils::StopPosition* stop = utils::StopPosition::pick(_stopPositions, _monster->get_position());
    if (!stop) return;
    goblin.currentTarget = stop;
    goblin.set_state(GPCObject::STATE_RESTING);
    goblin.set_state(GPCObject::STATE_HOPPING);
    stop->state = utils::StopPosition::TAKEN;
    goblin.moveTo(stop->position);
}

void HarpoonShip::moveAllToNextStopPosition() {
    for (const Ref<GPCObject>& goblin : _gpcObjects) moveToNextStopPosition(*goblin);
}

void HarpoonShip::moveOutOfPlay(GPCObject& goblin) {
    _tempVec2.set(goblin.get_position().x, OUT_OF_PLAY_Y);
    goblin.moveTo(_tempVec2);
    goblin.set_state(GPCObject::STATE_OUT_OF_PLAY);
}

void HarpoonShip::moveAllOutOfPlay() {
    for (const Ref<GPCObject>& goblin : _gpcObjects) moveOutOfPlay(*goblin);
}

void HarpoonShip::answer(GPCObject& goblin) {
    if (goblin.shields >= 1) {
        --goblin.shields;
        const QORVector2D& s = goblin.shield->get_scale();
        goblin.shield->setScale(s.x * 0.8, s.y * 0.8);
        qorkit::audio::QORAudio::play(spaceTapSFX);
        return;
    }
    if (!currentWord() || _gpcIndex >= static_cast<int>(currentWord()->gpcs().size())) return;
    const Ref<phonics::GPCData>& expected = currentWord()->gpcs()[static_cast<std::size_t>(_gpcIndex)];
    Ref<phonics::GPCData> carried = goblin.get_data();
    const bool right = (carried ? carried->get_text() : std::nullopt) == (expected ? expected->get_text() : std::nullopt);
    if (_save && expected) _save->attemptedGPC(expected, right);
    if (right) {
        capture(goblin);
        return;
    }
    Audio::hit();
    reset();
}

void HarpoonShip::capture(GPCObject& goblin) {
    Audio::collect();
    if (qorkit::Random::current().next() < 0.2) qorkit::audio::QORAudio::play(whimperSFX);
    goblin.bubble->set_alpha(0);
    goblin.setScale(1);
    moveOutOfPlay(goblin);
    _harpoonedGPC->set_text(goblin.bubble->get_text());
    _harpoonedGPC->setPosition(goblin.get_position().x, goblin.get_position().y);
    _harpoonedGPC->set_alpha(1);
    _harpoonedGPC->set_state(1);
    setWordGPCCollected(*_shipWord, _gpcIndex, true, true);
    ++_gpcIndex;
    if (_gpcIndex >= static_cast<int>(currentWord()->gpcs().size())) nextRound();
}

void HarpoonShip::nextRound() {
    // Until the next word is sent in nothing is answered: the index and round type already belong to it.
    set_state(STATE_WORD_DONE);
    ++_roundIndex;
    ui->set_progress(static_cast<double>(_roundIndex) / static_cast<double>(_words.size()));
    _roundType = _roundType == 1 ? 0 : 1;
    auto done = qorkit::make<qorkit::QORScript>();
    done->playSound(Audio::cheerSFX());
    done->wait(1).exec([this] {
        _shipWord->setExpanded(false, true);
        Audio::whip();
    });
    done->wait(1).exec([this] {
        moveAllOutOfPlay();
        if (_roundIndex < static_cast<int>(_words.size())) reset();
        else completeGame();
    });
    run(done);
}

void HarpoonShip::completeGame() {
    auto ending = qorkit::make<qorkit::QORScript>();
    ending->playSound(Audio::boomSFX());
    ending->exec([this] {
        qorkit::QORObjectAnim(_monster->animate(2, 0, qorkit::QORAnimator::EASE_IN))
            .position(_monster->get_position().x, -200)
            .end();
    });
    ending->wait(2).exec([this] { completed(); });
    playCutscene(ending);
}

}  // namespace kqcore::games::harpoonship
