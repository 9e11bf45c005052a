/*
 * Drives a word-building game through rounds, words and GPC positions. start stores the rounds and
 * opens the first; completeGPC moves along the word, completeWord along the round, and nextRound
 * along the game. The position lives in _roundIndex, _roundWordIndex and _gpcIndex, which
 * updateProgressBar turns into a fraction of the whole game. The base startRound just records its
 * words, and completeRound is empty, so a derived game has to call startWord and nextRound itself.
 */
#include "kqcore/games/BlendSegmentAdventureBase.h"

#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/AdventureProperties.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/UIController.h"
#include "nme/media/Sound.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/text/QORTextVisual.h"

#include <algorithm>
#include <cmath>

namespace kqcore::games {

using phonics::BaseView;
using phonics::BubbleView;
using qorkit::QORObject;
using qorkit::Ref;

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BlendSegmentAdventureBase>(BlendSegmentAdventureBase::kClassName,
                                                                               AdventureWorldBase::kClassName));
}  // namespace

void BlendSegmentAdventureBase::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                                     const Ref<minigame::AdventureProperties>& properties) {
    _wordObject = qorkit::make<QORObject>();
    if (goals) {
        // An absent word list becomes empty, which createWordList takes as leave to choose words
        // itself.
        _requiredWords = goals->words.value_or(WordList{});
        // Too few GPCs make no game: top the pool up from the start of the global order.
        GPCList& others = goals->otherGPCsPriority ? *goals->otherGPCsPriority : goals->otherGPCsPriority.emplace();
        const GPCList targets = goals->targetGPCs.value_or(GPCList{});
        auto inPool = [&](const Ref<phonics::GPCData>& g) {
            return std::find(targets.begin(), targets.end(), g) != targets.end() ||
                   std::find(others.begin(), others.end(), g) != others.end();
        };
        if (targets.size() + others.size() <= 3)
            for (const Ref<phonics::GPCData>& g : Phonics::gpcs()) {
                // With two targets and one other the pool holds 3, so one new GPC is added and the
                // loop stops at 4. If the global list runs out first, the pool stays smaller.
                if (targets.size() + others.size() >= static_cast<std::size_t>(MIN_GPCS)) break;
                if (!inPool(g)) others.push_back(g);
            }
    }
    AdventureWorldBase::init(save, goals, properties);
    ui->set_progress(0);
}

// By default the bubble itself is the option object. An override can return a different object,
// which is then what createViewsForGPCOptions stores.
Ref<QORObject> BlendSegmentAdventureBase::createObjectForGPCOption(const Ref<BaseView>& view) { return view; }

void BlendSegmentAdventureBase::startRound(const WordList& words, int type) {
    _roundWords = words;
    _roundType = type;
}

void BlendSegmentAdventureBase::startWord(const Ref<phonics::WordData>& word) {
    _word = word;
    std::vector<QORObject*> old;
    // The children are gathered first, so later changes to the group cannot disturb the iteration.
    _wordObject->children->each([&](QORObject* child) { old.push_back(child); });
    for (QORObject* child : old) {
        Ref<QORObject> keep(child);
        // The callback holds its own reference, so the old bubble survives until its fade has
        // ended and it can be killed.
        qorkit::QORObjectAnim(child->animate(0.3)).alpha(0).end([keep] { keep->kill(); });
    }
    _wordGPCs.clear();
    const std::vector<Ref<phonics::GPCData>> gpcs = word ? word->gpcs() : std::vector<Ref<phonics::GPCData>>{};
    const double n = static_cast<double>(gpcs.size());
    for (std::size_t i = 0; i < gpcs.size(); ++i) {
        auto bubble = qorkit::make<BubbleView>(gpcs[i], BaseView::CONTENT_TEXT, WORD_GPCS_RADIUS, -1, nullptr, 50);
        _wordGPCs.push_back(bubble);
        bubble->set_scale(qorkit::geom::QORVector2D(0.5, 0.5));
        bubble->set_alpha(0);
        // Centres the row on the word object with 100 between neighbours: three bubbles sit at
        // -100, 0 and 100, four at -150, -50, 50 and 150. The spacing is twice WORD_GPCS_RADIUS,
        // so full-size bubbles just touch.
        bubble->setPosition(-(n - 1) * 100 * 0.5 + 100 * static_cast<double>(i), 0);
        _wordObject->addObject(bubble.get());
        // In a letters round the text would give the answer away, so it stays hidden until
        // setWordGPCCollected reveals it.
        if (_roundType == 1) bubble->set_contentVisible(false);
        if (auto* text = bubble->get_textVisual()) text->set_textColor(0xFFFFFF);
        qorkit::QORObjectAnim(bubble->animate(0.3, static_cast<double>(i + 1) * 0.1)).scale(1, 1).alpha(1).end();
    }
    // Reset before the progress update, which reads it together with the word index.
    if (!gpcs.empty()) _gpcIndex = 0;
    updateProgressBar();
    playCutscene(getWordAnnounceNarration(_word, _roundType, true));
}

Ref<qorkit::QORScript> BlendSegmentAdventureBase::getWordAnnounceNarration(const Ref<phonics::WordData>& word,
                                                                          int roundType, bool pulseGPCs) {
    return wordAnnouncement(word, roundType, pulseGPCs ? _wordGPCs : std::vector<Ref<BaseView>>{});
}

Ref<qorkit::QORScript> BlendSegmentAdventureBase::wordAnnouncement(const Ref<phonics::WordData>& word, int roundType,
                                                                  const std::vector<Ref<BaseView>>& pulsed) {
    auto script = qorkit::make<qorkit::QORScript>();
    // The wait holds back the word's own sound until the request has been spoken.
    script->playSound(Narr::getPath(roundType != 0 ? NARR_FIND_THE_LETTERS : NARR_FIND_EACH_OF_THE_SOUNDS), 1).wait(0);
    Ref<nme::media::Sound> sound = word ? word->get_sound() : nullptr;
    if (sound) script->playSound(sound);
    if (!pulsed.empty() && sound) {
        // The sound length is in milliseconds and the script waits in seconds: a 900 ms word with
        // three bubbles gives 0.3 per pulse. No wait separates the word from the first pulse, so
        // the pulses run while it plays.
        const double step = sound->get_length() / static_cast<double>(pulsed.size()) / 1000;
        // The lambda copies the reference, so a bubble stays valid even if startWord clears
        // _wordGPCs while the script is running.
        for (const Ref<BaseView>& bubble : pulsed) script->run([bubble](qorkit::QORObject&) { bubble->pulse(); }).wait(step);
    } else {
        script->wait(0);
    }
    return script;
}

void BlendSegmentAdventureBase::announceCurrentWord(Callback onComplete) {
    playCutscene(getWordAnnounceNarration(_word, _roundType, true), std::move(onComplete));
}

BlendSegmentAdventureBase::WordList BlendSegmentAdventureBase::createWordList(int wordCount, int minGPCs, int maxGPCs,
                                                                              int priorityCount) const {
    // Words named by the goals win outright; the requested counts and GPC limits are then not
    // applied.
    if (!_requiredWords.empty()) return _requiredWords;
    return Phonics::getPriorityWordsForGPCs(_targetGPCs, &_otherGPCsPriority, priorityCount, wordCount, minGPCs,
                                            maxGPCs);
}

BlendSegmentAdventureBase::Rounds BlendSegmentAdventureBase::createRounds(const WordList& words, int roundCount,
                                                                          int wordsPerRound) {
    Rounds rounds;
    if (roundCount <= 0) return rounds;
    // Also keeps the modulo below from dividing by zero. The empty result makes start leave the
    // game.
    if (words.empty() || wordsPerRound < 1) {
        Log::warn("no words to make rounds of");
        return rounds;
    }
    std::size_t k = 0;
    for (int r = 0; r < roundCount; ++r) {
        WordList& round = rounds.emplace_back();
        // k runs on across rounds and wraps round the list: words a, b, c in two rounds of two
        // give a, b and then c, a.
        for (int w = 0; w < wordsPerRound; ++w) round.push_back(words[k++ % words.size()]);
    }
    return rounds;
}

void BlendSegmentAdventureBase::moveObjectsToStoppingPoint(const std::vector<Ref<QORObject>>& objects, double dx,
                                                           double dy, double slowDistance, double stopX,
                                                           double stopY) {
    for (const Ref<QORObject>& o : objects) {
        const double x = o->get_position().x, y = o->get_position().y;
        // Beyond slowDistance from the stop an object takes the full step; nearer, the step
        // shrinks in proportion. With stopX 100, slowDistance 200 and dx -10, an object at 400
        // moves -10, at 200 it moves -5 and at 100 it rests. This suits objects arriving from the
        // larger coordinate; slowDistance must not be zero.
        o->setPosition(x + std::min(1.0, (x - stopX) / slowDistance) * dx,
                       y + std::min(1.0, (y - stopY) / slowDistance) * dy);
    }
}

// The views are appended to a copy of the given list, so a caller has to keep the returned value.
// Inner lists follow the order of the option sets.
BlendSegmentAdventureBase::Options BlendSegmentAdventureBase::createViewsForGPCOptions(const OptionSets& optionSets,
                                                                                      int roundType, Options into) {
    for (const GPCList& set : optionSets) {
        std::vector<Ref<QORObject>> objects;
        for (const Ref<phonics::GPCData>& g : set) {
            auto view = qorkit::make<BubbleView>(g, BaseView::CONTENT_TEXT, 45, -1, nullptr, 60);
            // The reverse of the word row: letters rounds show text on the options and hide it in
            // the word, sounds rounds do the opposite.
            view->set_contentVisible(roundType == 1);
            objects.push_back(createObjectForGPCOption(view));
        }
        into.push_back(std::move(objects));
    }
    return into;
}

// Kills the objects but leaves the caller's lists filled, so those still hold references
// afterwards.
void BlendSegmentAdventureBase::killGPCOptions(const Options* optionObjects) {
    if (!optionObjects) return;
    for (const auto& set : *optionObjects)
        for (const Ref<QORObject>& o : set) o->kill();
}

BlendSegmentAdventureBase::OptionSets BlendSegmentAdventureBase::createGPCOptionsForWord(
    const Ref<phonics::WordData>& word, int count) const {
    OptionSets sets;
    if (!word) return sets;
    for (const Ref<phonics::GPCData>& g : word->gpcs()) {
        GPCList with{g};
        // Asks for one fewer than count because the right answer is added next: a count of 4
        // requests 3 others. They are checked against each other and against the answer.
        GPCList set = Phonics::getGPCSetFromSet(&_combinedGPCs, count - 1, true, &with, false);
        set.push_back(g);
        // Without the shuffle the right answer would be last in its set.
        qorkit::helpers::QORArrayUtils::randomise(set);
        sets.push_back(std::move(set));
    }
    return sets;
}

void BlendSegmentAdventureBase::start(const Rounds& rounds, int roundChange) {
    _rounds = rounds;
    _roundChange = roundChange;
    if (rounds.empty()) {
        Log::warn("no words to play: the game ends");
        exitActivated();
        // Must stop here, since front() on an empty list is undefined.
        return;
    }
    startRound(rounds.front(), getRoundTypeForRoundIndex(_roundIndex, _roundChange));
}

int BlendSegmentAdventureBase::getRoundTypeForRoundIndex(std::optional<int> index, int roundChange) {
    if (roundChange == 0) return 0;
    // Round indexes 0, 1, 2 give letters, sounds, letters. A missing index counts as even and
    // gives letters.
    if (roundChange == 2) return !index || *index % 2 == 0 ? 1 : 0;
    return 1;
}

// An index outside the row is ignored, which covers a word without bubbles. Collected text turns
// yellow, uncollected white; the pulse happens just on collecting.
void BlendSegmentAdventureBase::setWordGPCCollected(int index, bool collected, bool pulse) {
    if (index < 0 || index >= static_cast<int>(_wordGPCs.size())) return;
    const Ref<BaseView>& bubble = _wordGPCs[static_cast<std::size_t>(index)];
    if (_roundType == 1) bubble->set_contentVisible(collected);
    if (auto* text = bubble->get_textVisual()) text->set_textColor(collected ? 0xFFFF00 : 0xFFFFFF);
    if (collected && pulse) bubble->pulse();
}

// Unlike startWord, this reuses the existing bubbles and returns them to their uncollected look,
// then repeats the announcement.
void BlendSegmentAdventureBase::restartWord() {
    const int n = wordGPCCount();
    for (int i = 0; i < n && i < static_cast<int>(_wordGPCs.size()); ++i) {
        const Ref<BaseView>& bubble = _wordGPCs[static_cast<std::size_t>(i)];
        if (_roundType == 1) bubble->set_contentVisible(false);
        if (auto* text = bubble->get_textVisual()) text->set_textColor(0xFFFFFF);
    }
    if (n > 0) _gpcIndex = 0;
    updateProgressBar();
    playCutscene(getWordAnnounceNarration(_word, _roundType, true));
}

void BlendSegmentAdventureBase::startGPC(int index) {
    // An index at or past the word's end leaves the current position unchanged.
    if (index < wordGPCCount()) _gpcIndex = index;
    updateProgressBar();
}

bool BlendSegmentAdventureBase::isCorrectGPC(const Ref<phonics::GPCData>& gpc) const {
    if (!_word || _gpcIndex < 0 || _gpcIndex >= wordGPCCount()) return false;
    // Compares with the GPC at the current position alone, so a GPC that comes later in the word
    // is still wrong now.
    return _word->gpcs()[static_cast<std::size_t>(_gpcIndex)] == gpc;
}

void BlendSegmentAdventureBase::completeGPC() {
    // The bubble is marked before the index moves on, otherwise the next one would light up. In a
    // three-GPC word, indexes 0 and 1 advance and index 2 completes the word.
    setWordGPCCollected(_gpcIndex, true, true);
    if (_gpcIndex + 1 >= wordGPCCount()) {
        completeWord();
    } else {
        ++_gpcIndex;
        updateProgressBar();
    }
}

void BlendSegmentAdventureBase::completeWord() {
    // The size is cast to int before the subtraction, so an empty round gives -1 and ends at once
    // instead of wrapping to a huge unsigned number.
    if (_roundWordIndex < static_cast<int>(_roundWords.size()) - 1) {
        ++_roundWordIndex;
        startWord(_roundWords[static_cast<std::size_t>(_roundWordIndex)]);
        return;
    }
    completeRound();
    // Reads _roundIndex after the completeRound hook has returned, so the hook must not advance
    // the round within that call. With two rounds the test holds at index 1.
    if (_rounds && static_cast<int>(_rounds->size()) == _roundIndex + 1) {
        ui->set_progress(1);
        _completed = true;
    }
}

void BlendSegmentAdventureBase::completeGame() { ui->set_progress(1); }

void BlendSegmentAdventureBase::nextRound() {
    // Both indexes must be updated before startRound, whose overrides may start the first word and
    // refresh the bar from them.
    _roundWordIndex = 0;
    ++_roundIndex;
    if (!_rounds || _roundIndex >= static_cast<int>(_rounds->size())) {
        completeGame();
        return;
    }
    startRound((*_rounds)[static_cast<std::size_t>(_roundIndex)], getRoundTypeForRoundIndex(_roundIndex, _roundChange));
}

void BlendSegmentAdventureBase::updateProgressBar() {
    if (!_rounds || _rounds->empty()) return;
    int total = 0, done = 0;
    for (std::size_t r = 0; r < _rounds->size(); ++r) {
        const WordList& round = (*_rounds)[r];
        for (std::size_t w = 0; w < round.size(); ++w) {
            const int n = round[w] ? static_cast<int>(round[w]->gpcs().size()) : 0;
            // At the current word, total still counts just the GPCs before it. For words of 3 and
            // 2 GPCs, then a round with one of 4, standing at index 1 of the second word gives 3 +
            // 1 = 4 out of 9.
            if (static_cast<int>(r) == _roundIndex && static_cast<int>(w) == _roundWordIndex && _gpcIndex < n)
                done = total + _gpcIndex;
            total += n;
        }
    }
    // The current GPC is not yet counted as done, so this stays below 1; completeWord and
    // completeGame fill the bar. The test avoids dividing by zero if no word has GPCs.
    if (total >= 1) ui->set_progress(static_cast<double>(done) / total);
}

// A null word counts as zero GPCs, so isCorrectGPC rejects every answer and startGPC ignores
// indexes from 0 up.
int BlendSegmentAdventureBase::wordGPCCount() const { return _word ? static_cast<int>(_word->gpcs().size()) : 0; }

}  // namespace kqcore::games
