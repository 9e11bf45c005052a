// Golden pictures of the landing, login and settings screens on the front end's blue, so a change
// in their look is seen. KQ_UPDATE_GOLDEN=1 rewrites them.
#include "ScreenFixture.h"

#include "vuz/ScreenLanding.h"
#include "vuz/ScreenLogin.h"
#include "vuz/ScreenSettings.h"

#include <gtest/gtest.h>

using namespace qorkit;
using namespace vuz;

namespace {

class ScreenGolden : public screentest::ScreenFixture {
protected:
    void expectGolden(const std::string& name, kqui::Panel& panel) {
        shoot(name, panel);
        auto frame = stepper->host().captureFrame();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(kqtest::matchesGolden(*frame, std::filesystem::path(KQ_SOURCE_DIR) / "frontend/tests/vuz/golden" /
                                                      (name + ".png")));
    }
};

TEST_F(ScreenGolden, Landing) { expectGolden("landing", *ScreenLanding::_new(style, recorder())); }

TEST_F(ScreenGolden, Login) { expectGolden("login", *ScreenLogin::_new(style, false, 0, recorder())); }

TEST_F(ScreenGolden, Settings) {
    expectGolden("settings", *ScreenSettings::_new(style, recorder(),
                                                   Dynamic::object({{"includePlayerControls", true},
                                                                    {"includeSignOut", true},
                                                                    {"musicVolume", 0.6}})));
}

}  // namespace
