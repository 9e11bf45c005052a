// Game objects: hierarchy, component chain, world membership, update, look-ups, tags, scripts and
// disposal. The geometry half is in QORObjectGeometry.cpp.
#include "qorkit/QORObject.h"

#include <typeinfo>

#include "qorkit/QORAnimator.h"
#include "qorkit/QORWorld.h"
#include "qorkit/components/QORScriptMachine.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/support/QORFlagSet.h"

namespace qorkit {

using components::QORComponent;
using display::QORVisual;

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORObject>("qorkit.QORObject", "qorkit.QOREntity").factory());

namespace {
// The full dotted class name for messages: the registered one, else the C++ type name.
std::string className(const QORComponent& c) {
    std::string name = ClassRegistry::instance().nameOf(c);
    return name.empty() ? typeid(c).name() : name;
}
}  // namespace

// One set serves every object, so a bit in _tags stands for the same name everywhere.
support::QORFlagSet& QORObject::tagSet() {
    static support::QORFlagSet set;
    return set;
}

// Shared scratch storage: a value left here lasts only until the next user writes to it.
geom::QORVector2D& QORObject::_tempVector2D() {
    static geom::QORVector2D v;
    return v;
}

QORObject::~QORObject() {
    // Children outlive nothing through us: cut their up-links.
    if (children)
        for (const Ref<QORObject>& c : *children)
            if (c->parent == this) c->parent = nullptr;
    // A component referenced from elsewhere can outlive this object, so its raw owner link is cut
    // as well.
    for (QORComponent* c = _firstComponent.get(); c; c = c->nextComponent.get())
        if (c->owner == this) c->owner = nullptr;
}

void QORObject::init(const Ref<RefCounted>& asset) {
    transform = Ref<geom::QORTransform>(new geom::QORTransform());
    QOREntity::init();
    // The group must exist before the visual is added, because addComponent reads the child count.
    children = QORGroup::_new();
    if (asset) add(make<QORVisual>(asset).get());
}

void QORObject::add(QOREntity* entity) {
    if (auto* c = dynamic_cast<QORComponent*>(entity)) addComponent(c);
    else if (auto* o = dynamic_cast<QORObject*>(entity)) addObject(o);
}

void QORObject::addComponent(QORComponent* component) {
    if (!component || component->owner == this) return;
    // Leaving the former owner may drop the last reference, so one is held here until the new
    // chain has its own.
    Ref<QORComponent> keep(component);
    if (component->owner) component->owner->remove(component);
    const std::type_info& type = typeid(*component);
    for (QORComponent* c = _firstComponent.get(); c; c = c->nextComponent.get()) {
        // The first component that is an instance of the new one's class (subclasses count).
        bool instance = typeid(*c) == type;
        // An exact type match needs no registration. Otherwise the registry is asked whether the
        // existing component descends from the new one's class, not the reverse: a unique A is
        // refused beside its subclass B, while a unique B is accepted beside a plain A. If either
        // class is unregistered, only the exact match counts.
        if (!instance) {
            std::string cName = ClassRegistry::instance().nameOf(*c);
            std::string nName = ClassRegistry::instance().nameOf(*component);
            instance = !cName.empty() && !nName.empty() && ClassRegistry::instance().isInstanceOf(cName, nName);
        }
        if (!instance) continue;
        if (component->unique)
            throw Error("Attempt to add unique component of type " + className(*component) +
                        " to the game object when a component of this type already exists.");
        // The unique flag belongs to the new component, so further matches could not change the
        // outcome.
        break;
    }
    _firstComponent = addComponentToChain(_firstComponent, component);
    component->set_owner(this);
    if (auto* v = dynamic_cast<QORVisual*>(component)) {
        // With a second visual present the primary can no longer share the object's transform; it
        // stays primary all the same.
        if (visual && visual != v) {
            visual->set_shareOwnerTransform(false);
        } else if (!visual) {
            // The first visual becomes primary and shares the transform only while it has no
            // visual behind it and the object has no children. addObject and removeComponent keep
            // to the same condition.
            visual = v;
            if (!v->nextVisual && children->length == 0) v->set_shareOwnerTransform(true);
        }
    } else if (auto* b = dynamic_cast<physics::QORBody*>(component)) {
        // The field follows the body added last; an earlier one stays in the chain.
        body = b;
    }
}

Ref<QORComponent> QORObject::addComponentToChain(Ref<QORComponent> head, QORComponent* component) {
    Ref<QORComponent> c(component);
    if (!head) return c;
    // Strictly less, so a component equal to the head goes behind it.
    if (component->priority < head->priority) {
        c->nextComponent = head;
        return c;
    }
    QORComponent* prev = head.get();
    // Walks past equals as well: adding a 5 to priorities 0, 5, 5, 10 places it just before the
    // 10.
    while (prev->nextComponent && prev->nextComponent->priority <= component->priority)
        prev = prev->nextComponent.get();
    // The rest of the chain must be taken over before prev is relinked, or it would be lost.
    c->nextComponent = prev->nextComponent;
    prev->nextComponent = c;
    return head;
}

QORComponent* QORObject::removeComponent(QORComponent* component) {
    if (!component) return nullptr;
    QORComponent* prev = nullptr;
    QORComponent* c = _firstComponent.get();
    while (c && c != component) {
        prev = c;
        c = c->nextComponent.get();
    }
    if (!c) return nullptr;
    // Unlinking may drop the last reference while the component is still needed below. This one
    // ends on return, so a caller that uses the result must hold its own.
    Ref<QORComponent> keep(component);
    if (prev) prev->nextComponent = component->nextComponent;
    else _firstComponent = component->nextComponent;
    if (component == visual) {
        // The next visual is promoted, and if it is now the only one and there are no children, it
        // may share the transform again.
        QORVisual* next = visual->nextVisual;
        visual = next;
        if (next && !next->nextVisual && children->length == 0) next->set_shareOwnerTransform(true);
    }
    if (component == body) body = nullptr;
    component->set_owner(nullptr);
    // addComponentToChain returns a component unchanged when the chain is empty, so a leftover
    // link would drag this object's old chain into the next owner.
    component->nextComponent.reset();
    return component;
}

void QORObject::addObject(QORObject* child, bool keepVisualTransform) {
    if (!child || child == this) return;
    Ref<QORObject> keep(child);
    // Must run before the child is detached, while its transform still reflects its old parent.
    if (keepVisualTransform) applyVisuallyConsistantTransformForParent(*child, *this);
    // A child with a parent is held by that parent's group; only a top-level object is held by the
    // world directly.
    if (child->parent) child->parent->remove(child);
    else if (child->world) child->world->remove(child);
    if (visual) visual->set_shareOwnerTransform(false);
    children->add(child);
    child->parent = this;
    // Parent and transform links are complete before set_world, which calls added when there is a
    // world, so that hook sees the child in its final place.
    child->transform->set_parent(transform.get());
    child->set_world(world);
}

void QORObject::remove(QOREntity* entity) {
    if (auto* c = dynamic_cast<QORComponent*>(entity)) {
        removeComponent(c);
    } else if (auto* o = dynamic_cast<QORObject*>(entity)) {
        // An object that is not a direct child is left alone, so its links to its real parent stay
        // intact.
        if (children->contains(Ref<QORObject>(o))) _detachChild(o);
    }
}

void QORObject::_detachChild(QORObject* child) {
    // The group may hold the last reference, and the links below still have to be cleared.
    Ref<QORObject> keep(child);
    children->remove(child);
    child->parent = nullptr;
    child->transform->set_parent(nullptr);
    // Comes last, so when removed runs the parent is already gone but the world is still set.
    child->set_world(nullptr);
}

// Only detaches: nothing is disposed, and an object with neither parent nor world is unaffected.
void QORObject::kill() {
    if (parent) parent->remove(this);
    else if (world) world->remove(this);
}

QORVisual* QORObject::addVisual(const Ref<RefCounted>& asset) {
    Ref<QORVisual> v = make<QORVisual>(asset);
    add(v.get());
    // The component chain keeps the visual alive once the local reference ends.
    return v.get();
}

void QORObject::setVisualAsPrimary(QORVisual* v) {
    // The field holds no reference, so the visual has to be kept alive by the chain.
    visual = v;
    if (v && !v->nextVisual && children->length == 0) v->set_shareOwnerTransform(true);
}

QORVisual* QORObject::getVisual(int index) const {
    // An index of 0 or less gives the primary visual; one past the end of the chain gives null.
    QORVisual* v = visual;
    for (int i = 0; i < index && v; ++i) v = v->nextVisual;
    return v;
}

QORObject* QORObject::getChildByName(const std::string& name, bool recursive, std::optional<int> index) const {
    for (const Ref<QORObject>& child : *children) {
        // The index filter compares the child's own index field, not its position in the group.
        if (child->name == name && (!index || child->index == *index)) return child.get();
        if (recursive)
            if (QORObject* found = child->getChildByName(name, true, index)) return found;
    }
    return nullptr;
}

QORObject* QORObject::getChildByIndex(int idx, bool recursive) const {
    for (const Ref<QORObject>& child : *children) {
        if (child->index == idx) return child.get();
        if (recursive)
            if (QORObject* found = child->getChildByIndex(idx, true)) return found;
    }
    return nullptr;
}

std::vector<QORObject*>& QORObject::getChildrenByName(const std::string& name, bool recursive,
                                                      std::optional<int> index, std::vector<QORObject*>& out) const {
    for (const Ref<QORObject>& child : *children) {
        // Matches are appended in depth-first order, and earlier contents of out are kept.
        if (child->name == name && (!index || child->index == *index)) out.push_back(child.get());
        if (recursive) child->getChildrenByName(name, true, index, out);
    }
    return out;
}

std::vector<QORObject*> QORObject::getChildrenByName(const std::string& name, bool recursive,
                                                     std::optional<int> index) const {
    std::vector<QORObject*> out;
    getChildrenByName(name, recursive, index, out);
    return out;
}

void QORObject::addTag(const std::string& tag) { _tags |= tagSet().register_(tag); }

void QORObject::addTag(const std::vector<std::string>& tags) {
    for (const std::string& t : tags) addTag(t);
}

bool QORObject::hasTag(const std::string& name) const {
    int32_t id = tagSet().getId(name);
    // The lower bound rejects an id of 0, which would otherwise pass the bit test for every
    // object. With tags 0101, id 0100 leaves no missing bit and passes, while 0010 does not.
    return id >= 1 && (id & ~_tags) == 0;
}

QORObject& QORObject::run(const Ref<QORScript>& script, Func<void()> onComplete) {
    if (!script) return *this;
    auto* machine = getComponent<components::QORScriptMachine>();
    // The script machine is created on first use and then reused, with the chain keeping it alive
    // after this block.
    if (!machine) {
        Ref<components::QORScriptMachine> m = make<components::QORScriptMachine>();
        addComponent(m.get());
        machine = m.get();
    }
    machine->run(script, std::move(onComplete));
    return *this;
}

QORObject& QORObject::stopScript(QORScript* script) {
    if (auto* machine = getComponent<components::QORScriptMachine>()) machine->stop(script);
    return *this;
}

QORObject& QORObject::animate(double duration, double delay, tween::Easing ease) {
    // The block is not tied to this object, as start is not told which object opened it.
    QORAnimator::start(duration, delay, ease);
    return *this;
}

// Components run before children, so a child sees what its parent's components did in the same
// pass. The cursors are counted references, which keeps the current item alive if its update
// removes it.
void QORObject::update(double dt) {
    QOREntity::update(dt);
    // A component that removes itself has its link cleared, which ends this pass.
    for (Ref<QORComponent> c = _firstComponent; c; c = c->nextComponent) c->update(dt);
    // A removed child keeps its link, so the pass goes on.
    for (Ref<QORGroup::Node> n = children->head; n; n = n->next) n->val->update(dt);
}

void QORObject::dispose() {
    // Leaving the parent or world may drop the last reference to this object.
    Ref<QORObject> keep(this);
    kill();
    for (auto it = children->iterator(); it.hasNext();) {
        Ref<QORObject> child = it.next();
        // Detaching first means the child's own dispose finds no parent or world to leave; the
        // local reference keeps it alive until then.
        remove(child.get());
        child->dispose();
    }
    // Every component is disposed while the chain and owner links are still whole; they are taken
    // apart only afterwards.
    for (Ref<QORComponent> c = _firstComponent; c; c = c->nextComponent) c->dispose();
    // The components leave with the chain; their up-links go too.
    for (Ref<QORComponent> c = _firstComponent; c;) {
        Ref<QORComponent> next = c->nextComponent;
        if (c->owner == this) c->owner = nullptr;
        c = next;
    }
    _firstComponent.reset();
    visual = nullptr;
    // The body went with the chain; a raw link to it must not outlive it.
    body = nullptr;
}

QORWorld* QORObject::set_world(QORWorld* value) {
    // The hook runs while the old world is still set, and before any descendant leaves.
    if (world) removed();
    world = value;
    for (Ref<QORComponent> c = _firstComponent; c; c = c->nextComponent) c->set_world(value);
    for (Ref<QORGroup::Node> n = children->head; n; n = n->next) n->val->set_world(value);
    // Called once components and children have the new world, so a child's added runs before its
    // parent's. Passing the current world again still runs both hooks.
    if (value) added();
    return world;
}

std::string QORObject::toString() const {
    return "{ id: " + std::to_string(id) + " pos: " + transform->get_position().toString() + "}";
}

}  // namespace qorkit
