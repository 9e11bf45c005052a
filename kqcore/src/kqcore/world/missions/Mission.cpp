/*
 * Carries a mission from idle through activation and start to completion, and provides the helpers
 * that subclasses build their play on. Activation stores and locks the monster, then walks it to
 * the start position, and its arrival calls start(). Play ends through endCeremony(), which runs
 * completed() after a short wait, or through completed() directly. Whether the world reports,
 * lends out its monster controller or shows notifications is found by casting, and what it doesn't
 * support is skipped.
 */
#include "kqcore/world/missions/Mission.h"

#include "kqcore/monster/Monster.h"
#include "kqcore/world/IMonsterControlDelegate.h"
#include "kqcore/world/INotificationControlDelegate.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/Zone.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "kqcore/world/missions/SimpleMissionProperties.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kqcore::world::missions {

using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Mission>(Mission::kClassName, WorldObject::kClassName).factory());

Mission::Mission() = default;
Mission::~Mission() = default;

qorkit::QORWorld* Mission::set_world(qorkit::QORWorld* w) {
    WorldObject::set_world(w);
    if (auto* d = dynamic_cast<IMissionDelegate*>(world)) _delegate = d;
    return world;
}

void Mission::removed() {
    WorldObject::removed();
    _zone = nullptr;
}

void Mission::setProperties(const qorkit::Dynamic& properties) {
    _properties = properties.asRef<SimpleMissionProperties>();
}

void Mission::enteredZone(Zone* zone) {
    WorldObject::enteredZone(zone);
    _zone = zone;
}

void Mission::monsterEnteredZone(monster::Monster* m, Zone*) {
    // Only an idle mission reacts, so a monster that leaves the zone and comes back during play
    // doesn't restart the walk.
    if (_missionState == IDLE) activate(m);
}

MonsterController* Mission::_controller() const {
    // The controller belongs to a separate interface of the same world, hence the cross cast. It
    // gives null without a delegate, and the lock and walk helpers then do nothing.
    auto* d = dynamic_cast<IMonsterControlDelegate*>(_delegate);
    return d ? d->get_monsterController() : nullptr;
}

bool Mission::get_monsterLocked() const {
    MonsterController* c = _controller();
    return c && !c->get_userControlled();
}

bool Mission::get_isAdvancedPlayer() const { return _delegate && _delegate->get_isAdvancedPlayer(); }
bool Mission::get_isSandbox() const { return _delegate && _delegate->get_isSandbox(); }

void Mission::setMonsterUserControlled(bool flag) {
    if (MonsterController* c = _controller()) c->setUserControlled(flag);
}

void Mission::walkMonsterTo(const QORVector2D& point, qorkit::Func<void(monster::Monster*)> callback) {
    MonsterController* c = _controller();
    if (c && _monster) c->walkTo(_monster.get(), point, std::move(callback));
}

// Without a start position the mission stays ACTIVATED after the lock, and start() has to be
// called from elsewhere. The default position of (0, 0) is the mission's own local origin, so
// normally the monster walks up to the mission.
void Mission::activate(monster::Monster* m) {
    _monster = Ref<monster::Monster>(m);
    _missionState = ACTIVATED;
    if (_delegate) {
        _delegate->missionActivated(this);
        lockMonster();
    }
    if (!_monsterStartPosition) return;
    QORVector2D target;
    convertLocalToWorld(*_monsterStartPosition, target);
    if (_visualShares()) target.add(*transform->anchor);
    // The walking monster keeps this callback and the mission keeps the monster: a weak handle lets a
    // world left during the walk go.
    walkMonsterTo(target, [self = qorkit::Weak<Mission>(this)](monster::Monster* arrived) {
        if (Ref<Mission> mission = self.lock()) mission->monsterArrivedAtStartPosition(arrived);
    });
}

void Mission::monsterArrivedAtStartPosition(monster::Monster*) {
    _monsterInPosition = true;
    start();
}

void Mission::start() {
    // The walk may end after the mission is complete, and a late arrival must not set the state
    // back to STARTED.
    if (_missionState == COMPLETE) return;
    _missionState = STARTED;
    if (_delegate) _delegate->missionStarted(this);
}

void Mission::completed() {
    // The state changes first, so whatever is called below already sees get_complete() as true.
    // The monster reference is dropped even without a delegate, but onComplete is called only when
    // there is one, and after the world has had its report.
    _missionState = COMPLETE;
    _monster.reset();
    if (!_delegate) return;
    unlockMonster();
    _delegate->missionCompleted(this);
    if (onComplete) onComplete(this);
}

void Mission::endCeremony() {
    if (_missionState == COMPLETE) return;
    // The player gets the monster back as the fanfare begins, while the state turns COMPLETE only
    // when the wait is over.
    unlockMonster();
    qorkit::audio::QORAudio::play(
        qorkit::assets::QORAssets::getSound(std::string("kq3/assets/audio/sfx/sfx_fanfare.wav"), std::string("level_cache")),
        1);
    if (auto* hud = dynamic_cast<INotificationControlDelegate*>(_delegate)) hud->get_ui()->hideNotification();
    Ref<qorkit::QORScript> ceremony = qorkit::make<qorkit::QORScript>();
    // The strong reference keeps the mission alive for as long as the script holds this callback.
    ceremony->wait(END_CEREMONY_DURATION).exec([self = Ref<Mission>(this)] { self->completed(); });
    run(ceremony);
}

// A mission with bonus treasure drops it at the centre of its zone. Otherwise the point is random,
// up to 75 units from the mission on each axis, so a draw of 0.5 gives the mission's own
// coordinate. MissionWorld dereferences the result unchecked, so an override must not return null.
Ref<QORVector2D> Mission::getTreasureDropLocation() {
    if (bonusTreasure && _zone) return _zone->center->copy();
    const QORVector2D& p = get_position();
    const double r1 = qorkit::Random::current().next(), r2 = qorkit::Random::current().next();
    return Ref<QORVector2D>(new QORVector2D(p.x - 75 + r1 * 150, p.y - 75 + r2 * 150));
}

void Mission::positionObjectInSlotWithIndex(qorkit::QORObject* object, int slots, int index, bool relative,
                                            double angleOffset) {
    // The slots span half a circle with both ends used, so three slots lie a quarter turn apart:
    // (-220, 0), (0, -220) and (220, 0) at the default radius. A single slot would divide by zero
    // and takes a step of pi instead.
    const double step = slots - 1 > 0 ? M_PI / (slots - 1) : M_PI;
    const double angle = angleOffset + M_PI + index * step;
    double x = std::cos(angle) * _objectRadiusFromPlayer, y = std::sin(angle) * _objectRadiusFromPlayer;
    // Subtracting the offset mirrors the ring through the mission's position, so the first of
    // three slots lands 220 to its right and the middle one at y + 220.
    if (relative) {
        x = get_position().x - x;
        y = get_position().y - y;
    }
    object->setPosition(x, y);
}

}  // namespace kqcore::world::missions

namespace kqcore::world {

qorkit::Ref<missions::Mission> WorldObject::create_kqcore_world_missions_Mission(const qorkit::Ref<WorldObjectData>& data,
                                                                                 const Tag& tag) {
    return qorkit::cast<missions::Mission>(create_kqcore_world_WorldObject(data, tag));
}

}  // namespace kqcore::world
