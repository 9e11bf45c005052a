/*
 * Runs a mission in which the monster carries word cookies to a beast that wants a certain word.
 * start builds the beast, the cookies and the narration scripts; startRound opens a round, and
 * update watches for cookies picked up and fed. A right cookie leads through playCorrect to
 * nextRound, a wrong one through playIncorrect back to the same question. Rounds alternate between
 * a spoken word to find among written cookies and a written word to find among cookies that speak
 * when picked up.
 */
#include "kqcore/world/missions/HungryBeast.h"

#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BaseView.h"
#include "qorkit/text/IFont.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/missions/HungryBeastProperties.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/tween/QOREasing.h"

#include <algorithm>
#include <cmath>

namespace kqcore::world::missions {

using qorkit::QORScript;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<HungryBeast>(HungryBeast::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(HungryBeastProperties::kClassName));

namespace {

const char* BEAST = "kq.characters.hungrybeast";
const char* COOKIE = "kqworld/assets/beast/cookie.png";
std::string beastNarration(const char* name) { return Narr::getPath(std::string("kqworld/assets/beast/") + name); }

}  // namespace

HungryBeast::HungryBeast() = default;
HungryBeast::~HungryBeast() = default;

void HungryBeast::init(const Ref<qorkit::RefCounted>& graphic) {
    Mission::init(graphic);
    type = TYPE_NAME;
}

void HungryBeast::setProperties(const qorkit::Dynamic& properties) {
    Mission::setProperties(properties);
    // Both lists are indexed by round: the words accepted and the words on the cookies. The count
    // comes from the accepted ones, so there must be a cookie list for each, and each accepted
    // list needs a first word, which is the one asked for. Properties of another type change
    // nothing.
    if (Ref<HungryBeastProperties> p = properties.asRef<HungryBeastProperties>()) {
        _correctWords = p->roundsCorrect;
        _words = p->rounds;
        _numberOfRounds = static_cast<int>(p->roundsCorrect.size());
    }
}

WorldObject* HungryBeast::spawnBeast() {
    // The beast is built once. A later call only puts it back into the world if it is in none.
    if (!_beast) {
        _beast = qorkit::make<WorldObject>(qorkit::assets::QORAssets::getGraphic(std::string(BEAST)));
        _beastText = qorkit::make<phonics::BaseView>(Ref<phonics::BaseLearningData>());
        _beastText->setPosition(0, -40);
        _beastText->set_alpha(0);
        _beast->addObject(_beastText.get());
        _beast->setPosition(get_position().x, get_position().y - 72);
    }
    if (!_beast->world && world) world->add(_beast.get());
    return _beast.get();
}

void HungryBeast::playIntro(bool skip, qorkit::Func<void()> callback) {
    // When skipped, the callback runs at once, inside this call.
    if (skip) {
        if (callback) callback();
        return;
    }
    Ref<QORScript> intro = qorkit::make<QORScript>();
    intro->targetObject(_beast).playAnim("empty").alpha(0).playSound(beastNarration("narr_HungryBeastReturns.wav")).wait(-3);
    intro->alpha(1).playAnim("start").wait(0.3).playSound(Audio::boomSFX()).wait(3);
    run(intro, std::move(callback));
}

void HungryBeast::_buildScripts() {
    // The mission keeps these scripts, so they must not hold it.
    HungryBeast* self = this;
    _lookScript = qorkit::make<QORScript>();
    _lookScript->playSound(beastNarration("narr_HungryBeastFeedHimTheWord.wav")).wait();
    // The word is looked up when the script gets here, so one script serves every round.
    _lookScript->exec([self] { self->playRoundIndexWordSound(); }).wait(1);
    _lookScript->playSound(beastNarration("narr_HungryBeastToMakeHimHappy.wav")).wait();
    // The reminders end by running the matching main script, so a wrong answer is followed by the
    // full task again. They take its pointer, so the main script has to be built first.
    _lookReminderScript = qorkit::make<QORScript>();
    _lookReminderScript->wait(1).playSound(beastNarration("narr_HungryBeastDidntLike.wav")).wait();
    _lookReminderScript->playSound(beastNarration("narr_HungryBeastListenCarefully.wav")).wait().runScript(_lookScript.get());
    _listenScript = qorkit::make<QORScript>();
    _listenScript->playSound(beastNarration("narr_HungryBeastReadCarefully.wav")).wait(-2.3);
    _listenScript->exec([self] {
        // completed lets go of the text, and the script might still reach this step afterwards.
        if (!self->_beastText) return;
        self->_beastText->set_alpha(1);
        self->_beastText->pulse();
    });
    _listenScript->wait(2.3);
    _listenReminderScript = qorkit::make<QORScript>();
    _listenReminderScript->wait(1).playSound(beastNarration("narr_HungryBeastDidntLike.wav")).wait().runScript(_listenScript.get());
}

void HungryBeast::start() {
    Mission::start();
    // The rounds come from the level data; without one there is nothing to ask.
    if (_numberOfRounds == 0 || _words.empty()) {
        Log::warn("Hungry beast mission without any round of words: it ends at once.");
        completed();
        return;
    }
    // Read before spawnBeast, which puts the beast into the world itself. A beast that is already
    // there needs no entrance.
    const bool skip = _beast && _beast->world;
    spawnBeast();
    _beastText->setContent(_correctWords[_roundIndex].front());
    // The cookies are made once, from this round's words; later rounds only change their content,
    // so their number stays the same.
    _wordObjects = createObjectsForWords(qorkit::assets::QORAssets::getGraphic(std::string(COOKIE)), _words[_roundIndex]);
    for (const Ref<WorldObject>& cookie : _wordObjects) {
        // Parked far away so that they are neither seen nor picked up until startRound gives them
        // their slots.
        cookie->setPosition(-10000, -10000);
        if (world) world->add(cookie.get());
    }
    _buildScripts();
    playIntro(skip, [self = Ref<HungryBeast>(this)] { self->startRound(ROUND_TYPE_LOOK); });
}

// The monster stays locked from here until the narration ends, when the callback releases it.
void HungryBeast::startRound(int roundType) {
    _roundType = roundType;
    lockMonster();
    const Words& words = _words[_roundIndex];
    _beastText->setContent(_correctWords[_roundIndex].front());
    // The written word is on the beast in a listen round and on the cookies in a look round, never
    // on both.
    _beastText->set_alpha(roundType == ROUND_TYPE_LISTEN ? 1 : 0);
    for (std::size_t i = 0; i < _wordObjects.size(); ++i) {
        _wordObjects[i]->visual->set_scaleFactor(1.5);
        if (phonics::BaseView* view = getViewForWordObject(_wordObjects[i].get())) {
            // If a round has fewer words than there are cookies, the spare ones get no content:
            // with four cookies and three words, the last is empty and counts as wrong. Words
            // beyond the number of cookies are not shown.
            view->setContent(i < words.size() ? Ref<phonics::BaseLearningData>(words[i]) : nullptr);
            view->set_alpha(roundType == ROUND_TYPE_LOOK ? 1 : 0);
        }
    }
    randomisePositionsOfWordObjects();
    run(roundType == ROUND_TYPE_LOOK ? _lookScript : _listenScript,
        [self = Ref<HungryBeast>(this)] { self->unlockMonster(); });
}

// With three rounds beginning with a look round, the order is look, listen, look; the index then
// reaches 3 and the ending plays.
void HungryBeast::nextRound() {
    ++_roundIndex;
    if (_roundIndex < _numberOfRounds) startRound(_roundType == ROUND_TYPE_LOOK ? ROUND_TYPE_LISTEN : ROUND_TYPE_LOOK);
    else playComplete([self = Ref<HungryBeast>(this)] { self->completed(); });
}

void HungryBeast::playRoundIndexWordSound() {
    // After the last round the index equals the number of rounds, and nothing is played.
    if (_roundIndex < static_cast<int>(_correctWords.size()))
        qorkit::audio::QORAudio::play(_correctWords[_roundIndex].front()->get_sound(), 1);
}

std::vector<Ref<WorldObject>> HungryBeast::createObjectsForWords(const Ref<qorkit::RefCounted>& graphic,
                                                                 const Words& words) {
    std::vector<Ref<WorldObject>> cookies;
    for (const Ref<phonics::WordData>& word : words) {
        Ref<WorldObject> cookie = qorkit::make<WorldObject>(graphic);
        cookie->visual->set_anchor(9);
        // Depth is set by hand instead: 0 in a slot, ten above the beast when carried.
        cookie->set_autoZIndex(false);
        Ref<phonics::BaseView> view = qorkit::make<phonics::BaseView>(Ref<phonics::BaseLearningData>(word));
        view->setPosition(0, -10);
        // getViewForWordObject takes the first child, so nothing may be added to a cookie before
        // this view.
        cookie->addObject(view.get());
        cookies.push_back(cookie);
    }
    return cookies;
}

// Returns null if the object has no children or its first child is not a view.
phonics::BaseView* HungryBeast::getViewForWordObject(const WorldObject* object) {
    const Ref<qorkit::QORGroup::Node>& first = object->children->head;
    return first ? dynamic_cast<phonics::BaseView*>(first->val.get()) : nullptr;
}

void HungryBeast::randomisePositionsOfWordObjects() {
    // The order after shuffling assigns the slots, and it is kept for the round so that a cookie
    // can find its way back. Contents were given out before this, so the words are mixed.
    qorkit::helpers::QORArrayUtils::randomise(_wordObjects);
    const int n = static_cast<int>(_wordObjects.size());
    for (int i = 0; i < n; ++i) {
        WorldObject& cookie = *_wordObjects[i];
        // These are the starting values: larger, invisible and 40 above the slot. What is set
        // between animate and end is the goal, so each cookie drops into its slot while fading in,
        // after a random delay of up to 0.2.
        cookie.setScale(1.2);
        cookie.set_zIndex(0);
        // A cookie carried in the last round is still marked busy and could not be picked up again
        // without this.
        cookie.busy = false;
        cookie.set_alpha(0);
        positionObjectInSlotWithIndex(&cookie, n, i, true);
        cookie.move(0, -40);
        cookie.animate(0.3, qorkit::Random::current().next() * 0.2, qorkit::tween::QOREasing::quadraticEaseIn);
        cookie.set_alpha(1);
        cookie.setScale(1, 1);
        cookie.move(0, 40);
        qorkit::QORAnimator::end();
    }
}

int HungryBeast::_indexOf(const WorldObject* object) const {
    for (std::size_t i = 0; i < _wordObjects.size(); ++i)
        if (_wordObjects[i].get() == object) return static_cast<int>(i);
    return -1;
}

bool HungryBeast::_isCookie(const qorkit::QORObject* object) const {
    // A carried object that is not a WorldObject becomes null in the cast, is not found and so
    // gives false.
    return object && _indexOf(dynamic_cast<const WorldObject*>(object)) >= 0;
}

void HungryBeast::update(double dt) {
    Mission::update(dt);
    // completed drops the beast, which also ends the work here.
    if (_missionState != STARTED || !_monster || !_beast) return;
    monster::Monster& m = *_monster;
    for (const Ref<WorldObject>& cookie : _wordObjects) {
        // Busy covers cookies that are being carried, eaten or on their way back to a slot.
        if (cookie->busy || cookie->parent || cookie->distanceTo(m) >= 50) continue;
        // Held by a counted reference because set_carrying replaces the monster's own. Something
        // carried that is not a cookie is not sent back to a slot.
        Ref<WorldObject> previous = _isCookie(m.carrying.get()) ? m.carrying : nullptr;
        cookie->setPosition(m.get_position().x, m.get_position().y - 100);
        m.set_carrying(cookie.get());
        cookie->set_zIndex(_beast->get_zIndex() + 10);
        // In a listen round the cookies show no text, so hearing the word on picking one up is the
        // only clue.
        if (_roundType == ROUND_TYPE_LISTEN)
            if (phonics::BaseView* view = getViewForWordObject(cookie.get()); view && view->data)
                qorkit::audio::QORAudio::play(view->data->get_sound(), 1);
        cookie->busy = true;
        if (previous) returnWordObjectToOrigin(previous.get());
    }
    if (!_isCookie(m.carrying.get()) || _beast->distanceTo(m) >= 85) return;
    // Copied before the monster lets go, so the cookie stays available for the scripts below.
    Ref<WorldObject> cookie = m.carrying;
    lockMonster();
    m.set_carrying(nullptr);
    // After a wrong cookie in a listen round, the listen script shows the word again.
    _beastText->set_alpha(0);
    phonics::BaseView* view = getViewForWordObject(cookie.get());
    const Words& correct = _correctWords[_roundIndex];
    // Words are compared by identity, not by spelling: the accepted list must hold the same word
    // records as the cookies. A cookie without content is wrong.
    const bool right = view && view->data &&
                       std::any_of(correct.begin(), correct.end(), [&](const auto& w) { return w.get() == view->data.get(); });
    auto unlock = [self = Ref<HungryBeast>(this)] { self->unlockMonster(); };
    if (right) playCorrect(cookie.get(), unlock);
    else playIncorrect(cookie.get(), unlock);
}

// The cookie flies to a point 115 above the beast's position while making one full turn (6.283 is
// two pi) and shrinking.
void HungryBeast::playCorrect(WorldObject* object, qorkit::Func<void()> callback) {
    Ref<QORScript> eat = qorkit::make<QORScript>();
    const qorkit::geom::QORVector2D& b = _beast->get_position();
    eat->targetObject(Ref<WorldObject>(object))
        .animate(0.75)
        .position(b.x, b.y - 115)
        .rotateBy(6.28318530718)
        .scaleBy(-0.5, -0.5)
        .end();
    eat->wait(0.25).targetObject(_beast).playAnim("win").playSound(std::string("kqworld/assets/beast/beast_MmmmNom.wav"));
    eat->targetObjects(_wordObjects).animate(0.5).alpha(0).end();
    // The wait of 1 outlasts the fade of 0.5, so the cookies are gone from sight before the next
    // round changes their words.
    eat->wait(1).exec([self = Ref<HungryBeast>(this)] { self->nextRound(); });
    run(eat, std::move(callback));
}

void HungryBeast::playIncorrect(WorldObject* object, qorkit::Func<void()> callback) {
    returnWordObjectToOrigin(object);
    // Sends the monster below the mission's position, away from the beast, which stands 72 above
    // it.
    walkMonsterTo(qorkit::geom::QORVector2D(get_position().x, get_position().y + 100));
    _beast->visual->play("fail");
    qorkit::audio::QORAudio::play(
        qorkit::assets::QORAssets::getSound(std::string("kqworld/assets/beast/beast_Bleugh.wav"), std::string("level_cache")), 1);
    run(_roundType == ROUND_TYPE_LOOK ? _lookReminderScript : _listenReminderScript, std::move(callback));
}

// The cookie glides back to the slot given by its place in _wordObjects. It is busy for the whole
// way, so the monster cannot catch it in flight.
void HungryBeast::returnWordObjectToOrigin(WorldObject* object) {
    object->busy = true;
    qorkit::QORAnimator::start(0.4, 0);
    positionObjectInSlotWithIndex(object, static_cast<int>(_wordObjects.size()), _indexOf(object), true);
    // The callback holds the cookie, since completed may clear the list before the movement ends.
    qorkit::QORAnimator::end([held = Ref<WorldObject>(object)] { held->busy = false; });
}

void HungryBeast::playComplete(qorkit::Func<void()> callback) {
    // This script is a local and is not stored in a field, so unlike those from _buildScripts it
    // may hold the mission.
    Ref<HungryBeast> self(this);
    Ref<QORScript> ending = qorkit::make<QORScript>();
    ending->wait(0.5).playSound(beastNarration("narr_HungryBeastHappy.mp3")).wait(0.1);
    ending->exec([self] { self->lockMonster(); }).targetObject(_beast).playAnim("bleugh1").wait(5.2);
    ending->playAnim("bleugh1").wait(4).playAnim("exit").wait(0.2).exec([] { Audio::boom(); });
    ending->playSound(Audio::cheerSFX()).exec([self] { self->unlockMonster(); });
    ending->targetObject(_beast).animate(1.5).moveBy(0, -200).alpha(0).wait();
    run(ending, std::move(callback));
}

void HungryBeast::completed() {
    Mission::completed();
    // The beast is missing when start ended the mission for want of rounds.
    if (_beast) {
        _beast->kill();
        _beast->visual->disposeAsset();
        _beast->dispose();
    }
    _beast.reset();
    _beastText.reset();
    for (const Ref<WorldObject>& cookie : _wordObjects) cookie->kill();
    // With the list empty, no object counts as a cookie any more.
    _wordObjects.clear();
}

}  // namespace kqcore::world::missions
