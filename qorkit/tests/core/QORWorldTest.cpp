// Worlds: top-level membership, world components, physics on first use, game hooks, look-ups,
// update order and disposal.
#include <gtest/gtest.h>

#include <string>

#include "CoreFixtures.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORWorld.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/physics/QORPhysicsWorld.h"
#include "qorkit/tween/QORTween.h"

using namespace qorkit;
using coretest::CountingObject;

TEST(QORWorld, CameraTakesTheWindowSizeAndAudioIsOlder) {
    // The window size is static and shared between tests, so it is set explicitly here and put
    // back to 0 at the end.
    QORGame::windowSize().set(0, 0);
    auto w = make<QORWorld>();
    EXPECT_EQ(w->camera->viewportWidth, 0);
    // The lower id shows that the audio object took its id before the world did.
    EXPECT_LT(w->audio->id, w->id);
    QORGame::windowSize().set(320, 200);
    auto w2 = make<QORWorld>();
    EXPECT_EQ(w2->camera->viewportWidth, 320);
    EXPECT_EQ(w2->camera->viewportHeight, 200);
    QORGame::windowSize().set(0, 0);
}

TEST(QORWorld, AddingObjects) {
    auto w = make<QORWorld>();
    auto o = make<CountingObject>();
    w->add(o.get());
    w->add(o.get());  // already top level: nothing
    EXPECT_EQ(w->objects->get_length(), 1);
    EXPECT_EQ(o->addedCalls, 1);
    EXPECT_EQ(o->removedCalls, 0);

    auto parent = make<QORObject>(), child = make<QORObject>();
    parent->addObject(child.get());
    w->add(parent.get());
    // The child is already in this world through its parent. Adding it directly lifts it to the
    // top level, so the list then holds o, parent and child.
    w->addObject(child.get());
    EXPECT_EQ(child->parent, nullptr);
    EXPECT_EQ(parent->children->get_length(), 0);
    EXPECT_EQ(w->objects->get_length(), 3);

    auto other = make<QORWorld>();
    // An object is in one world at a time: joining other drops it from w's list, 3 to 2.
    other->add(o.get());
    EXPECT_EQ(w->objects->get_length(), 2);
    EXPECT_EQ(o->world, other.get());

    auto stray = make<CountingObject>();
    // Placed under the world's internal component holder, the object belongs to the world without
    // being in its top-level list.
    w->_worldComponents->addObject(stray.get());
    w->remove(stray.get());  // not top level: only its world is cleared
    EXPECT_EQ(stray->world, nullptr);
    EXPECT_EQ(stray->removedCalls, 1);
}

TEST(QORWorld, ComponentsAndPhysics) {
    auto w = make<QORWorld>();
    auto c = coretest::component(5);
    w->add(c.get());
    // World components live on one internal object, so they have an ordinary owner, and the
    // world's getComponent searches that object's chain.
    EXPECT_EQ(c->owner, w->_worldComponents.get());
    EXPECT_EQ(c->world, w.get());
    EXPECT_EQ(w->getComponent<coretest::Counting>(), c.get());
    // The first call creates the physics world and attaches it as a world component. Later calls
    // must return that same one.
    auto* p = w->get_physics();
    EXPECT_EQ(w->get_physics(), p);
    EXPECT_EQ(w->getComponent<physics::QORPhysicsWorld>(), p);
}

TEST(QORWorld, SetGameRunsHooksOnChangeOnly) {
    auto w = make<QORWorld>();
    int added = 0, removed = 0;
    w->onAdded.connect([&] { ++added; });
    w->onRemoved.connect([&] { ++removed; });
    // The two pointers serve only as distinct addresses. No QORGame stands behind them, so nothing
    // reached from this test may dereference them.
    char g1, g2;
    auto* a = reinterpret_cast<QORGame*>(&g1);
    auto* b = reinterpret_cast<QORGame*>(&g2);
    w->set_game(a);
    w->set_game(a);
    EXPECT_EQ(added, 1);
    // Going straight from one game to another runs the added hook only. The single removal counted
    // below comes from setting null.
    w->set_game(b);
    EXPECT_EQ(added, 2);
    w->set_game(nullptr);
    EXPECT_EQ(removed, 1);
}

TEST(QORWorld, LookUps) {
    auto w = make<QORWorld>();
    auto top = make<QORObject>(), child = make<QORObject>(), grand = make<QORObject>();
    grand->name = "g";
    child->addObject(grand.get());
    top->addObject(child.get());
    w->add(top.get());
    // The look-up by id reaches the grandchild without being asked to recurse, while the one by
    // name needs the flag.
    EXPECT_EQ(w->getObjectWithId(grand->id), grand.get());
    EXPECT_EQ(w->getObjectWithId(-5), nullptr);
    EXPECT_EQ(w->getObjectByName("g"), nullptr);
    EXPECT_EQ(w->getObjectByName("g", true), grand.get());
}

TEST(QORWorld, UpdateRunsComponentsThenObjectsThenCamera) {
    auto w = make<QORWorld>();
    std::string log;
    auto c = coretest::component(0, "c");
    c->log = &log;
    w->add(c.get());
    auto o = make<CountingObject>();
    o->log = &log;
    o->tag = "o";
    w->add(o.get());
    w->update(0.25);
    EXPECT_EQ(log, "co");
    // The camera writes to no log, so its timeAlive shows that the step reached it.
    EXPECT_EQ(w->camera->timeAlive, 0.25);
    EXPECT_EQ(w->timeAlive, 0.25);
}

TEST(QORWorld, DisposeDetachesButKeepsObjects) {
    auto w = make<QORWorld>();
    auto o = make<CountingObject>();
    auto c = coretest::component();
    w->add(o.get());
    w->add(c.get());
    w->dispose();
    EXPECT_EQ(o->world, nullptr);
    EXPECT_EQ(o->removedCalls, 1);
    EXPECT_EQ(c->world, nullptr);
    // dispose nulls the world's own members, while o and c live on through the references held
    // here.
    EXPECT_EQ(w->objects, nullptr);
    EXPECT_EQ(w->tween, nullptr);
    EXPECT_EQ(w->physics, nullptr);
    o->update(1);  // still alive and usable
    EXPECT_EQ(o->timeAlive, 1);
}

TEST(QORWorld, ADisposedWorldIgnoresUpdatesAndNewMembers) {
    auto w = make<QORWorld>();
    w->dispose();
    auto o = make<CountingObject>();
    auto c = coretest::component();
    // After dispose the object list is null, so each of these calls has to return before using it.
    // get_physics must also not create a new physics world.
    w->update(1.0 / 60);
    w->add(o.get());
    w->addObject(o.get());
    w->add(c.get());
    EXPECT_EQ(o->world, nullptr);
    EXPECT_EQ(c->world, nullptr);
    EXPECT_EQ(w->get_physics(), nullptr);
}
