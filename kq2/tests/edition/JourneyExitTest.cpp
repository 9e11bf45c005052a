// The first journey's exit sign, with the monster standing by it from each side, and a village's, with
// the monster walking up to it, lie in the part of the screen the HUD leaves clear (inside the screen,
// below the portrait and the star counter, above the notification) at each window size once the
// camera has settled.
#include "../EditionFixture.h"
#include "kq2/world/JourneyWorld.h"
#include "kq2/world/VillageWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/map/MapWorld.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORRect.h"

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace {

using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;

// Where the world rectangle lies on the screen the HUD is laid out on.
QORRect onScreen(qorkit::QORCamera& camera, const QORRect& world) {
    QORVector2D a, b;
    camera.worldToViewport(QORVector2D(world.x, world.y), a);
    camera.worldToViewport(QORVector2D(world.x + world.width, world.y + world.height), b);
    return QORRect(a.x, a.y, b.x - a.x, b.y - a.y);
}

struct Spot {
    const char* side;
    double dx, dy;  // from the exit sign
};

}  // namespace

class JourneyExit : public kq2_test::EditionTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    JourneyExit() { std::tie(stageWidth, stageHeight) = GetParam(); }

    // With the monster at each spot, once the camera has settled: the exit sign inside the screen's
    // sides, below the HUD's top pieces and above the notification, and the monster on the screen.
    void expectSignClearFrom(kqcore::world::map::MapWorld& world, std::initializer_list<Spot> spots) {
        ASSERT_TRUE(world._exit);
        const QORVector2D exit = world._exit->get_position();
        qorkit::QORCamera& camera = *world.cameraController->camera;
        kqcore::world::UIController& hud = *world.ui;
        for (const Spot& spot : spots) {
            SCOPED_TRACE(spot.side);
            world.get_monster()->setPosition(exit.x + spot.dx, exit.y + spot.dy);
            stepper->frames(120);
            ASSERT_EQ(game->world.get(), &world) << "the monster walked into the exit";
            QORRect bounds;
            const QORRect s = onScreen(camera, world._exit->getBoundsWorld(bounds, true));
            std::ostringstream why;
            if (s.x < -0.5 || s.x + s.width > camera.viewportWidth + 0.5) why << "past a side; ";
            if (s.y < -0.5 || s.y < hud.clearTopBelowPieces(s, 0) - 0.5) why << "under a top piece or past the top; ";
            if (s.y + s.height > hud.clearBottomAbovePieces(s, 0) + 0.5 || s.y + s.height > camera.viewportHeight + 0.5)
                why << "under the notification or past the bottom; ";
            EXPECT_TRUE(why.str().empty()) << why.str() << "the sign at " << s.x << "," << s.y << " " << s.width << "x"
                                           << s.height << " in " << camera.viewportWidth << "x" << camera.viewportHeight;
            const QORRect m = onScreen(camera, world.get_monster()->getBoundsWorld(bounds, true));
            EXPECT_TRUE(m.x >= 0 && m.x + m.width <= camera.viewportWidth && m.y + m.height <= camera.viewportHeight)
                << "the monster left the screen";
        }
    }
};

TEST_P(JourneyExit, TheExitSignLiesClearOfTheHudWithTheMonsterByIt) {
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    // A new player's first journey, the intro ended as it ends itself.
    start();
    finishWorld();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()) != nullptr; }, 10));
    qorkit::Ref<kq2::world::JourneyWorld> journey(dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()));
    ASSERT_TRUE(stepUntil([&] { return !journey->get_cutscenePlaying(); }, 60));
    // Far enough from the sign not to walk into it; the bottom one by the map's lower wall.
    expectSignClearFrom(*journey,
                        {{"on the path before it", -300, 0}, {"above it", 0, -300}, {"below it", 0, 300},
                         {"below and before it", -250, 250}, {"down by the bottom wall", -100, 420}});
}

// A village's exit, open at its ending: the sign beyond the upper gates, met walking up to them.
TEST_P(JourneyExit, TheVillageExitSignLiesClearOfTheHudWithTheMonsterBelowIt) {
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    save->set_currentGPC(gpc("sh"));
    save->currentGoal = std::string("eg_v1_ending");
    start();
    qorkit::Ref<kq2::world::VillageWorld> village(dynamic_cast<kq2::world::VillageWorld*>(game->world.get()));
    ASSERT_TRUE(village);
    ASSERT_TRUE(stepUntil([&] { return !village->get_cutscenePlaying(); }, 60));
    expectSignClearFrom(*village,
                        {{"below the gates", 0, 200}, {"below the gates, to one side", -300, 250},
                         {"in the gateway, to one side", -150, 60}, {"in the gateway", 0, 60}});
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, JourneyExit,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1024, 768),
                                           std::make_pair(1280, 720), std::make_pair(1920, 1080)),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
