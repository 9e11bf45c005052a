/*
 * Runs a gate that opens when the right words are tapped or delivered. init takes the properties
 * and requirements, added then creates any balloons and builds the scripts, and from there the
 * monster's arrival or a balloon tap leads to correct, incorrect or complete. _orderedIndex is the
 * shared progress through the requirements. The scripts carry the narration and switch busy and
 * the monster's control on and off, so their order decides when the child can act.
 */
#include "kq3/world/doors/ObjectDoor.h"

#include "kq3/world/doors/ObjectDoorProperties.h"
#include "kq3/world/objects/Balloon.h"
#include "kqcore/Audio.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::doors {

using kqcore::monster::Monster;
using kqcore::phonics::WordData;
using objects::Balloon;
using qorkit::QORAnimator;
using qorkit::QORScript;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ObjectDoor>(ObjectDoor::kClassName, Door::kClassName)
                          .factory()
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              // A missing argument or one that is not a reference becomes an empty
                              // Dynamic, and the gate then gets null for it.
                              auto at = [&](std::size_t i) { return i < a.size() && a[i].isRef() ? a[i] : qorkit::Dynamic(); };
                              return Ref<qorkit::RefCounted>(qorkit::make<ObjectDoor>(
                                  at(0).isRef() ? at(0).asRef<kqcore::world::WorldObjectData>() : nullptr,
                                  at(1).isRef() ? at(1).asRef<ObjectDoorProperties>() : nullptr));
                          }));

namespace {

std::string narration(const char* file) { return std::string(ObjectDoor::NARRATION) + file; }

// Gives null unless the object is a balloon with a view whose data is a word. Callers compare the
// result by pointer, so a match means the same WordData record, not equal text.
const WordData* wordOf(const qorkit::QORObject* carried) {
    auto* balloon = dynamic_cast<const Balloon*>(carried);
    return balloon && balloon->view ? dynamic_cast<const WordData*>(balloon->view->data.get()) : nullptr;
}

}  // namespace

ObjectDoor::ObjectDoor() = default;
ObjectDoor::~ObjectDoor() = default;

void ObjectDoor::init(const Ref<kqcore::world::WorldObjectData>& data, const Ref<ObjectDoorProperties>& properties) {
    Door::init(Ref<qorkit::RefCounted>());
    setData(data);
    detectionRadius = 200;
    // Tappable too: a tap on the gate walks the monster there, where the gate takes over.
    addAttribute(AUTO_ACTIVATE | DETECTOR | ACTIVATABLE);
    // Null properties are replaced by a fresh object, because added and the scripts read
    // _doorProperties without a check.
    _doorProperties = properties ? properties : qorkit::make<ObjectDoorProperties>();
    if (_doorProperties->correctSequence) {
        orderedRequirements = true;
        set_requirements(&*_doorProperties->correctSequence);
    }
}

const std::vector<Ref<WordData>>* ObjectDoor::set_requirements(const std::vector<Ref<WordData>>* value) {
    // Null empties the list, while any other value is appended to what is already there. Calling
    // this twice with lists of two words leaves four requirements.
    if (!value) requirements.clear();
    else requirements.insert(requirements.end(), value->begin(), value->end());
    return value;
}

void ObjectDoor::added() {
    Door::added();
    // Null when the world is not a MissionWorld; the gate then works without notifications, camera
    // moves or control of the monster, which is why uses of _delegate are guarded.
    _delegate = dynamic_cast<kqcore::world::missions::MissionWorld*>(world);
    if (_doorProperties->words && !_doorProperties->words->empty()) {
        _objects.emplace();
        _ownsBalloons = true;
        detectionRadius = 100;
        const auto& words = *_doorProperties->words;
        const double n = static_cast<double>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            Ref<Balloon> balloon = qorkit::make<Balloon>(nullptr, words[i], 1);
            balloon->delegate = this;
            // The balloons start busy and are released at the end of the reminder, once the
            // narration has told the child what to do.
            balloon->busy = true;
            balloon->detectionRadius = 0;
            // The balloon itself must not react to the monster coming near; the gate does the
            // detecting and the balloon only answers direct activation.
            balloon->removeAttribute(DETECTOR);
            balloon->addAttribute(ACTIVATABLE | DIRECTLY_ACTIVATABLE);
            if (world) world->add(balloon.get());
            _objects->push_back(balloon);
            // The row is centred on the gate with 120 between neighbours. For three balloons and a
            // gate at x = 500 the first stands at 500 - (360 - 120) / 2 = 380, the others at 500
            // and 620.
            balloon->setPosition(get_position().x - (n * 120 - 120) / 2 + 120 * static_cast<double>(i), get_position().y - BALLOON_RISE);
            // Remembered so that incorrect can put back balloons that have floated off after a
            // right tap.
            balloon->get_metadata().set("startPosition",
                                        qorkit::Dynamic(qorkit::make<qorkit::geom::QORVector2D>(balloon->get_position().x,
                                                                                                balloon->get_position().y)));
        }
    }
    // Built last, since the reminder's steps depend on _ownsBalloons, which is settled above.
    _buildScripts();
}

void ObjectDoor::removed() {
    if (_objects)
        for (const Ref<Balloon>& b : *_objects) b->kill();
    Door::removed();
}

void ObjectDoor::_hideNotification() {
    if (_delegate) _delegate->ui->hideNotification();
}

void ObjectDoor::_setMonsterControlled(bool userControlled) {
    if (_delegate && _delegate->monsterController) _delegate->monsterController->setUserControlled(userControlled);
}

// The gate holds these scripts, so they reach it through a plain pointer.
void ObjectDoor::_buildScripts() {
    ObjectDoor* self = this;
    const bool later = _doorProperties->inWeeks9_31;
    _fail = qorkit::make<QORScript>();
    // A failure locks the gate and the monster before any sound is waited for. It ends by running
    // the reminder, which unlocks what the child needs for another try.
    _fail->exec([self] {
        qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(std::string(POKE), "level_cache"), 1);
        self->_hideNotification();
        self->busy = true;
        self->_setMonsterControlled(false);
    });
    if (!later) _fail->playSound(narration("narr_WontOpenGate.wav")).wait();
    _fail->exec([self] { self->run(self->_reminder); });

    _reminder = qorkit::make<QORScript>();
    if (_ownsBalloons) {
        _reminder->exec([self] {
            self->_hideNotification();
            self->busy = true;
        });
        _reminder->playSound(narration("narr_ReadJessicasMessage.wav")).wait();
        _reminder->playSound(narration("narr_SelectTheRightBalloonsToOpenTheGate.wav")).wait();
        // Frees the gate and its balloons but not the monster: at a balloon gate the monster stays
        // held until complete gives control back.
        _reminder->exec([self, later] {
            kqcore::Audio::good();
            if (self->_delegate) {
                self->_delegate->ui->setNotification(self->_doorProperties->text);
                if (!later) self->_delegate->ui->showNotification();
            }
            self->busy = false;
            if (self->_objects)
                for (const Ref<Balloon>& b : *self->_objects) b->busy = false;
        });
    } else {
        _reminder->exec([self] {
            self->busy = true;
            self->_setMonsterControlled(false);
        });
        _reminder->playSound(narration(later ? "narr_YouDontHaveWhatYouNeedToGetPastThisGateYet.wav" : "narr_ReadJessicasMessage.wav")).wait();
        _reminder->playSound(narration(later ? "narr_LookAroundForMoreClues.wav" : "narr_SelectTheRightBalloonsToOpenTheGate.wav")).wait();
        // Unlike the balloon gate, this one returns control here, because the monster has to walk
        // off and fetch a word.
        _reminder->exec([self, later] {
            kqcore::Audio::good();
            if (self->_delegate) {
                if (self->_doorProperties->text) self->_delegate->ui->setNotification(self->_doorProperties->text);
                // A gate without a note of its own shows the room's hint; with none, no empty capsule.
                if (!later && self->_delegate->ui->notificationText()) self->_delegate->ui->showNotification();
            }
            self->_setMonsterControlled(true);
            self->busy = false;
        });
    }
}

const WordData* ObjectDoor::_nextRequirement() const {
    // Null once the sequence is used up or when there are no requirements, so callers must test
    // the result before they compare.
    return _orderedIndex >= 0 && _orderedIndex < static_cast<int>(requirements.size()) ? requirements[_orderedIndex].get() : nullptr;
}

void ObjectDoor::monsterEnteredRadius(Monster* monster) {
    Door::monsterEnteredRadius(monster);
    if (!monster->carrying) {
        if (_ownsBalloons) {
            _setMonsterControlled(false);
            if (_delegate) {
                // The target is the monster's own position, so it has no further to walk while the
                // gate holds it.
                _delegate->monsterController->walkTo(monster, monster->get_position());
                _delegate->cameraController->setTarget(this, 1.0);
            }
            // Kept for complete, which turns the camera back to this monster.
            _monster = monster;
            Ref<QORScript> intro = qorkit::make<QORScript>();
            ObjectDoor* self = this;
            intro->playSound(narration("narr_MagicGateIntro.wav")).wait().exec([self] { self->run(self->_reminder); });
            run(intro);
        } else {
            run(_reminder);
        }
        return;
    }
    bool right = false;
    const WordData* carried = wordOf(monster->carrying.get());
    // With an order, only the word at _orderedIndex counts; without one, any required word does.
    // An empty list never matches, so a load brought to such a gate is refused.
    if (orderedRequirements) {
        right = carried && carried == _nextRequirement();
    } else {
        for (const Ref<WordData>& r : requirements) right = right || (carried && carried == r.get());
    }
    if (right) correct(monster);
    else incorrect();
}

void ObjectDoor::correct(Monster* monster) {
    // This reference keeps the carried object alive after the monster lets go of it, so that it
    // can still be killed.
    Ref<kqcore::world::WorldObject> carried = monster->carrying;
    monster->set_carrying(nullptr);
    if (carried) carried->kill();
    kqcore::Audio::collect();
    ++_orderedIndex;
    // With two ordered words the first delivery raises the index to 1 and returns, and the second
    // raises it to 2 and opens the gate. Without an order the first match opens it.
    if (orderedRequirements && _orderedIndex < static_cast<int>(requirements.size())) return;
    complete();
}

void ObjectDoor::tappedBalloon(Balloon* balloon, Monster* monster) {
    // Taps are ignored while narration has the gate busy and after it has opened.
    if (busy) return;
    balloon->busy = true;
    const WordData* next = _nextRequirement();
    // A tap past the end of the sequence has no next word and counts as wrong.
    if (!next || wordOf(balloon) != next) {
        incorrect();
        return;
    }
    if (monster && monster->carrying) {
        Ref<kqcore::world::WorldObject> carried = monster->carrying;
        monster->set_carrying(nullptr);
        carried->kill();
    }
    kqcore::Audio::collect();
    ++_orderedIndex;
    if (!orderedRequirements || _orderedIndex >= static_cast<int>(requirements.size())) complete();
    QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
    balloon->setPosition(balloon->get_position().x, balloon->get_position().y - 40);
    balloon->set_alpha(0);
    QORAnimator::end();
}

void ObjectDoor::incorrect() {
    if (_ownsBalloons) {
        // One wrong tap loses all progress: the sequence starts again from its first word.
        _orderedIndex = 0;
        if (_objects) {
            for (const Ref<Balloon>& b : *_objects) {
                if (Ref<qorkit::geom::QORVector2D> start = b->get_metadata().get("startPosition").asRef<qorkit::geom::QORVector2D>())
                    b->setPosition(start->x, start->y);
                b->busy = false;
            }
            // Only the fade back to full alpha is animated; the positions were set before the
            // animation starts, so the balloons return to their places at once.
            QORAnimator::start(0.3, std::nullopt, QORAnimator::EASE_IN_OUT);
            for (const Ref<Balloon>& b : *_objects) b->set_alpha(1);
            QORAnimator::end();
        }
    }
    // Both kinds of gate get here; a delivery gate has no row to reset and keeps its index.
    run(_fail);
}

void ObjectDoor::complete() {
    if (_ownsBalloons) {
        if (_objects) {
            QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
            // The whole row rises and fades, including balloons that were never tapped, and is
            // marked busy.
            for (const Ref<Balloon>& b : *_objects) {
                b->setPosition(b->get_position().x, b->get_position().y - 100);
                b->set_alpha(0);
                b->busy = true;
            }
            QORAnimator::end();
        }
        _hideNotification();
        if (_delegate && _monster) _delegate->cameraController->setTarget(_monster, 1.0);
        _setMonsterControlled(true);
        _objects.reset();
    }
    _hideNotification();
    // Nothing in the gate's scripts runs after this to clear the flag, so tappedBalloon stays shut
    // once the gate is open.
    busy = true;
    set_open(true);
}

// A pure question that changes no state and ignores the order: it compares the carried word with
// the given record alone.
bool ObjectDoor::isRequirementMet(Monster* monster, const WordData* record) const {
    return monster && record && wordOf(monster->carrying.get()) == record;
}

}  // namespace kq3::world::doors
