/*
 * Runs a tapping game in rounds, one for each correct word. added() creates the henchmen and picks
 * the first answer, activate() plays or skips the spoken intro, and update() turns a tap into
 * win() or fail(). These share interactionLock, which keeps taps out while a script plays, and
 * _roundsCompleted, which is also the index of the current correct word. win() either picks the
 * next answer or goes to _finish(), and completed() removes the henchmen.
 */
#include "kq3/world/missions/Henchmen.h"

#include "kq3/world/critters/Henchman.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Log.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/INotificationControlDelegate.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "kqcore/world/missions/SimpleMissionProperties.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/ResetHooks.h"

#include <cmath>

namespace kq3::world::missions {

using critters::Henchman;
using kqcore::world::missions::Mission;
using qorkit::QORScript;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Henchmen>(Henchmen::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(kqcore::world::missions::SimpleMissionProperties::kClassName));

namespace {

const std::string HENCHMEN_NARR = "kq3/assets/audio/narration/";

}  // namespace

const std::string Henchmen::NARR_TO_STOP_YOUR_MONSTER = HENCHMEN_NARR + "narr_GoblinsToStopYourMonster.wav";
const std::string Henchmen::NARR_READ_MESSAGE = HENCHMEN_NARR + "narr_GoblinsReadJessicasMessage.wav";
const std::string Henchmen::NARR_NOT_FRIGHTENED = HENCHMEN_NARR + "narr_GoblinNotFrightenend.wav";
const std::string Henchmen::NARR_REMINDER = HENCHMEN_NARR + "narr_GoblinReminder.wav";

bool& Henchmen::INTRO_DISABLED() {
    static bool disabled = false;
    // The static initialiser runs once, so the hook is added on the first call only; when the
    // reset hooks run, the flag returns to false and the intro can play again.
    static const bool hooked = qorkit::ResetHooks::add([] { disabled = false; });
    (void)hooked;
    return disabled;
}

Henchmen::Henchmen() = default;
Henchmen::~Henchmen() = default;

void Henchmen::init(const Ref<qorkit::RefCounted>& graphic) {
    Mission::init(graphic);
    type = TYPE_NAME;
}

kqcore::world::UIController* Henchmen::_hud() const {
    auto* host = dynamic_cast<kqcore::world::INotificationControlDelegate*>(_delegate);
    // Null when the delegate is missing or has no notification control, so callers test the result
    // before using it.
    return host ? host->get_ui() : nullptr;
}

void Henchmen::added() {
    Mission::added();
    if (!_objects.empty()) return;  // placed once, when the mission first enters its world
    if (_properties && _properties->words)
        for (const Ref<kqcore::phonics::WordData>& word : *_properties->words) {
            if (!word) continue;
            Ref<Henchman> henchman = qorkit::make<Henchman>(Ref<kqcore::phonics::BaseLearningData>(word), qorkit::Dynamic(1));
            addObject(henchman.get());
            _objects.push_back(henchman);
        }
    // The answer is chosen here, ahead of activate(), which ends the mission if it finds none.
    selectCorrectObject();
    const int n = static_cast<int>(_objects.size());
    for (int i = 0; i < n; ++i) {
        Henchman& henchman = *_objects[static_cast<std::size_t>(i)];
        positionObjectInSlotWithIndex(&henchman, n, i);
        // Shifted after the slot is set, since positioning afterwards would overwrite the offset.
        henchman.move(0, 50);
        kqcore::Effects::fallToPosition(henchman, nullptr);
    }
}

void Henchmen::selectCorrectObject() {
    const int round = _roundsCompleted;
    // The completed count doubles as an index: with two correct words, rounds 0 and 1 are looked
    // up and 2 returns here, leaving _correctObject as it was.
    if (!_properties || !_properties->correctWords || round >= static_cast<int>(_properties->correctWords->size())) return;
    const Ref<kqcore::phonics::WordData>& correct = (*_properties->correctWords)[static_cast<std::size_t>(round)];
    if (!correct) return;
    // The match is by text, not by object, and the loop does not stop at the first hit: if two
    // henchmen show the same text, the later one in _objects is chosen.
    Ref<Henchman> chosen;
    for (const Ref<Henchman>& henchman : _objects)
        if (!henchman->banished && henchman->view && henchman->view->data && henchman->view->data->get_text() == correct->get_text())
            chosen = henchman;
    // A round whose word no henchman left shows could never be won: it is left without an answer.
    _correctObject = chosen;
}

void Henchmen::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    // A record without correct words requires 0 rounds.
    _roundsRequired = _properties && _properties->correctWords ? static_cast<int>(_properties->correctWords->size()) : 0;
    if (!_correctObject) {
        kqcore::Log::warn("Henchmen mission '" + (_properties ? _properties->id.value_or("") : std::string()) +
                          "' has no henchman showing its first correct word: it ends at once.");
        completed();
        return;
    }
    // Held until the intro's last step, or released just below when the intro is skipped.
    interactionLock = true;
    if (kqcore::world::UIController* ui = _hud()) {
        ui->setNotification(_properties ? _properties->text : std::nullopt);
        ui->hideNotification();
    }
    if (INTRO_DISABLED()) {
        if (kqcore::world::UIController* ui = _hud()) ui->showNotification();
        interactionLock = false;
        return;
    }
    // Set as the intro starts, not when it ends, so another henchmen mission activated meanwhile
    // already skips it.
    INTRO_DISABLED() = true;
    Henchmen* self = this;
    Ref<QORScript> intro = qorkit::make<QORScript>();
    intro->playSound(NARR_TO_STOP_YOUR_MONSTER).wait().playSound(NARR_READ_MESSAGE).wait();
    intro->exec([self] {
        self->interactionLock = false;
        if (kqcore::world::UIController* ui = self->_hud()) ui->showNotification();
        kqcore::Audio::good();
    });
    run(intro);
}

void Henchmen::update(double dt) {
    Mission::update(dt);
    if (_missionState != STARTED || !_delegate) return;
    const qorkit::geom::QORVector2D p = _delegate->get_worldInputPosition();
    // Comes before the lock test, so the monster keeps turning to the pointer while a script
    // plays.
    if (_monster) _monster->facePoint(p.x, p.y);
    if (interactionLock) return;
    const double t = qorkit::Clock::current().timerStamp();
    // Two full sine cycles for each unit of t, in step for all henchmen: at t = 0 the value is 0,
    // at t = 0.125 it peaks at 1.
    for (const Ref<Henchman>& henchman : _objects) henchman->move(0, std::sin(t * 2 * 6.28318530718));
    if (!qorkit::input::QORInput::pointer()->get_justDown()) return;
    // A copy, so the loop and the henchman in hand stay valid even if win() or fail() leads to
    // _objects being cleared.
    const std::vector<Ref<Henchman>> henchmen = _objects;
    for (const Ref<Henchman>& henchman : henchmen) {
        // A banished henchman has gone: its empty place is not a henchman to tap.
        if (henchman->banished || !henchman->hitTest(p)) continue;
        // Locked before the outcome is handled, because win() and fail() decide themselves when
        // taps count again. A tap that hits nobody leaves the lock open.
        interactionLock = true;
        if (henchman == _correctObject) win(henchman.get());
        else fail(henchman.get());
        return;
    }
}

void Henchmen::win(qorkit::QORObject* object) {
    Mission::win(object);
    Ref<Henchman> henchman(dynamic_cast<Henchman*>(object));
    if (!henchman) return;
    // Banished before the next search, which passes over banished henchmen.
    henchman->set_banished(true);
    ++_roundsCompleted;
    kqcore::Audio::hit();
    if (Ref<qorkit::QORObject> flash = kqcore::Effects::magicFlashOnObject(*henchman, false, 0, -30))
        flash->set_zIndex(flash->get_zIndex() + 100);
    Henchmen* self = this;
    Ref<QORScript> s = qorkit::make<QORScript>();
    // With two correct words, the first win makes 1 < 2 and the next answer is chosen after half a
    // second; the second makes 2 < 2 false and the mission finishes. The lock is not released on
    // the way to _finish().
    if (_roundsCompleted < _roundsRequired) {
        s->wait(0.5).exec([self] {
            self->selectCorrectObject();
            // When the search finds no henchman for the new round, the mission finishes early
            // instead of waiting for a tap that cannot win.
            if (!self->_correctObject) self->_finish();
            else self->interactionLock = false;
        });
        run(s);
    } else {
        _finish();
    }
}

// The henchmen still standing leave; then the end ceremony.
void Henchmen::_finish() {
    Henchmen* self = this;
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->exec([self] {
        for (const Ref<Henchman>& henchman : self->_objects)
            if (!henchman->banished) kqcore::Effects::riseFromPosition(*henchman, nullptr);
    });
    s->wait(1).exec([self] {
        qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(std::string(WHIMPER), "level_cache"));
        self->endCeremony();
    });
    run(s);
}

void Henchmen::fail(qorkit::QORObject* object) {
    Mission::fail(object);
    Ref<Henchman> henchman(dynamic_cast<Henchman*>(object));
    if (!henchman) {
        interactionLock = false;
        return;
    }
    Henchmen* self = this;
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->exec([henchman] {
        // Read when the step runs, so the henchman returns to exactly where it stood. It moves to
        // (0, 0) in one half-second phase and back in the next, which the wait(1) below covers.
        const qorkit::geom::QORVector2D place = henchman->get_position();
        qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(std::string(POKE), "level_cache"));
        qorkit::QORAnimator::start(0.5);
        henchman->setPosition(0, 0);
        qorkit::QORAnimator::addPhase(0.5, 0.5);
        henchman->setPosition(place.x, place.y);
        qorkit::QORAnimator::end();
    });
    s->wait(1).playSound(NARR_NOT_FRIGHTENED).wait();
    s->exec([self] {
        if (kqcore::world::UIController* ui = self->_hud()) ui->showNotification();
    });
    s->playSound(NARR_REMINDER).wait();
    s->exec([self] {
        kqcore::Audio::good();
        // Released last, so no new tap is taken until the reminder has been spoken.
        self->interactionLock = false;
    });
    run(s);
}

void Henchmen::completed() {
    Mission::completed();
    interactionLock = false;
    // Killed before the list lets go of them; clearing _correctObject then drops the mission's
    // remaining reference to the answer.
    for (const Ref<Henchman>& henchman : _objects) henchman->kill();
    _objects.clear();
    _correctObject = nullptr;
}

}  // namespace kq3::world::missions
