/*
 * Builds galaxies from five planet records and checks the layout, the shopkeeper, the star trails
 * and the scripted scenes. The current GPC splits the planets into those done, the current one and
 * those still hidden, and it also places the ship and the camera. Scenes change the world's
 * current planet as soon as they are called and then play on over many frames, so the tests wait
 * for the cutscene to end before they move the ship. Callbacks for arrival, landing and the
 * stargate are counted to show that each fires once.
 */
#include "SpaceFixture.h"
#include "kq3/world/galaxy/GPCFlag.h"
#include "kq3/world/galaxy/GalaxyWorld.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/world/CameraController.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/QORCamera.h"
#include "qorkit/support/QORRingPool.h"

#include <cmath>
#include <filesystem>

using kq3::world::galaxy::GalaxyWorld;
using kq3::world::galaxy::Planet;
using kq3::world::galaxy::PlanetData;
using kq3::world::galaxy::SpaceStar;
using qorkit::Ref;

namespace kq3_test {

// A world fixture with its own planet records. gpcs and records run in parallel and share the same
// GPCData objects, so an index gives both the GPC and its planet. The world is started with a
// pointer to records, so changes to them belong before startAt.
struct Galaxy : SpaceFixture<GalaxyWorld> {
    // Five planets of group 0 whose GPCs are g0 .. g4.
    void SetUp() override {
        SpaceFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(qorkit::assets::QORAssets::glob("kq3/assets/images/**/*.json"));
        for (int i = 0; i < 5; ++i) {
            auto gpc = qorkit::make<kqcore::phonics::GPCData>();
            gpc->token = "g" + std::to_string(i);
            gpcs.push_back(gpc);
            auto record = qorkit::make<PlanetData>();
            record->gpc = gpc;
            record->flag = gpc->token;
            record->group = 0;
            record->imageName = "kq3.objects.planetoctopus";
            records.push_back(record);
        }
    }
    // A negative index starts the galaxy with a null GPC, that is, with no current one.
    GalaxyWorld& startAt(int current) {
        return start(&records, current >= 0 ? gpcs[static_cast<std::size_t>(current)] : GalaxyWorld::GPC());
    }
    // Counts the stars of the world's pool that are now in play. The number covers all trails laid
    // so far, not just the latest.
    int spawnedStars() {
        int n = 0;
        for (const Ref<SpaceStar>& s : *space->_stars) n += s->get_isSpawned() ? 1 : 0;
        return n;
    }
    std::vector<Ref<kqcore::phonics::GPCData>> gpcs;
    GalaxyWorld::PlanetList records;
};

}  // namespace kq3_test

using kq3_test::Galaxy;

TEST_F(Galaxy, PlanetsBeforeTheCurrentOneAreCompletedWithFlagsAndLaterOnesAreMysteries) {
    GalaxyWorld& g = startAt(2);
    ASSERT_EQ(g._planets.size(), 5u);
    // The path swings between centre, right, centre and left, while each planet stands 450 points
    // above the one before. Planet 4 is thus at 300 - 1800 = -1500, and the stargate, 250 further
    // up, at -1750.
    const double xs[] = {400, 700, 400, 100, 400};
    for (int i = 0; i < 5; ++i) {
        const Planet& p = *g._planets[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.get_position().x, xs[i], 1e-9) << i;
        EXPECT_EQ(p.get_position().y, 300 - 450 * i) << i;
        EXPECT_EQ(p.discovered, i <= 2) << i;
        EXPECT_EQ(p.completed, i < 2) << i;
        // The flag has to hang on this very planet, not merely exist.
        EXPECT_EQ(p._flag && p._flag->parent == &p, i < 2) << i;
        EXPECT_EQ(p.get_alpha(), i <= 2 ? 1 : 0.5) << i;
    }
    EXPECT_EQ(g._currentPlanet, g._planets[2]);
    EXPECT_EQ(g._stargate->get_position().y, 300 - 450 * 4 - 250);
    EXPECT_NEAR(g._ship->get_position().x, 400, 1e-9);
    // The ship begins at the current planet, planet 2: 300 - 900 = -600.
    EXPECT_EQ(g._ship->get_position().y, -600);
    EXPECT_EQ(g.cameraController->get_target(), g._planets[2].get());
    EXPECT_FALSE(g._shopkeeper->world);  // no stars yet
    ASSERT_TRUE(g._playAreaBounds);
    // The bounds reach 300 points past the outermost planets. The leftmost is at 100, giving -200,
    // and the span of 600 grows by 300 on both sides to 1200.
    EXPECT_EQ(g._playAreaBounds->x, 100 - 300);
    EXPECT_EQ(g._playAreaBounds->width, 600 + 600);
    EXPECT_EQ(g.getPlanetDataForGPC(gpcs[3]), records[3]);
    EXPECT_FALSE(g.hasGPC(qorkit::make<kqcore::phonics::GPCData>()));
}

TEST_F(Galaxy, WithoutTheGPCEveryPlanetIsDoneAndTheShopkeeperStandsBesideTheFirst) {
    // Stars in the save bring the shopkeeper into the world. With none she stays out of it, as the
    // test before shows, so they are set before the start.
    save->set_stars(3);
    GalaxyWorld& g = startAt(-1);
    for (const Ref<Planet>& p : g._planets) EXPECT_TRUE(p->discovered && p->completed);
    EXPECT_EQ(g._currentPlanet, g._planets[0]);
    ASSERT_TRUE(g._shopkeeper->world);
    EXPECT_EQ(g._shopkeeper->get_position().x, 400 + 160);
    EXPECT_EQ(g._shopkeeper->get_position().y, 300 + 130);
}

TEST_F(Galaxy, TravellingTheShopkeeperWaitsBetweenTheCurrentAndTheNextPlanet) {
    save->set_stars(1);
    // The goal is read when the world is built, so it goes into the save first.
    save->currentGoal = "travel_to_next";
    GalaxyWorld& g = startAt(0);
    ASSERT_TRUE(g._shopkeeper->world);
    // Midway between 400 and 700 is 550, and she stands 100 to the right of that, at 650. The
    // plain midpoint in y would be 75.
    EXPECT_EQ(g._shopkeeper->get_position().x, (400 + 700) / 2.0 + 100);
    // Lower than midway, below the star counter as the camera on the current planet shows her.
    EXPECT_GT(g._shopkeeper->get_position().y, (300 - 150) / 2.0);
    EXPECT_LT(g._shopkeeper->get_position().y, 300);
}

TEST_F(Galaxy, ATrailBetweenTwoPlanetsHoldsFourteenStars) {
    GalaxyWorld& g = startAt(0);
    EXPECT_EQ(spawnedStars(), 0);  // the pool starts parked
    // The planets lie 300 points apart across and 450 up, about 541 in a straight line.
    GalaxyWorld::createStarTrail(g, g._planets[0]->get_position(), g._planets[1]->get_position(), 30, 50, true);
    EXPECT_EQ(spawnedStars(), 14);
    GalaxyWorld::createStarTrail(g, g._planets[0]->get_position(), g._planets[0]->get_position(), 30, 50, true);
    EXPECT_EQ(spawnedStars(), 14);  // no length, no stars
}

TEST_F(Galaxy, CompletingAPlanetFlightsOnToTheNextWhichReportsItsArrivalOnce) {
    GalaxyWorld& g = startAt(0);
    int arrivals = 0;
    // Names the planet to unlock. The one completed is the planet that was current, here planet 0.
    // The new current planet and the parent of the signal are set before the first frame, with the
    // signal still invisible.
    g.playCompletePlanetAndUnlockPlanetForGPC(gpcs[1], false, [&](const Ref<PlanetData>& p) {
        EXPECT_EQ(p, records[1]);
        ++arrivals;
    });
    EXPECT_EQ(g._currentPlanet, g._planets[1]);
    EXPECT_EQ(g._distressSignal->parent, g._planets[1].get());
    EXPECT_EQ(g._distressSignal->get_alpha(), 0);
    // The limit is 40 seconds of frames. Running out of it gives -1 instead of hanging the test.
    ASSERT_NE(framesUntil([&] { return !g.get_cutscenePlaying(); }, 60 * 40), -1) << "the scene never ended";
    EXPECT_TRUE(g._planets[0]->completed);
    EXPECT_TRUE(g._planets[1]->discovered);
    EXPECT_EQ(spawnedStars(), 14);
    // The camera follows the ship again; within 300 points of the planet the arrival is reported.
    EXPECT_EQ(g.cameraController->get_target(), g._ship.get());
    // Planet 1 is at (700, -150), so this is 350 points away and too far. At y = 100 the distance
    // is 250, and the second frame there shows that the arrival is not reported again.
    g._ship->setPosition(700, 200);
    stepper->frame();
    EXPECT_EQ(arrivals, 0);
    g._ship->setPosition(700, 100);
    stepper->frame();
    stepper->frame();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(g.cameraController->get_target(), g._planets[1].get());
    // A GPC that is not in this galaxy changes nothing.
    g.playCompletePlanetAndUnlockPlanetForGPC(qorkit::make<kqcore::phonics::GPCData>(), false, nullptr);
    EXPECT_EQ(g._currentPlanet, g._planets[1]);
}

TEST_F(Galaxy, TheStargateIsEnteredOnceHoweverLongTheShipTouchesIt) {
    GalaxyWorld& g = startAt(4);
    int entered = 0;
    g.playCompletePlanetAndLeaveGalaxy([&] { ++entered; });
    // Planet 4 is the last one, so nothing is current from the moment the scene is called.
    EXPECT_FALSE(g._currentPlanet);
    ASSERT_NE(framesUntil([&] { return !g.get_cutscenePlaying(); }, 60 * 40), -1);
    EXPECT_EQ(g._stargate->get_alpha(), 1);
    g._ship->setPosition(g._stargate->get_position().x, g._stargate->get_position().y);
    // About thirty frames with the ship resting on the stargate, each of which could report the
    // entry again.
    run(0.5);
    EXPECT_EQ(entered, 1);
}

TEST_F(Galaxy, AGalaxyWithoutPlanetsHasNoBoundsAndItsScenesDoNothingHarmful) {
    GalaxyWorld::PlanetList none;
    // An empty list and a null GPC leave the world without a current planet. The scenes that
    // normally act on one have to cope with that.
    GalaxyWorld& g = start(&none, GalaxyWorld::GPC());
    EXPECT_FALSE(g._playAreaBounds);
    EXPECT_FALSE(g._currentPlanet);
    g.playRemindCurrentPlanet();
    g.playGalaxyIntro(false);
    EXPECT_FALSE(g.hitTestPlanets(qorkit::geom::QORVector2D(400, 300)));
    int entered = 0;
    g.playCompletePlanetAndLeaveGalaxy([&] { ++entered; });
    // The scene is not waited for here: without a planet to complete, the gate can be entered
    // almost at once.
    g._ship->setPosition(g._stargate->get_position().x, g._stargate->get_position().y);
    run(0.2);
    EXPECT_EQ(entered, 1);
}

TEST_F(Galaxy, TheArrowShowsOnlyForAPlanetOffScreenAndPointsStraightUpWithoutANaN) {
    GalaxyWorld& g = startAt(0);
    run(0.5);
    g.updateLocationIndicator(*g._planetIndicator);
    EXPECT_EQ(g._planetIndicator->get_alpha(), 0);  // the planet is in view
    // The planet far straight above the screen's centre.
    qorkit::geom::QORVector2D centre;
    g.camera->viewportToWorld(qorkit::geom::QORVector2D(g.camera->viewportWidth / 2, g.camera->viewportHeight / 2), centre);
    // Straight above, the horizontal offset is zero, the case where working out an angle or an
    // edge crossing could divide by zero. No frame runs between this move and the update, because
    // the camera has this planet as its target and might follow it.
    g._planets[0]->setPosition(centre.x, centre.y - 2000);
    g.updateLocationIndicator(*g._planetIndicator);
    const auto& at = g._planetIndicator->get_position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(g._planetIndicator->get_rotation()));
    // The arrow sits on the top edge of the screen, and rotation 0 means pointing up.
    EXPECT_NEAR(at.y, 0, 1e-6);
    EXPECT_NEAR(g._planetIndicator->get_rotation(), 0, 1e-6);
    EXPECT_EQ(g._planetIndicator->get_alpha(), 1);
}

TEST_F(Galaxy, OnlyTheCurrentPlanetLandsTheShipWhichEndsJustAboveIt) {
    GalaxyWorld& g = startAt(1);
    int landed = 0;
    g.onLandOnPlanet = [&](const Ref<PlanetData>& p) {
        EXPECT_EQ(p, records[1]);
        ++landed;
    };
    // Planet 0 is already completed, so touching it neither counts as a hit nor starts a scene.
    // Planet 1 is current, and its hit starts the landing.
    EXPECT_FALSE(g.hitTestPlanets(g._planets[0]->get_position()));
    EXPECT_FALSE(g.get_cutscenePlaying());
    EXPECT_TRUE(g.hitTestPlanets(g._planets[1]->get_position()));
    ASSERT_NE(framesUntil([&] { return landed > 0; }, 60 * 5), -1) << "the ship never landed";
    EXPECT_EQ(landed, 1);
    run(1.2);  // the last settling move
    EXPECT_NEAR(g._ship->get_position().x, 700, 1e-6);
    EXPECT_NEAR(g._ship->get_position().y, -150 - 40, 1e-6);
    // The motor stays off after the landing, so the ship holds its place 40 points above the
    // planet.
    EXPECT_FALSE(g._ship->motor->enabled);
}

TEST_F(Galaxy, AGalaxyShowsItsDonePlanetsWithFlagsTheSignalAtTheCurrentOneAndTheShopkeeper) {
    const char* themes[] = {"octopus", "lava", "crystal", "hills", "robot"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i]->theme = themes[i];
        // The setup gave all records the same picture, so the image is replaced together with the
        // theme, before the planets are built from it.
        records[i]->imageName = PlanetData::_planetImageNameByTheme().at(themes[i]);
    }
    // A player's save whose monster is made of the content's parts (from draws of its own, leaving
    // the world's), so the HUD's button shows it.
    kqcore::Content::registerDataTypes();
    kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json"});
    qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
    qorkit::MersenneRandom monsterDraws(5);
    qorkit::Random::setCurrent(&monsterDraws);
    save = qorkit::make<kqcore::session::PlayerData>()->getSaveForGameId(std::string("kq3"));
    // The generator in use was a local of this test. Putting the fixture's own back before the
    // world starts keeps the layout the same, whatever number of draws the monster took.
    qorkit::Random::setCurrent(&random);
    // This save is a new one, so the stars have to be set after the exchange.
    save->set_stars(5);
    GalaxyWorld& g = startAt(1);
    g.playRemindCurrentPlanet();
    // About midway between planet 0 at (400, 300) and planet 1 at (700, -150), so the picture
    // takes in both.
    g.cameraController->setPosition(qorkit::geom::QORVector2D(550, 80));
    run(0.5);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "galaxy.png"));
}
