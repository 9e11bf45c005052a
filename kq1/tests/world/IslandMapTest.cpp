/*
 * Plays the map's three sequences, the walk between islands, the crash and the flight home, and
 * checks where the monster and the ship end up and when the completion callback comes. The fixture
 * makes one map on the save and sets it as the game's world, so that stepping frames moves it.
 * Each sequence gets a callback that raises a shared counter, and the tests step until it does.
 * Islands are counted from 0 to 7, and their kings' places serve as start and end points.
 */
#include "Kq1Fixture.h"
#include "kq1/world/IslandMap.h"
#include "kqcore/Narr.h"
#include "kqcore/Utilities.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/world/CameraController.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"

#include <cmath>
#include <filesystem>
#include <numbers>

using kq1::world::IslandMap;
using qorkit::Ref;

namespace kq1_map_test {

struct IslandMapTest : kq1_test::Kq1Fixture {
    std::vector<std::string> libraries() const override { return {"kq1/assets/images/objects/spaceship.json"}; }
    void SetUp() override {
        Kq1Fixture::SetUp();
        // The save and the game come from the base fixture, so its SetUp has to run before the map
        // is made.
        map = qorkit::make<IslandMap>(save);
        game->set_world(map);
    }
    void TearDown() override {
        // The map is disposed and let go before the base fixture takes down the game and save it
        // was built on.
        map->dispose();
        map.reset();
        Kq1Fixture::TearDown();
    }
    std::vector<bool> shownIcons() const {
        std::vector<bool> out;
        for (const auto& king : map->_kings) out.push_back(king->visual->enabled);
        return out;
    }
    // The index is not checked, so it must lie between 0 and 7.
    qorkit::QORObject& icon(int i) const { return *map->_kings[static_cast<std::size_t>(i)]; }
    Ref<IslandMap> map;
    int completions = 0;
};

TEST_F(IslandMapTest, EightHiddenKingsAndTheMonsterOnTheMap) {
    const double places[8][2] = {{178, 360}, {401, 200}, {927, 228}, {960, 460},
                                 {870, 655}, {485, 635}, {364, 458}, {662, 312}};
    // Stops the test here if a king is missing, since icon() would otherwise read past the end of
    // the list.
    ASSERT_EQ(map->_kings.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(icon(i).visual) << i;
        EXPECT_EQ(icon(i).index, i);
        EXPECT_DOUBLE_EQ(icon(i).get_position().x, places[i][0]);
        EXPECT_DOUBLE_EQ(icon(i).get_position().y, places[i][1]);
    }
    EXPECT_EQ(shownIcons(), std::vector<bool>(8, false));
    EXPECT_EQ(map->backgroundColor, 0);
    EXPECT_DOUBLE_EQ(map->_monster->get_scale().x, 0.5);
    EXPECT_EQ(map->_monster->visual->get_currentAnimation(), "walking");
    // The ship exists from the start but belongs to no world until a sequence brings it in, as the
    // crash does.
    EXPECT_EQ(map->_ship->world, nullptr);
    EXPECT_DOUBLE_EQ(map->_monster->get_position().x, 178) << "the crash lands on the first island";
    EXPECT_DOUBLE_EQ(map->_monster->get_position().y, 360);
    // The monster rides in the ship's seat, facing east.
    auto* ship = dynamic_cast<qorkit::display::QORClip*>(map->_ship->visual->asset.get());
    ASSERT_TRUE(ship);
    std::vector<qorkit::display::QORClip*> seats = kqcore::Utilities::findChildClips(*ship, "kq.world.objects.MonsterContainer");
    ASSERT_FALSE(seats.empty());
    auto* rider = dynamic_cast<kqcore::monster::MonsterVisual*>(seats[0]->getLayer(0)->content.get());
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->_facing, 6);
}

TEST_F(IslandMapTest, TheMonsterWalksToTheNextKing) {
    // Going from island 2 to 3 shows kings 0 to 2 at once. King 3 stays hidden until the monster
    // arrives.
    map->playIslandChange(2, 3, [this] { ++completions; });
    EXPECT_EQ(shownIcons(), (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_DOUBLE_EQ(map->_monster->get_position().x, 927);
    EXPECT_DOUBLE_EQ(map->_monster->get_position().y, 228);
    stepper->frames(30);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "island_map.png"));
    const int shown = framesUntil([&] { return icon(3).visual->enabled; });
    // The 30 frames stepped for the picture belong to the walk too, so they are added back to get
    // its full second.
    EXPECT_NEAR(seconds(shown + 30), 1, 0.05);
    EXPECT_NEAR(map->_monster->get_position().x, 960, 1e-6);
    // The monster stops 10 above the king's own place: king 3 stands at y 460, so it ends at 450.
    EXPECT_NEAR(map->_monster->get_position().y, 450, 1e-6);
    const int done = framesUntil([&] { return completions > 0; });
    // Completion comes half a second after the king appears, counted from that frame and not from
    // the start of the walk.
    EXPECT_NEAR(seconds(done), 0.5, 0.05);
    // The camera follows the monster within the map.
    EXPECT_LE(map->_cameraController->get_position().x, 1200);
}

TEST_F(IslandMapTest, IslandsOutsideTheMapAreItsEnds) {
    // Both numbers are brought into range: -1 becomes island 0, where the monster starts at x 178,
    // and 9 becomes island 7, where it ends at y 302, 10 above the king's 312.
    map->playIslandChange(-1, 9, [this] { ++completions; });
    EXPECT_EQ(shownIcons(), (std::vector<bool>{true, false, false, false, false, false, false, false}));
    EXPECT_DOUBLE_EQ(map->_monster->get_position().x, 178);
    ASSERT_GT(framesUntil([&] { return completions > 0; }), 0);
    EXPECT_NEAR(map->_monster->get_position().x, 662, 1e-6);
    EXPECT_NEAR(map->_monster->get_position().y, 302, 1e-6);
    EXPECT_TRUE(icon(7).visual->enabled);
}

TEST_F(IslandMapTest, TheShipSpinsDownWhileTheTaleIsTold) {
    const std::string tale =
        kqcore::Narr::getPath("kq1/assets/audio/islands/meadow/narr_intro_yourmonstersspaceshipspan.mp3");
    // The length is taken from the recording itself, so the expected time and number of turns
    // follow it if it is recorded anew.
    const double d = soundSeconds(tale);
    ASSERT_GT(d, 1);
    map->playIslandCrash([this] { ++completions; });
    EXPECT_FALSE(map->_monster->visual->enabled);
    EXPECT_EQ(map->_ship->world, map.get());
    // The limit is raised above the default because the fall lasts as long as the tale.
    const int done = framesUntil([&] { return completions > 0; }, 60 * 60);
    ASSERT_GT(done, 0);
    EXPECT_NEAR(seconds(done), d, 0.05);
    EXPECT_NEAR(map->_ship->get_position().x, map->_monster->get_position().x, 1e-6);
    EXPECT_NEAR(map->_ship->get_position().y, map->_monster->get_position().y, 1e-6);
    EXPECT_NEAR(map->_ship->get_scale().x, 0.1, 1e-6);
    // Only whole turns are made, one for each full second, so the ship lands upright. A tale of
    // 12.7 seconds would give 12 turns, about 75.4 radians.
    EXPECT_NEAR(map->_ship->get_rotation(), std::trunc(d) * 2 * std::numbers::pi, 1e-6);
}

TEST_F(IslandMapTest, TheRepairedShipLeavesAndTheCameraGoesWithIt) {
    map->playEndSequence([this] { ++completions; });
    EXPECT_TRUE(map->_runningEndSequence);
    EXPECT_DOUBLE_EQ(map->_ship->get_position().x, 662) << "it leaves from the last island";
    EXPECT_DOUBLE_EQ(map->_ship->get_position().y, 312);
    EXPECT_FALSE(map->_monster->visual->enabled);
    // The monster is hidden, so the camera has to follow the ship instead.
    EXPECT_EQ(map->_cameraController->get_target(), map->_ship.get());
    const int done = framesUntil([&] { return completions > 0; });
    EXPECT_NEAR(seconds(done), 2, 0.05);
    // The ship flies 800 to the right in the two seconds, from x 662 to 1462.
    EXPECT_NEAR(map->_ship->get_position().x, 662 + 800, 1e-6);
    EXPECT_EQ(completions, 1);
}

}  // namespace kq1_map_test

namespace kq1_map_test {

TEST_F(IslandMapTest, MadeByNameWithTheSaveOrWithout) {
    for (const std::vector<qorkit::Dynamic>& args : {qorkit::dynamicArgs(save),
                                                     std::vector<qorkit::Dynamic>{}}) {
        // Goes through the class registry, where the arguments arrive as a list that may be empty.
        // The map must then be built with a null save and still have its eight kings.
        Ref<qorkit::RefCounted> made =
            qorkit::ClassRegistry::instance().create(IslandMap::kClassName, "qorkit.QORWorld", args);
        auto* other = dynamic_cast<IslandMap*>(made.get());
        ASSERT_TRUE(other);
        EXPECT_EQ(other->_save.get(), args.empty() ? nullptr : save.get());
        EXPECT_EQ(other->_kings.size(), 8u);
        // TearDown disposes just the fixture's own map, so each map made here has to be disposed
        // by hand.
        other->dispose();
    }
}

}  // namespace kq1_map_test
