// The journeys walked from their start to their exit by ways a child may take: along the drawn path,
// along the top edge and along the bottom edge. Each way meets every mission of the journey (the
// first journey's tricky-word intro; a later one's picture choice, tricky word and hungry beast)
// before the exit.
#include "../EditionFixture.h"
#include "kq2/world/JourneyWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/missions/Mission.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORRect.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using kqcore::world::missions::Mission;
using qorkit::geom::QORVector2D;
using FirstJourney = kq2_test::EditionTest;

enum class Way { Path, Top, Bottom };

}  // namespace

TEST_F(FirstJourney, EveryWayFromTheStartToTheExitMeetsEachOfTheJourneysMissions) {
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    const struct {
        const char* what;
        Way way;
    } ways[] = {{"along the drawn path", Way::Path}, {"along the top edge", Way::Top}, {"along the bottom edge", Way::Bottom}};
    // A new player's first journey (after the intro), and later journeys entered by their goal.
    const struct {
        const char* goal;
        const char* gpc;
        std::set<std::string> missions;
    } journeys[] = {{nullptr, nullptr, {"tricky_intro"}},
                    {"eg_j1", "sh", {"image_selection", "tricky", "hungry_beast"}},
                    {"eg_j4", "oa", {"image_selection", "tricky", "hungry_beast"}}};
    for (const auto& j : journeys) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(j.goal ? j.goal : "the first journey") + ", " + w.what);
            player = qorkit::make<kqcore::session::PlayerData>();
            save = player->getSaveForGameId(std::string("kq2"));
            if (j.goal) {
                save->set_currentGPC(gpc(j.gpc));
                save->currentGoal = std::string(j.goal);
            }
            start();
            ASSERT_TRUE(stepUntil([&] { return dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()) != nullptr; }, 120));
            // Held: the exit ends the journey, and the world goes with its missions.
            qorkit::Ref<kq2::world::JourneyWorld> journey(dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()));
            ASSERT_TRUE(journey->_exit && journey->data);
            std::vector<qorkit::Ref<Mission>> missions;
            journey->objects->each([&](qorkit::QORObject* o) {
                if (auto* m = dynamic_cast<Mission*>(o); m && m->type && j.missions.count(*m->type))
                    missions.emplace_back(m);
            });
            ASSERT_EQ(missions.size(), j.missions.size());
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
            // The monster walks the route at 600 points a second. A mission that starts takes it
            // over; it is then ended as its last round would end it, and the walk goes on from where
            // the mission left the monster, until the exit ends the journey.
            std::set<std::string> met;
            for (const QORVector2D& point : route) {
                for (int frame = 0; frame < 900 && game->world == journey; ++frame) {
                    for (const qorkit::Ref<Mission>& m : missions) {
                        if (m->_missionState == Mission::IDLE || m->get_complete()) continue;
                        met.insert(*m->type);
                        ASSERT_TRUE(stepUntil([&] { return m->_missionState >= Mission::STARTED; }, 10));
                        m->completed();
                        ASSERT_TRUE(stepUntil([&] { return !m->get_monsterLocked(); }, 5));
                    }
                    const QORVector2D at = monster.get_position();
                    const double dx = point.x - at.x, dy = point.y - at.y, d = std::hypot(dx, dy);
                    if (d < 1) break;
                    const double step = std::min(d, 10.0);
                    monster.setPosition(at.x + dx / d * step, at.y + dy / d * step);
                    stepper->frame();
                }
            }
            EXPECT_NE(game->world, journey) << "the exit was not reached";
            EXPECT_EQ(met, j.missions) << "walked past on the way to the exit";
            game->loadChapter(nullptr, nullptr);
        }
    }
}
