// The harpoon-ship game's words and goblins: the ship word, sending the goblins in and out, the
// announcements and tips of the two round types, answers, the word-complete script and the ending.
#include "kqcore/games/harpoonship/HarpoonShip.h"

#include "kqcore/Audio.h"
#include "kqcore/Narr.h"
#include "kqcore/games/BlendSegmentAdventureBase.h"
#include "kqcore/games/harpoonship/GPCObject.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/IFont.h"

namespace kqcore::games::harpoonship {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

// Sets the game up for currentWord() from its first GPC: the previous word's bubbles are killed
// before the pointer is replaced, since nothing else here would take them off the ship. reset()
// runs this before it builds the announcement, because the tip pulses the bubbles made here.
void HarpoonShip::resetShipWord() {
    _gpcIndex = 0;
    if (_wordBreaker) _wordBreaker->kill();
    _wordBreaker = qorkit::make<phonics::WordBreaker>(currentWord());
    _wordBreaker->setExpanded(true, true);
    _ship->addObject(_wordBreaker.get());
    _wordBreaker->setScale(_roundType == 1 ? 0.6 : 1);
    _wordBreaker->move(0, 30);
    const std::size_t bubbles = _wordBreaker->gpcViews ? _wordBreaker->gpcViews->size() : 0;
    // The extension is hidden in one case, a word of up to three bubbles in round type 1, where
    // the bubbles are also shrunk to 0.6. Three bubbles in round type 0 show it at 1.5; four
    // bubbles show it in both types, at 1 in type 1 and 1.5 in type 0.
    if (bubbles <= 3) {
        _shipExtension->set_alpha(_roundType == 1 ? 0 : 1);
        if (_roundType == 0) _shipExtension->setScale(1.5);
    } else {
        _shipExtension->set_alpha(1);
        _shipExtension->setScale(_roundType == 1 ? 1 : 1.5);
    }
    restartWord();
}

// The camera calls in here run while the script is being built, not when it plays, so build it
// just before playing it. The tip needs both the word's sound and bubbles on the ship; without
// them a zero wait takes its place.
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
    if (tip && _wordBreaker && _wordBreaker->gpcViews && !_wordBreaker->gpcViews->empty() && sound)
        script->runScript(PulseGPCs(*_wordBreaker).get());
    else
        script->wait(0);
    // Also without the word's sound, or the sounds round would be played zoomed in on the monster.
    if (roundType == 0) script->exec([this] { _cameraController->setZoom(1, 1); });
    return script;
}

Ref<qorkit::QORScript> HarpoonShip::announceWord(const Ref<phonics::WordData>& word) {
    return getWordAnnounceNarration(word, _roundType, true);
}

// Spreads the pulses evenly over the length of the word's sound, so the bubbles light up at the
// pace of the spoken word.
Ref<qorkit::QORScript> HarpoonShip::PulseGPCs(const phonics::WordBreaker& wordBreaker) {
    auto script = qorkit::make<qorkit::QORScript>();
    Ref<nme::media::Sound> sound = wordBreaker.word ? wordBreaker.word->get_sound() : nullptr;
    // An empty script goes back when there is no sound or no bubble, which also keeps the division
    // below from dividing by zero.
    if (!sound || !wordBreaker.gpcViews || wordBreaker.gpcViews->empty()) return script;
    // The length is in milliseconds and the wait in seconds: a sound of 1200 with three bubbles
    // gives 0.4 per bubble.
    const double step = sound->get_length() / static_cast<double>(wordBreaker.gpcViews->size()) / 1000;
    for (const Ref<phonics::CapsuleView>& view : *wordBreaker.gpcViews)
        script->exec([view] {
                  view->pulse();
                  Audio::pop();
              })
            .wait(step);
    return script;
}

// Round type 1 gets an empty script, so reset() can run the result without asking for the type.
// Otherwise each goblin in turn says its bubble, half a second apart, and jumps to 1.2 before
// easing back to 1.
Ref<qorkit::QORScript> HarpoonShip::blendingTip() {
    auto script = qorkit::make<qorkit::QORScript>();
    if (_roundType == 1) return script;
    for (const Ref<GPCObject>& goblin : _gpcObjects) {
        script->exec([this, goblin] {
            // Centres the camera across but keeps the height it has at that moment.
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

// Starts the current word from the beginning, both for a new word and after a wrong tap. The
// goblins leave first and come back a second after the announcement, so none can be tapped against
// a half-told word.
void HarpoonShip::reset() {
    moveAllOutOfPlay();
    resetShipWord();
    auto again = qorkit::make<qorkit::QORScript>();
    again->runScript(announceWord(currentWord()).get());
    again->wait(1).exec([this] { resetGPCObjects(); });
    // The tip's steps are laid down now, from the goblins in _gpcObjects at this moment, although
    // they play after resetGPCObjects() has run.
    again->wait(1).runScript(blendingTip().get());
    playCutscene(again);
}

void HarpoonShip::readyFigure(GPCObject& goblin) { goblin.resetShields(); }

void HarpoonShip::releaseAll() {
    Audio::whip();
    GPCFiguresWorld::releaseAll();
}

// Shields are spent before the answer counts: a goblin with two takes two taps that are neither
// right nor wrong, and the third is judged. A judgement without a value leaves the game as it is.
void HarpoonShip::answer(GPCObject& goblin) {
    if (goblin.shields >= 1) {
        --goblin.shields;
        const QORVector2D& s = goblin.shield->get_scale();
        // Each lost shield shrinks the picture to four fifths of its present size: from 1 to 0.8,
        // then to 0.64.
        goblin.shield->setScale(s.x * 0.8, s.y * 0.8);
        qorkit::audio::QORAudio::play(spaceTapSFX);
        return;
    }
    const std::optional<bool> right = judge(goblin);
    if (!right) return;
    if (*right) {
        capture(goblin);
        return;
    }
    Audio::hit();
    reset();
}

// The goblin's own bubble is hidden and _harpoonedGPC takes over its text and place, so the child
// sees one bubble leave the goblin. There is just one such flying bubble, and a new capture moves
// it to the new goblin.
void HarpoonShip::capture(GPCObject& goblin) {
    Audio::collect();
    if (qorkit::Random::current().next() < 0.2) qorkit::audio::QORAudio::play(whimperSFX);
    goblin.bubble->set_alpha(0);
    goblin.setScale(GPCObject::RESTING_SCALE);
    moveOutOfPlay(goblin);
    _harpoonedGPC->set_text(goblin.bubble->get_text());
    _harpoonedGPC->setPosition(goblin.get_position().x, goblin.get_position().y);
    _harpoonedGPC->set_alpha(1);
    _harpoonedGPC->set_state(1);
    // Marks the bubble at the present index, so it has to come before the index moves on.
    setWordGPCCollected(_gpcIndex, true, true);
    ++_gpcIndex;
    // The index is now the number of GPCs caught: a word of three is done when it reaches 3.
    if (_gpcIndex >= static_cast<int>(currentWord()->gpcs().size())) nextRound();
}

void HarpoonShip::nextRound() {
    // Until the next word is sent in nothing is answered: the index and round type already belong to it.
    set_state(STATE_WORD_DONE);
    ++_roundIndex;
    // The index has already moved on, so the first of three words done shows a third.
    ui->set_progress(static_cast<double>(_roundIndex) / static_cast<double>(_words.size()));
    _roundType = _roundType == 1 ? 0 : 1;
    auto done = qorkit::make<qorkit::QORScript>();
    done->playSound(Audio::cheerSFX());
    done->wait(1).exec([this] {
        _wordBreaker->setExpanded(false, true);
        Audio::whip();
    });
    // The old word's bubbles stay on the ship up to here, as the step before folds them together.
    // The index is checked before reset(), which asks for currentWord() and needs a word to be
    // left.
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
    // The wait equals the two seconds of the monster's flight, so the game is reported complete
    // once it has left over the top.
    ending->wait(2).exec([this] { completed(); });
    playCutscene(ending);
}

}  // namespace kqcore::games::harpoonship
