/*
 * Runs a game in which marbles are carried to one of two characters, each wanting its own set.
 * activate lays out the marbles and sorts them into the wanted lists; the characters then call
 * back through missionCheck, and _deliver turns each delivery into win or fail. Both read
 * _deliveredTo, which _deliver sets first. Wins are counted against _roundsRequired, and the last
 * one leads through finish to completed, which clears the marbles away.
 */
#include "kq3/world/missions/BaseMatchGame.h"

#include "kq3/world/critters/WordGameCharacter.h"
#include "kq3/world/missions/BaseMatchGameProperties.h"
#include "kq3/world/objects/PhonicsCarrier.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Log.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/CapsuleView.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/Draw.h"

#include <algorithm>

namespace kq3::world::missions {

using critters::WordGameCharacter;
using kqcore::world::missions::Mission;
using objects::PhonicsCarrier;
using qorkit::QORAnimator;
using qorkit::QORScript;
using qorkit::Ref;

// Abstract: the registry knows it only as the base of the match games.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BaseMatchGame>(BaseMatchGame::kClassName, Mission::kClassName)
                          .propertyClass(BaseMatchGameProperties::kClassName));

const std::string BaseMatchGame::NARR_GIVE_MS_JUMBLE = std::string(NARRATION) + "narr_GiveMsJumble.wav";
const std::string BaseMatchGame::NARR_GIVE_MS_JANGLE = std::string(NARRATION) + "narr_GiveMsJangle.wav";
const std::string BaseMatchGame::NARR_WRONG_ONE = std::string(NARRATION) + "narr_WrongOne.wav";

namespace {

// A missing list counts as zero, so a character without one is taken as already served.
std::size_t count(const std::optional<BaseMatchGame::Carriers>& list) { return list ? list->size() : 0; }

// Compares by identity, unlike _deliver, which compares the text.
bool holds(const std::optional<BaseMatchGame::Carriers>& list, const PhonicsCarrier* carrier) {
    return list && std::any_of(list->begin(), list->end(), [carrier](const auto& m) { return m.get() == carrier; });
}

}  // namespace

BaseMatchGame::BaseMatchGame() = default;
BaseMatchGame::~BaseMatchGame() = default;

void BaseMatchGame::_play(WordGameCharacter* character, const std::string& animation) {
    if (character && character->visual) character->visual->play(animation);
}

void BaseMatchGame::_connectCharacters() {
    // The game holds the characters and they hold these callbacks, so a strong reference here
    // would form a cycle and keep all of them alive. Once the game is gone, the check answers
    // false.
    const qorkit::Weak<BaseMatchGame> self(this);
    if (_aCharacter)
        _aCharacter->missionCheck = [self](PhonicsCarrier* c) {
            Ref<BaseMatchGame> game = self.lock();
            return game && game->isJumblesMarble(c);
        };
    if (_bCharacter)
        _bCharacter->missionCheck = [self](PhonicsCarrier* c) {
            Ref<BaseMatchGame> game = self.lock();
            return game && game->isJanglesMarble(c);
        };
}

void BaseMatchGame::activate(kqcore::monster::Monster* monster) {
    // The monster walking back into the mission's radius must not lay the marbles out again.
    if (_missionState != IDLE) return;
    auto* record = dynamic_cast<BaseMatchGameProperties*>(_properties.get());
    Mission::activate(monster);
    if (!record) {
        kqcore::Log::error("[KQ3] Match game: its record is not a match-game record; nothing to play");
        // Completing at once keeps a bad record from leaving the child stuck in a mission that
        // cannot be played.
        completed();
        return;
    }
    _objects = Carriers{};
    _aObjects = Carriers{};
    _bObjects = Carriers{};
    for (const Ref<kqcore::phonics::BaseLearningData>& content : record->combinedData) {
        Ref<qorkit::sys::flash::Draw> disc = qorkit::make<qorkit::sys::flash::Draw>(static_cast<uint32_t>(MARBLE_COLOUR));
        disc->circle(0, 0, MARBLE_RADIUS);
        Ref<PhonicsCarrier> marble = qorkit::make<PhonicsCarrier>(disc, content, qorkit::Dynamic(0), -1, MARBLE_VIEW_HEIGHT);
        marble->set_autoActivate(true);
        marble->detectionRadius = MARBLE_DETECTION_RADIUS;
        marble->set_carriable(true);
        marble->set_viewPosition(qorkit::geom::QORVector2D(0, 0));
        if (world) world->add(marble.get());
        marble->visual->set_anchor(9);
        _objects->push_back(marble);
        marble->set_autoZIndex(false);
    }
    // Has to follow the loop above, because it sorts the marbles by the text their views show.
    selectCorrectObjects();
    // Only marbles somebody wants count: one wanted by nobody could never be delivered, and the game
    // would never end.
    _roundsRequired = static_cast<int>(std::count_if(_objects->begin(), _objects->end(), [this](const auto& m) {
        return holds(_aObjects, m.get()) || holds(_bObjects, m.get());
    }));
    if (_roundsRequired == 0) {
        kqcore::Log::error("[KQ3] Match game: no marble is wanted by anybody; nothing to play");
        // The marbles are already in the world by now; completed takes them out again.
        completed();
        return;
    }
    const int n = static_cast<int>(_objects->size());
    for (int i = 0; i < n; ++i) {
        PhonicsCarrier& marble = *(*_objects)[static_cast<std::size_t>(i)];
        // The marbles are held busy during the fall; _handOver clears the flag for the whole set.
        marble.busy = true;
        positionObjectInSlotWithIndex(&marble, n, i, true);
        kqcore::Effects::fallToPosition(marble, nullptr);
    }
    if (_intro) run(_intro);
}

// Rebuilds both lists from scratch, so a repeated call leaves no duplicates. A marble goes to a
// character when the text on its view equals the text of one of that character's items. It may
// land in both lists or in neither, and one without a view is skipped.
void BaseMatchGame::selectCorrectObjects() {
    _aObjects = Carriers{};
    _bObjects = Carriers{};
    if (!_objects) return;
    auto* record = dynamic_cast<BaseMatchGameProperties*>(_properties.get());
    auto wanted = [](const std::optional<BaseMatchGameProperties::Items>& list, const std::optional<std::string>& text) {
        return list && std::any_of(list->begin(), list->end(), [&text](const auto& e) { return e && e->get_text() == text; });
    };
    for (const Ref<PhonicsCarrier>& marble : *_objects) {
        if (!marble->view) continue;
        const std::optional<std::string> shown = marble->view->get_text();
        if (record && wanted(record->dataForA, shown)) _aObjects->push_back(marble);
        if (record && record->dataForB && wanted(record->dataForB, shown)) _bObjects->push_back(marble);
    }
}

// Does nothing before the marbles are laid out or after completed has dropped the list.
void BaseMatchGame::marblesBusy(bool flag) {
    if (_objects)
        for (const Ref<PhonicsCarrier>& marble : *_objects) marble->busy = flag;
}

// Judges one delivery for either character and raises that character's own win counter, passed in
// by reference. The result goes back to the character through missionCheck. A null carrier counts
// as a wrong delivery.
bool BaseMatchGame::_deliver(PhonicsCarrier* carrier, WordGameCharacter* to, const std::optional<Carriers>& wanted, int& wins) {
    _deliveredTo = to;
    const std::optional<std::string> text = carrier ? carrier->text() : std::nullopt;
    // Matching by text makes marbles with the same word interchangeable: if two show the same
    // text, either one is right.
    const bool right = carrier && wanted &&
                       std::any_of(wanted->begin(), wanted->end(), [&text](const auto& m) { return m->text() == text; });
    if (right) {
        ++wins;
        win(carrier);
    } else {
        fail(carrier);
    }
    return right;
}

bool BaseMatchGame::isJumblesMarble(PhonicsCarrier* carrier) { return _deliver(carrier, _aCharacter.get(), _aObjects, _aWins); }

bool BaseMatchGame::isJanglesMarble(PhonicsCarrier* carrier) { return _deliver(carrier, _bCharacter.get(), _bObjects, _bWins); }

// Counts marbles, not characters: with three wanted by each and two wanted by nobody, the game is
// over after six.
bool BaseMatchGame::_over() const { return _roundsCompleted >= _roundsRequired; }

void BaseMatchGame::win(qorkit::QORObject* object) {
    // Counted before the flight starts, so _over already includes marbles that are still in the
    // air.
    ++_roundsCompleted;
    // The monster has to let go first, or the marble would still be carried while the animation
    // moves it.
    if (_monster) _monster->set_carrying(nullptr);
    Ref<PhonicsCarrier> marble(dynamic_cast<PhonicsCarrier*>(object));
    Ref<WordGameCharacter> to(_deliveredTo);
    if (!marble || !to) return;
    marble->behaviour = PhonicsCarrier::CONTROLLED;
    // A busy marble is kept out of play while it flies to the character.
    marble->busy = true;
    const double x = to->get_position().x, y = to->get_position().y;
    QORAnimator::start(1);
    marble->setPosition(x, y - 200);
    marble->setScale(0.5);
    // The callback holds the game, marble and character by reference, so they last until the first
    // flight ends. The second, shorter move fades the marble out as it drops into the character.
    QORAnimator::end([self = Ref<BaseMatchGame>(this), marble, to, x, y] {
        marble->behaviour = PhonicsCarrier::CONTROLLED;
        QORAnimator::start(0.5);
        marble->setPosition(x, y - 150);
        marble->set_alpha(0);
        QORAnimator::end();
        _play(to.get(), "win");
        qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(std::string(SLURP), "level_cache"));
        // The marble stays, invisible and busy, until the game is over.
        if (self->_over()) self->finish();
    });
    kqcore::Audio::good();
}

// Picks which request to repeat. The character who got the wrong marble asks again, unless all its
// wins are in; then the hint points to the other one. For example, if the first character wants
// three and has three, choice becomes 1.
void BaseMatchGame::fail(qorkit::QORObject*) {
    if (_deliveredTo == _aCharacter.get()) {
        const bool aDone = _aWins == static_cast<int>(count(_aObjects));
        choice = aDone ? 1 : 0;
    } else {
        const bool bDone = _bWins == static_cast<int>(count(_bObjects));
        choice = bDone ? 0 : 1;
    }
    narration = choice == 0 ? NARR_GIVE_MS_JUMBLE : NARR_GIVE_MS_JANGLE;
    // The script comes from makeFailScript, which can return null; choice and narration are set
    // before the call so that it can use them.
    _fail = makeFailScript();
    if (_fail) run(_fail);
}

void BaseMatchGame::finish() {
    // Two marbles can be in the air when the last round is counted, and both callbacks then find
    // the game over. The flag lets only the first one through.
    if (finished) return;
    finished = true;
    Ref<BaseMatchGame> self(this);
    Ref<QORScript> closing = qorkit::make<QORScript>();
    closing->wait(1)
        .exec([self] {
            kqcore::Audio::cheer();
            if (self->_objects)
                for (const Ref<PhonicsCarrier>& marble : *self->_objects) {
                    QORAnimator::start(1);
                    marble->setPosition(marble->get_position().x, marble->get_position().y - 200);
                    marble->set_alpha(0);
                    QORAnimator::end();
                    marble->busy = true;
                }
            // Either character may be null; _play tolerates that, and the loop below skips it.
            WordGameCharacter* characters[] = {self->_aCharacter.get(), self->_bCharacter.get()};
            for (WordGameCharacter* c : characters) _play(c, "exit");
            QORAnimator::start(1);
            for (WordGameCharacter* c : characters) {
                if (!c) continue;
                c->setPosition(c->get_position().x, c->get_position().y - 200);
                c->set_alpha(0);
                c->busy = true;
            }
            QORAnimator::end();
        })
        .wait(1)
        .exec([self] { self->completed(); });
    run(closing);
}

// Ends the mission and removes the marbles. It is also reached from activate when there is nothing
// to play, so the marble list may be unset or the game never started.
void BaseMatchGame::completed() {
    // A marble picked up while the last one flew away goes with the others, not on with the monster.
    if (_monster && holds(_objects, dynamic_cast<PhonicsCarrier*>(_monster->carrying.get()))) _monster->set_carrying(nullptr);
    Mission::completed();
    // Killing takes the marbles out of the world, which holds them apart from this list; dropping
    // the list alone would leave them there.
    if (_objects)
        for (const Ref<PhonicsCarrier>& marble : *_objects) marble->kill();
    _objects.reset();
    _aObjects.reset();
}

// First half of a failed delivery: the child loses control, the monster lets go of the marble and
// the character plays its refusal. A script that calls this has to reach _handOver later, or the
// monster stays out of the child's hands.
void BaseMatchGame::_takeBack() {
    setMonsterUserControlled(false);
    if (_monster) _monster->set_carrying(nullptr);
    _play(_deliveredTo, "fail");
}

// Gives the monster back to the child and frees the marbles together, so there is something to
// pick up as soon as it can move.
void BaseMatchGame::_handOver() {
    setMonsterUserControlled(true);
    marblesBusy(false);
}

}  // namespace kq3::world::missions
