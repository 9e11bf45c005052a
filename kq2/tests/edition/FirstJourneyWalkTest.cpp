// The first journey walked from its start to its exit by ways a child may take: along the drawn path,
// along the top edge and along the bottom edge. Each meets the tricky-word intro before the exit.
#include "../EditionFixture.h"
#include "kq2/world/JourneyWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/missions/Mission.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORRect.h"

#include <cmath>
#include <vector>

namespace {

using kqcore::world::missions::Mission;
using qorkit::geom::QORVector2D;
using FirstJourney = kq2_test::EditionTest;

}  // namespace

TEST_F(FirstJourney, EveryWayFromTheStartToTheExitMeetsTheTrickyWordIntro) {
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    enum class Way { Path, Top, Bottom };
    const struct {
        const char* what;
        Way way;
    } ways[] = {{"along the drawn path", Way::Path}, {"along the top edge", Way::Top}, {"along the bottom edge", Way::Bottom}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        // A new player: the intro, then the first journey.
        player = qorkit::make<kqcore::session::PlayerData>();
        save = player->getSaveForGameId(std::string("kq2"));
        start();
        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()) != nullptr; }, 120));
        // Held: the exit ends the journey, and the world goes with its missions.
        qorkit::Ref<kq2::world::JourneyWorld> journey(dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()));
        ASSERT_TRUE(journey->_exit && journey->data);
        qorkit::Ref<Mission> intro;
        journey->objects->each([&](qorkit::QORObject* o) {
            if (auto* m = dynamic_cast<Mission*>(o); m && m->type == std::optional<std::string>("tricky_intro"))
                intro = qorkit::Ref<Mission>(m);
        });
        ASSERT_TRUE(intro);
        ASSERT_TRUE(stepUntil([&] { return !journey->get_cutscenePlaying(); }, 60));
        kqcore::monster::Monster& monster = *journey->get_monster();
        // Waypoints 80 points inside the walls, which run 20 points inside the map's bounds.
        const qorkit::geom::QORRect& bounds = *journey->data->bounds;
        const QORVector2D from = monster.get_position(), to = journey->_exit->get_position();
        const double top = bounds.y + 100, bottom = bounds.y + bounds.height - 100;
        std::vector<QORVector2D> route;
        if (w.way == Way::Top) route = {QORVector2D(from.x, top), QORVector2D(to.x, top)};
        if (w.way == Way::Bottom) route = {QORVector2D(from.x, bottom), QORVector2D(to.x, bottom)};
        route.push_back(to);
        // The monster walks the route at 600 points a second until the intro takes it over, or the
        // exit ends the journey.
        bool met = false;
        for (const QORVector2D& point : route) {
            for (int frame = 0; frame < 600 && !met && game->world == journey; ++frame) {
                const QORVector2D at = monster.get_position();
                const double dx = point.x - at.x, dy = point.y - at.y, d = std::hypot(dx, dy);
                if (d < 1) break;
                const double step = std::min(d, 10.0);
                monster.setPosition(at.x + dx / d * step, at.y + dy / d * step);
                stepper->frame();
                met = intro->_missionState != Mission::IDLE;
            }
        }
        EXPECT_TRUE(met) << (game->world == journey ? "not met on the way" : "the exit was reached first");
        game->loadChapter(nullptr, nullptr);
    }
}
