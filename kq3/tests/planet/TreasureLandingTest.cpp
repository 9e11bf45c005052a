// What a planet's treasure chest scatters lands on the floor the monster walks. Over every planet of
// the bundle's galaxy and every room whose mission gives a treasure, a chest of either size (6 or
// 15 things) opened at each place the mission may drop it (the landing point of each of its
// minigames, or many draws of its random place) puts every star inside the planet's wall, its
// whole picture clear of the wall. A minigame's chest stands beside the monster it brings back.
#include "PlanetFixture.h"
#include "kq3/world/missions/AdventureEntrance.h"
#include "kq3/world/missions/AdventureEntranceProperties.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/world/missions/Mission.h"
#include "kqcore/world/objects/Star.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORGeomUtils.h"

#include <string>
#include <vector>

using kqcore::objects::TreasureChest;
using kqcore::world::objects::Star;
using qorkit::Ref;
using qorkit::geom::QORGeomUtils;
using qorkit::geom::QORVector2D;

namespace {

struct TreasureLanding : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        // Whatever mission a map's rooms hold, its clips are there, and both of the planets' minigames.
        preloadMissionClips();
        game->registerAdventures({qorkit::make<kqcore::minigame::GameData>("superjump", MINIGAME, std::nullopt, std::nullopt)});
    }

    // The places the room's mission may drop its treasure.
    std::vector<QORVector2D> dropPlaces(kqcore::world::missions::Mission& mission) {
        std::vector<QORVector2D> places;
        if (auto* entrance = dynamic_cast<kq3::world::missions::AdventureEntrance*>(&mission);
            entrance && entrance->_entranceProperties) {
            // It drops where the monster comes back from the minigame.
            for (const auto& g : entrance->_entranceProperties->games) {
                entrance->_treasureShouldSpawnAt = g->returnLocation;
                places.push_back(*entrance->getTreasureDropLocation());
            }
            entrance->_treasureShouldSpawnAt.reset();
            places.push_back(*entrance->getTreasureDropLocation());
            return places;
        }
        for (int seed = 1; seed <= 16; ++seed) {
            qorkit::MersenneRandom draws(static_cast<uint32_t>(seed));
            qorkit::Random::setCurrent(&draws);
            places.push_back(*mission.getTreasureDropLocation());
        }
        qorkit::Random::setCurrent(&random);
        return places;
    }

    // The stars of a chest of `size` things opened at `at`, where they came down.
    std::vector<Ref<Star>> scatter(const QORVector2D& at, int size) {
        auto chest = qorkit::make<TreasureChest>();
        for (int i = 0; i < size; ++i) chest->addToContents(Star::objectData());
        chest->setPosition(at.x, at.y);
        planet->add(chest.get());
        chest->set_open(true);
        stepper->frames(20);
        std::vector<Ref<Star>> stars = all<Star>();
        chest->kill();
        return stars;
    }

    // Inside the wall with `clearance` to spare.
    bool onFloor(const QORVector2D& p, double clearance) const {
        for (const std::vector<double>& wall : *planet->data->walls) {
            QORVector2D nearest;
            QORGeomUtils::polyClosestPoint(wall, p.x, p.y, nearest);
            if (QORGeomUtils::polyContains(wall, p.x, p.y) && QORVector2D::distance(nearest, p) >= clearance - 0.5) return true;
        }
        return false;
    }
};

TEST_F(TreasureLanding, EveryScatteredStarOfEveryPlanetsTreasureLandsOnTheFloor) {
    const qorkit::Dynamic galaxy = qorkit::assets::QORAssets::getJSON("kq3/data/galaxy/planets.json").get("galaxy");
    ASSERT_GT(galaxy.asArray().size(), 40u);
    int chestsOpened = 0;
    for (const qorkit::Dynamic& p : galaxy.asArray()) {
        const std::string map = p.get("map").asString();
        SCOPED_TRACE(map);
        land("kq3/data/planets/" + map + ".json", map, p.get("theme").asString());
        ASSERT_TRUE(planet->data && planet->data->walls);
        monster().setPosition(-10000, -10000);  // far from every star, which it would collect
        for (const Ref<kq3::world::Room>& room : all<kq3::world::Room>()) {
            if (!room->currentMission || !room->currentMission->givesTreasure) continue;
            for (const QORVector2D& at : dropPlaces(*room->currentMission)) {
                for (int size : {6, 15}) {
                    const std::vector<Ref<Star>> stars = scatter(at, size);
                    ASSERT_EQ(stars.size(), static_cast<std::size_t>(size));
                    ++chestsOpened;
                    for (const Ref<Star>& star : stars) {
                        const QORVector2D& s = star->get_position();
                        EXPECT_TRUE(onFloor(s, star->visual->get_width() / 2))
                            << "a chest at (" << at.x << ", " << at.y << ") throws a star to (" << s.x << ", " << s.y << ")";
                        star->kill();
                    }
                }
            }
        }
        game->set_world(nullptr);
        planet->dispose();
    }
    EXPECT_GT(chestsOpened, 100);
}

// A minigame brings the monster back to the point its treasure is asked for: on every planet, at
// the landing point of each of its minigames, the chest stands beside her, not over her, on the floor
// with its whole picture clear of the wall and no wall between her and it.
TEST_F(TreasureLanding, EveryMinigamesTreasureLandsBesideTheMonsterOnTheFloor) {
    const qorkit::Dynamic galaxy = qorkit::assets::QORAssets::getJSON("kq3/data/galaxy/planets.json").get("galaxy");
    int landings = 0;
    for (const qorkit::Dynamic& p : galaxy.asArray()) {
        const std::string map = p.get("map").asString();
        SCOPED_TRACE(map);
        land("kq3/data/planets/" + map + ".json", map, p.get("theme").asString());
        for (const Ref<kq3::world::Room>& room : all<kq3::world::Room>()) {
            auto* entrance = dynamic_cast<kq3::world::missions::AdventureEntrance*>(room->currentMission.get());
            if (!entrance || !entrance->_entranceProperties) continue;
            for (const auto& minigame : entrance->_entranceProperties->games) {
                if (!minigame->returnLocation) continue;
                const QORVector2D back = *minigame->returnLocation;
                monster().setPosition(back.x, back.y);
                qorkit::geom::QORRect her, box;
                monster().getBoundsWorld(her, true);
                Ref<TreasureChest> chest(planet->spawnTreasure(back, std::nullopt));
                monster().setPosition(-10000, -10000);  // out of every mission's way while the chest falls
                stepper->frames(30);
                chest->getBoundsWorld(box, true);
                const QORVector2D& at = chest->get_position();
                EXPECT_FALSE(her.x < box.x + box.width && box.x < her.x + her.width && her.y < box.y + box.height &&
                             box.y < her.y + her.height)
                    << "back at (" << back.x << ", " << back.y << ") she is covered by the chest at (" << at.x << ", " << at.y << ")";
                EXPECT_TRUE(onFloor(at, box.width / 2)) << at.x << ", " << at.y;
                EXPECT_TRUE(planet->isClearThrow(back, at, 0)) << "a wall between her and the chest at " << at.x << ", " << at.y;
                chest->kill();
                ++landings;
            }
        }
        game->set_world(nullptr);
        planet->dispose();
    }
    EXPECT_GT(landings, 40);
}

}  // namespace
