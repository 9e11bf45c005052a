/*
 * Runs the mission as a chain of scripts: activate() builds the prince, the book and the page
 * inside it, then plays the intro, whose end unlocks the monster. Taps on the words reach
 * wordSelected(), which checks them against the right word at _currentSentenceIndex;
 * markLiveSentence() reads the same index to place the ring and fade what is still to come. The
 * last right word appends getDefeatPrince() to its script, which leads through
 * presentCongratulations() and playWhereIsPrince() to completed(). In the sandbox activate() goes
 * directly to the congratulations and builds none of these objects.
 */
#include "kq3/world/missions/SpellbookEnd.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/missions/SpellbookEndBook.h"
#include "kq3/world/missions/SpellbookEndProperties.h"
#include "kqcore/Audio.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/ui/UIUtils.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"

#include <numbers>

namespace kq3::world::missions {

using kqcore::phonics::CapsuleView;
using kqcore::world::missions::Mission;
using qorkit::QORScript;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SpellbookEnd>(SpellbookEnd::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(SpellbookEndProperties::kClassName));

const std::string SpellbookEnd::NARR_GET_BOOK = std::string(NARR_ASSETS) + "narr_GetToSpellBook.wav";
const std::string SpellbookEnd::NARR_GET_BOOK_PRINCESS = std::string(NARR_ASSETS) + "narr_GetToSpellBookPrincess.wav";
const std::string SpellbookEnd::NARR_WHERE_GOBLIN_GONE =
    std::string(NARR_ASSETS) + "narr_NowWhereHasThatGoblinGoneLetsGetBackIntoSpaceAndSeeWhatHesUpTo.wav";
const std::string SpellbookEnd::NARR_WHERE_GOBLIN_PRINCESS_GONE =
    std::string(NARR_ASSETS) + "narr_NowWhereHasThatGoblinGoneLetsGetBackIntoSpaceAndSeeWhatShesUpTo.wav";
const std::string SpellbookEnd::NARR_GOBLIN_BANISHED = std::string(NARR_ASSETS) + "narr_PrinceBanished.wav";
const std::string SpellbookEnd::NARR_GOBLIN_PRINCESS_BANISHED = std::string(NARR_ASSETS) + "narr_PrincessBanished.wav";
const std::string SpellbookEnd::NARR_FREE_FROM_ICE = std::string(NARR_ASSETS) + "narr_FreeFromIce.wav";
const std::string SpellbookEnd::NARR_FREE_FROM_ICE_PRINCESS = std::string(NARR_ASSETS) + "narr_FreeFromIcePrincess.wav";
const std::string SpellbookEnd::NARR_NOT_RIGHT = std::string(NARR_ASSETS) + "narr_NotRightSpell.wav";
const std::string SpellbookEnd::NARR_PICK_WORD = std::string(NARR_ASSETS) + "narr_PickWordForSpell.wav";

SpellbookEnd::SpellbookEnd() = default;
SpellbookEnd::~SpellbookEnd() = default;

void SpellbookEnd::init(const Ref<qorkit::RefCounted>& graphic) {
    Mission::init(graphic);
    // Follows the base init, so that this type stands whatever the base put there.
    type = TYPE_NAME;
}

// Returns one of its arguments by reference, so both must outlive the use of the result; the
// callers pass the static NARR_ strings.
const std::string& SpellbookEnd::_narration(const std::string& ordinary, const std::string& princess) const {
    return get_isAdvancedPlayer() ? princess : ordinary;
}

// An advanced player without a princess version gets the ordinary sentence: with index 1 and no
// text2Princess the result is text2, which may itself be empty.
std::optional<std::string> SpellbookEnd::_sentence(int index) const {
    if (!_spellbookProperties) return std::nullopt;
    const SpellbookEndProperties& p = *_spellbookProperties;
    const std::optional<std::string>& ordinary = index == 0 ? p.text : p.text2;
    const std::optional<std::string>& princess = index == 0 ? p.textPrincess : p.text2Princess;
    // The princess's version where the narration speaks of the princess too.
    return princess && get_isAdvancedPlayer() ? princess : ordinary;
}

void SpellbookEnd::setProperties(const qorkit::Dynamic& properties) {
    Mission::setProperties(properties);
    _spellbookProperties = properties.isRef() ? properties.asRef<SpellbookEndProperties>() : nullptr;
    // Comes after the base call, so that no start position set there remains.
    _monsterStartPosition.reset();
}

void SpellbookEnd::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    if (get_isSandbox()) {
        presentCongratulations();
        return;
    }
    // The book lies at the mission's own position and the prince at an offset from it. Without
    // properties the offset is the same (200, 50) that SpellbookEndProperties starts with.
    const double x = get_position().x, y = get_position().y;
    const qorkit::geom::QORVector2D offset =
        _spellbookProperties ? _spellbookProperties->princePosition : qorkit::geom::QORVector2D(200, 50);
    _prince = qorkit::make<critters::Prince>();
    if (world) world->add(_prince.get());
    _prince->setPosition(x + offset.x, y + offset.y);
    _spellbook = qorkit::make<SpellbookEndBook>();
    _spellbook->setPosition(x, y);

    Ref<qorkit::QORObject> container = qorkit::make<qorkit::QORObject>();
    // Larger than a sentence by LIVE_RING_WIDTH on every side, 594 by 134, and added to the
    // container before the sentences so that it lies behind them and shows as a rim.
    Ref<qorkit::sys::flash::Draw> ring = qorkit::make<qorkit::sys::flash::Draw>(LIVE_RING_COLOUR);
    ring->capsule(SENTENCE_WIDTH + 2 * LIVE_RING_WIDTH, SENTENCE_HEIGHT + 2 * LIVE_RING_WIDTH);
    _liveRing = qorkit::make<qorkit::QORObject>(ring);
    container->addObject(_liveRing.get());
    const std::optional<std::string> sentences[] = {_sentence(0), _sentence(1)};
    // Both capsules are made even when a text or its right word is missing, so the mission takes
    // two right words to finish. The right word is looked up here just to measure the filled
    // sentence; the capsule still shows its gap.
    for (int i = 0; i < 2; ++i) {
        Ref<CapsuleView> sentence = qorkit::make<CapsuleView>(nullptr, 0, SENTENCE_WIDTH, SENTENCE_HEIGHT);
        std::string word;
        if (_spellbookProperties && _spellbookProperties->correctWords &&
            static_cast<std::size_t>(i) < _spellbookProperties->correctWords->size())
            word = (*_spellbookProperties->correctWords)[static_cast<std::size_t>(i)]->get_text().value_or("");
        fitSentence(*sentence, sentences[i], fillGap(sentences[i].value_or(""), word));
        // Gives y -100 and 30: capsules 120 high at a pitch of 130 leave 10 between them.
        sentence->setPosition(0, i * 130 - 100);
        container->addObject(sentence.get());
        _sentences.push_back(sentence);
    }
    // No pulse yet, as the book has still to be opened; this places the ring on the first sentence
    // and fades the second.
    markLiveSentence(false);
    if (_spellbookProperties && _spellbookProperties->words) {
        int i = 0;
        for (const Ref<kqcore::phonics::WordData>& word : *_spellbookProperties->words) {
            Ref<CapsuleView> view = qorkit::make<CapsuleView>(word, 0, -1, 80);
            view->index = i++;
            // A plain pointer, because the mission holds the views in _words and a counted
            // reference in their handlers would close a cycle.
            SpellbookEnd* self = this;
            kqcore::ui::UIUtils::buttonify(*view, [self](qorkit::ui::QORUIEvent* e) { self->wordSelected(e); });
            container->addObject(view.get());
            _words.push_back(view);
        }
    }
    // Centres the row on x 0 with gaps of 20. Widths 100, 140 and 120 total 400 with two gaps, so
    // left starts at -200 and the centres fall at -150, -10 and 140.
    double total = 0;
    for (const Ref<CapsuleView>& w : _words) total += w->visual ? w->visual->bounds.width : 0;
    total += 20.0 * (static_cast<double>(_words.size()) - 1);
    double left = -total / 2;
    for (const Ref<CapsuleView>& w : _words) {
        const double width = w->visual ? w->visual->bounds.width : 0;
        w->setPosition(left + width / 2, 240);
        left += width + 20;
    }
    // Must be set before the book is opened, since the book puts this container on its pages while
    // building them.
    _spellbook->ui = container;
    if (world) world->add(_spellbook.get());
    // The callback holds a counted reference, which keeps the mission alive until the intro ends.
    run(getIntro(), [self = Ref<SpellbookEnd>(this)] { self->unlockMonster(); });
}

Ref<QORScript> SpellbookEnd::getIntro() {
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->playSound(_narration(NARR_GET_BOOK, NARR_GET_BOOK_PRINCESS)).wait().exec([] { kqcore::Audio::good(); });
    return s;
}

void SpellbookEnd::enableWordButtons() {
    std::vector<qorkit::QORObject*> views;
    // A word already used stays in _words after its kill(), so it is still part of this group.
    for (const Ref<CapsuleView>& w : _words) views.push_back(w.get());
    kqcore::ui::UIUtils::setGroupInteractionEnabled(views, true);
}

void SpellbookEnd::disableWordButtons() {
    std::vector<qorkit::QORObject*> views;
    for (const Ref<CapsuleView>& w : _words) views.push_back(w.get());
    kqcore::ui::UIUtils::setGroupInteractionEnabled(views, false);
}

void SpellbookEnd::wordSelected(qorkit::ui::QORUIEvent* event) {
    Ref<CapsuleView> word(event ? dynamic_cast<CapsuleView*>(event->target) : nullptr);
    // Ignores events whose target is not a capsule, and taps after both sentences are filled.
    if (!word || _currentSentenceIndex >= static_cast<int>(_sentences.size())) return;
    Ref<CapsuleView> sentence = _sentences[static_cast<std::size_t>(_currentSentenceIndex)];
    // Kept from before the move, as a wrong word has to return to this place.
    const qorkit::geom::QORVector2D start = word->get_position();
    // Taps stay off from here until a later step of the script turns them on again, so that two
    // words cannot be in flight for one gap.
    disableWordButtons();
    const double wordWidth = word->visual ? word->visual->bounds.width : 0;
    const double sentenceWidth = sentence->visual ? sentence->visual->bounds.width : 0;
    Ref<QORScript> s = qorkit::make<QORScript>();
    // Stops the word's centre one word width inside the sentence's right edge: with the sentence
    // 580 wide at x 0, a word 100 wide goes to x 190.
    s->targetObject(word).animate(0.5).position(sentence->get_position().x + sentenceWidth * 0.5 - wordWidth,
                                                sentence->get_position().y).wait();
    std::optional<std::string> correct;
    if (_spellbookProperties && _spellbookProperties->correctWords &&
        _currentSentenceIndex < static_cast<int>(_spellbookProperties->correctWords->size()))
        correct = (*_spellbookProperties->correctWords)[static_cast<std::size_t>(_currentSentenceIndex)]->get_text();
    SpellbookEnd* self = this;
    // Compares texts, not views, and does so at the tap; the outcome is shown when the word has
    // landed.
    if (word->get_text() == correct) {
        s->exec([sentence, word] {
            sentence->set_text(fillGap(sentence->get_text().value_or(""), word->get_text().value_or("")));
            word->kill();
        });
        s->exec([self] { self->markLiveSentence(true); });
        s->exec([] { kqcore::Audio::good(); });
        // Advances while the script is still being built, so the markLiveSentence() step queued
        // above already sees the next sentence. The step that fills the gap therefore captured its
        // sentence instead of using the index. After the second right word the index is 2, no
        // sentence is live and the ring vanishes.
        ++_currentSentenceIndex;
        if (_currentSentenceIndex < static_cast<int>(_sentences.size())) {
            s->exec([self] { self->enableWordButtons(); });
        } else {
            s->exec([self] {
                if (auto* host = dynamic_cast<kqcore::world::missions::MissionWorld*>(self->_delegate))
                    host->monsterController->setUserControlled(false);
            });
            s->runScript(getDefeatPrince().get());
        }
    } else {
        // The index stays as it was, so the same sentence is asked again once the hint has been
        // spoken.
        s->runScript(getWrongWordScript(word, start).get());
        s->exec([self] {
            self->markLiveSentence(true);
            self->enableWordButtons();
        });
    }
    run(s);
}

void SpellbookEnd::markLiveSentence(bool pulse) {
    CapsuleView* live = nullptr;
    for (std::size_t i = 0; i < _sentences.size(); ++i) {
        const int turn = static_cast<int>(i);
        // With the index at 0 the second sentence is faded; at 1 both are plain.
        _sentences[i]->set_alpha(turn > _currentSentenceIndex ? WAITING_SENTENCE_ALPHA : 1);
        if (turn == _currentSentenceIndex) live = _sentences[i].get();
    }
    if (!_liveRing) return;
    _liveRing->set_alpha(live ? 1 : 0);
    if (!live) return;
    _liveRing->setPosition(live->get_position().x, live->get_position().y);
    if (!pulse) return;
    // Two phases of 0.15 s, up to 1.05 and back to 1. Ring and sentence scale together, so the rim
    // keeps its proportion.
    qorkit::QORAnimator::start(0.15, 0.0);
    _liveRing->setScale(1.05, 1.05);
    live->setScale(1.05, 1.05);
    qorkit::QORAnimator::addPhase(0.15);
    _liveRing->setScale(1, 1);
    live->setScale(1, 1);
    qorkit::QORAnimator::end();
}

std::string SpellbookEnd::fillGap(const std::string& sentence, const std::string& word) {
    std::string text = sentence;
    // Only the first run is replaced: "a __ b __" with "cat" gives "a cat b __". When the run ends
    // the text, find_first_not_of() returns npos and the huge count is cut off at the end of the
    // string. A sentence without a gap comes back unchanged.
    if (const std::size_t gap = text.find('_'); gap != std::string::npos)
        text.replace(gap, text.find_first_not_of('_', gap) - gap, word);
    return text;
}

void SpellbookEnd::fitSentence(CapsuleView& sentence, const std::optional<std::string>& text, const std::string& filled) {
    sentence.set_text(filled);
    qorkit::text::QORTextVisual* visual = sentence.get_textVisual();
    visual->set_textWidth(SENTENCE_TEXT_WIDTH);
    auto fits = [&](const std::optional<std::string>& shown) {
        visual->set_text(shown);
        return visual->lineMetrics.size() <= SENTENCE_LINES;
    };
    // Tries 40, 38 and so on down to 28; if even 28 takes too many lines, that size stays.
    for (double size = SENTENCE_TEXT_SIZE; size >= SMALLEST_SENTENCE_TEXT; size -= 2) {
        visual->set_textSize(size);
        if (fits(filled) && fits(text)) break;
    }
    // Needed because the measuring leaves either form in the visual, and the capsule itself was
    // given the filled one.
    sentence.set_text(text);
}

Ref<QORScript> SpellbookEnd::getWrongWordScript(const Ref<CapsuleView>& word, const qorkit::geom::QORVector2D& startPosition) {
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->targetObject(word).playSound(std::string(POKE));
    s->animate(1).easeInOut().rotation(2 * std::numbers::pi).position(startPosition.x, startPosition.y).wait();
    // Back from a full turn to zero, which looks the same; otherwise a second wrong try would
    // animate from 2 pi to 2 pi and not spin.
    s->rotation(0);
    s->playSound(NARR_NOT_RIGHT).wait().playSound(NARR_PICK_WORD).wait();
    s->exec([] { kqcore::Audio::good(); });
    return s;
}

Ref<QORScript> SpellbookEnd::getDefeatPrince() {
    // Happens while the script is being built, before the right word has landed, as does the
    // reading of the position below; the queued steps wait their turn.
    if (_prince) _prince->set_autoZIndex(false);
    const double x = get_position().x, y = get_position().y;
    SpellbookEnd* self = this;
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->exec([] { kqcore::Audio::collect(); }).wait(0.3);
    s->exec([self] {
        if (self->_spellbook) self->_spellbook->close();
        if (self->_monster) self->_monster->set_facing(4);
    });
    // The moves below act on the prince until the target changes to the monster.
    s->targetObject(_prince).playSound(_narration(NARR_GOBLIN_BANISHED, NARR_GOBLIN_PRINCESS_BANISHED)).wait();
    s->animate(0.6).position(x, y - 50).wait();
    s->playSound(std::string(POKE));
    // Smaller y is higher: from 50 above the book he rises to 800 above it in one second, turning
    // once, and is then hidden.
    s->animate(1).easeOut().position(x, y - 800).rotation(2 * std::numbers::pi).wait();
    s->alpha(0);
    s->targetObject(_monster).playAnim("flip");
    s->playSound(_narration(NARR_FREE_FROM_ICE, NARR_FREE_FROM_ICE_PRINCESS)).wait();
    s->exec([self] { self->presentCongratulations(); });
    return s;
}

// Without a game to show the overlay (a world run on its own) the mission goes on at once.
void SpellbookEnd::presentCongratulations() {
    const bool sandbox = get_isSandbox();
    // Carries a counted reference, so the mission lives until the continuation is called, and the
    // sandbox flag as it was on entry. The sandbox skips the closing narration.
    auto next = [self = Ref<SpellbookEnd>(this), sandbox] {
        if (sandbox) self->completed();
        else self->playWhereIsPrince();
    };
    auto* host = dynamic_cast<kqcore::world::GameWorldBase*>(world);
    if (host && host->_kqGame && host->_save) host->presentCongratulations(next);
    else next();
}

void SpellbookEnd::playWhereIsPrince() {
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->playSound(_narration(NARR_WHERE_GOBLIN_GONE, NARR_WHERE_GOBLIN_PRINCESS_GONE)).wait();
    s->exec([] { kqcore::Audio::collect(); });
    // Completion waits for the end of the script, so the narration is heard in full first.
    run(s, [self = Ref<SpellbookEnd>(this)] { self->completed(); });
}

}  // namespace kq3::world::missions
