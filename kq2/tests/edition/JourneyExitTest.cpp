// The first journey's exit sign, with the monster standing by it from each side, lies in the part of
// the screen the HUD leaves clear (inside the screen, below the portrait and the star counter, above
// the notification) at each window size once the camera has settled.
#include "../EditionFixture.h"
#include "kq2/world/JourneyWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORRect.h"

#include <sstream>
#include <string>
#include <utility>

class JourneyExit : public kq2_test::EditionTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    JourneyExit() { std::tie(stageWidth, stageHeight) = GetParam(); }
};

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

}  // namespace

TEST_P(JourneyExit, TheExitSignLiesClearOfTheHudWithTheMonsterByIt) {
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    // A new player's first journey, the intro ended as it ends itself.
    start();
    finishWorld();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()) != nullptr; }, 10));
    qorkit::Ref<kq2::world::JourneyWorld> journey(dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()));
    ASSERT_TRUE(stepUntil([&] { return !journey->get_cutscenePlaying(); }, 60));
    ASSERT_TRUE(journey->_exit);
    const QORVector2D exit = journey->_exit->get_position();
    // Far enough from the sign not to walk into it; the bottom one by the map's lower wall.
    const struct {
        const char* side;
        double dx, dy;
    } spots[] = {{"on the path before it", -300, 0}, {"above it", 0, -300}, {"below it", 0, 300},
                 {"below and before it", -250, 250}, {"down by the bottom wall", -100, 420}};
    qorkit::QORCamera& camera = *journey->cameraController->camera;
    kqcore::world::UIController& hud = *journey->ui;
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.side);
        journey->get_monster()->setPosition(exit.x + spot.dx, exit.y + spot.dy);
        stepper->frames(120);
        ASSERT_EQ(game->world, journey) << "the monster walked into the exit";
        QORRect world;
        const QORRect s = onScreen(camera, journey->_exit->getBoundsWorld(world, true));
        std::ostringstream why;
        if (s.x < -0.5 || s.x + s.width > camera.viewportWidth + 0.5) why << "past a side; ";
        if (s.y < hud.clearTopBelowPieces(s, 0) - 0.5) why << "under a top piece or past the top; ";
        if (s.y + s.height > hud.clearBottomAbovePieces(s, 0) + 0.5 || s.y + s.height > camera.viewportHeight + 0.5)
            why << "under the notification or past the bottom; ";
        EXPECT_TRUE(why.str().empty()) << why.str() << "the sign at " << s.x << "," << s.y << " " << s.width << "x"
                                       << s.height << " in " << camera.viewportWidth << "x" << camera.viewportHeight;
        const QORRect m = onScreen(camera, journey->get_monster()->getBoundsWorld(world, true));
        EXPECT_TRUE(m.x >= 0 && m.x + m.width <= camera.viewportWidth && m.y + m.height <= camera.viewportHeight)
            << "the monster left the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, JourneyExit,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1024, 768),
                                           std::make_pair(1280, 720), std::make_pair(1920, 1080)),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
