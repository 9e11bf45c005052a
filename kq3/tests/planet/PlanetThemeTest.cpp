// A planet of every theme, drawn back to show its first room whole: the pooks on the theme's floor,
// its prop and plant, the gate to the next room and the message book beyond it, all from the
// bundle's map of that theme.
#include "PlanetFixture.h"
#include "kqcore/world/CameraController.h"
#include "kqtest/GoldenImage.h"

#include <filesystem>
#include <string>

namespace {

struct PlanetThemes : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        // Whatever mission a map's later rooms hold, its clips are there.
        preloadMissionClips();
    }
};

TEST_F(PlanetThemes, EachThemeDrawsItsOwnPlanet) {
    struct Case { const char* theme; const char* map; };
    for (const Case& c : {Case{"underwater", "ie-map"}, Case{"duck", "ou-map"}, Case{"octopus", "ay-map"},
                          Case{"plant", "ea-map"}, Case{"dragon", "ir-map"}, Case{"dungeon", "i_e-map"},
                          Case{"space", "a_e-map"}, Case{"robot", "oe-map"}, Case{"clouds", "ew-map"},
                          Case{"lava", "ph-map"}, Case{"hills", "oy-map"}, Case{"snowy", "o2-map"},
                          Case{"creepy", "aw-map"}, Case{"mushroom", "ch2-map"}, Case{"crystal", "c2-map"}}) {
        land(std::string("kq3/data/planets/") + c.map + ".json", c.map, c.theme, besideTheIntro());
        // Just out of reach of the intro, the camera drawn back to show the whole first room.
        monster().setPosition(720, 560);
        planet->cameraController->setZoom(0.6, 0);
        stepper->frames(90);
        const std::string name = std::string("theme_") + c.theme + ".png";
        EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                          std::filesystem::path(KQ_TEST_DIR) / "golden" / name))
            << c.theme;
        game->set_world(nullptr);
        planet->dispose();
        planet.reset();
    }
}

}  // namespace
