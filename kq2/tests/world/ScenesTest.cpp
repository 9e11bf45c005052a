// The intro and the world map, played on the build's bundle.
#include "../../../kqcore/tests/world/ExploringFixture.h"
#include "kq2/world/KQ2IntroWorld.h"
#include "kq2/world/WorldMap.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/Save.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/display/QORVisual.h"

#include <filesystem>

using kq2::world::KQ2IntroWorld;
using kq2::world::WorldMap;
using qorkit::Ref;

namespace {

// Stands in for the scene under test and counts how often it reports its end. The override doesn't
// call the scene's own completed(), so a finished scene stays in place for the checks that follow.
template <class World>
class Counting : public World {
public:
    void completed() override { ++completions; }
    int completions = 0;
};

// The fixture starts on a plain GameWorldBase, and play() then puts the scene under test in its
// place. A test can thus choose the goal first, or make no scene at all.
template <class World>
struct Scene : world_test::ExploringFixture<kqcore::world::GameWorldBase> {
    qorkit::Ref<kqcore::world::GameWorldBase> makeWorld() override {
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqworld/assets/objects/spaceship.json",
                                                       "kq2/assets/images/intro/intro.json",
                                                       "kq2/assets/images/world/world.json"});
        return qorkit::make<kqcore::world::GameWorldBase>(save);
    }
    // The goal goes into the save before the scene is made, because the save is the scene's one
    // constructor argument. Calling it without a goal clears the goal of an earlier call.
    Ref<Counting<World>> play(const std::optional<std::string>& goal = std::nullopt) {
        save->currentGoal = goal;
        scene = qorkit::make<Counting<World>>(save);
        game->set_world(scene);
        return scene;
    }
    // The scene is disposed while the fixture's game still exists, so the base TearDown comes
    // last. The null check serves tests that played no scene or have let go of it.
    void TearDown() override {
        if (scene) scene->dispose();
        scene.reset();
        ExploringFixture::TearDown();
    }
    std::filesystem::path golden(const char* name) { return std::filesystem::path(KQ_TEST_DIR) / "golden" / name; }
    Ref<Counting<World>> scene;
};

using Intro = Scene<KQ2IntroWorld>;
using Map = Scene<WorldMap>;

TEST_F(Intro, TheMonsterRidesInEveryContainerAndTheLaterTwoAppearDuringTheTheft) {
    auto intro = play();
    qorkit::display::QORClip* containers[] = {intro->container1, intro->container2, intro->container3};
    for (auto* c : containers) {
        ASSERT_TRUE(c);
        auto* rider = dynamic_cast<kqcore::monster::MonsterVisual*>(c->getLayer(0)->content.get());
        ASSERT_TRUE(rider);
        EXPECT_EQ(rider->_facing, 6);
    }
    EXPECT_DOUBLE_EQ(intro->container1->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(intro->container2->get_alpha(), 0);
    EXPECT_DOUBLE_EQ(intro->container3->get_alpha(), 0);
    EXPECT_DOUBLE_EQ(intro->container2->get_scaleX(), 0.5);
    EXPECT_FALSE(intro->pirateIntro->visual->enabled);
    const double w = intro->camera->viewportWidth;
    EXPECT_DOUBLE_EQ(intro->shinyPlanet->get_position().x, w / 2 + 600);
    // The planet glides to the middle; the pirates come and the two other containers show up in turn.
    ASSERT_NE(framesUntil([&] { return intro->pirateIntro->visual->enabled; }, 60 * 60), -1);
    EXPECT_DOUBLE_EQ(intro->shinyPlanet->get_position().x, w / 2);
    EXPECT_FALSE(intro->spaceshipSide->visual->enabled);
    // The third container shows before the second: when its alpha reaches 1, the second is still
    // at 0. The limit is 3600 frames, and -1 means the condition was not met in that time.
    ASSERT_NE(framesUntil([&] { return intro->container3->get_alpha() == 1; }, 60 * 60), -1);
    EXPECT_DOUBLE_EQ(intro->container2->get_alpha(), 0);
    stepper->frames(60);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(), golden("kq2_intro_pirates.png")));
    ASSERT_NE(framesUntil([&] { return intro->container2->get_alpha() == 1; }, 60 * 60), -1);
    // Both containers are out by now, yet the scene must not have ended; the next wait then
    // expects its first completion.
    EXPECT_EQ(intro->completions, 0);
    ASSERT_NE(framesUntil([&] { return intro->completions == 1; }, 60 * 60), -1);
}

// Checks the table lookup alone, without playing a map. An absent goal, eg_x1 and eg_j9 all give
// row 0 with the monster leaving, the same answer as eg_j0.
TEST_F(Map, TheGoalPicksTheGatesAndWhetherTheMonsterArrivesOrLeaves) {
    struct Case {
        std::optional<std::string> goal;
        std::size_t row;
        bool arrival;
    } cases[] = {
        {"eg_v1_beast", 0, true}, {"eg_j0", 0, false}, {"eg_j1", 1, false}, {"eg_v2_intro", 2, true},
        {"eg_j5", 9, false},      {"eg_v7_ending", 12, true}, {"eg_x1", 0, false}, {std::nullopt, 0, false},
        {"eg_j9", 0, false},
    };
    for (const Case& c : cases) {
        WorldMap::Choice choice = WorldMap::placeForGoal(c.goal);
        EXPECT_EQ(choice.row, c.row) << c.goal.value_or("none");
        EXPECT_EQ(choice.arrival, c.arrival) << c.goal.value_or("none");
    }
}

TEST_F(Map, ArrivingTheMonsterWalksUpToTheVillageGates) {
    auto map = play(std::string("eg_v1_beast"));
    const double h = map->camera->viewportHeight;
    // The picture's lower edge lies on the lower edge of the screen, since its y is the viewport
    // height less its own height.
    EXPECT_NEAR(map->picture->get_position().y, h - map->picture->visual->get_height(), 1e-6);
    EXPECT_DOUBLE_EQ(map->gates->get_position().x, -10);
    EXPECT_DOUBLE_EQ(map->gates->get_position().y, 1670);
    EXPECT_DOUBLE_EQ(map->monsterFigure->get_position().y, 1670 + 50);
    stepper->frames(2);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(), golden("kq2_world_map.png")));
    ASSERT_NE(framesUntil([&] { return map->completions == 1; }, 60 * 10), -1);
    // The monster starts 50 below the gates' y and stops 20 below it, so it walks from 1720 up to
    // 1690.
    EXPECT_NEAR(map->monsterFigure->get_position().y, 1670 + 20, 1e-6);
}

TEST_F(Map, LeavingTheGatesOpenAndThePictureScrolls) {
    auto map = play(std::string("eg_j1"));
    // Taken before any frame runs, as the scroll is measured against this start: the picture ends
    // 50 further down, while the monster goes to 1554, 10 above the gates' y.
    const double top = map->picture->get_position().y;
    EXPECT_DOUBLE_EQ(map->gates->get_position().y, 1564);
    stepper->frames(70);
    EXPECT_EQ(map->gates->visual->get_currentAnimation(), std::optional<std::string>("open"));
    ASSERT_NE(framesUntil([&] { return map->completions == 1; }, 60 * 10), -1);
    EXPECT_NEAR(map->picture->get_position().y, top + 50, 1e-6);
    EXPECT_NEAR(map->monsterFigure->get_position().y, 1564 - 10, 1e-6);
}

TEST_F(Map, TheTopVillagesPinThePictureToTheTopOfTheScreen) {
    for (const char* goal : {"eg_v6_intro", "eg_j6", "eg_v7_intro"}) {
        auto map = play(std::string(goal));
        EXPECT_DOUBLE_EQ(map->picture->get_position().y, 0) << goal;
        map->dispose();
    }
    // The loop has already disposed the last map, and scene still refers to it. Letting go here
    // keeps TearDown from disposing it a second time.
    scene.reset();
}

}  // namespace
