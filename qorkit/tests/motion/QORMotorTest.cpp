/*
 * Checks how a motor turns velocity, acceleration, drag and speed limits into movement, first
 * through an attached object and then through static helpers that work on plain numbers. An update
 * works out the new velocity first and then moves the owner by that velocity times the elapsed
 * seconds. When the owner has a body, the velocity is handed to the body and the motor no longer
 * moves the owner itself.
 */
#include "qorkit/QORObject.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/helpers/QORMovementUtils.h"
#include "qorkit/physics/QORBody.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qorkit;
using namespace qorkit::components;
using geom::QORVector2D;
using helpers::QORMovementUtils;

namespace {

struct MotorTest : ::testing::Test {
    Ref<QORObject> object = make<QORObject>();
    Ref<QORMotor> motor = make<QORMotor>();
    void SetUp() override { object->addComponent(motor.get()); }
};

TEST_F(MotorTest, MovesItsOwnerByTheNewVelocity) {
    motor->setVelocity(100, 0);
    motor->update(0.5);
    EXPECT_DOUBLE_EQ(object->get_position().x, 50);
    motor->update(0.5);
    EXPECT_DOUBLE_EQ(object->get_position().x, 100);
    EXPECT_TRUE(motor->get_velocity().equal(QORVector2D(100, 0)));
    EXPECT_EQ(motor->priority, 10);
}

// The axes are handled apart. On x the acceleration gives 0 + 10 * 1 = 10 and drag is left out; on
// y there is no acceleration, so drag 1000 takes 5 down to 0 without carrying on to -995.
TEST_F(MotorTest, AccelerationBeatsDragAndDragStopsAtRest) {
    motor->setAcceleration(10, 0);
    motor->setDrag(1000, 1000);
    motor->setVelocity(0, 5);
    motor->update(1);
    EXPECT_TRUE(motor->get_velocity().equal(QORVector2D(10, 0)));
    EXPECT_DOUBLE_EQ(object->get_position().x, 10) << "the new velocity is used for the move";
}

TEST_F(MotorTest, SpeedLimitPerAxis) {
    motor->setMaxSpeed(50, 10000);
    for (double vx : {80.0, -80.0}) {
        motor->setVelocity(vx, 20000);
        motor->update(0.01);
        EXPECT_DOUBLE_EQ(motor->get_velocity().x, vx > 0 ? 50 : -50);
        EXPECT_DOUBLE_EQ(motor->get_velocity().y, 20000) << "10000 means no limit";
    }
}

TEST_F(MotorTest, DisabledMotorKeepsStill) {
    motor->setVelocity(100, 0);
    motor->setAcceleration(5, 5);
    motor->set_enabled(false);
    motor->update(1);
    EXPECT_EQ(object->get_position().x, 0);
    EXPECT_TRUE(motor->get_velocity().equal(QORVector2D(100, 0)));
}

TEST_F(MotorTest, WithABodyTheVelocityGoesToTheBodyAndTheOwnerStays) {
    auto body = make<physics::QORBody>();
    object->addComponent(body.get());
    ASSERT_TRUE(motor->get_hasBody());
    motor->setVelocity(100, 0);
    // The field is read directly because get_velocity() on the body returns (0, 0) and clears what
    // was stored.
    EXPECT_TRUE(body->_velocity->equal(QORVector2D(100, 0)));
    motor->update(1);
    EXPECT_EQ(object->get_position().x, 0);
    // The body reads back (0, 0), so that is what the motor integrates.
    EXPECT_TRUE(motor->_velocity->equal(QORVector2D(0, 0)));
}

TEST_F(MotorTest, ChaseSteersTowardsTheTarget) {
    double d = motor->chase(QORVector2D(0, 100), 200, 10, 50, 5);
    EXPECT_DOUBLE_EQ(d, 100);
    EXPECT_NEAR(motor->_velocity->x, 0, 1e-9);
    EXPECT_DOUBLE_EQ(motor->_velocity->y, 200);
}

TEST(QORMovementUtils, CalculateVelocity) {
    struct Case {
        double v, dt, a, d, m, expected;
    };
    // Drag stops at zero instead of reversing: 3 - 5 gives 0, while 10 - 5 gives 5. The limit
    // keeps the sign, so -80 becomes -50.
    const Case cases[] = {
        {3, 1, 0, 5, 10000, 0},    {-3, 1, 0, 5, 10000, 0},  {10, 1, 0, 5, 10000, 5},
        {-10, 1, 0, 5, 10000, -5}, {0, 1, 2, 5, 10000, 2},   {80, 1, 0, 0, 50, 50},
        {-80, 1, 0, 0, 50, -50},   {80, 1, 0, 0, 10000, 80}, {0, 1, 0, 0, 50, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(QORMovementUtils::calculateVelocity(c.v, c.dt, c.a, c.d, c.m), c.expected)
            << c.v << " " << c.a << " " << c.d << " " << c.m;
}

TEST(QORMovementUtils, ChaseStopAndSlowRadii) {
    QORVector2D origin(0, 0);
    struct Case {
        const char* what;
        double targetX;
        double vx, vy;
        double damping, stopRadius, slowRadius;
        double ex, ey;
    };
    // Within the stop radius the velocity is scaled by 1 - damping, with damping held to at most
    // 1: (6, 8) at 0.5 becomes (3, 4), and at 50 it becomes 0. At distance 45, between the two
    // radii, the speed drops from 200 to 100.
    const Case cases[] = {
        {"far: full speed", 100, 0, 0, 50, 5, 0, 200, 0},
        {"inside the slow radius", 45, 0, 0, 0, 10, 100, 100, 0},
        {"inside stop radius, damping clamped to 1", 3, 6, 8, 50, 5, 0, 0, 0},
        {"inside stop radius, half damping", 3, 6, 8, 0.5, 5, 0, 3, 4},
        {"slow residual velocity is zeroed", 3, 1, 1, 0, 5, 0, 0, 0},
        {"the stop radius edge counts as inside", 5, 6, 8, 0.5, 5, 0, 3, 4},
    };
    for (const auto& c : cases) {
        QORVector2D v(c.vx, c.vy);
        double d = QORMovementUtils::chase(QORVector2D(c.targetX, 0), origin, v, 200, 10, c.damping, c.stopRadius,
                                           c.slowRadius);
        EXPECT_DOUBLE_EQ(d, c.targetX) << c.what;
        EXPECT_NEAR(v.x, c.ex, 1e-9) << c.what;
        EXPECT_NEAR(v.y, c.ey, 1e-9) << c.what;
    }
}

TEST(QORMovementUtils, AttractionHelpers) {
    // Half way to the radius 10 the strength 8 falls to 2, a quarter and not a half; from the
    // radius on it is 0.
    EXPECT_DOUBLE_EQ(QORMovementUtils::calculateMagneticForce(QORVector2D(), 5, 10, 8), 2);
    EXPECT_DOUBLE_EQ(QORMovementUtils::calculateMagneticForce(QORVector2D(), 10, 10, 8), 0);
    EXPECT_DOUBLE_EQ(QORMovementUtils::calculateMagneticForce(QORVector2D(), 12, 10, 8), 0);

    QORVector2D p(0, 0);
    EXPECT_DOUBLE_EQ(QORMovementUtils::attractTowards(QORVector2D(5, 0), p, 10, 1), 5);
    EXPECT_DOUBLE_EQ(p.x, 1.25);
    QORVector2D q(0, 0);
    EXPECT_DOUBLE_EQ(QORMovementUtils::attractTowards(QORVector2D(20, 0), q, 10, 1), 400) << "squared when out of range";
    EXPECT_EQ(q.x, 0);

    // The step is not cut short at the target: 15 units towards a point 10 away end at x 15.
    EXPECT_TRUE(QORMovementUtils::moveTowards(QORVector2D(10, 0), QORVector2D(0, 0), 15)->equal(QORVector2D(15, 0)));
}

}  // namespace
