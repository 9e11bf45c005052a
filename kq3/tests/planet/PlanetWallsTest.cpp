// A planet's wall runs along its floor as the theme's sheet draws it: a room is an ellipse 406 by 316
// points round its middle, joined to the next room by a path 260 by 160 points whose middle lies 15
// points above the rooms'. Led towards the dark round the rooms, the monster stops with its body on
// the floor; the way from room to room is the path, closed by the gate that stands on it.
#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kq3/world/doors/Door.h"

#include <cmath>
#include <vector>

using kq3::world::Room;
using qorkit::Ref;

namespace {

constexpr double FLOOR_RX = 406, FLOOR_RY = 316, PATH_HALF_W = 130, PATH_HALF_H = 80, PATH_DY = -15;
constexpr double BODY = 27;  // the monster's 30-point body, less what one step's collision may leave

struct PlanetWalls : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        land("kq3/data/planets/ay-map.json", "ay-map", "octopus", besideTheIntro());
        rooms = all<Room>();
    }
    void TearDown() override {
        rooms.clear();
        PlanetFixture::TearDown();
    }
    // The monster's body lies inside a room's floor or on the path between two rooms.
    bool onFloor(double x, double y) const {
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            const double cx = rooms[i]->get_position().x, cy = rooms[i]->get_position().y;
            const double ex = (x - cx) / (FLOOR_RX - BODY), ey = (y - cy) / (FLOOR_RY - BODY);
            if (ex * ex + ey * ey <= 1) return true;
            if (i + 1 == rooms.size()) continue;
            const double mid = (cx + rooms[i + 1]->get_position().x) / 2;
            if (std::abs(x - mid) <= PATH_HALF_W && std::abs(y - (cy + PATH_DY)) <= PATH_HALF_H - BODY) return true;
        }
        return false;
    }

    std::vector<Ref<Room>> rooms;
};

TEST_F(PlanetWalls, KeepTheMonsterOnTheFloorWhereverItIsLed) {
    ASSERT_EQ(rooms.size(), 5u);
    EXPECT_TRUE(onFloor(monster().get_position().x, monster().get_position().y)) << "it lands on the floor";
    // In the balloon gate's room, from a place on its floor towards the dark beyond its rim (near
    // enough for the view to show it); each walk ends on the floor, some way on from where it began.
    struct Case { const char* towards; double fromX, fromY, toX, toY; };
    const Case cases[] = {
        {"above", 0, -150, 0, -350},
        {"below", 0, 150, 0, 350},
        {"down to the left, below the path", -250, 150, -430, 200},
        {"up to the right", 150, -150, 250, -300},
        {"to the west, past the closed gate on the path", -250, -15, -600, -15},
    };
    const double cx = rooms[1]->get_position().x, cy = rooms[1]->get_position().y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.towards);
        put(cx + c.fromX, cy + c.fromY);
        EXPECT_FALSE(leadMonsterTo(cx + c.toX, cy + c.toY, nullptr, 4));
        const double x = monster().get_position().x, y = monster().get_position().y;
        EXPECT_TRUE(onFloor(x, y)) << "off the floor at (" << x << ", " << y << ")";
        EXPECT_GE(std::hypot(x - cx - c.fromX, y - cy - c.fromY), 60) << "stuck at (" << x << ", " << y << ")";
    }
    // The closed gate of the first room holds the monster on the path, east of it.
    EXPECT_GT(monster().get_position().x, rooms[0]->_doors[0]->get_position().x);
}

TEST_F(PlanetWalls, LetTheMonsterThroughAnOpenGateAlongThePath) {
    ASSERT_EQ(rooms.size(), 5u);
    rooms[0]->_doors[0]->set_open(true);
    const double x0 = rooms[0]->get_position().x, y0 = rooms[0]->get_position().y;
    put(rooms[1]->get_position().x, rooms[1]->get_position().y);
    // Beside the first room's middle, outside its intro's reach.
    EXPECT_TRUE(leadMonsterTo(x0 + 200, y0 - 60, nullptr, 8));
    EXPECT_TRUE(onFloor(monster().get_position().x, monster().get_position().y));
}

}  // namespace
