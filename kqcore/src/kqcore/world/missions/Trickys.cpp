/*
 * Runs the tricky mission from its properties to its completion. The record set by setProperties
 * decides whether activate can spawn a tricky; start then plays the narration with the monster
 * locked, and update drives the hops and counts touches. The third touch hands over to a chain of
 * callbacks: leap away, optional word hunt, joining the monster, completion. The monster lock and
 * _trickyBusy hold update back while a script or a hop is running. Callbacks hold the mission
 * weakly, so one that runs after the mission is gone does nothing.
 */
#include "kqcore/world/missions/Trickys.h"

#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/ui/TrickyHunt.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "kqcore/world/ICameraControlDelegate.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/TrickysProperties.h"

#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/tween/QOREasing.h"

#include <cmath>

namespace kqcore::world::missions {

using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Trickys>(Trickys::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass("kqcore.world.missions.TrickysProperties"));

namespace {

std::string trickysNarration(const char* name) { return Narr::getPath(std::string("kqworld/assets/trickys/") + name); }

}  // namespace

Trickys::Trickys() = default;
Trickys::~Trickys() = default;

void Trickys::init(const Ref<qorkit::RefCounted>& graphic) {
    Mission::init(graphic);
    type = TYPE_NAME;
    _monsterStartPosition = QORVector2D(-100, 0);
}

qorkit::QORObject& Trickys::setPosition(double x, double y) {
    _addSpotsAround(x, y);
    return Mission::setPosition(x, y);
}

void Trickys::_addSpotsAround(double x, double y) {
    for (int k = 0; k < 5; ++k) {
        // The factor is a fifth of a full turn in radians, so the spots lie 72 degrees apart on a
        // circle of radius 200. For a mission at (0, 0), k = 0 gives (0, 200) and k = 1 about
        // (190, 62).
        const double angle = k * 1.256637061436;
        positions.emplace_back(x + SPOT_RADIUS * std::sin(angle), y + SPOT_RADIUS * std::cos(angle));
    }
}

void Trickys::setProperties(const qorkit::Dynamic& properties) {
    Mission::setProperties(properties);
    auto props = properties.asRef<TrickysProperties>();
    // Properties whose tricky names no record leave the mission without one: it completes at once.
    set_trickyData(props ? props->tricky : nullptr);
    // Must follow set_trickyData, which resets the sentences and falls back to the word's demo
    // sentences. Sentences given in the properties replace that fallback.
    if (props && props->sentences) sentences = props->sentences;
}

const Ref<trickys::TrickyData>& Trickys::set_trickyData(const Ref<trickys::TrickyData>& record) {
    trickyData = record;
    // Cleared first so that sentences of an earlier record don't survive a change to one without
    // demo sentences.
    sentences.reset();
    if (record && record->word && record->word->demoSentences) sentences = record->word->demoSentences;
    return trickyData;
}

// Returns null only when there is no record, which activate takes as a reason to complete. Calling
// it again reuses the assets and the tricky, and adds the tricky to the world only if it is in
// none.
trickys::Tricky* Trickys::spawnTricky() {
    if (!trickyData) return nullptr;
    if (!_trickyAssets) _trickyAssets = trickys::Tricky::loadTrickysAssetLibrary();
    if (!tricky) {
        tricky = qorkit::make<trickys::Tricky>(trickyData, _trickyAssets);
        tricky->setScale(0.6);
        tricky->setPosition(get_position().x, get_position().y);
    }
    if (!tricky->world && world) world->addObject(tricky.get());
    return tricky.get();
}

void Trickys::activate(monster::Monster* m) {
    // Only an idle mission can be activated, so a repeated call spawns nothing and can't restart a
    // mission under way.
    if (_missionState != IDLE) return;
    Mission::activate(m);
    if (!spawnTricky()) completed();
}

void Trickys::monsterArrivedAtStartPosition(monster::Monster* m) {
    Mission::monsterArrivedAtStartPosition(m);
    if (m) m->set_facing(6);
}

void Trickys::start() {
    // A mission that completed on activation (no tricky) still sees the monster arrive.
    if (_missionState == COMPLETE) return;
    Mission::start();
    // The monster stays locked until the script's last step, and update returns early meanwhile,
    // so no touch counts during the narration.
    lockMonster();
    if (positions.empty()) {
        // Placed without setPosition: the tricky hops around wherever the mission stands.
        Log::warn("Tricky mission started before any spot exists; spots made around the mission");
        // Fills positions before the script below reads positions[0].
        _addSpotsAround(get_position().x, get_position().y);
    }
    if (!tricky) {
        completed();
        return;
    }
    qorkit::Weak<Trickys> self(this);
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(trickysNarration("narr_TrickyTheresATrickyTickleHerThreeTimesAndSheWillJoinYou.wav"))
        .wait()
        .targetObject(tricky)
        .animate(1, 0, qorkit::tween::QOREasing::quadraticEaseInOut)
        .position(positions[0].x, positions[0].y)
        .wait()
        .exec([self] { if (Trickys* t = self.get()) t->unlockMonster(); });
    run(script);
}

// Touches count only in a started mission with the monster unlocked and the tricky at rest.
// Without the busy check, one contact could count again on each frame of a hop.
void Trickys::update(double dt) {
    Mission::update(dt);
    if (_missionState != STARTED || !tricky || !_monster || get_monsterLocked() || _trickyBusy || positions.empty())
        return;
    if (get_timeInCurrentState() > HOP_INTERVAL) moveTricky();
    // A hop begun just above is still running here, so this frame's touch test is skipped.
    if (_trickyBusy) return;
    const auto& m = _monster->get_position();
    const auto& t = tricky->get_position();
    // The limit itself is not a touch: offsets of 39 and 52 give a distance of exactly 65 and
    // return here.
    if (std::hypot(m.x - t.x, m.y - t.y) >= TOUCH_DISTANCE) return;
    ++catchCount;
    if (catchCount >= TRICKY_CAPTURES_REQUIRED) {
        // Locking again stops update from counting further touches while the leap, the hunt and
        // the joining play out.
        lockMonster();
        _monster->set_facing(4);
        qorkit::Weak<Trickys> self(this);
        trickyLeapsAway([self] { if (Trickys* t = self.get()) t->presentUI(); });
    } else {
        tricky->giggle();
        moveTricky();
    }
}

// Sends the tricky to another spot and returns the spot it is heading for. The mission's state
// number doubles as the index of the current spot.
QORVector2D Trickys::moveTricky() {
    if (positions.empty() || !tricky) {
        Log::warn("Tricky mission asked to hop without spots or a tricky");
        return QORVector2D(get_position().x, get_position().y);
    }
    _trickyBusy = true;
    const int n = static_cast<int>(positions.size());
    // With five spots and a random number from 0 up to but not including 1, the step is 1, 2 or 3,
    // so the tricky never stays where it is. From spot 4, a random 0.5 gives 2.5, cut to step 2,
    // and (4 + 2) % 5 = spot 1. The max below keeps the step at 1 when there is a single spot.
    const int step = static_cast<int>(1 + qorkit::Random::current().next() * (n - 2));
    const int next = n > 0 ? (state + std::max(step, 1)) % n : 0;
    set_state(next);
    const QORVector2D spot = positions[static_cast<std::size_t>(next)];
    qorkit::Weak<Trickys> self(this);
    qorkit::QORAnimator::start(1, 0.0, qorkit::QORAnimator::EASE_IN_OUT);
    tricky->setPosition(spot.x, spot.y);
    qorkit::QORAnimator::end([self] { if (Trickys* t = self.get()) t->trickyMoveComplete(); });
    // Outside a world the flag is cleared at once, so that update doesn't depend on the
    // animation's callback to go on.
    if (!tricky->world) trickyMoveComplete();
    return spot;
}

// Needs a tricky, which update has checked before calling. The callback runs as the last step of
// the script, once the tricky has moved 600 up.
void Trickys::trickyLeapsAway(qorkit::Func<void()> callback) {
    tricky->giggle();
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(tricky)
        .animate(0.7, 0, qorkit::tween::QOREasing::quadraticEaseOut)
        .moveBy(0, -600)
        .wait()
        .exec([callback] { if (callback) callback(); });
    run(script);
}

void Trickys::presentUI() {
    auto* gameWorld = dynamic_cast<GameWorldBase*>(world);
    // The hunt is optional: without a sentence or a world that has a UI, the mission goes straight
    // to the joining.
    if (!sentences || sentences->empty() || !gameWorld || !gameWorld->ui) {
        trickyJoinsMonster();
        return;
    }
    // Only the first sentence is used. The hunt gets a tricky of its own, built from the same
    // record and assets, while the mission's tricky is kept for trickyJoinsMonster.
    auto hunt = qorkit::make<ui::TrickyHunt>(sentences->front(), qorkit::make<trickys::Tricky>(trickyData, _trickyAssets));
    qorkit::Weak<Trickys> self(this);
    hunt->onComplete = [self] { if (Trickys* t = self.get()) t->trickyJoinsMonster(); };
    gameWorld->ui->set_modal(hunt.get());
}

void Trickys::trickyJoinsMonster() {
    if (!_monster || !tricky) {
        completed();
        return;
    }
    if (auto* cameras = dynamic_cast<ICameraControlDelegate*>(_delegate); cameras && cameras->get_cameraController()) {
        CameraController& camera = *cameras->get_cameraController();
        camera.setZoom(2, 1.0);
        camera.setTarget(_monster.get(), 1.0);
    }
    // Read once, before the script is built, so the path is fixed from here on; the lock taken at
    // the third touch is still in place.
    const QORVector2D m(_monster->get_position().x, _monster->get_position().y);
    const bool sandbox = get_isSandbox();
    qorkit::Weak<Trickys> self(this);
    auto script = qorkit::make<qorkit::QORScript>();
    // For a monster at (300, 400) the tricky is put at (220, -200), drops 600 to land at (220,
    // 400), then moves to (300, 350) while it shrinks and makes one full turn. A sandbox leaves
    // out the narration and the pause before the last sound.
    script->targetObject(tricky)
        .position(m.x - 80, m.y - 600)
        .animate(0.5, 0, qorkit::tween::QOREasing::quadraticEaseOut)
        .moveBy(0, 600)
        .wait()
        .targetObject(_monster)
        .playAnim("attention")
        .targetObject(tricky);
    if (!sandbox) script->playSound(trickysNarration("narr_TrickyJoins.wav")).wait(-3);
    script->playSound(Audio::collectSFX())
        .animate(0.5, 0, qorkit::tween::QOREasing::quadraticEaseIn)
        .position(m.x, m.y - 50)
        .scale(0.5, 0.5)
        .rotation(6.28318530718)
        .wait()
        .kill()
        .targetObject(_monster)
        .playAnim("victory");
    if (!sandbox) script->wait(2.5);
    script->playSound(Audio::goodSFX()).exec([self] { if (Trickys* t = self.get()) t->completed(); });
    run(script);
}

// Can run with no tricky or assets, as when activation finds no record. The tricky is disposed
// before the library it was built from, and both references are reset so that a second call
// doesn't dispose them twice.
void Trickys::completed() {
    Mission::completed();
    if (tricky) {
        tricky->dispose();
        tricky.reset();
    }
    if (_trickyAssets) {
        _trickyAssets->dispose();
        _trickyAssets.reset();
    }
}

}  // namespace kqcore::world::missions
