/*
 * Puts the monster in a running exploring world and checks how she faces, walks, turns into a
 * drone, and comes and goes. The tests set her velocity directly or start a movement and step
 * frames until its callback fires. framesUntil gives -1 when its condition is not met in time, so
 * comparing with -1 asserts that the event happened.
 */
#include "ExploringFixture.h"
#include "kqcore/world/Tube.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"

using kqcore::monster::Monster;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {
using MonsterInWorld = world_test::ExploringFixture<>;
}

TEST_F(MonsterInWorld, FacesTheWayItMoves) {
    struct Case { double vx, vy; int facing; };
    // Facing counts eighths of a turn counter-clockwise from up, with y growing downwards: 0 is
    // up, 2 left, 4 down and 6 right, so (35, 35) is down-right, 5.
    for (Case c : {Case{0, 50, 4}, Case{50, 0, 6}, Case{-50, 0, 2}, Case{0, -50, 0}, Case{35, 35, 5}, Case{-35, -35, 1}}) {
        monster().motor->_velocity->set(c.vx, c.vy);
        monster().animateForDirectionOfMovement();
        EXPECT_EQ(monster().facing, c.facing) << c.vx << "," << c.vy;
        EXPECT_TRUE(monster().walking);
    }
}

TEST_F(MonsterInWorld, WalksToAPointAndCallsBackOnce) {
    // Steering is switched off so that it does not compete with the walk started below.
    explorer->monsterController->setUserControlled(false);
    int arrivals = 0;
    monster().walkTo(QORVector2D(500, 300), [&](Monster* m) { arrivals += m == &monster(); });
    stepper->frame();
    EXPECT_NEAR(monster().motor->get_velocity().get_length(), 232.5, 0.5);
    EXPECT_NE(framesUntil([&] { return arrivals > 0; }), -1);
    stepper->frames(5);
    // The five extra frames after the arrival would show a callback that fires again.
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(monster().get_chasingWaypoint());
    EXPECT_LE(std::fabs(monster().get_position().x - 500), 30);
}

TEST_F(MonsterInWorld, DroneAndTubeCollection) {
    monster().set_drone(true);
    EXPECT_TRUE(monster().get_drone());
    monster().set_drone(false);
    // The drone switch is tried both before and after she has a body.
    monster().addSimpleBody();
    monster().set_drone(true);
    EXPECT_TRUE(monster().get_drone());
    monster().set_drone(false);
    EXPECT_FALSE(monster().get_drone());
    EXPECT_TRUE(monster().get_autoZIndex());

    bool gone = false;
    explorer->tubeCollect(&monster(), [&] { gone = true; });
    EXPECT_TRUE(monster().get_drone());
    EXPECT_EQ(explorer->cameraController->get_target(), nullptr);
    EXPECT_NE(framesUntil([&] { return gone; }, 90), -1);
    EXPECT_DOUBLE_EQ(explorer->_tube->get_position().x, 400);
    EXPECT_LT(monster().get_position().y, 0);
}

TEST_F(MonsterInWorld, DropsInFacingTheViewer) {
    bool landed = false;
    explorer->dropMonster(&monster(), [&] { landed = true; });
    EXPECT_EQ(monster().facing, 4);
    EXPECT_NE(framesUntil([&] { return landed; }, 40), -1);
    EXPECT_DOUBLE_EQ(monster().get_position().y, 300);
}
