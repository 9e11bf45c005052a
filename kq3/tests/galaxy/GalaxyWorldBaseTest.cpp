/*
 * Exercises the base that the space worlds share: star collection, the ship's engines and
 * steering, landing, the flash overlay and the starfield. The tests call the world's methods
 * directly and step frames between the calls, so motion, tweens and input advance only when a test
 * asks for it. Distances and times are chosen just either side of a limit, such as 60 points for
 * collecting a star or 10 points a second for the engines. The save made by the fixture receives
 * the star count.
 */
#include "SpaceFixture.h"
#include "kq3/world/galaxy/GalaxyWorldBase.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kq3/world/galaxy/Starfield.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGroup.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/support/QORRingPool.h"

#include <cmath>
#include <limits>
#include <numbers>

using kq3::world::galaxy::GalaxyWorldBase;
using kq3::world::galaxy::Ship;
using kq3::world::galaxy::SpaceStar;
using kq3::world::galaxy::Starfield;
using qorkit::Ref;

namespace kq3_test {

struct Space : kq3_test::SpaceFixture<GalaxyWorldBase> {
    // Reads through the started world, so start() has to come first.
    Ship& ship() { return *space->_ship; }
    // A pool of stars in the world, the first placed at (x, y).
    Ref<GalaxyWorldBase::StarPool> starsAt(double x, double y, int count = 1) {
        Ref<GalaxyWorldBase::StarPool> pool = GalaxyWorldBase::createStarPool(count);
        for (const Ref<SpaceStar>& s : *pool) {
            // Parking moves the star to DESPAWN_POSITION, so the first star is placed only after
            // this loop. Placed earlier, it would be sent away again. The others stay parked in
            // the world.
            s->despawn();
            space->add(s.get());
        }
        pool->get(0)->setPosition(x, y);
        return pool;
    }
};

}  // namespace kq3_test

using kq3_test::Space;

TEST_F(Space, BuildsAShipNoseUpAFlashOverlayAndAStarCounter) {
    save->set_stars(4);
    start();
    EXPECT_EQ(space->backgroundColor, 0);
    EXPECT_EQ(space->_width, 800);
    EXPECT_EQ(space->_height, 600);
    EXPECT_EQ(ship().get_zIndex(), 100);
    // Rotation 0 faces right and y grows downwards, so minus a quarter turn points the nose up.
    EXPECT_NEAR(ship().get_rotation(), -std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(space->_flashEffectOverlay->get_alpha(), 0);
    EXPECT_EQ(space->_flashEffectOverlay->get_zIndex(), 65535);
    EXPECT_TRUE(space->_shipIdle);
}

TEST_F(Space, AStarAtExactlySixtyPointsIsCollectedOnceAndCountsInTheSave) {
    start();
    ship().setPosition(100, 100);
    Ref<GalaxyWorldBase::StarPool> stars = starsAt(160, 100);
    // The star is 160 - 100 = 60 points away, and the limit itself still counts. The star at
    // 160.01 further down is just outside.
    EXPECT_TRUE(space->collideStars(*stars));
    EXPECT_EQ(save->stars, 1);
    // Already flying to the ship: touched again, it is not counted again.
    EXPECT_FALSE(space->collideStars(*stars));
    EXPECT_EQ(save->stars, 1);
    SpaceStar& star = *stars->get(0);
    int frames = framesUntil([&] { return !star.beingCollectedBy; });
    // Above zero rules out both a timeout, which gives -1, and a star that arrives without any
    // flight.
    ASSERT_GT(frames, 0);
    EXPECT_LE(frames, 19);  // 0.3 s and the frame that finishes it
    EXPECT_FALSE(star.get_isSpawned());
    EXPECT_EQ(star.get_position().x, SpaceStar::DESPAWN_POSITION);

    Ref<GalaxyWorldBase::StarPool> far = starsAt(160.01, 100);
    EXPECT_FALSE(space->collideStars(*far));
    // Adds to the save without a star being touched, taking the count from 1 to 2.
    space->incrementStarCount();
    EXPECT_EQ(save->stars, 2);
}

TEST_F(Space, StarsParkedOrNeverPlacedAreNotSpawned) {
    start();
    Ref<GalaxyWorldBase::StarPool> stars = starsAt(10, 10, 3);
    const double inf = std::numeric_limits<double>::infinity();
    // A star at minus infinity counts as not spawned even though it is in the world.
    stars->get(1)->setPosition(-inf, -inf);
    EXPECT_TRUE(stars->get(0)->get_isSpawned());
    EXPECT_FALSE(stars->get(1)->get_isSpawned());
    EXPECT_FALSE(stars->get(2)->get_isSpawned());  // parked, though in the world
    auto loose = qorkit::make<SpaceStar>();
    loose->setPosition(10, 10);
    EXPECT_FALSE(loose->get_isSpawned());  // in no world
}

TEST_F(Space, AutomaticEnginesBurnAboveTenPointsASecondAndLoopTheThrustOnce) {
    start();
    Ship& s = ship();
    s.stop();
    // Without drag the speed stays at exactly 10 during the frame. Otherwise the ship would slow
    // below the limit and the check would not show that 10 itself leaves the engines off.
    s.motor->setDrag(0, 0);
    s.motor->setVelocity(10, 0);
    stepper->frame();
    EXPECT_FALSE(s.enginesOn);
    s.motor->setVelocity(11, 0);
    stepper->frame();
    EXPECT_TRUE(s.enginesOn);
    // The loop's handle is kept to compare after another frame: an equal handle means the sound
    // was not started again. A handle of 0 means no loop is playing.
    const int loop = s._loop;
    stepper->frame();
    EXPECT_EQ(s._loop, loop);
    s.stop();
    stepper->frame();
    EXPECT_FALSE(s.enginesOn);
    EXPECT_EQ(s._loop, 0);

    // With sound turned off the engines still switch on, but no loop starts, so the handle cannot
    // be used to tell whether they burn.
    s.playsSound = false;
    s.set_enginesOn(true);
    EXPECT_TRUE(s.enginesOn);
    EXPECT_EQ(s._loop, 0);
}

TEST_F(Space, FlyingTowardsAPointSetsAVelocityAndFacesIt) {
    start();
    Ship& s = ship();
    s.setPosition(100, 100);
    // The target is the ship's own position, which gives no direction to fly in. The velocity has
    // to come out as zero.
    s.flyTowards(100, 100, 2);
    EXPECT_EQ(s.motor->get_velocity().x, 0);
    EXPECT_EQ(s.motor->get_velocity().y, 0);
    // The velocity is the offset times the factor: 50 points down times 2 gives 100. Facing down
    // is plus a quarter turn.
    s.flyTowards(100, 150, 2);
    EXPECT_EQ(s.motor->get_velocity().y, 100);
    EXPECT_NEAR(s.get_rotation(), std::numbers::pi / 2, 1e-12);
    s.set_maxSpeed(50);
    EXPECT_EQ(s.motor->maxSpeed->x, 50);
}

TEST_F(Space, AnIdleShipWakesOnALongEnoughMoveAndThenSteersOnlyWithinTheBounds) {
    start();
    ship().setPosition(400, 300);
    qorkit::geom::QORVector2D in;
    // Puts the pointer at a known place first, so the next moves are measured from there: 3 points
    // leave the ship idle, the 17 points from 403 to 420 wake it.
    input->mouseMove(400, 300);
    stepper->frame();
    input->mouseMove(403, 300);  // 3 points: not enough
    stepper->frame();
    // A null bounds pointer means that steering is not limited to an area.
    space->handleChaseControls(nullptr, in);
    EXPECT_TRUE(space->_shipIdle);
    input->mouseMove(420, 300);
    input->mouseDown(420, 300);
    stepper->frame();
    space->handleChaseControls(nullptr, in);
    EXPECT_FALSE(space->_shipIdle);
    EXPECT_EQ(ship().motor->get_velocity().x, 0);  // the waking frame steers nothing
    space->handleChaseControls(nullptr, in);
    EXPECT_GT(ship().motor->get_velocity().x, 0);

    // Outside the bounds the ship follows only a point inside them.
    ship().stop();
    qorkit::geom::QORRect bounds(0, 0, 100, 100);
    qorkit::geom::QORVector2D world;
    // The pointer is in viewport coordinates and the bounds are in world coordinates, so the point
    // is converted before a rectangle is built around it.
    space->camera->viewportToWorld(qorkit::geom::QORVector2D(420, 300), world);
    space->handleChaseControls(&bounds, in);
    EXPECT_EQ(ship().motor->get_velocity().x, 0);
    // A square of 20 points centred on the pointed place. The point is now inside, so the ship may
    // fly back towards it.
    bounds = qorkit::geom::QORRect(world.x - 10, world.y - 10, 20, 20);
    space->handleChaseControls(&bounds, in);
    EXPECT_NE(ship().motor->get_velocity().x, 0);
}

TEST_F(Space, LandingEndsFortyPointsAboveTheTargetWithTheMotorOffUntilTakeOff) {
    start();
    auto target = qorkit::make<qorkit::QORObject>();
    target->setPosition(300, 500);
    space->add(target.get());
    bool landed = false;
    space->landShip(ship(), *target, [&] { landed = true; });
    // The landing script moves the ship itself, so the motor and the automatic engines go off at
    // once, while the engines are switched on by hand. takeOffShip gives both back.
    EXPECT_FALSE(ship().motor->enabled);
    EXPECT_FALSE(ship().autoEngines);
    EXPECT_TRUE(ship().enginesOn);
    ASSERT_GT(framesUntil([&] { return landed; }), 0);
    run(1.1);  // the last glide outlasts the script's final pause
    EXPECT_NEAR(ship().get_position().x, 300, 1e-6);
    // 40 points above the target: 500 - 40 = 460.
    EXPECT_NEAR(ship().get_position().y, 460, 1e-6);
    EXPECT_NEAR(ship().get_rotation(), -1.570796326795, 1e-9);
    EXPECT_NEAR(space->cameraController->get_zoom(), 2, 1e-6);
    EXPECT_FALSE(ship().enginesOn);
    space->takeOffShip(ship());
    EXPECT_TRUE(ship().motor->enabled);
    EXPECT_TRUE(ship().autoEngines);
}

TEST_F(Space, TheFlashTurnsOnInAThirdOfASecondAndOffInOne) {
    start();
    space->setFlashEffectOn(true, true);
    // The samples lie either side of the end: 0.2 s is still within the third of a second, 0.35 s
    // is past it. Turning off is sampled at 0.9 s and 1.05 s around its full second.
    run(0.2);
    EXPECT_GT(space->_flashEffectOverlay->get_alpha(), 0);
    EXPECT_LT(space->_flashEffectOverlay->get_alpha(), 1);
    run(0.15);
    EXPECT_EQ(space->_flashEffectOverlay->get_alpha(), 1);
    space->setFlashEffectOn(false, true);
    run(0.9);
    EXPECT_GT(space->_flashEffectOverlay->get_alpha(), 0);
    run(0.15);
    EXPECT_EQ(space->_flashEffectOverlay->get_alpha(), 0);
    // Without the second argument the overlay jumps to full at once, with no frame in between.
    space->setFlashEffectOn(true);
    EXPECT_EQ(space->_flashEffectOverlay->get_alpha(), 1);
}

TEST_F(Space, StarfieldTwinklesEveryRateAndHyperdriveStreaksTheStarsForGood) {
    start();
    auto field = qorkit::make<Starfield>(800.0, 600.0, 20, 3.0);
    field->set_scrollRatio(0);
    space->add(field.get());
    ASSERT_EQ(field->children->get_length(), 20);
    for (int i = 0; i < 20; ++i) {
        qorkit::QORObject& star = *field->children->get(i);
        EXPECT_NEAR(star.get_rotation(), std::numbers::pi / 4, 1e-12);
        EXPECT_GE(star.get_scale().x, 1);
        EXPECT_LT(star.get_scale().x, 1.5);
    }
    // The field was made with a rate of 3 s. At 2.95 s the count is still running, and at 3.05 s
    // it has passed the rate and begun again from near 0.
    run(2.95);
    EXPECT_GT(field->timeSinceLastTwinkle, 2.9);
    run(0.1);
    EXPECT_LT(field->timeSinceLastTwinkle, 0.1);  // the first twinkle has started

    run(2);  // let the twinkle finish
    field->hyperdriveEffect();
    run(1.1);
    int streaks = 0;
    for (int i = 0; i < 20; ++i) {
        qorkit::QORObject& star = *field->children->get(i);
        // The stars start turned by an eighth of a circle. The effect brings them upright, so
        // stretching y to 200 gives vertical streaks.
        EXPECT_EQ(star.get_rotation(), 0);
        if (std::abs(star.get_scale().y - 200) < 1e-6) ++streaks;
    }
    EXPECT_EQ(streaks, 20);
    run(4);
    // With twinkling still on, the count would restart each time it reached 3 s and could not get
    // past 4.
    EXPECT_GT(field->timeSinceLastTwinkle, 4);  // no twinkle restarts the count
}
