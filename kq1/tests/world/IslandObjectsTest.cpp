/*
 * Plays island props inside a real exploring world: one that steps through a list of animations as
 * it is touched, and a toy that opens, hides twice and then bursts into food. The fixture makes
 * that world from the save and sets it as the game's current one, so stepping frames moves the
 * toys added to it. The tests touch a prop through activate, step until its state changes, then
 * read its public fields and its visual. Waits are compared as frame counts at 60 frames a second.
 */
#include "Kq1Fixture.h"
#include "kq1/world/AnimationTestObject.h"
#include "kq1/world/HideAndSeekBaseObject.h"
#include "kqcore/objects/Food.h"
#include "kqcore/world/ExploringWorld.h"
#include "qorkit/QORGroup.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <set>

using kq1::world::AnimationTestObject;
using kq1::world::HideAndSeekBaseObject;
using kq1::world::ToyState;
using qorkit::Ref;

namespace kq1_objects_test {

struct IslandObjects : kq1_test::Kq1Fixture {
    std::vector<std::string> libraries() const override { return {"kq1/assets/images/objects/toys.json", "kq1/assets/images/islands/meadow/crash.json"}; }
    void SetUp() override {
        Kq1Fixture::SetUp();
        explorer = qorkit::make<kqcore::world::ExploringWorld>(save);
        game->set_world(explorer);
    }
    // The world was made from the save, so it is disposed before the base fixture drops the save,
    // the content and the random source.
    void TearDown() override {
        explorer->dispose();
        explorer.reset();
        Kq1Fixture::TearDown();
    }
    static std::string current(const qorkit::QORObject& o) { return o.visual->get_currentAnimation().value_or(""); }
    // Walks the world's linked list and keeps its order. The pointers own nothing, so they are
    // good only while the world or another reference holds the food.
    std::vector<kqcore::objects::Food*> foods() {
        std::vector<kqcore::objects::Food*> out;
        for (Ref<qorkit::QORGroup::Node> n = explorer->_worldObjects->head; n; n = n->next)
            if (auto* f = dynamic_cast<kqcore::objects::Food*>(n->val.get())) out.push_back(f);
        return out;
    }
    Ref<kqcore::world::ExploringWorld> explorer;
};

TEST_F(IslandObjects, AnAnimationPropStepsThroughItsList) {
    Ref<AnimationTestObject> none = qorkit::make<AnimationTestObject>(std::string("kq1.world.meadow.eplosion"));
    ASSERT_TRUE(none->visual);
    EXPECT_TRUE(none->get_activatable());
    none->activate(nullptr);
    EXPECT_EQ(none->animationIndex, 0);
    Ref<AnimationTestObject> empty =
        qorkit::make<AnimationTestObject>(std::string("kq1.world.meadow.eplosion"), std::vector<std::string>{});
    // With no list or an empty one there is nothing to step to, so a touch must leave the index at
    // 0.
    empty->activate(nullptr);
    EXPECT_EQ(empty->animationIndex, 0);

    Ref<AnimationTestObject> toy = qorkit::make<AnimationTestObject>(std::string("kq.world.objects.ImgFairy"),
                                                                     std::vector<std::string>{"opening", "action"});
    std::vector<std::string> played;
    // Three touches on a list of two show the wrap: after "action" the prop starts again at
    // "opening".
    for (int i = 0; i < 3; ++i) {
        toy->activate(nullptr);
        played.push_back(current(*toy));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"opening", "action", "opening"}));
    // A test aid: no map or other data can make one by name.
    EXPECT_EQ(qorkit::ClassRegistry::instance().nameOf(*toy), "");
}

TEST_F(IslandObjects, AToyIsChosenByIndexOrAtRandom) {
    const char* clips[] = {"kq.world.objects.ImgFairy", "kq.world.objects.ImgHedgehog", "kq.world.objects.ImgHand",
                           "kq.world.objects.ImgPokeTrumpet", "kq.world.objects.ImgNoiseyBird",
                           "kq.world.objects.ImgHeliBean"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(qorkit::make<HideAndSeekBaseObject>(i)->objectData.path, clips[i]);
    Ref<HideAndSeekBaseObject> hand = qorkit::make<HideAndSeekBaseObject>(2);
    // The hand has only the second, delayed sound and the bean only the first. The hand's 2.2 s
    // delay also lengthens its time in hiding, which the full play test below measures.
    EXPECT_FALSE(hand->objectData.audio);
    EXPECT_EQ(hand->objectData.audio2, "kqcore/assets/sfx/sfx_magic.mp3");
    EXPECT_DOUBLE_EQ(hand->objectData.audio2delay, 2.2);
    Ref<HideAndSeekBaseObject> bean = qorkit::make<HideAndSeekBaseObject>(5);
    EXPECT_EQ(bean->objectData.audio, "kqcore/assets/sfx/sfx_heli-bean.mp3");
    EXPECT_FALSE(bean->objectData.audio2);
    std::set<std::string> seen;
    // With even odds, sixty picks from six toys would miss one of them about once in ten thousand
    // runs, and the fixture's random source is seeded.
    for (int i = 0; i < 60; ++i) seen.insert(qorkit::make<HideAndSeekBaseObject>()->objectData.path);
    EXPECT_EQ(seen.size(), 6u);
    // Made by name too (a random toy without arguments).
    Ref<qorkit::RefCounted> named = qorkit::ClassRegistry::instance().create(
        HideAndSeekBaseObject::kClassName, kqcore::world::WorldObject::kClassName, std::vector<qorkit::Dynamic>{qorkit::Dynamic(3)});
    ASSERT_TRUE(qorkit::cast<HideAndSeekBaseObject>(named));
    EXPECT_EQ(qorkit::cast<HideAndSeekBaseObject>(named)->objectData.path, clips[3]);
}

TEST_F(IslandObjects, TheToyOpensHidesTwiceAndBurstsIntoFood) {
    Ref<HideAndSeekBaseObject> toy = qorkit::make<HideAndSeekBaseObject>(2);
    int finished = 0;
    toy->onComplete = [&] { ++finished; };
    explorer->add(toy.get());
    toy->setPosition(800, 450);
    ASSERT_EQ(toy->toyState, ToyState::Closed);

    toy->activate(nullptr);
    EXPECT_EQ(current(*toy), "opening");
    EXPECT_FALSE(toy->get_activatable());
    // framesUntil gives -1 when the limit runs out, so a positive count proves that the toy did
    // become ready.
    ASSERT_GT(framesUntil([&] { return toy->toyState == ToyState::Ready; }), 0);
    EXPECT_TRUE(toy->get_activatable());

    for (int catchNo = 1; catchNo <= 2; ++catchNo) {
        toy->activate(nullptr);
        EXPECT_EQ(toy->toyState, ToyState::Hidden);
        EXPECT_EQ(toy->catchCount, catchNo);
        EXPECT_EQ(current(*toy), "action");
        // Touching it while hidden does nothing.
        toy->activate(nullptr);
        EXPECT_EQ(toy->catchCount, catchNo);
        // The toy can be touched again only once it has reappeared, so this counts the whole time
        // in hiding: 2.2 + 3 + 3 = 8.2 s or 492 frames, well within the default limit of 1200.
        const int back = framesUntil([&] { return toy->get_activatable(); });
        EXPECT_NEAR(seconds(back), 2.2 + 3 + 3, 0.05) << "the hand's magic comes 2.2 s after it hides";
        EXPECT_EQ(current(*toy), "appear");
        // The first catch leads back to Ready for another round; the second leads to Completed,
        // where the next touch makes the toy burst.
        EXPECT_EQ(toy->toyState, catchNo < 2 ? ToyState::Ready : ToyState::Completed);
        bool atAPlace = false;
        // Exact comparison is meant: the toy must stand on one of the listed places, not somewhere
        // between them.
        for (const auto& p : toy->ISLAND_POSITIONS)
            atAPlace = atAPlace || (toy->get_position().x == p.x && toy->get_position().y == p.y);
        EXPECT_TRUE(atAPlace) << toy->get_position().x << "," << toy->get_position().y;
    }

    // Read before the last touch, because the toy leaves the world within the next frame and the
    // food's flight is measured from here.
    const double x = toy->get_position().x, y = toy->get_position().y;
    toy->activate(nullptr);
    stepper->frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(toy->world, nullptr);
    std::vector<kqcore::objects::Food*> burst = foods();
    ASSERT_EQ(burst.size(), 15u) << "each round spawns the list so far: 1 + 2 + 3 + 4 + 5";
    for (kqcore::objects::Food* f : burst) EXPECT_TRUE(f->busy);
    // Half a second is enough for the flight to end: each food is then at full size and no longer
    // busy.
    stepper->frames(30);
    int atAngleZero = 0;
    for (kqcore::objects::Food* f : burst) {
        EXPECT_FALSE(f->busy);
        EXPECT_NEAR(f->get_scale().x, 1, 1e-6);
        // Angle 0 points straight right, so such a food lands 150 to the right of the toy at the
        // same height. Five rounds put one there each.
        if (std::abs(f->get_position().x - (x + 150)) < 1e-6 && std::abs(f->get_position().y - y) < 1e-6) ++atAngleZero;
    }
    EXPECT_EQ(atAngleZero, 5) << "the first food of every round flies out at angle 0";
}

TEST_F(IslandObjects, AToyWithoutAnOwnerStillVanishes) {
    Ref<HideAndSeekBaseObject> toy = qorkit::make<HideAndSeekBaseObject>(5);
    explorer->add(toy.get());
    // Setting the state by hand skips the opening and both hiding rounds. No onComplete is set, so
    // the burst must work without a listener.
    toy->toyState = ToyState::Completed;
    toy->activate(nullptr);
    stepper->frame();
    EXPECT_EQ(toy->world, nullptr);
    EXPECT_EQ(foods().size(), 15u);
}

}  // namespace kq1_objects_test
