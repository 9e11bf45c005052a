// World construction, membership of top-level objects, the per-step update and disposal.
#include "qorkit/QORWorld.h"

#include "qorkit/QORGame.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/components/QORScriptMachine.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/physics/QORPhysicsWorld.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/tween/QORTween.h"

namespace qorkit {

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORWorld>("qorkit.QORWorld", "qorkit.QOREntity").factory());

// Defined here and not in the header, which merely forward-declares several types that the Ref
// members hold; here those types are complete.
QORWorld::QORWorld() = default;
QORWorld::~QORWorld() = default;

void QORWorld::init() {
    // The audio source is made before the world takes its id, so it gets the smaller one.
    audio = make<audio::QORAudioSource>();
    tween = make<tween::QORTween>();
    QOREntity::init();
    objects = QORGroup::_new();
    renderList = make<display::rendering::QORRenderList>();
    // The holder is kept out of objects, so lookups by id or name do not reach it, and update()
    // and dispose() have to handle it separately.
    _worldComponents = make<QORObject>();
    Ref<components::QORScriptMachine> machine = make<components::QORScriptMachine>();
    // A plain pointer: once added, the machine is kept alive by the holder, not by this field.
    _scriptMachine = machine.get();
    _worldComponents->add(machine.get());
    _worldComponents->set_world(this);
    const geom::QORVector2D& size = QORGame::windowSize();
    camera = make<QORCamera>(size.x, size.y);
}

// The order matters: tweens and world components run before the objects, and the camera comes
// last, so it works on positions already changed in this same step.
void QORWorld::update(double dt) {
    if (!objects) return;  // disposed: what it updated is gone
    QOREntity::update(dt);
    tween->update(dt);
    _worldComponents->update(dt);
    objects->update(dt);
    camera->update(dt);
}

void QORWorld::dispose() {
    // Letting go of the world's parts may drop the last outside reference to it; this one keeps it
    // alive until the method returns.
    Ref<QORWorld> keep(this);
    QOREntity::dispose();
    if (_worldComponents) _worldComponents->dispose();
    // Both plain pointers refer to components of the holder just disposed, so they are cleared
    // before later steps could follow them.
    _scriptMachine = nullptr;
    physics = nullptr;
    if (objects) objects->kill();
    // From here on a null objects marks the world as disposed; update(), add(), addObject() and
    // the lookups test it.
    objects.reset();
    if (tween) tween->dispose();
    tween.reset();
    if (audio) audio->dispose();
    audio.reset();
    if (renderList) renderList->dispose();
    if (camera) camera->dispose();
}

// Null, and entities that are neither object nor component, are ignored.
void QORWorld::add(QOREntity* entity) {
    if (!objects) return;  // disposed worlds take nothing in
    if (auto* o = dynamic_cast<QORObject*>(entity)) {
        addObject(o);
    } else if (auto* c = dynamic_cast<components::QORComponent*>(entity)) {
        _worldComponents->add(c);
        // A physics world added by hand becomes the one get_physics() returns, so no second one is
        // made.
        if (auto* p = dynamic_cast<physics::QORPhysicsWorld*>(c)) physics = p;
    }
}

// Moves an object to the top level, first taking it from its parent or from another world. An
// object already at this world's top level still has its world after that step and stops at the
// check, so it is not listed twice.
void QORWorld::addObject(QORObject* object) {
    if (!object || !objects) return;
    Ref<QORObject> keep(object);
    if (object->parent) object->parent->remove(object);
    else if (object->world && object->world != this) object->world->remove(object);
    if (object->world) return;
    objects->add(object);
    object->set_world(this);
}

void QORWorld::remove(QOREntity* entity) {
    auto* o = dynamic_cast<QORObject*>(entity);
    if (!o) return;
    // The list may hold the last reference, and set_world() still needs the object after it has
    // been taken out.
    Ref<QORObject> keep(o);
    if (objects) objects->remove(o);
    o->set_world(nullptr);
}

// Setting the same game again fires nothing. The field changes before the hooks run, so added()
// can read the new game, while removed() already finds null.
QORGame* QORWorld::set_game(QORGame* value) {
    if (value == game) return game;
    game = value;
    if (value) {
        added();
        onAdded.emit();
    } else {
        removed();
        onRemoved.emit();
    }
    return value;
}

physics::QORPhysicsWorld* QORWorld::get_physics() {
    // add() sets the physics field and the holder keeps the component after the temporary
    // reference ends. A disposed world takes nothing in, so the result is then null.
    if (!physics) add(make<physics::QORPhysicsWorld>().get());
    return physics;
}

namespace {
// Depth first, parent before children; if an id occurs twice, the first one met in that order is
// returned.
QORObject* findId(QORObject* o, int id) {
    if (o->id == id) return o;
    for (const Ref<QORObject>& c : *o->children)
        if (QORObject* f = findId(c.get(), id)) return f;
    return nullptr;
}
}  // namespace

QORObject* QORWorld::getObjectWithIdFromObjects(const QORGroup& group, int id) {
    for (const Ref<QORObject>& o : group)
        if (QORObject* f = findId(o.get(), id)) return f;
    return nullptr;
}

QORObject* QORWorld::getObjectWithId(int id) const { return objects ? getObjectWithIdFromObjects(*objects, id) : nullptr; }

// A recursive search goes through one object's descendants before it looks at the next top-level
// object. If the first object has a child "hud" and the second is itself named "hud", the
// recursive search returns the child and the plain one the second object.
QORObject* QORWorld::getObjectByName(const std::string& name, bool recursive) const {
    if (!objects) return nullptr;
    for (const Ref<QORObject>& o : *objects) {
        if (o->name == name) return o.get();
        if (recursive)
            if (QORObject* f = o->getChildByName(name, true)) return f;
    }
    return nullptr;
}

void QORWorld::run(const Ref<QORScript>& script, Func<void()> onComplete) {
    _worldComponents->run(script, std::move(onComplete));
}

}  // namespace qorkit
