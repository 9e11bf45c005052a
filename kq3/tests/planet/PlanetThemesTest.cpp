// One picture of a planet in each theme: its floor, paths, rocks, plants and gates as the theme
// draws them, on the same map.
#include "PlanetFixture.h"

#include "kqtest/GoldenImage.h"

#include <gtest/gtest.h>

namespace {

class PlanetThemes : public kq3_test::PlanetFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlanetThemes, LookLikeTheirPicture) {
    land("kq3/data/planets/ay-map.json", "ay-map", GetParam());
    stepper->frames(10);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(), std::filesystem::path(KQ_TEST_DIR) / "golden" /
                                                                           (std::string("planet_") + GetParam() + ".png")));
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, PlanetThemes,
                         ::testing::Values("underwater", "duck", "octopus", "plant", "dragon", "dungeon", "space", "robot",
                                           "clouds", "lava", "hills", "snowy", "creepy", "mushroom", "crystal"));

}  // namespace
