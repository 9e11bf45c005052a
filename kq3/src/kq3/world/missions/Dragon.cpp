/*
 * Runs a find-the-sound game as scripts around a per-frame input loop. activate() builds the
 * dragon and the words, and its intro script reveals them before lifting interactionLock. From
 * then on update() turns a press on a bubble into win() or fail(), which move words in and out of
 * _completedWords; enough finds lead to _defeated() and completed(). The lock is held through the
 * intro, each hint and the ending, so a script that sets it must also clear it.
 */
#include "kq3/world/missions/Dragon.h"

#include "kq3/world/missions/DragonProperties.h"
#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ICameraControlDelegate.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>
#include <numbers>

namespace kq3::world::missions {

using kqcore::phonics::BaseView;
using kqcore::phonics::WordBreaker;
using kqcore::world::missions::Mission;
using qorkit::QORAnimator;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Dragon>(Dragon::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(DragonProperties::kClassName));

namespace {

// Must stay above the NARR_ definitions below: statics of one source file are initialised in the
// order they are written, and those strings are built from this one.
const std::string NARR = "kq3/assets/audio/narration/";
// In radians. Whole turns leave a found word upright again, so fail() can bring it back by its
// alpha alone, without resetting the rotation.
constexpr double TWO_TURNS = 4 * std::numbers::pi;

Ref<qorkit::RefCounted> circle(uint32_t colour) {
    Ref<qorkit::sys::flash::Draw> d = qorkit::make<qorkit::sys::flash::Draw>(colour);
    d->circle(0, 0, 40);
    return d;
}

// Two blocks that start together on the bubble: out to `peak` and back to 1.
void pulse(BaseView* bubble, double peak) {
    if (!bubble) return;
    QORAnimator::start(0.5);
    bubble->setScale(peak, peak);
    QORAnimator::end();
    QORAnimator::start(0.5);
    bubble->setScale(1, 1);
    QORAnimator::end();
}

// The resting place stored by activate(), not the current position, which changes while the word
// slides in. A word without the entry counts as being at home where it is.
QORVector2D homeOf(WordBreaker& word) {
    Ref<QORVector2D> home = word.get_metadata().get("homePosition").asRef<QORVector2D>();
    return home ? *home : word.get_position();
}

}  // namespace

const std::string Dragon::NARR_INTRO = NARR + "narr_DragonIntro.wav";
const std::string Dragon::NARR_DEFEAT_BY_FINDING = NARR + "narr_DragonDefeatByFinding.wav";
const std::string Dragon::NARR_SOUNDS_IN_THE_WORDS = NARR + "narr_DragonSoundsInTheWords.wav";
const std::string Dragon::NARR_DEFEATED = NARR + "narr_DragonDefeated.wav";
const std::string Dragon::NARR_THAT_WASNT_A = NARR + "narr_DragonThatWasntA.wav";
const std::string Dragon::NARR_SOUND = NARR + "narr_DragonSound.wav";
const std::string Dragon::NARR_NEW_WORD = NARR + "narr_DragonNewWord.wav";

Dragon::Dragon() = default;
Dragon::~Dragon() = default;

// The default type is set here, before a record can replace it in setProperties().
void Dragon::init(const Ref<qorkit::RefCounted>& graphic) {
    _dragonType = DragonProperties::DRAGON_TYPE;
    Mission::init(graphic);
}

void Dragon::setProperties(const qorkit::Dynamic& properties) {
    Mission::setProperties(properties);
    _dragonProperties = properties.isRef() ? properties.asRef<DragonProperties>() : nullptr;
    // With no dragon record the type from init() and the start position stay as they were.
    if (!_dragonProperties) return;
    _monsterStartPosition = _dragonProperties->monsterStartPosition;
    _dragonType = _dragonProperties->dragonType;
}

// Compares by identity, not by spelling or sound: a bubble is correct only if its data is the very
// object listed in correctGPCs. An equal but separate copy would count as a miss. Missing content
// or a missing list gives false.
bool Dragon::isCorrect(const kqcore::phonics::BaseLearningData* content) const {
    if (!content || !_properties || !_properties->correctGPCs) return false;
    for (const Ref<kqcore::phonics::GPCData>& gpc : *_properties->correctGPCs)
        if (gpc && static_cast<const kqcore::phonics::BaseLearningData*>(gpc.get()) == content) return true;
    return false;
}

int Dragon::get_findsNeeded() const {
    if (!_properties || !_properties->correctGPCs || !_properties->words) return 0;
    int holding = 0;
    for (const Ref<kqcore::phonics::WordData>& word : *_properties->words) {
        if (!word) continue;
        for (const Ref<kqcore::phonics::GPCData>& gpc : word->gpcs())
            if (isCorrect(gpc.get())) {
                ++holding;
                // A word counts once even if it holds several correct GPCs, because one find uses
                // up the whole word.
                break;
            }
    }
    // With three correct GPCs but only two words holding one, the result is 2; with one correct
    // GPC and four such words it is 1.
    return std::min(holding, static_cast<int>(_properties->correctGPCs->size()));
}

// The column and the dragon's side come from the record; without words, or without a word that can
// be found, the mission could never be won.
bool Dragon::_playable() const { return get_findsNeeded() > 0; }

kqcore::world::CameraController* Dragon::_camera() const {
    auto* host = dynamic_cast<kqcore::world::ICameraControlDelegate*>(_delegate);
    return host ? host->get_cameraController() : nullptr;
}

// Used as the distance that takes the dragon out of sight above. 600 stands in when there is no
// camera or its height is not positive, so the dragon still travels.
double Dragon::_viewHeight() const {
    qorkit::QORCamera* camera = qorkit::QORCamera::get_main();
    return camera && camera->viewportHeight > 0 ? camera->viewportHeight : 600;
}

// Only the first correct GPC is spoken, even when the record lists several.
void Dragon::_playSound() {
    if (_properties && _properties->correctGPCs && !_properties->correctGPCs->empty() && _properties->correctGPCs->front())
        qorkit::audio::QORAudio::play(_properties->correctGPCs->front()->get_sound());
}

void Dragon::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    setMonsterUserControlled(false);
    // This test also guards the code below: a positive number of finds proves that _properties and
    // its words exist, so the loop can dereference them unchecked.
    if (!_playable()) {
        kqcore::Log::warn("Dragon mission '" + (_properties ? _properties->id.value_or("") : std::string()) +
                          "' has no word holding one of its correct GPCs: it ends at once.");
        completed();
        return;
    }
    interactionLock = true;
    _objects.clear();
    _completedWords.clear();
    _revealed = 0;

    const QORVector2D s = _monsterStartPosition.value_or(QORVector2D(0, 0));
    _msDragon = qorkit::make<kqcore::world::WorldObject>(qorkit::assets::QORAssets::getGraphic(_dragonType));
    if (_msDragon->visual) _msDragon->visual->play(std::string("land"));
    addObject(_msDragon.get());
    _msDragon->set_alpha(0);
    // The dragon mirrors the monster across the mission's centre: a start x of 200 puts it at
    // -200, and a negative start x puts it on the other side, flipped.
    _msDragon->setPosition(-s.x, 150);
    if (s.x < 0) _msDragon->set_flipHorizontal(true);

    const double x = get_position().x, y = get_position().y;
    int i = 0;
    for (const Ref<kqcore::phonics::WordData>& word : *_properties->words) {
        if (!word) continue;
        Ref<WordBreaker> view = qorkit::make<WordBreaker>(word);
        if (world) world->add(view.get());
        _objects.push_back(view);
        view->set_alpha(0);
        // Rows are 100 apart and start 150 above the mission: y - 150, y - 50, y + 50. The index
        // grows only for words that exist, so a null entry leaves no gap.
        view->setPosition(x, y + 100.0 * i++ - 150);
        view->get_metadata().set("homePosition", qorkit::Dynamic(qorkit::make<QORVector2D>(view->get_position().x,
                                                                                           view->get_position().y)));
        if (view->gpcViews)
            for (const Ref<kqcore::phonics::CapsuleView>& bubble : *view->gpcViews)
                bubble->addBackgroundState(1, circle(isCorrect(bubble->data.get()) ? 0x00FF00 : 0xFF0000));
    }

    Dragon* self = this;
    Ref<QORScript> intro = qorkit::make<QORScript>();
    intro->playSound(NARR_INTRO).wait(-1);
    intro->exec([self] { self->_dragonArrives(); });
    intro->wait(1).playSound(NARR_DEFEAT_BY_FINDING).wait();
    intro->exec([self] {
        self->_playSound();
        if (kqcore::world::CameraController* camera = self->_camera()) camera->setPosition(self->get_position(), 1);
    });
    intro->wait(1).playSound(NARR_SOUNDS_IN_THE_WORDS).wait();
    intro->label("start").exec([self] { self->_revealNextWord(); }).wait(1);
    // The block has run once by the time this step is reached, so the count is one less than the
    // words: 2 for three words. The wait of 1 inside the block matches the length of each word's
    // slide.
    intro->repeat(static_cast<int>(_objects.size()) - 1, std::string("start"));
    intro->exec([self] { self->interactionLock = false; });
    run(intro);
}

// Takes the resting place set by activate(), lifts the dragon one view height above it and only
// then makes it visible, so it is not seen jumping up. The changes between start and end are
// animated; those before are immediate.
void Dragon::_dragonArrives() {
    if (!_msDragon) return;
    const QORVector2D home = _msDragon->get_position();
    const double h = _viewHeight();
    _msDragon->setPosition(home.x, home.y - h);
    _msDragon->set_alpha(1);
    if (kqcore::world::CameraController* camera = _camera()) {
        Ref<QORVector2D> place = convertLocalToWorld(home);
        camera->setPosition(QORVector2D(place->x, place->y - 150), 0.5);
    }
    QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN);
    _msDragon->setPosition(home.x, home.y);
    // The callback keeps its own reference, so it can still use the dragon after completed() has
    // cleared the member.
    Ref<kqcore::world::WorldObject> dragon = _msDragon;
    QORAnimator::end([dragon] {
        if (dragon->visual) dragon->visual->play(std::string("land"));
        kqcore::Audio::bounce();
    });
}

void Dragon::_dragonStrikes() {
    if (_msDragon && _msDragon->visual) _msDragon->visual->play(std::string("fail"));
    kqcore::Audio::boom();
    if (kqcore::world::CameraController* camera = _camera()) camera->shake(0.01, 0.5);
}

// Shows the next hidden word, sliding it from 100 above the mission to its home. _revealed moves
// on with each call, and a call after the last word does nothing.
void Dragon::_revealNextWord() {
    if (_revealed >= static_cast<int>(_objects.size())) return;
    WordBreaker& word = *_objects[static_cast<std::size_t>(_revealed++)];
    _dragonStrikes();
    const QORVector2D home = homeOf(word);
    word.setPosition(home.x, get_position().y - 100);
    QORAnimator::start(1);
    word.set_alpha(1);
    word.setPosition(home.x, home.y);
    QORAnimator::end();
}

void Dragon::monsterArrivedAtStartPosition(kqcore::monster::Monster* monster) {
    Mission::monsterArrivedAtStartPosition(monster);
    _faceDragon();
}

// Uses the same sign test as the dragon's placing: a start x of 0 or more gives facing 2, a
// negative one 6. It is called again after a find because update() keeps turning the monster to
// the pointer.
void Dragon::_faceDragon() {
    if (!_monster) return;
    const bool right = _monsterStartPosition.value_or(QORVector2D(0, 0)).x >= 0;
    _monster->set_facing(right ? 2 : 6);
}

void Dragon::update(double dt) {
    Mission::update(dt);
    if (_missionState != STARTED) return;
    setMonsterUserControlled(false);
    // Returning here while locked also keeps words from opening or closing under the pointer
    // during narration.
    if (interactionLock || !_delegate) return;
    const QORVector2D p = _delegate->get_worldInputPosition();
    if (_monster) _monster->facePoint(p.x, p.y);
    if (qorkit::input::QORInput::pointer()->get_justDown()) {
        // Iterates over a copy whose references keep the words alive, since answering can lead to
        // completed(), which clears _objects. The state is tested again after the loop for the
        // same reason.
        const std::vector<Ref<WordBreaker>> words = _objects;
        for (const Ref<WordBreaker>& word : words) {
            _selectedView = word->getViewUnderPoint(p);
            if (!_selectedView) continue;
            if (qorkit::input::QORInput::get_isTouch() && !word->expanded && _selectedView != _tapped) {
                _tapped = _selectedView;  // the first touch only opens the word
                break;
            }
            // A found word stays BUSY after it has faded, so its invisible bubbles cannot be
            // answered again. The search goes on to the next word instead of stopping.
            if (word->state != IDLE) continue;
            word->set_state(BUSY);
            if (isCorrect(_selectedView->data.get())) win(word.get());
            else fail(word.get());
            break;
        }
    }
    if (_missionState != STARTED) return;
    const int z = _msDragon ? _msDragon->get_worldZIndex() + 1000 : 1000;
    for (const Ref<WordBreaker>& word : _objects) {
        // A word opens within 40 of its row. With rows 100 apart the bands never overlap, so at
        // most one resting word is open, and a pointer halfway between two rows closes both.
        if (std::abs(p.y - word->get_position().y) <= 40) {
            if (!word->expanded) word->setExpanded(true, true);
        } else if (word->expanded) {
            word->setExpanded(false, true);
        }
        word->set_zIndex(z);
    }
}

// Records the find first, so the last one needed is included in the count and goes to _defeated()
// instead of the ordinary hit. The word keeps its BUSY state and its place in _objects, since a
// later miss may bring it back.
void Dragon::win(qorkit::QORObject* object) {
    Ref<WordBreaker> word(dynamic_cast<WordBreaker*>(object));
    if (!word) return;
    _completedWords.push_back(word);
    kqcore::Audio::collect();
    Ref<BaseView> bubble = _selectedView;
    if (static_cast<int>(_completedWords.size()) >= get_findsNeeded()) {
        _defeated(word, bubble);
        return;
    }
    if (_msDragon && _msDragon->visual) _msDragon->visual->play(std::string("win"));
    kqcore::Audio::hit();
    if (bubble) {
        QORAnimator::start(0.5);
        bubble->setScale(1.2, 1.2);
        QORAnimator::end();
        bubble->set_backgroundState(1);
        QORAnimator::start(0.5);
        bubble->setScale(1, 1);
        QORAnimator::end([bubble] { bubble->set_backgroundState(0); });
    }
    Ref<Dragon> self(this);
    QORAnimator::start(2);
    word->set_alpha(0);
    word->set_rotation(word->get_rotation() + TWO_TURNS);
    QORAnimator::end([self] {
        if (self->_msDragon && self->_msDragon->visual) self->_msDragon->visual->play(std::string("reset"));
        kqcore::Audio::good();
        self->_faceDragon();
    });
}

// The ending runs as one script with input locked: the hit and the fading words, the narration,
// the cheer, then the dragon's flight. The word and bubble are captured by reference count,
// because the steps run later.
void Dragon::_defeated(const Ref<WordBreaker>& word, const Ref<BaseView>& bubble) {
    interactionLock = true;
    Dragon* self = this;
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->exec([self, word, bubble] {
        Ref<kqcore::world::WorldObject> dragon = self->_msDragon;
        if (dragon && dragon->visual) dragon->visual->play(std::string("win"));
        kqcore::Audio::hit();
        if (bubble) bubble->set_backgroundState(1);
        QORAnimator::start(2);
        word->set_rotation(word->get_rotation() + TWO_TURNS);
        for (const Ref<WordBreaker>& w : self->_objects) w->set_alpha(0);
        QORAnimator::end([dragon] {
            if (dragon && dragon->visual) dragon->visual->play(std::string("reset"));
        });
    });
    s->playSound(NARR_DEFEATED).wait();
    s->exec([] { kqcore::Audio::cheer(); }).wait(1.5);
    s->exec([self, word] {
        QORAnimator::start(1);
        word->set_alpha(0);
        if (Ref<kqcore::world::WorldObject> dragon = self->_msDragon) {
            if (dragon->visual) dragon->visual->play(std::string("leave"));
            dragon->setPosition(dragon->get_position().x, dragon->get_position().y - self->_viewHeight());
        }
        kqcore::Audio::bounce();
        QORAnimator::end();
        if (self->_monster) {
            self->_monster->set_facing(4);
            if (self->_monster->visual) self->_monster->visual->play(std::string("victory"));
        }
        QORAnimator::start(1);
        for (const Ref<WordBreaker>& w : self->_objects) w->set_alpha(0);
        QORAnimator::end();
    });
    // Waits out the one-second flight before completed() removes the dragon, which would otherwise
    // vanish in mid-air.
    s->wait(1).exec([self] {
        self->interactionLock = false;
        self->completed();
    });
    run(s);
}

// A miss costs the latest find: after two finds one remains, and its word must be found again. The
// first miss with no finds costs nothing but the hint.
void Dragon::fail(qorkit::QORObject* object) {
    Ref<WordBreaker> word(dynamic_cast<WordBreaker*>(object));
    // A miss is always a tap on a word; without one there is nothing to take back or reopen.
    if (!word) return;
    Ref<WordBreaker> taken;
    if (!_completedWords.empty()) {
        taken = _completedWords.back();
        _completedWords.pop_back();
    }
    qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(std::string(POKE), "level_cache"));
    Ref<BaseView> bubble = _selectedView;
    pulse(bubble.get(), 1.5);
    if (bubble) bubble->set_backgroundState(1);
    interactionLock = true;
    Dragon* self = this;
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->playSound(NARR_THAT_WASNT_A).wait();
    s->exec([self] { self->_playSound(); }).wait(1);
    s->playSound(NARR_SOUND).wait();
    s->exec([word, taken, bubble] {
        pulse(bubble.get(), 1.2);
        if (bubble) bubble->set_backgroundState(0);
        // Both words become answerable only now. The taken one is still invisible at this point,
        // but interactionLock stays set until it has faded back in.
        if (taken) taken->set_state(IDLE);
        word->set_state(IDLE);
    });
    if (!taken) {
        s->exec([self] { self->interactionLock = false; });
    } else {
        s->playSound(NARR_NEW_WORD).wait();
        s->exec([self, taken] {
            self->_dragonStrikes();
            QORAnimator::start(1);
            taken->set_alpha(1);
            QORAnimator::end();
        });
        s->wait(1).exec([self] { self->interactionLock = false; });
    }
    run(s);
}

// Also reached straight from activate() for an unplayable record, so a missing dragon and an empty
// word list must be accepted. The dragon's visual is released before the dragon itself, while it
// can still be reached, and dropping the member makes the null checks elsewhere skip it.
void Dragon::completed() {
    Mission::completed();
    if (_msDragon) {
        _msDragon->kill();
        if (_msDragon->visual) _msDragon->visual->disposeAsset();
        _msDragon->dispose();
        _msDragon = nullptr;
    }
    for (const Ref<WordBreaker>& word : _objects) word->kill();
    _objects.clear();
    _completedWords.clear();
    _selectedView = nullptr;
    _tapped = nullptr;
}

}  // namespace kq3::world::missions
