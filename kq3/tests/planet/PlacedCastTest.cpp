// The short intro, the treasure spawner and the leaping frogs as the bundle's planet maps place them:
// a galaxy's later planet opens with the short intro alone, a galaxy's last planet drops a treasure
// in its balloon gate's room, and a green planet's frogs sit in a zone on the floor of their room
// and leap away from the monster inside it.
#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kq3/world/critters/LeapingCritter.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/doors/Door.h"
#include "kq3/world/missions/PlanetIntroShort.h"
#include "kq3/world/missions/TreasureSpawner.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/world/Zone.h"

#include <cmath>
#include <vector>

using namespace kq3::world;
using qorkit::Ref;

namespace {

using PlacedCast = kq3_test::PlanetFixture;

TEST_F(PlacedCast, AGalaxysLaterPlanetOpensWithTheShortIntro) {
    land("kq3/data/planets/ue-map.json", "ue-map", "dragon");
    std::vector<Ref<Room>> rooms = all<Room>();
    ASSERT_FALSE(rooms.empty());
    auto intro = qorkit::cast<missions::PlanetIntroShort>(rooms[0]->currentMission);
    ASSERT_TRUE(intro);
    put(rooms[0]->get_position().x - 80, rooms[0]->get_position().y + 100);
    ASSERT_TRUE(runUntil([&] { return intro->get_complete(); }, 30));
    EXPECT_TRUE(all<critters::Prince>().empty()) << "no story: the prince does not come";
    EXPECT_TRUE(rooms[0]->_doors[0]->open);
    EXPECT_TRUE(all<kqcore::objects::TreasureChest>().empty());
}

TEST_F(PlacedCast, AGalaxysLastPlanetDropsATreasureInTheBalloonGatesRoom) {
    land("kq3/data/planets/oy-map.json", "oy-map", "hills");
    Ref<missions::TreasureSpawner> spawner;
    for (const Ref<Room>& r : all<Room>())
        if (auto s = qorkit::cast<missions::TreasureSpawner>(r->currentMission)) spawner = s;
    ASSERT_TRUE(spawner);
    const double x = spawner->get_position().x, y = spawner->get_position().y;
    put(x - 100, y + 40);
    EXPECT_TRUE(spawner->get_complete()) << "it completes as it starts";
    stepper->frames(60);
    const auto chests = all<kqcore::objects::TreasureChest>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_LE(std::hypot(chests[0]->get_position().x - x, chests[0]->get_position().y - y), 110);
}

TEST_F(PlacedCast, AGreenPlanetsFrogsLeapAwayFromTheMonsterInsideTheirZone) {
    land("kq3/data/planets/u_e-map.json", "u_e-map", "plant");
    const auto frogs = all<critters::LeapingCritter>();
    ASSERT_EQ(frogs.size(), 2u);
    for (const auto& frog : frogs) EXPECT_TRUE(frog->myZone) << "it sits in a zone";
    const critters::LeapingCritter& frog = *frogs[0];
    const double fx = frog.get_position().x, fy = frog.get_position().y;
    // Up to it from the far side of the room's middle, outside the intro's reach.
    put(fx - 60, fy - 60);
    // How far it leaps is drawn from the world's random numbers: wait for it to land.
    stepper->frames(5);
    ASSERT_TRUE(runUntil([&] { return !frog.isMoving; }, 5)) << "it lands";
    const double nx = frog.get_position().x, ny = frog.get_position().y;
    EXPECT_GE(std::hypot(nx - fx, ny - fy), 100) << "it leapt";
    EXPECT_GT(std::hypot(nx - monster().get_position().x, ny - monster().get_position().y), 85) << "away from the monster";
    ASSERT_TRUE(frog.myZone);
    EXPECT_TRUE(frog.myZone->containsPoint(frog.get_position())) << "inside its zone";
}

}  // namespace
