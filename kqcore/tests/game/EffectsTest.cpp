/*
 * Runs the visual effects in a world, lets time pass and counts the objects they leave there. The
 * particle tests tell flying particles from free ones by their state and follow the shared pool
 * from one world to the next. The others check how many stars and fireworks are made or reused,
 * and where a flash or puff is placed over its target and when it goes away.
 */
#include "GameFixture.h"

#include "kqcore/Effects.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORObject.h"
#include "qorkit/sys/flash/Draw.h"

using namespace kqtest_game;
using kqcore::Effects;
using qorkit::QORObject;

class EffectsTest : public GameWorldTest {
protected:
    static int objectsIn(qorkit::QORWorld& w) { return w.objects->get_length(); }
    // An object with state 1 is in flight. Free particles stay in the world with another state, so
    // the total number of objects would not show how many are in use.
    static int flying(qorkit::QORWorld& w) {
        int n = 0;
        w.objects->each([&n](QORObject* o) { n += o->state == 1 ? 1 : 0; });
        return n;
    }
};

TEST_F(EffectsTest, TheParticlePoolSendsWhatIsFreeAndFollowsTheWorld) {
    Effects::emitter(*world, 100, 100, 0, -50, 30);
    // The first spray puts the complete pool into the world, not just the 30 particles it sends.
    EXPECT_EQ(objectsIn(*world), Effects::PARTICLES);
    EXPECT_EQ(flying(*world), 30);
    Effects::emitter(*world, 100, 100, 0, -50, 30);
    EXPECT_EQ(flying(*world), 50);  // only 20 were left
    Effects::emitter(*world, 100, 100, 0, -50, 30);
    EXPECT_EQ(flying(*world), 50);
    seconds(2);
    EXPECT_EQ(flying(*world), 0);

    // A later world gets the particles it is sprayed in.
    auto other = qorkit::make<qorkit::QORWorld>();
    other->camera->init(800, 600);
    game->set_world(other);
    world->dispose();
    // The count is left out here, and six particles fly by default.
    Effects::emitter(*other, 10, 10, 5, 5);
    EXPECT_EQ(objectsIn(*other), Effects::PARTICLES);
    EXPECT_EQ(flying(*other), 6);
    other->dispose();
    world = other;
}

TEST_F(EffectsTest, StarsStayBehindInvisibleAndFireworksReuseTheirSix) {
    Effects::starBurst(*world, 400, 300);
    EXPECT_EQ(objectsIn(*world), 6);
    seconds(2.1);
    world->objects->each([](QORObject* o) {
        EXPECT_EQ(o->state, 0);
        EXPECT_NEAR(o->transform->alpha, 0, 1e-9);
    });
    auto ring = qorkit::make<qorkit::QORWorld>();
    Effects::starRing(*ring, 0, 0);
    EXPECT_EQ(objectsIn(*ring), 24);
    ring->dispose();

    auto sky = qorkit::make<qorkit::QORWorld>();
    sky->camera->init(800, 600);
    game->set_world(sky);
    Effects::launchFireworks(*sky, 400, 500);  // four launches
    seconds(2);
    EXPECT_EQ(objectsIn(*sky), 4);
    Effects::launchFireworks(*sky, 400, 500, 6);  // seven: the seventh reuses the first
    seconds(3);
    // The second call adds to the four objects of the first. Its seven launches need six new ones,
    // because the seventh takes over the first of its own set.
    EXPECT_EQ(objectsIn(*sky), 4 + 6);
    sky->dispose();
}

TEST_F(EffectsTest, AFlashSitsOverItsTargetAndGoes) {
    auto parent = qorkit::make<QORObject>();
    parent->setPosition(100, 50);
    auto target = qorkit::make<QORObject>();
    target->setPosition(10, 20);
    target->set_zIndex(5);
    parent->add(target);
    world->add(parent.get());
    qorkit::Ref<QORObject> flash = Effects::magicFlashOnObject(*target, false);
    EXPECT_EQ(flash->world, world.get());
    // The flash goes into the world itself, not into the target's parent, so its place is the sum
    // of both positions: 100 + 10 = 110 across and 50 + 20 = 70 down.
    EXPECT_DOUBLE_EQ(flash->transform->get_position().x, 110);
    EXPECT_DOUBLE_EQ(flash->transform->get_position().y, 70);
    EXPECT_EQ(flash->transform->zIndex, 9999);
    qorkit::Ref<QORObject> puff = Effects::magicPuffOnObject(*target, false, 0, -10);
    // The puff lies ten above the target's 5, and its offset of -10 lifts it from 70 to 60.
    EXPECT_EQ(puff->transform->zIndex, 15);
    EXPECT_DOUBLE_EQ(puff->transform->get_position().y, 60);
    seconds(1.2);
    // Both effects have left the world by themselves. The references held here keep the objects
    // alive so that they can still be asked.
    EXPECT_FALSE(flash->world);
    EXPECT_FALSE(puff->world);
    EXPECT_TRUE(Effects::star(100, 50, 0));
}
