/*
 * Runs a monster's trip into a minigame as a chain of callbacks: activate locks the player's
 * control and starts the walk, monsterArrived asks the exploring world to collect her, and
 * enterGame passes on the destination. Each callback holds a reference to the entrance, so it
 * outlives the wait. The icon is a child object made in init, which has to run before a
 * destination or an offer is set.
 */
#include "kqcore/world/TubeEntrance.h"

#include "kqcore/Audio.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/tween/QOREasing.h"

#include <cmath>

namespace kqcore::world {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TubeEntrance>(TubeEntrance::kClassName, WorldObject::kClassName)
                          .factory()
                          .propertyClass("kqcore.games.GameInstanceProperties"));

TubeEntrance::TubeEntrance() = default;
TubeEntrance::~TubeEntrance() = default;

void TubeEntrance::init(const Ref<qorkit::RefCounted>&) {
    WorldObject::init(Ref<qorkit::RefCounted>());
    icon = qorkit::make<qorkit::QORObject>();
    // The visual starts empty but must exist, because set_destination and setOffered use it
    // unchecked.
    icon->addVisual(Ref<qorkit::RefCounted>());
    addObject(icon.get());
    detectionRadius = 60;
}

Ref<WorldObjectData> TubeEntrance::objectData() { return WorldObjectData::create(std::string(TYPE_ID), std::nullopt, kClassName); }

void TubeEntrance::added() {
    WorldObject::added();
    // The cast gives null in any other kind of world, and activate then stops after the base
    // class's part.
    _exploringWorld = dynamic_cast<ExploringWorld*>(world);
}

void TubeEntrance::removed() {
    WorldObject::removed();
    _exploringWorld = nullptr;
}

void TubeEntrance::setProperties(const qorkit::Dynamic& properties) {
    WorldObject::setProperties(properties);
    set_destination(properties.asRef<minigame::GameInstanceProperties>());
}

// A record without a game counts as no destination. The two flags set here are the ones setOffered
// writes, so whichever is called last decides them.
minigame::GameInstanceProperties* TubeEntrance::set_destination(const Ref<minigame::GameInstanceProperties>& record) {
    if (record && record->game) {
        destination = record;
        icon->visual->setAsset(qorkit::assets::QORAssets::getGraphic(record->game->iconPath));
    } else {
        destination.reset();
        icon->visual->setAsset(nullptr);
    }
    icon->visual->set_anchor(6);
    set_autoActivate(static_cast<bool>(destination));
    set_activatable(static_cast<bool>(destination));
    return destination.get();
}

void TubeEntrance::activate(monster::Monster* m) {
    WorldObject::activate(m);
    if (!_exploringWorld || !destination) return;
    // Locking comes before the walk because it also halts the monster and drops her pending
    // target.
    _exploringWorld->monsterController->setUserControlled(false);
    _exploringWorld->monsterController->walkTo(m, get_position(),
                                               [self = Ref<TubeEntrance>(this)](monster::Monster* arrived) {
                                                   self->monsterArrived(arrived);
                                               });
}

bool TubeEntrance::hitTest(const qorkit::geom::QORVector2D& point, bool pixelTest) {
    // The icon floats above the hole; a child taps either.
    return WorldObject::hitTest(point, pixelTest) || icon->hitTest(point, pixelTest);
}

void TubeEntrance::monsterArrived(monster::Monster* m) {
    if (_exploringWorld) _exploringWorld->tubeCollect(m, [self = Ref<TubeEntrance>(this)] { self->enterGame(); });
}

// The destination is read at this moment, not when the entrance was activated, so a change during
// the walk takes effect.
void TubeEntrance::enterGame() {
    if (onEnterGame) onEnterGame(destination);
}

void TubeEntrance::getAttention(bool playSound) {
    if (busy) return;
    if (playSound) Audio::collect();
    // The resting height is taken before the block opens, so the second phase can bring the icon
    // back to it: from 0 up to -100, then down to 0.
    const double y = icon->get_position().y;
    qorkit::QORAnimator::start(0.5, 0, qorkit::tween::QOREasing::quadraticEaseInOut);
    icon->move(0, -100);
    qorkit::QORAnimator::addPhase(0.5, 0.5, qorkit::tween::QOREasing::bounceEaseOut);
    icon->setPosition(icon->get_position().x, y);
    qorkit::QORAnimator::end([self = Ref<TubeEntrance>(this)] { self->pulsing = true; });
}

void TubeEntrance::setOffered(bool offered) {
    set_autoActivate(offered);
    set_activatable(offered);
    icon->visual->set_enabled(offered);
}

void TubeEntrance::setAccessible(bool accessible) {
    busy = !accessible;
    if (accessible) Audio::collect();
    icon->animate(1);
    // The moves are relative, so calls need to alternate: hiding takes an icon from 0 to -100 and
    // showing returns it to 0, but showing twice would leave it at 100.
    icon->move(0, accessible ? 100 : -100);
    icon->set_alpha(accessible ? 1 : 0);
    qorkit::QORAnimator::end();
}

void TubeEntrance::update(double dt) {
    WorldObject::update(dt);
    if (!pulsing || !world) return;
    // Swings between 1 and 1.1 once per unit of the world's time: 1.05 at 0, 1.1 at 0.25 and 1 at
    // 0.75. Sharing that clock keeps all pulsing entrances in step.
    const double s = 1 + 0.1 * (std::sin(2 * M_PI * world->timeAlive) + 1) / 2;
    setScale(s, s);
}

}  // namespace kqcore::world
