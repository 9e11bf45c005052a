/*
 * Checks the tube that drops from above and lifts an object out of view, in a bare running world.
 * Its movements are timed by the world, so each test steps frames until the tube's callback sets a
 * flag and compares the frame count with the expected durations at 60 frames a second.
 */
#include "kqcore/world/Tube.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/QORCamera.h"

using kqcore::world::Tube;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

struct TubeFixture : kqtest::RunningWorld {
    Ref<Tube> tube = make<Tube>();
    // Frames until the flag is set, or -1 after two seconds.
    int framesUntil(const bool& flag) {
        for (int i = 1; i <= 120; ++i) {
            stepper->frame();
            if (flag) return i;
        }
        return -1;
    }
};

// The tube is never added to the world here, so neither movement runs and neither callback comes
// within the two seconds.
TEST_F(TubeFixture, OutsideAWorldNothingHappens) {
    bool called = false;
    tube->fallTo(100, 100, [&] { called = true; });
    Ref<QORObject> target = make<QORObject>();
    tube->suckUp(target.get(), [&] { called = true; });
    EXPECT_EQ(framesUntil(called), -1);
    EXPECT_EQ(tube->get_zIndex(), 3000);
}

TEST_F(TubeFixture, FallsOntoTheTargetThenSucksItUp) {
    world->add(tube.get());
    Ref<QORObject> target = make<QORObject>();
    target->setPosition(300, 400);
    world->add(target.get());
    bool done = false;
    tube->fallToAndSuckUp(target.get(), 0, [&] { done = true; });
    // The call itself puts the tube one viewport height above the target, before any frame runs.
    EXPECT_DOUBLE_EQ(tube->get_position().y, 400 - world->camera->viewportHeight);
    // 0.3 s of fall, then a near target is lifted in one 0.5 s phase.
    int frames = framesUntil(done);
    // 0.3 s is 18 frames and 0.5 s is 30, 48 together; the margin of 2 allows for frames lost
    // between phases.
    EXPECT_NEAR(frames, 48, 2);
    EXPECT_DOUBLE_EQ(tube->get_position().x, 300);
    EXPECT_DOUBLE_EQ(tube->get_position().y, 400);
    EXPECT_NEAR(target->get_position().y, 400 - world->camera->viewportHeight, 1e-6);
}

TEST_F(TubeFixture, AFarTargetIsPulledToTheTubeFirst) {
    world->add(tube.get());
    tube->setPosition(100, 100);
    Ref<QORObject> target = make<QORObject>();
    target->setPosition(100, 121);  // just over 20 points away
    world->add(target.get());
    bool done = false;
    tube->suckUp(target.get(), [&] { done = true; });
    stepper->frames(18);
    EXPECT_NEAR(target->get_position().y, 100, 1.5);
    // At 21 points away the pull takes the first 18 frames, and the lift another 30.
    EXPECT_NEAR(framesUntil(done) + 18, 48, 2);
}

}  // namespace
