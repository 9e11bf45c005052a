/*
 * Checks the front-end background at 1024 by 768: where its bushes stand, which asset path follows
 * the theme, where the bee goes as the low-distraction mode changes, and how a rendered frame
 * compares with a stored picture. The fixture installs a scripted random source before it builds
 * the stepper, game and world. Tests of moving parts add the background to that world and let the
 * stepper run frames; the others read its fields straight after construction.
 */
#include "kqapp/FrontEndBackground.h"
#include "kqtest/GameStepper.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <filesystem>

using kqapp::FrontEndBackground;
using qorkit::Ref;

namespace {

class Scenery : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        qorkit::Random::setCurrent(&random);
        stepper = std::make_unique<kqtest::GameStepper>(1024, 768);
        game = qorkit::make<qorkit::QORGame>();
        world = qorkit::make<qorkit::QORWorld>();
        game->set_world(world);
    }
    void TearDown() override {
        // The world goes first, then the game that held it. The random source is unset because it
        // points at a member of this fixture, which is destroyed after the test.
        world->dispose();
        world.reset();
        game.reset();
        stepper.reset();
        qorkit::Random::setCurrent(nullptr);
        qorkit::ResetHooks::resetAll();
    }

    qorkit::ScriptedRandom random{{0.5, 0.25, 0.75, 0.1, 0.9, 0.3, 0.6, 0.4}};
    std::unique_ptr<kqtest::GameStepper> stepper;
    Ref<qorkit::QORGame> game;
    Ref<qorkit::QORWorld> world;
};

TEST_F(Scenery, BushesSitOutsideTheCornersByTheirOption) {
    struct Case {
        bool low;
        double out, below;
    };
    // Option off: x is -100 and 1124, y is 773. Option on: x is -150 and 1174, y is 878.
    for (const Case& c : {Case{false, 100, 5}, Case{true, 150, 110}}) {
        auto bg = qorkit::make<FrontEndBackground>(1024.0, 768.0, std::string("normal"), c.low);
        ASSERT_EQ(bg->_bushes.size(), 2u);
        EXPECT_DOUBLE_EQ(bg->_bushes[0]->get_position().x, -c.out);
        EXPECT_DOUBLE_EQ(bg->_bushes[1]->get_position().x, 1024 + c.out);
        EXPECT_DOUBLE_EQ(bg->_bushes[0]->get_position().y, 768 + c.below);
    }
}

TEST_F(Scenery, ThemeOnlyChangesTheStarburst) {
    auto xmas = qorkit::make<FrontEndBackground>(1024.0, 768.0, std::string("xmas"));
    EXPECT_EQ(xmas->themeAssetPath, "app/assets/ui/background/xmas/");
    EXPECT_EQ(xmas->newThemeAssetPath, "app/assets/ui/new-user/");
}

TEST_F(Scenery, LowDistractionKeepsTheBeeAway) {
    auto bg = qorkit::make<FrontEndBackground>(1024.0, 768.0, std::string("normal"), true);
    bg->setLowDistractionMode(true);
    world->add(bg.get());
    stepper->frames(10);
    EXPECT_GT(bg->_bee->get_position().x, 1024 + 100);
    bg->setLowDistractionMode(false);
    // Two frames after the mode ends, the bee has to be on the other side of the screen, left of x
    // 0.
    stepper->frames(2);
    EXPECT_LT(bg->_bee->get_position().x, 0);
}

TEST_F(Scenery, Looks) {
    auto bg = qorkit::make<FrontEndBackground>(1024.0, 768.0, std::string("normal"), true);
    world->add(bg.get());
    stepper->frames(3);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "scenery.png", 8, 0.01));
}

}  // namespace
