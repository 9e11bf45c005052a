// A planet's HUD (its star counter, its notification with the sage) is drawn above the planet's
// scenery and everything standing on it, as the monster walks from room to room.
#include "PlanetFixture.h"
#include "kqcore/world/UIController.h"
#include "kqtest/SceneryOverScreen.h"

namespace {

using PlanetHud = kq3_test::PlanetFixture;

TEST_F(PlanetHud, IsDrawnAboveThePlanetsScenery) {
    land("kq3/data/planets/ay-map.json", "ay-map", "octopus");
    const auto rooms = all<kq3::world::Room>();
    ASSERT_GE(rooms.size(), 2u);
    for (const auto& room : {rooms[0], rooms[1]}) {
        put(room->get_position().x + 150, room->get_position().y + 150);
        stepper->frames(30);
        EXPECT_EQ(kqtest::sceneryOverScreenLayer(*planet, *planet->ui), nullptr);
    }
}

}  // namespace
