// Game objects: the component chain, the hierarchy and world hooks, look-ups, tags, scripts and the
// per-step update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixtures.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/components/QORScriptMachine.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/support/QORFlagSet.h"
#include "qorkit/sys/flash/Node.h"

using namespace qorkit;
using coretest::component;
using coretest::Counting;
using coretest::CountingObject;

namespace {
// Follows the nextComponent links from the head, so the result is the real link order, which is
// also the update order. An empty chain gives an empty vector.
std::vector<int> priorities(const QORObject& o) {
    std::vector<int> p;
    for (auto* c = o._firstComponent.get(); c; c = c->nextComponent.get()) p.push_back(c->priority);
    return p;
}
Ref<sys::flash::Node> nodeBox(double x, double y, double w, double h) {
    auto n = make<sys::flash::Node>();
    n->get_graphics().beginFill(0xff0000);
    n->get_graphics().drawRect(x, y, w, h);
    return n;
}
}  // namespace

TEST(QORObject, ComponentChainIsOrderedByPriorityNewestLastAmongEquals) {
    auto o = make<QORObject>();
    std::vector<Ref<Counting>> cs;
    // The unsorted input makes each add take another place: 0 starts the chain, 99 goes to the
    // tail, 10 and 11 go in between, and the last 0 goes behind the first one. cs keeps the order
    // of creation, so cs[0] and cs[4] are the two with priority 0.
    for (int p : {0, 99, 10, 11, 0}) {
        cs.push_back(component(p));
        o->add(cs.back().get());
    }
    EXPECT_EQ(priorities(*o), (std::vector<int>{0, 0, 10, 11, 99}));
    EXPECT_EQ(o->_firstComponent.get(), cs[0].get());
    EXPECT_EQ(o->_firstComponent->nextComponent.get(), cs[4].get());

    o->addComponent(cs[2].get());  // again: nothing
    EXPECT_EQ(priorities(*o).size(), 5u);
    auto other = make<QORObject>();
    // Adding to a second object moves the component: it leaves the first chain, which loses its
    // 10, and its owner changes.
    other->addComponent(cs[2].get());
    EXPECT_EQ(priorities(*o), (std::vector<int>{0, 0, 11, 99}));
    EXPECT_EQ(cs[2]->owner, other.get());
    // cs[2] now belongs to other, so o has nothing to unlink and answers null.
    EXPECT_EQ(o->removeComponent(cs[2].get()), nullptr);  // not attached here
}

TEST(QORObject, UniqueComponentIsRefusedWithItsClassName) {
    // The error text takes the type's name from the registry, so the class has to be defined
    // before the second add. The registry is shared by the whole process, hence the undefine at
    // the end.
    ClassRegistry::define<coretest::UniqueThing>("test.UniqueThing", "qorkit.components.QORComponent");
    auto o = make<QORObject>();
    o->add(make<coretest::UniqueThing>().get());
    try {
        o->add(make<coretest::UniqueThing>().get());
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Attempt to add unique component of type test.UniqueThing to the game object when a "
                               "component of this type already exists.");
    }
    // The refusal must come before any linking, so the chain still holds just the first component.
    EXPECT_EQ(priorities(*o).size(), 1u);
    ClassRegistry::undefine("test.UniqueThing");
}

TEST(QORObject, PrimaryVisualAndSharing) {
    auto o = make<QORObject>();
    // The object builds the visual around the node and hands back a plain pointer, which keeps
    // nothing alive. Neither first nor second is used after its own removal.
    auto* first = o->addVisual(nodeBox(0, 0, 10, 10));
    EXPECT_EQ(o->visual, first);
    EXPECT_TRUE(first->shareOwnerTransform);
    // Sharing the owner's transform works only for a sole visual on an object without children. A
    // second visual ends it, but the first one stays primary.
    auto* second = o->addVisual(nodeBox(0, 0, 5, 5));
    EXPECT_EQ(o->visual, first);
    EXPECT_FALSE(first->shareOwnerTransform);
    EXPECT_EQ(o->getVisual(1), second);
    EXPECT_EQ(o->getVisual(2), nullptr);
    // Removing the primary visual promotes the one left, which is alone again and so goes back to
    // sharing.
    o->removeComponent(first);
    EXPECT_EQ(o->visual, second);
    EXPECT_TRUE(second->shareOwnerTransform);
    o->addObject(make<QORObject>().get());  // a child ends the sharing
    EXPECT_FALSE(second->shareOwnerTransform);
    o->removeComponent(second);
    EXPECT_EQ(o->visual, nullptr);
}

TEST(QORObject, MovingBetweenParentsRunsHooksOnce) {
    auto world = make<QORWorld>();
    auto a = make<QORObject>(), b = make<QORObject>();
    world->add(a.get());
    world->add(b.get());
    auto child = make<CountingObject>();
    auto comp = component();
    // The component is attached while the child is still outside a world, so its addedCalls can
    // come only from the child's entry through a.
    child->add(comp.get());
    a->addObject(child.get());
    EXPECT_EQ(child->addedCalls, 1);
    EXPECT_EQ(comp->addedCalls, 1);
    // No removal from a is needed first: addObject takes the child out of its old parent. Although
    // both parents are in the same world, the move counts as one removal and one addition.
    b->addObject(child.get());
    EXPECT_EQ(a->children->length, 0);
    EXPECT_EQ(child->parent, b.get());
    EXPECT_EQ(child->transform->parent, b->transform.get());
    EXPECT_EQ(child->removedCalls, 1);
    EXPECT_EQ(child->addedCalls, 2);
    EXPECT_EQ(comp->world, world.get());

    child->addObject(child.get());  // itself: nothing
    EXPECT_EQ(child->children->length, 0);
    auto loose = make<QORObject>();
    loose->kill();  // neither parent nor world: nothing
    // kill undoes both the parent and the world link, and the component follows. Its two removals
    // are the move from a to b and this one.
    child->kill();
    EXPECT_EQ(child->world, nullptr);
    EXPECT_EQ(child->parent, nullptr);
    EXPECT_EQ(comp->world, nullptr);
    EXPECT_EQ(comp->removedCalls, 2);
}

TEST(QORObject, ComponentWorldHooks) {
    auto world = make<QORWorld>();
    auto o = make<QORObject>();
    world->add(o.get());
    auto c = component();
    o->add(c.get());
    EXPECT_EQ(c->addedCalls, 1);
    c->set_world(world.get());  // same world: removed, then added
    EXPECT_EQ(c->removedCalls, 1);
    EXPECT_EQ(c->addedCalls, 2);
    // Losing the owner also takes the component out of the world, which accounts for the second
    // removal.
    c->set_owner(nullptr);
    EXPECT_EQ(c->removedCalls, 2);
    EXPECT_EQ(c->world, nullptr);
    c->set_enabled(false);
    EXPECT_FALSE(c->enabled);
}

TEST(QORObject, LookUpsSearchDepthFirst) {
    auto root = make<QORObject>();
    auto first = make<QORObject>(), second = make<QORObject>(), grandchild = make<QORObject>();
    grandchild->name = "a";
    grandchild->index = 7;
    second->name = "a";
    // The tree is root with first and second, and grandchild under first. Both grandchild and
    // second are named "a", so the answer shows which one a search reaches first.
    root->addObject(first.get());
    root->addObject(second.get());
    first->addObject(grandchild.get());
    EXPECT_EQ(root->getChildByName("a"), second.get());
    // The recursive search enters first's subtree before it looks at second, so the deeper match
    // wins. The plain call above sees direct children only.
    EXPECT_EQ(root->getChildByName("a", true), grandchild.get());
    // A depth limit of 0 keeps even the recursive form on the direct children.
    EXPECT_EQ(root->getChildByName("a", true, 0), second.get());
    EXPECT_EQ(root->getChildByIndex(7, true), grandchild.get());
    EXPECT_EQ(root->getChildByIndex(7), nullptr);
    EXPECT_EQ(root->getChildrenByName("a", true).size(), 2u);
    EXPECT_EQ(root->getChildByType<CountingObject>(true), nullptr);
    auto c = component();
    grandchild->add(c.get());
    // The recursive form reaches a component two levels down, while hasComponent looks at root's
    // own chain only.
    EXPECT_EQ(root->getComponentRecursive<Counting>(), c.get());
    EXPECT_FALSE(root->hasComponent<Counting>());
}

TEST(QORObject, Tags) {
    auto o = make<QORObject>();
    o->addTag(std::vector<std::string>{"tagA", "tagB"});
    EXPECT_TRUE(o->hasTag("tagA"));
    // Asking for an unknown name is a plain false, not an error.
    EXPECT_FALSE(o->hasTag("never-registered"));
    EXPECT_TRUE(o->hasTagId(0));
    // The id is read from the shared tag set, so the test doesn't depend on which number the name
    // was given.
    EXPECT_TRUE(o->hasTagId(QORObject::tagSet().getId("tagB")));
}

TEST(QORObject, RunAddsOneScriptMachine) {
    auto o = make<QORObject>();
    o->run(nullptr);
    EXPECT_FALSE(o->hasComponent<components::QORScriptMachine>());
    auto script = make<QORScript>();
    // The first run with a script creates the machine, and the second has to find and reuse it.
    o->run(script);
    o->run(script);
    int machines = 0;
    // hasComponent would not tell one machine from two, so the chain is counted.
    for (auto* c = o->_firstComponent.get(); c; c = c->nextComponent.get())
        machines += dynamic_cast<components::QORScriptMachine*>(c) != nullptr;
    EXPECT_EQ(machines, 1);
    // The object owns the machine and the machine its states, so leaving them running would close
    // a reference cycle and keep the object alive.
    o->stopScript();  // the running states hold the object
}

TEST(QORObject, UpdateOrderAndRemovalDuringTheStep) {
    std::string log;
    auto o = make<QORObject>();
    auto a = component(0, "a"), b = component(0, "b"), v = component(99, "v");
    for (auto& c : {a, b, v}) {
        c->log = &log;
        o->add(c.get());
    }
    auto k1 = make<CountingObject>(), k2 = make<CountingObject>();
    k1->log = k2->log = &log;
    k1->tag = "1";
    k2->tag = "2";
    o->addObject(k1.get());
    o->addObject(k2.get());
    // Components run first, in chain order (0, 0, 99), then the children in the order they were
    // added.
    o->update(0.5);
    EXPECT_EQ(log, "abv12");
    EXPECT_EQ(a->timeAlive, 0.5);

    // A component removing itself ends the component pass; a child killing itself does not stop the children.
    b->onUpdate = [&] { o->removeComponent(b.get()); };
    k1->onUpdate = [&] { k1->kill(); };
    log.clear();
    o->update(0.5);
    // b is logged and then unlinks itself, so v misses this step. The child pass still runs, and
    // k2 gets its turn after k1 is gone.
    EXPECT_EQ(log, "ab12");
    log.clear();
    o->update(0.5);
    // The next step walks the relinked chain from its head, so v is back, without b and k1.
    EXPECT_EQ(log, "av2");
}

TEST(QORObject, DisposeTakesTheSubtreeDown) {
    auto world = make<QORWorld>();
    auto o = make<QORObject>();
    auto child = make<CountingObject>();
    auto c = component();
    o->add(c.get());
    o->addObject(child.get());
    world->add(o.get());
    o->dispose();
    EXPECT_EQ(o->world, nullptr);
    EXPECT_EQ(world->objects->length, 0);
    EXPECT_EQ(child->parent, nullptr);
    EXPECT_EQ(o->children->length, 0);
    EXPECT_EQ(o->_firstComponent, nullptr);
    // The child loses both its world and its parent, yet its removal hook must run just once.
    EXPECT_EQ(child->removedCalls, 1);
    EXPECT_EQ(o->toString(), "{ id: " + std::to_string(o->id) + " pos: [0, 0]}");
}
