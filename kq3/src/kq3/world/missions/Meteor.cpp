/*
 * Drives a touch game in which every object repeats one cycle of falling, lying and vanishing.
 * activate() sets up the places, scripts and meteors in that order, and an intro then releases the
 * lock. From then on update() starts the strike script on each idle meteor and passes touched ones
 * to isCorrectMeteor(), which scores the touch and either plays a hint, opens the next round or
 * ends the mission. interactionLock pauses update() during these scripts. A meteor's metadata,
 * busy flag and state carry its progress from step to step.
 */
#include "kq3/world/missions/Meteor.h"

#include "kq3/world/objects/PhonicsCarrier.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ICameraControlDelegate.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "kqcore/world/missions/SimpleMissionProperties.h"
#include "kqcore/world/objects/Star.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace kq3::world::missions {

using kq3::world::objects::PhonicsCarrier;
using kqcore::world::missions::Mission;
using qorkit::QORAnimator;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Meteor>(Meteor::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(kqcore::world::missions::SimpleMissionProperties::kClassName));

namespace {

// Rows and columns are offsets from the mission's position. activate() walks them row by row, so a
// place's index is row * 4 + column: place 5 lies at (-66, -50).
constexpr double ROWS[] = {-150, -50, 50, 150};
constexpr double COLUMNS[] = {-200, -66, 66, 200};

double random() { return qorkit::Random::current().next(); }

double distance(const QORVector2D& a, const QORVector2D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Meteor::Meteor() = default;
Meteor::~Meteor() = default;

// A flag that is missing or not a bool counts as not landed.
bool Meteor::landed(PhonicsCarrier& meteor) {
    const qorkit::Dynamic flag = meteor.get_metadata().get("landed");
    return flag.isBool() && flag.asBool();
}

void Meteor::activate(kqcore::monster::Monster* monster) {
    // The landing places reach past the mission's radius: a monster walking out to a meteor and back
    // must not make the meteors fall a second time beside the first, forgotten ones.
    if (_missionState != IDLE) return;
    Mission::activate(monster);
    _meteorPositions.clear();
    for (double y : ROWS)
        for (double x : COLUMNS) _meteorPositions.push_back({QORVector2D(get_position().x + x, get_position().y + y), nullptr});
    // The scripts must exist before update() first runs _meteorStrike on a meteor.
    _buildScripts();
    // Keeps update() from starting any meteor until the intro's last step lifts the lock.
    interactionLock = true;
    _makeMeteors();
    // Must follow _makeMeteors(), since it picks from the meteors made there.
    selectCorrectObjects();

    const std::string narration(NARRATION);
    Ref<QORScript> intro = qorkit::make<QORScript>();
    intro->playSound(narration + "narr_EnteredMeteorZone.wav").wait().wait(0.1);
    intro->playSound(narration + "narr_MeteorsFullOfStars.wav").wait();
    _sayRightSound(*intro);
    intro->exec([self = qorkit::Weak<Meteor>(this)] {
        Ref<Meteor> mission = self.lock();
        // completed() empties _objects, so a late intro step finds nothing to enable.
        if (!mission || !mission->_objects) return;
        mission->_giveBackControl();
        for (const Ref<PhonicsCarrier>& m : *mission->_objects) m->enable();
    });
    run(intro);
}

// Builds the two scripts that all meteors share. step() wraps a member function so that it acts on
// whichever object is running the script, which is why no script is needed per meteor.
void Meteor::_buildScripts() {
    const qorkit::Weak<Meteor> self(this);
    auto step = [self](void (Meteor::*what)(PhonicsCarrier&)) {
        return [self, what](qorkit::QORObject& target) {
            Ref<Meteor> mission = self.lock();
            if (auto* meteor = dynamic_cast<PhonicsCarrier*>(&target); mission && meteor) ((*mission).*what)(*meteor);
        };
    };
    _meteorReset = qorkit::make<QORScript>();
    _meteorReset->run(step(&Meteor::vanish));
    _meteorStrike = qorkit::make<QORScript>();
    // The one-second wait matches the length of the animation in fall(), so land() comes as the
    // meteor reaches the ground. It then lies there for four seconds.
    _meteorStrike->run(step(&Meteor::fall)).wait(1).run(step(&Meteor::land)).wait(4);
    // The reset is a script of its own, so that a touch can stop the strike and run the reset
    // alone.
    _meteorStrike->run([reset = _meteorReset](qorkit::QORObject& target) { target.run(reset); });
}

void Meteor::_makeMeteors() {
    // Both lists are created before the early return, so without gpcs the other methods find empty
    // lists rather than none.
    _objects.emplace();
    _correctObjects.emplace();
    if (!_properties || !_properties->gpcs) return;
    const qorkit::QORCamera* camera = world ? world->camera.get() : nullptr;
    const double w = camera ? camera->viewportWidth : 800, h = camera ? camera->viewportHeight : 600;
    for (const Ref<kqcore::phonics::GPCData>& gpc : *_properties->gpcs) {
        Ref<PhonicsCarrier> meteor = qorkit::make<PhonicsCarrier>(
            qorkit::assets::QORAssets::getGraphic(std::string(CLIP), std::string("level_cache")), gpc, 0);
        if (meteor->visual) {
            meteor->visual->set_anchor(9);
            meteor->visual->play(std::string("orange"));
        }
        meteor->set_autoActivate(true);
        meteor->detectionRadius = 70;
        // Starts one screen height above the mission, at a random x within one screen width
        // centred on it: with 800 wide, a random 0.25 gives 200 - 400 = -200.
        const QORVector2D start(get_position().x + random() * w - w / 2, get_position().y - h);
        meteor->setPosition(start.x, start.y);
        if (world) world->add(meteor.get());
        // A copy of the start is kept because vanish() sends the meteor back there for its next
        // fall.
        meteor->get_metadata().set("startPosition", start.copy());
        meteor->get_metadata().set("landed", false);
        // fall() later stores the index of the landing place in state. Until then the occupant
        // check in vanish() keeps this value from freeing a place the meteor does not hold.
        meteor->state = 3;
        _objects->push_back(meteor);
    }
}

void Meteor::selectCorrectObjects() {
    if (!_correctObjects) _correctObjects.emplace();
    _correctObjects->clear();
    if (!_objects) return;
    for (const Ref<PhonicsCarrier>& meteor : *_objects) {
        auto* view = dynamic_cast<kqcore::phonics::CapsuleView*>(meteor->view.get());
        if (!view || !_properties || !_properties->correctGPCs) continue;
        const std::optional<std::string> text = view->get_text();
        // Matches by the text shown, not by the identity of the record. The break keeps a meteor
        // from being listed twice when two wanted GPCs share a grapheme.
        for (const Ref<kqcore::phonics::GPCData>& gpc : *_properties->correctGPCs)
            if (gpc && gpc->grapheme == text) {
                _correctObjects->push_back(meteor);
                break;
            }
    }
}

// With no right meteor there is no sound to say: the hint goes on without it.
void Meteor::_sayRightSound(QORScript& script) {
    const std::string narration(NARRATION);
    script.playSound(narration + "narr_CollectMeteors.wav").wait();
    if (_correctObjects && !_correctObjects->empty()) {
        Ref<PhonicsCarrier> first = _correctObjects->front();
        // The step holds its own reference to the meteor, so the sound can still be said if the
        // list has been emptied by then.
        script.exec([first] { first->say(); }).wait(1);
    }
    // Without a wait() here, the step the caller adds next does not wait for this line to end.
    script.playSound(narration + "narr_DotDotDotSound.wav");
}

void Meteor::_giveBackControl() {
    unlockMonster();
    interactionLock = false;
}

// Each frame starts the meteors that are not busy and looks for touches. While the lock is on it
// does neither, though strikes already running go on.
void Meteor::update(double dt) {
    Mission::update(dt);
    if (_missionState != STARTED || interactionLock || !_objects || !_monster) return;
    const Meteors meteors = *_objects;  // a touch may end the mission
    for (const Ref<PhonicsCarrier>& meteor : meteors) {
        // Checked again for each meteor because a touch sets the lock: if the monster stands on
        // two meteors, only the first counts.
        if (interactionLock || !_monster) break;
        // fall() sets busy and the end of vanish() clears it, so a meteor in mid-cycle is not
        // started again.
        if (!meteor->busy) meteor->run(_meteorStrike);
        if (landed(*meteor) && distance(_monster->get_position(), meteor->get_position()) < TOUCH_DISTANCE)
            isCorrectMeteor(meteor.get());
    }
}

// Picks a random free place far enough from the monster and glides there. If every try fails, the
// meteor stays where it is and holds no place, while the rest of the strike still runs.
void Meteor::fall(PhonicsCarrier& meteor) {
    meteor.busy = true;
    meteor.get_metadata().set("landed", false);
    if (!_monster || _meteorPositions.empty()) return;
    for (int attempt = 0; attempt < PLACE_TRIES; ++attempt) {
        const auto i = static_cast<std::size_t>(random() * static_cast<double>(_meteorPositions.size()));
        // The index is clamped to the last place in case the product reaches the size. With
        // sixteen places a random 0.5 gives place 8.
        LandingPlace& place = _meteorPositions[std::min(i, _meteorPositions.size() - 1)];
        // With the monster at the mission's centre, the two inner columns are ruled out (at most
        // about 164 away) and the two outer ones stay open (at least about 206), which leaves
        // eight places.
        if (place.occupied || distance(_monster->get_position(), place.pos) <= MONSTER_CLEARANCE) continue;
        // Shifts the landing by whole units of less than or up to 10 each way, so a place is not
        // hit at the same spot each time: a random 0.99 gives 9.8, cut to 9.
        const double a = std::trunc(random() * 20 - 10), b = std::trunc(random() * 20 - 10);
        QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN);
        meteor.setPosition(place.pos.x + a, place.pos.y + b);
        QORAnimator::end();
        place.occupied = &meteor;
        // The distance from the start of the vector is the place's index. It stays valid because
        // the vector is filled only in activate().
        meteor.state = static_cast<int>(&place - _meteorPositions.data());
        return;
    }
}

void Meteor::land(PhonicsCarrier& meteor) {
    kqcore::Audio::boom();
    // The shake is optional: it is skipped when the delegate offers no camera control or has no
    // camera.
    if (auto* cameras = dynamic_cast<kqcore::world::ICameraControlDelegate*>(_delegate))
        if (kqcore::world::CameraController* camera = cameras->get_cameraController()) camera->shake(0.01, 1);
    // From here until the flag is cleared, update() counts the monster coming near as a touch.
    meteor.get_metadata().set("landed", true);
}

// Fades the meteor out and resets it in the animation's end callback, so its landing place stays
// taken until then. The callback holds mission and meteor weakly and does nothing if either is
// gone.
void Meteor::vanish(PhonicsCarrier& meteor) {
    QORAnimator::start(1, random() * 2);
    meteor.set_alpha(0);
    QORAnimator::end([self = qorkit::Weak<Meteor>(this), m = qorkit::Weak<PhonicsCarrier>(&meteor)] {
        Ref<Meteor> mission = self.lock();
        Ref<PhonicsCarrier> meteor = m.lock();
        if (!mission || !meteor) return;
        // A touch has already cleared this flag; a meteor nobody touched still carries it up to
        // here.
        meteor->get_metadata().set("landed", false);
        // Only the place this meteor holds is freed: one that found none holds none.
        const auto at = static_cast<std::size_t>(meteor->state);
        if (at < mission->_meteorPositions.size() && mission->_meteorPositions[at].occupied == meteor.get())
            mission->_meteorPositions[at].occupied = nullptr;
        meteor->state = 0;
        meteor->busy = false;
        auto start = meteor->get_metadata().get("startPosition").asRef<QORVector2D>();
        // Moved back up before it turns opaque, so it does not reappear on the ground.
        if (start) meteor->setPosition(start->x, start->y);
        meteor->set_alpha(1);
        const auto& colours = mission->_availableColours;
        // With three colours a random 0.7 gives 2.1, so index 2, "orange". The list must hold at
        // least one name, as the clamp uses size() - 1.
        const auto k = std::min(static_cast<std::size_t>(random() * static_cast<double>(colours.size())), colours.size() - 1);
        if (meteor->visual) meteor->visual->play(colours[k]);
    });
}

// More than a test: it records the attempt, sets the lock and starts the scripts that follow a
// touch. It returns false without any of this when there is no meteor or no list of right ones.
bool Meteor::isCorrectMeteor(PhonicsCarrier* meteor) {
    if (!meteor || !_correctObjects) return false;
    const bool right = std::find(_correctObjects->begin(), _correctObjects->end(), meteor) != _correctObjects->end();
    auto gpc = meteor->view ? qorkit::cast<kqcore::phonics::GPCData>(meteor->view->data) : Ref<kqcore::phonics::GPCData>();
    if (gpc && _monster && _monster->monsterData && _monster->monsterData->save)
        _monster->monsterData->save->attemptedGPC(gpc, right);
    const qorkit::Weak<Meteor> self(this);
    if (!right) {
        // Cleared at once, so the meteor cannot be touched again while its reset runs.
        meteor->get_metadata().set("landed", false);
        meteor->set_alpha(0);
        // Stopped before the reset starts; otherwise the strike would go on to run the same reset
        // a second time.
        meteor->stopScript(_meteorStrike.get());
        kqcore::Effects::magicPuffOnObject(*meteor);
        meteor->run(_meteorReset);
        // Stays on until the hint's last step, so no new strike starts and no touch counts while
        // the hint plays.
        interactionLock = true;
        Ref<QORScript> hint = qorkit::make<QORScript>();
        hint->wait(1).playSound(std::string(NARRATION) + "narr_MeteorFailAlt.wav").wait();
        _sayRightSound(*hint);
        hint->exec([self] {
            if (Ref<Meteor> mission = self.lock()) mission->_giveBackControl();
        });
        run(hint);
        return false;
    }
    kqcore::Audio::collect();
    interactionLock = true;
    ++_roundsCompleted;
    meteor->get_metadata().set("landed", false);
    meteor->set_alpha(0);
    meteor->stopScript(_meteorStrike.get());
    _starBurst(meteor->get_position());
    meteor->run(_meteorReset);
    Ref<QORScript> next = qorkit::make<QORScript>();
    // With six rounds required, the fifth right meteor lifts the lock after 0.1 seconds and play
    // goes on; the sixth goes to the other branch, where the lock stays on until completed().
    if (_roundsCompleted < _roundsRequired) {
        next->wait(0.1).exec([self] {
            if (Ref<Meteor> mission = self.lock()) mission->interactionLock = false;
        });
    } else {
        next->playSound(std::string(NARRATION) + "narr_MeteorZoneCleared.wav").wait();
        next->exec([] { kqcore::Audio::cheer(); }).wait(1);
        next->exec([self] {
            if (Ref<Meteor> mission = self.lock()) mission->completed();
        });
    }
    run(next);
    return true;
}

void Meteor::_starBurst(const QORVector2D& at) {
    if (!world) return;
    for (int n = 0; n < 5; ++n) {
        Ref<kqcore::world::objects::Star> star = qorkit::make<kqcore::world::objects::Star>();
        // The angle step is a fifth of a full turn, 72 degrees, so the five stars are evenly
        // spaced on a circle of radius 80: the first at (80, 0), the second near (25, 76).
        star->setPosition(at.x + STAR_RING * std::cos(n * 1.256637061436), at.y + STAR_RING * std::sin(n * 1.256637061436));
        star->set_zIndex(1);
        world->add(star.get());
    }
}

void Meteor::completed() {
    Mission::completed();
    // The meteors are killed while the list still exists; emptying it afterwards makes update()
    // return early.
    if (_objects)
        for (const Ref<PhonicsCarrier>& meteor : *_objects) meteor->kill();
    interactionLock = false;
    _objects.reset();
    _correctObjects.reset();
}

}  // namespace kq3::world::missions
