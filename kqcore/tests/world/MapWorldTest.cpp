/*
 * Builds a world from the test map and checks what came out of it: camera bounds, spawn point,
 * zones, exit and placed objects. The fixture hands the map to the world in makeWorld, so each
 * test starts with a finished world. The tests then move the monster by hand and step a frame for
 * the zones and the exit to react, or compare the drawn picture with a stored one.
 */
#include "ExploringFixture.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/Zone.h"
#include "kqcore/world/ZoneManager.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/map/MapWorld.h"
#include "kqcore/world/objects/Star.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/geom/QORRect.h"

#include <filesystem>

using kqcore::world::WorldObject;
using kqcore::world::map::MapData;
using kqcore::world::map::MapWorld;
using qorkit::Ref;

namespace {

// Counts the completions the exit causes instead of handing them to a game core.
class TestMapWorld : public MapWorld {
public:
    int completions = 0;
    void completed() override { ++completions; }
};

struct MapWorldTest : world_test::ExploringFixture<TestMapWorld> {
    Ref<TestMapWorld> makeWorld() override {
        // The star type and the map are both registered before setData, which looks up the map and
        // builds its objects.
        kqcore::Content::data().add(kqcore::world::objects::Star::objectData());
        kqcore::Content::loadJSON({"kqworld/data/test_map.json"});
        Ref<TestMapWorld> w = qorkit::make<TestMapWorld>(save);
        w->setData(kqcore::Content::get<MapData>("map_test"), "kqworld/assets/maps/test");
        return w;
    }
    // Gives null for an unknown name and also for an object that is not a WorldObject.
    WorldObject* named(const std::string& name) {
        return dynamic_cast<WorldObject*>(explorer->getObjectByName(name));
    }
};

TEST_F(MapWorldTest, BuildsTheWorldFromTheMap) {
    EXPECT_EQ(explorer->backgroundColor, 0x8BC34A);
    ASSERT_TRUE(explorer->cameraController->bounds);
    EXPECT_DOUBLE_EQ(explorer->cameraController->bounds->width, 1600);
    EXPECT_DOUBLE_EQ(monster().get_position().x, 800);  // the spawn point
    EXPECT_EQ(explorer->zones->zones->length, 2);
    ASSERT_TRUE(explorer->_exit);
    EXPECT_DOUBLE_EQ(explorer->_exit->detectionRadius, 50);
    EXPECT_TRUE(explorer->_exit->get_autoActivate());
    ASSERT_NE(named("apple"), nullptr);
    // The class comes from the map's data, so the registry is asked for the name of what was
    // really made.
    EXPECT_EQ(qorkit::ClassRegistry::instance().nameOf(*named("apple")), "kqcore.objects.Food");
    EXPECT_NE(dynamic_cast<kqcore::world::objects::Star*>(named("star")), nullptr);
    EXPECT_TRUE(monster().body);  // walls go to the physics without collision mode
}

TEST_F(MapWorldTest, ZonesFollowTheMonsterAndRoamingObjects) {
    // The zone is found by where it lies: its centre is left of x = 500.
    kqcore::world::Zone* meadow = nullptr;
    for (const auto& z : *explorer->zones->zones)
        if (z->center->x < 500) meadow = z.get();
    ASSERT_NE(meadow, nullptr);
    // The nest is in the zone from the start, before a frame is stepped.
    EXPECT_TRUE(meadow->has(named("nest")));
    monster().setPosition(300, 800);
    stepper->frame();
    EXPECT_TRUE(meadow->has(&monster()));
    // Objects that move are followed as well, not just the monster.
    WorldObject* wanderer = named("wanderer");
    wanderer->setPosition(300, 900);
    stepper->frame();
    EXPECT_TRUE(meadow->has(wanderer));
    // Leaving counts too: one frame later the zone has let go of her.
    monster().setPosition(800, 600);
    stepper->frame();
    EXPECT_FALSE(meadow->has(&monster()));
}

TEST_F(MapWorldTest, TheExitEndsTheWorldWhenTheMonsterComesNear) {
    explorer->monsterController->setUserControlled(false);
    monster().setPosition(1480, 1080);
    stepper->frame();
    // The exit activates by itself within its radius of 50, so one frame near it is enough and no
    // tap is needed. Exactly one completion is expected.
    EXPECT_EQ(explorer->completions, 1);
}

TEST_F(MapWorldTest, GoldenOfTheTestMapWithTheHud) {
    explorer->addExitButton();
    explorer->ui->addStarCounter(7);
    explorer->ui->addProgressBar();
    explorer->ui->set_progress(0.6);
    stepper->frames(2);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "test_map.png"));
    // The second picture shows another part of the map, with the same controls still added.
    explorer->cameraController->setPosition(qorkit::geom::QORVector2D(1250, 350));
    stepper->frames(2);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "test_map_pond.png"));
}

}  // namespace
