/*
 * Puts a monster into a world of objects and keeps the two in touch. Setup adds a camera
 * controller, the monster and its controller to the base world, and the add override sorts world
 * objects into a group of their own by type. Each frame converts the pointer to world coordinates,
 * lets the base world advance, then passes over that group once for the tapped object, radius
 * crossings and collision tests. Input goes to the monster controller after that pass, and
 * collisions are resolved last.
 */
#include "kqcore/world/ExploringWorld.h"

#include "kqcore/Game.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObject.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/physics/QORCollisionDetection.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <limits>

namespace kqcore::world {

// Made by name with the save as the one argument.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ExploringWorld>(ExploringWorld::kClassName, GameWorldBase::kClassName)
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              auto save = a.empty() ? qorkit::Ref<session::Save>() : a[0].asRef<session::Save>();
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<ExploringWorld>(save));
                          }));

using qorkit::Ref;
using qorkit::input::QORInput;

ExploringWorld::ExploringWorld() = default;
ExploringWorld::~ExploringWorld() = default;

void ExploringWorld::init(const Ref<session::Save>& save) {
    _tmpVector2D = qorkit::make<qorkit::geom::QORVector2D>();
    worldInputPosition = qorkit::make<qorkit::geom::QORVector2D>();
    // Needed before the base init, which already calls the overridden add() for the HUD; a world
    // object arriving there would go straight into this group.
    _worldObjects = qorkit::make<qorkit::QORGroup>();
    // activatedObject is virtual, so this one stored callback also reaches a subclass's override.
    _onActivate = [this](monster::Monster* m, WorldObject* o) { activatedObject(m, o); };
    GameWorldBase::init(save);
    cameraController = qorkit::make<CameraController>(camera.get());
    add(cameraController.get());
    Ref<monster::Monster> m = qorkit::make<monster::Monster>(save ? save->monster : Ref<monster::MonsterData>());
    m->setPosition(400, 300);
    monsterController = qorkit::make<MonsterController>(m);
    add(m.get());
    ui->addCustomiseButton([this](qorkit::ui::QORUIEvent* event) { customiseButtonActivated(event); },
                          _save ? _save->monster : nullptr);
}

monster::Monster* ExploringWorld::get_monster() const { return monsterController->monster.get(); }

void ExploringWorld::added() {
    GameWorldBase::added();
    monsterController->wait();
}

void ExploringWorld::ready() {
    GameWorldBase::ready();
    cameraController->set_target(get_monster());
}

void ExploringWorld::add(qorkit::QOREntity* entity) {
    GameWorldBase::add(entity);
    if (auto* o = dynamic_cast<WorldObject*>(entity)) addWorldObject(o);
}

void ExploringWorld::remove(qorkit::QOREntity* entity) {
    // The base remove may drop the last reference, and the entity is still needed below for the
    // cast and the group removal.
    Ref<qorkit::QOREntity> keep(entity);
    GameWorldBase::remove(entity);
    if (auto* o = dynamic_cast<WorldObject*>(entity)) {
        _worldObjects->remove(o);
        ++_worldObjectsChanges;
    }
}

void ExploringWorld::addWorldObject(WorldObject* object) {
    _worldObjects->add(object);
    ++_worldObjectsChanges;
}

void ExploringWorld::checkCollisions(qorkit::physics::QORCollisionDetection*) {}

void ExploringWorld::activatedObject(monster::Monster*, WorldObject*) {}

void ExploringWorld::customiseButtonActivated(qorkit::ui::QORUIEvent*) {
    if (_kqGame) _kqGame->segueToPlayerInventory(_save);
}

void ExploringWorld::tubeCollect(monster::Monster* m, Callback onComplete) {
    GameWorldBase::tubeCollect(m, std::move(onComplete));
    cameraController->set_target(nullptr);
}

void ExploringWorld::suspended() {
    // The cast relies on addWorldObject being the way into the group, since it accepts nothing but
    // a WorldObject.
    for (const Ref<qorkit::QORObject>& o : *_worldObjects) static_cast<WorldObject&>(*o).worldSuspended();
}

void ExploringWorld::resumed() {
    for (const Ref<qorkit::QORObject>& o : *_worldObjects) static_cast<WorldObject&>(*o).worldResumed();
    // Objects are resumed even without a save. With one, the monster and the HUD button are set
    // again from the save, whose monster may have changed while another world was on top.
    if (!_save) return;
    get_monster()->set_monsterData(_save->monster);
    ui->showMonsterOnCustomiseButton(_save->monster);
}

WorldObject* ExploringWorld::spawnObject(const Ref<WorldObjectData>& data, double x, double y) {
    Ref<WorldObject> o = WorldObject::create_kqcore_world_WorldObject(data, std::string("level_cache"));
    o->setPosition(x, y);
    add(o.get());
    // The returned pointer does not own the object. It stays valid through the references the
    // world took in add(), so a caller that outlasts a removal needs its own Ref.
    return o.get();
}

void ExploringWorld::enteredRadiusOfObject(monster::Monster* m, WorldObject* o) {
    o->monsterEnteredRadius(m);
    if (o->get_autoActivate()) {
        o->activate(m);
        activatedObject(m, o);
    }
    // A carriable object is picked up just by coming within its radius; the comparison avoids
    // picking up again what is already carried.
    if (o->get_carriable() && m->carrying.get() != o) m->set_carrying(o);
}

void ExploringWorld::leftRadiusOfObject(monster::Monster* m, WorldObject* o) { o->monsterLeftRadius(m); }

void ExploringWorld::update(double dt) {
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    // Converted before the base update, so whatever is updated there can already read this frame's
    // position.
    cameraController->viewportToWorld(*pointer->position, *worldInputPosition);
    GameWorldBase::update(dt);

    monster::Monster* m = get_monster();
    WorldObject* tapped = nullptr;
    const qorkit::geom::QORVector2D& mp = m->get_position();
    for (const Ref<qorkit::QORObject>& entry : *_worldObjects) {
        auto* o = static_cast<WorldObject*>(entry.get());
        // A busy object is left out of tapping, radius reports and collisions alike, so a crossing
        // is noticed only once it is no longer busy.
        if (o->busy || o == m) continue;
        // The highest z under the pointer wins. The comparison is strict, so with z values 5, 8
        // and 8 the first 8 in group order is kept.
        if (o->get_activatable() && o->hitTest(*worldInputPosition) && (!tapped || tapped->get_zIndex() < o->get_zIndex()))
            tapped = o;
        if (!m->busy && o->get_detector()) {
            const qorkit::geom::QORVector2D& op = o->get_position();
            const double dx = op.x - mp.x, dy = op.y - mp.y, r = o->detectionRadius;
            // Squared distances spare a square root. With a radius of 50, an offset of (30, 40)
            // gives 2500, which counts as outside, while (30, 39) gives 2421 and is inside. A
            // report is made only when this disagrees with monsterInRadius.
            const double d2 = dx * dx + dy * dy;
            if (d2 < r * r && !o->monsterInRadius) enteredRadiusOfObject(m, o);
            else if (d2 >= r * r && o->monsterInRadius) leftRadiusOfObject(m, o);
        }
        if (_collision && o->collisionShape && m->get_collidable() && o->get_collidable()) {
            const qorkit::geom::QORVector2D& op = o->get_position();
            _collision->circleLinesCustom(*m, mp.x, mp.y, 30, o->collisionShape->points, op.x, op.y);
        }
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Over the HUD there is no meaningful world target, so infinity is passed. Elsewhere the
    // target lies 15 units below the pointer: a world y of 200 becomes 215.
    if (ui->hasFocus(*pointer->position)) _tmpVector2D->set(inf, inf);
    else _tmpVector2D->set(worldInputPosition->x, worldInputPosition->y + 15);
    // Cutscenes and fades both hold back input here, while the radius and collision work above
    // goes on.
    if (!get_cutscenePlaying())
        monsterController->update(tapped, *_tmpVector2D, pointer->get_justDown(), pointer->active, _onActivate,
                                  pointer->delta->get_length());
    if (_collision) {
        // A subclass adds its own tests before everything gathered this frame is resolved
        // together.
        checkCollisions(_collision.get());
        _collision->resolve(30);
    }
}

}  // namespace kqcore::world
