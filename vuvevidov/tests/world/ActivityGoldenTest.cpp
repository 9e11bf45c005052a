// Pictures of the activity game: the launch, the robot talking, three activities and the party.
#include "ActivityFixture.h"
#include "kqtest/GoldenImage.h"

#include <filesystem>

using namespace vuvevidov_test;
using W = VuvevidovWorld;

namespace {
std::filesystem::path golden(const std::string& name) { return std::filesystem::path(KQ_TEST_DIR) / "golden" / name; }
}  // namespace

// The ship's own art belongs to the space base; these pictures are of the activity game, so the
// ship is left out of them.
#define EXPECT_PICTURE(w, name)                                                                  \
    do {                                                                                         \
        const double shipAlpha = (w)._ship->get_alpha();                                         \
        (w)._ship->set_alpha(0);                                                                 \
        EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(), golden(name)));       \
        (w)._ship->set_alpha(shipAlpha);                                                         \
    } while (0)

TEST_F(ActivityTest, GoldenLaunchAndTheRobotTalking) {
    W& w = start(settingsWith({"s"}));
    run(1.5);  // the robot has come down to greet the monster
    EXPECT_PICTURE(w, "launch_greeting.png");
    auto* launch = dynamic_cast<VuvevidovLaunch*>(w._currentCompleteableGame);
    ASSERT_TRUE(launch);
    ASSERT_GT(framesUntil([&] { return launch->state == VuvevidovLaunch::WALKING; }, 3000), 0);
    run(0.5);
    EXPECT_PICTURE(w, "launch_walking.png");
    liftOff(w);
    ASSERT_GT(framesUntil([&] { return w._currentVuvevidovGame == W::WELCOME; }, 30), 0);
    run(2.5);  // arrived beside the ship and talking
    EXPECT_PICTURE(w, "robot_talking.png");
}

TEST_F(ActivityTest, GoldenThreeActivitiesAndTheParty) {
    W& w = start(settingsWith({"s"}, 1));
    liftOff(w);
    struct Shot {
        int state;
        const char* file;
    };
    for (const Shot& shot : {Shot{W::HIDE_AND_SEEK, "hide_and_seek.png"}, Shot{W::FOOTBALL, "football.png"},
                             Shot{W::HERDER, "herder.png"}}) {
        force(w, shot.state);
        ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 3000), 0) << shot.file;
        run(1);
        EXPECT_PICTURE(w, shot.file);
    }
    force(w, W::PARTY);
    ASSERT_GT(framesUntil([&] { return w._robot->state == 2; }, 3000), 0);
    run(0.5);
    EXPECT_PICTURE(w, "party.png");
}
