// Steering the monster by touch: a lifted finger leaves her walking on to where it last steered her,
// so a quick tap takes her to the tapped point; that walk ends on arrival, at a new press, when the
// game takes her, or against a wall.
#include "ExploringFixture.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/physics/QORCollisionDetection.h"

#include <cmath>
#include <functional>

using kqcore::world::MonsterController;
using kqcore::world::WorldObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {

struct Press {
    const char* name;
    // Presses at a screen point and leaves the pointer lifted.
    std::function<void(kqtest::InputInjector&, kqtest::GameStepper&, const QORVector2D&)> make;
};

const Press kPresses[] = {
    {"PressAndReleaseBetweenTwoFrames",
     [](kqtest::InputInjector& in, kqtest::GameStepper& step, const QORVector2D& s) {
         in.mouseDown(s.x, s.y);
         in.mouseUp(s.x, s.y);
         step.frame();
     }},
    {"OneFramePress",
     [](kqtest::InputInjector& in, kqtest::GameStepper& step, const QORVector2D& s) {
         in.mouseDown(s.x, s.y);
         step.frame();
         in.mouseUp(s.x, s.y);
     }},
    {"TenthOfASecond",
     [](kqtest::InputInjector& in, kqtest::GameStepper& step, const QORVector2D& s) {
         in.mouseDown(s.x, s.y);
         step.frames(6);
         in.mouseUp(s.x, s.y);
     }},
};

struct Steering : world_test::ExploringFixture<> {
    // For the interruptions' table.
    using ExploringFixture::explorer;
    using ExploringFixture::monster;
    using ExploringFixture::tapWorld;
    // The screen point whose input point (15 points below the pointer) is the world point.
    QORVector2D aimAt(double x, double y) { return screenOf(x, y - 15); }
    double distanceTo(double x, double y) {
        const QORVector2D& p = monster().get_position();
        return std::hypot(p.x - x, p.y - y);
    }
    bool standing() { return monster().motor->_velocity->get_lengthSq() == 0; }
    // Steps until she stands still, then a little more to see that she stays.
    void settle() {
        framesUntil([&] { return standing(); }, 600);
        stepper->frames(20);
    }
    MonsterController& controller() { return *explorer->monsterController; }
};

void PrintTo(const Press& press, std::ostream* os) { *os << press.name; }

struct PressKinds : Steering, ::testing::WithParamInterface<Press> {};

// She stops within the chase's dead zone, short of the point by about its 30 points.
constexpr double kArrived = 36;

TEST_P(PressKinds, WalkTheMonsterToThePressedPointFromDormantAndIdle) {
    ASSERT_EQ(controller()._controlState, MonsterController::DORMANT);
    GetParam().make(*input, *stepper, aimAt(650, 300));
    settle();
    EXPECT_LT(distanceTo(650, 300), kArrived);
    EXPECT_GT(monster().get_position().x, 600);
    EXPECT_TRUE(standing());

    controller().setUserControlled(false);
    controller().setUserControlled(true);
    ASSERT_EQ(controller()._controlState, MonsterController::IDLE);
    GetParam().make(*input, *stepper, aimAt(650, 520));
    settle();
    EXPECT_LT(distanceTo(650, 520), kArrived);
    EXPECT_GT(monster().get_position().y, 470);
}

INSTANTIATE_TEST_SUITE_P(Taps, PressKinds, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

TEST_F(Steering, AHoldStillSteersAndTheLiftLeavesHerGoingToItsLastPoint) {
    QORVector2D s = aimAt(600, 300);
    input->mouseDown(s.x, s.y);
    stepper->frames(20);
    const double x = monster().get_position().x;
    EXPECT_GT(x, 440);
    // The finger slides down: she turns down after it.
    const double y = monster().get_position().y;
    s = aimAt(x, 560);
    input->mouseMove(s.x, s.y);
    stepper->frames(20);
    EXPECT_GT(monster().get_position().y, y + 40);
    const QORVector2D steeredTo(explorer->worldInputPosition->x, explorer->worldInputPosition->y + 15);
    input->mouseUp(s.x, s.y);
    settle();
    EXPECT_LT(distanceTo(steeredTo.x, steeredTo.y), kArrived);
}

struct Interruption {
    const char* name;
    std::function<void(Steering&)> interrupt;
};

const Interruption kInterruptions[] = {
    {"ANewPressWhereSheIs",
     [](Steering& t) {
         const QORVector2D& p = t.monster().get_position();
         t.tapWorld(p.x, p.y - 15);
     }},
    {"APressOnTheHud",
     [](Steering& t) {
         Ref<qorkit::QORObject> modal = qorkit::make<qorkit::QORObject>();
         t.explorer->ui->set_modal(modal.get());
         t.tapWorld(750, 285);
         t.explorer->ui->set_modal(nullptr);
     }},
    {"TheGameTakesTheMonster", [](Steering& t) { t.controller().setUserControlled(false); }},
    {"TheGameWalksHer",
     [](Steering& t) { t.controller().walkTo(&t.monster(), t.monster().get_position()); }},
};

void PrintTo(const Interruption& interruption, std::ostream* os) { *os << interruption.name; }

struct Interruptions : Steering, ::testing::WithParamInterface<Interruption> {};

TEST_P(Interruptions, EndTheWalkOnShortOfThePoint) {
    tapWorld(750, 285);
    stepper->frames(15);
    const double reached = monster().get_position().x;
    ASSERT_GT(reached, 430);  // under way
    GetParam().interrupt(*this);
    settle();
    EXPECT_LT(monster().get_position().x, reached + 80);  // no more than coasting to a halt
    EXPECT_GT(distanceTo(750, 300), 150);
}

INSTANTIATE_TEST_SUITE_P(Walks, Interruptions, ::testing::ValuesIn(kInterruptions),
                         [](const ::testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

TEST_F(Steering, AWalkOnEndsWhereAWallBlocksHer) {
    explorer->_collision = std::make_unique<qorkit::physics::QORCollisionDetection>();
    Ref<WorldObject> wall = placed(540, 300, 0);
    wall->set_collidable(true);
    wall->collisionShape = qorkit::make<qorkit::geom::QORPolygon>(std::vector<double>{0, -400, 10, -400, 10, 400, 0, 400});
    tapWorld(700, 285);
    EXPECT_NE(framesUntil([&] { return standing(); }, 300), -1);  // not walking on the spot
    EXPECT_NEAR(monster().get_position().x, 540 - 30, 6);         // her 30-point circle against the wall
    stepper->frames(20);
    EXPECT_TRUE(standing());
}

}  // namespace
