// The game core on a machine that draws few frames a second: what a child sees and hears keeps
// real time, the congratulations overlay's four seconds as much as a narration and the script
// that waits for it to end.
#include "GameFixture.h"

#include "kqcore/Narr.h"
#include "nme/media/Sound.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORScript.h"

#include <functional>
#include <string>

using namespace kqtest_game;
using qorkit::Ref;

namespace {

struct SlowFrames : GameWorldTest, ::testing::WithParamInterface<double> {
    void SetUp() override {
        GameWorldTest::SetUp();
        game->set_frameRate(60);  // the application's fixed step
    }
    double interval() const { return 1 / GetParam(); }
    // Seconds on the clock, in frames of the rate under test, until `done` holds (-1 after a minute).
    double secondsUntil(const std::function<bool()>& done) {
        const double start = stepper->clock.real;
        while (!done()) {
            if (stepper->clock.real - start > 60) return -1;
            stepper->frame(interval());
        }
        return stepper->clock.real - start;
    }
};

TEST_P(SlowFrames, TheCongratulationsGoAfterFourSeconds) {
    int done = 0;
    game->presentCongratulations(newSave("kq1")->monster, [&] { ++done; });
    EXPECT_NEAR(secondsUntil([&] { return done > 0; }), 4, interval() + 1.0 / 60);
}

TEST_P(SlowFrames, AScriptWaitingForANarrationGoesOnAsItEnds) {
    Ref<nme::media::Sound> narration = kqcore::Narr::getSound("kqcore/assets/phonics/narration/narr_letslearnanewsound.mp3");
    ASSERT_TRUE(narration);
    const double length = narration->get_length() / 1000;
    ASSERT_GT(length, 1);
    auto speaker = qorkit::make<qorkit::QORObject>();
    world->add(speaker.get());
    bool spoken = false;
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(narration).wait().exec([&] { spoken = true; });
    speaker->run(script);
    EXPECT_NEAR(secondsUntil([&] { return spoken; }), length, interval() + 1.0 / 60);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, SlowFrames, ::testing::Values(5.0, 10.0, 20.0, 60.0),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

}  // namespace
