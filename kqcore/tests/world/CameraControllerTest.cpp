/*
 * Drives a camera controller by hand, with no world running: time passes only through the seconds
 * given to update, so each expected position can be worked out exactly. The camera shows 800 by
 * 600 and its position is the middle of the view. Pans, zooms, shakes, goals, bounds and chases
 * are set on the controller, and the result is read from the camera.
 */
#include "kqcore/world/CameraController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/tween/QOREasing.h"

#include <gtest/gtest.h>

using kqcore::world::CameraController;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {

struct CameraFixture : ::testing::Test {
    Ref<qorkit::QORCamera> camera = make<qorkit::QORCamera>(800.0, 600.0);
    // Declared after the camera, because its initialiser uses it.
    Ref<CameraController> controller = make<CameraController>(camera.get());
    // The shake test installs a generator from its own stack, so the pointer must not stay set for
    // the next test.
    void TearDown() override { qorkit::Random::setCurrent(nullptr); }
    const QORVector2D& at() const { return camera->get_position(); }
};

TEST_F(CameraFixture, PansTowardAMovingTargetThenFollowsIt) {
    controller->setPosition(QORVector2D(0, 0));
    Ref<QORObject> target = make<QORObject>();
    target->setPosition(1000, 0);
    controller->setTarget(target.get(), 2);
    EXPECT_DOUBLE_EQ(at().x, 0);
    controller->update(1);
    // Half of the 2 s has passed; a quadratic ease-out is at 0.75 there, so x is 750.
    EXPECT_DOUBLE_EQ(at().x, 1000 * qorkit::tween::QOREasing::quadraticEaseOut(0.5));
    target->setPosition(2000, 50);  // the pan's end follows the target
    controller->update(1);
    EXPECT_DOUBLE_EQ(at().x, 2000);
    target->setPosition(2100, 60);
    controller->update(1.0 / 60);
    EXPECT_DOUBLE_EQ(at().x, 2100);
    EXPECT_DOUBLE_EQ(at().y, 60);

    // Without duration the jump is immediate; dropping the target leaves the camera where it is.
    target->setPosition(-300, 10);
    controller->setTarget(target.get());
    EXPECT_DOUBLE_EQ(at().x, -300);
    controller->set_target(nullptr);
    target->setPosition(500, 500);
    controller->update(0.1);
    EXPECT_DOUBLE_EQ(at().x, -300);
}

TEST_F(CameraFixture, ZoomWithoutDurationReplacesARunningZoom) {
    controller->setZoom(2, 0.5);
    controller->update(0.1);
    controller->setZoom(1);
    EXPECT_DOUBLE_EQ(camera->get_zoom(), 1);
    // Long enough for the first zoom to have reached 2 had it survived.
    controller->update(0.5);
    EXPECT_DOUBLE_EQ(controller->get_zoom(), 1);
    EXPECT_DOUBLE_EQ(controller->get_destinationZoom(), 1);
}

TEST_F(CameraFixture, ShakeIsVerticalWithinTheIntensityAndStops) {
    qorkit::ScriptedRandom random({0.0, 0.999999, 0.5});
    qorkit::Random::setCurrent(&random);
    controller->setPosition(QORVector2D(100, 100));
    controller->shake(0.02, 0.5);
    controller->update(0.2);
    EXPECT_DOUBLE_EQ(at().y, 100 - 12);  // r = 0: -2 % of 600
    EXPECT_DOUBLE_EQ(at().x, 100);
    controller->update(0.2);
    // The draw is just below 1, so the offset is just short of +12; hence the tolerance.
    EXPECT_NEAR(at().y, 100 + 12, 1e-3);
    controller->update(0.2);  // 0.1 s left before this frame: still shaking (r = 0.5 gives 0)
    controller->update(0.2);
    EXPECT_DOUBLE_EQ(at().y, 100);
}

TEST_F(CameraFixture, GoalOnTheRightEdgeCountsAsOutsideButDoesNotShift) {
    controller->setPosition(QORVector2D(400, 300));  // view x 0..800
    QORVector2D edge(800, 300);
    controller->set_goalPosition(&edge);
    controller->update(0);
    EXPECT_DOUBLE_EQ(at().x, 400);
    QORVector2D beyond(900, -50);
    controller->set_goalPosition(&beyond);
    controller->update(0);
    // The view shifts just enough to reach the goal: 100 to the right of 800 and 50 above 0.
    EXPECT_DOUBLE_EQ(at().x, 500);
    EXPECT_DOUBLE_EQ(at().y, 250);
    controller->set_goalPosition(nullptr);
    controller->update(0);
    // The shift was not added to the position that was set, so dropping the goal brings the view
    // back.
    EXPECT_DOUBLE_EQ(at().x, 400);
}

TEST_F(CameraFixture, BoundsConfineTheViewAndRaiseTheZoomWhenTooNarrow) {
    qorkit::geom::QORRect wide(0, 0, 2000, 1000);
    controller->set_bounds(&wide);
    controller->setPosition(QORVector2D(100, 100));
    // Half a view is 400 by 300, so within 2000 by 1000 the middle stays in x 400 to 1600 and y
    // 300 to 700.
    EXPECT_DOUBLE_EQ(at().x, 400);
    EXPECT_DOUBLE_EQ(at().y, 300);
    controller->setPosition(QORVector2D(1900, 950));
    EXPECT_DOUBLE_EQ(at().x, 1600);
    EXPECT_DOUBLE_EQ(at().y, 700);

    qorkit::geom::QORRect narrow(0, 0, 400, 1000);
    controller->set_bounds(&narrow);
    EXPECT_DOUBLE_EQ(camera->get_zoom(), 2);  // 800 / 400
    EXPECT_DOUBLE_EQ(controller->get_zoom(), 1);  // the tween is left alone
    // At zoom 2 the view is exactly 400 wide, which leaves 200 as the only possible middle.
    EXPECT_DOUBLE_EQ(at().x, 200);
    controller->set_bounds(nullptr);
    EXPECT_DOUBLE_EQ(camera->get_zoom(), 1);
}

TEST_F(CameraFixture, ChaseStepsTowardAPointAndDropsTheTarget) {
    Ref<QORObject> target = make<QORObject>();
    controller->setTarget(target.get());
    struct Case { double factor, expectedX; };
    // The factor is the share of the way covered in one step; 3 is cut to 1, so the camera does
    // not overshoot.
    for (Case c : {Case{0, 0}, Case{0.5, 50}, Case{3, 100}}) {
        controller->setPosition(QORVector2D(0, 0));
        controller->chase(100, 0, c.factor);
        EXPECT_DOUBLE_EQ(at().x, c.expectedX) << c.factor;
        EXPECT_EQ(controller->get_target(), nullptr);
    }
}

}  // namespace
