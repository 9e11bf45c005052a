// Golden pictures of the running front end's first two screens as a child sees them on a fresh
// start: the launch screen over the scenery, then the landing with its corner buttons and logo.
// KQ_UPDATE_GOLDEN=1 rewrites them.
#include "VuzWorldFixture.h"

#include "kqtest/GoldenImage.h"

using vuztest::WorldFixture;

namespace {

class FrontEndGolden : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A stage of the usual window size, so the pictures show what a player sees.
        game.reset();
        stepper.reset();
        stepper = std::make_unique<kqtest::GameStepper>(800, 600);
        game = qorkit::make<qorkit::QORGame>();
    }
    void expectGolden(const std::string& name) {
        auto frame = stepper->host().captureFrame();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(kqtest::matchesGolden(*frame, std::filesystem::path(KQ_SOURCE_DIR) / "frontend/tests/world/golden" /
                                                      (name + ".png")));
    }
};

TEST_F(FrontEndGolden, LaunchThenLanding) {
    startDuringTheLaunch();
    ASSERT_EQ(topId(), "launch");
    expectGolden("launch");
    stepper->frames(180);  // without a user the play button fires by itself
    settle();
    ASSERT_EQ(topId(), "landing");
    expectGolden("landing_world");
}

}  // namespace
