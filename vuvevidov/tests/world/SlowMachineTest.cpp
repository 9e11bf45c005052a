// The ten-minute game on a machine that draws few frames a second: the game's clock still reaches
// its ten minutes ten minutes after lift-off, and the party follows.
#include "ActivityFixture.h"

using namespace vuvevidov_test;
using W = VuvevidovWorld;

namespace {

struct SlowMachine : ActivityTest, ::testing::WithParamInterface<double> {};

TEST_P(SlowMachine, TheTenMinuteGameEndsTenMinutesAfterLiftOff) {
    const double interval = 1 / GetParam();
    game->set_frameRate(60);  // the application's fixed step
    W& w = start(settingsWith({"s", "a"}));
    ASSERT_EQ(w._duration, 600);
    liftOff(w);
    const double liftOffAt = stepper->clock.real;
    auto sinceLiftOff = [&] { return stepper->clock.real - liftOffAt; };
    // A quick child: each activity is over three seconds after its introduction, so the run goes
    // through many of them.
    int state = w._currentVuvevidovGame;
    double playingSince = 0;
    while (!w.getTimeIsUp() && sinceLiftOff() < 700) {
        if (w._currentVuvevidovGame != state || w.get_cutscenePlaying()) {
            state = w._currentVuvevidovGame;
            playingSince = sinceLiftOff();
        }
        if (state != W::BETWEEN && sinceLiftOff() - playingSince > 3) w.disposeOfMinigame();
        stepper->frame(interval);
    }
    EXPECT_NEAR(sinceLiftOff(), 600, 5);
    const double timeUpAt = sinceLiftOff();
    while (w._currentVuvevidovGame != W::PARTY && sinceLiftOff() - timeUpAt < 60) {
        if (!w.get_cutscenePlaying() && w._currentVuvevidovGame != W::BETWEEN) w.disposeOfMinigame();
        stepper->frame(interval);
    }
    EXPECT_EQ(w._currentVuvevidovGame, W::PARTY);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, SlowMachine, ::testing::Values(5.0, 10.0, 20.0, 60.0),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

}  // namespace
