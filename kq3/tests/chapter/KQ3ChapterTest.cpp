#include "ChapterFixture.h"

#include "kq3/world/galaxy/KQ3IntroWorld.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/BuildInfo.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/world/map/MapData.h"

#include <algorithm>

using kq3::KQ3Chapter;
using kq3::world::galaxy::GalaxyWorld;
using kq3::world::galaxy::KQ3IntroWorld;
using kq3::world::galaxy::PlanetData;
using kq3_test::ChapterTest;
using kq3_test::Notes;
using qorkit::Ref;

namespace {

std::vector<std::string> tokens(const std::vector<Ref<kqcore::phonics::GPCData>>& gpcs) {
    std::vector<std::string> out;
    for (const auto& g : gpcs) out.push_back(g ? g->token : "null");
    return out;
}

bool has(const Notes& notes, const std::string& note) { return std::find(notes.begin(), notes.end(), note) != notes.end(); }

}  // namespace

TEST_F(ChapterTest, LoadsThePlanetsInTheApplicationsOrderAndStartsANewGameWithTheIntro) {
    Ref<kqcore::session::Save> fresh = newSave();
    play(fresh);
    ASSERT_TRUE(chapter->gpcSequence);
    const std::vector<std::string> order = tokens(*chapter->gpcSequence);
    ASSERT_EQ(order.size(), 47u);
    EXPECT_EQ(order.front(), "ay");
    EXPECT_EQ(order.back(), "ou4");
    EXPECT_EQ(currentGPC(), "ay");
    auto* intro = dynamic_cast<KQ3IntroWorld*>(world());
    ASSERT_TRUE(intro);
    // The intro shows the group of the last planet: the last galaxy.
    ASSERT_TRUE(intro->_planet->data);
    EXPECT_EQ(intro->_planet->data->group, 10);
    // A new game starts with the pirate hat and the crown.
    for (const char* item : {"pirate_hat", "crown"})
        EXPECT_EQ(fresh->getNumberInInventory(kqcore::Content::get(item)), 1) << item;
}

// Every data file of the bundle loads (a room naming a word the library lacks would leave its
// whole map out) and every planet lands on its map.
TEST_F(ChapterTest, EveryPlanetOfTheBundleLoadsWithItsMap) {
    play(newSave());
    for (const std::string& line : logLines) EXPECT_EQ(line.find("[KQ3]"), std::string::npos) << line;
    ASSERT_TRUE(chapter->_planets);
    ASSERT_EQ(chapter->_planets->size(), 47u);
    for (const auto& planet : *chapter->_planets) {
        ASSERT_TRUE(planet->gpc);
        EXPECT_TRUE(planet->map) << planet->gpc->token << " has no map";
    }
}

TEST_F(ChapterTest, NextGPCAndAdvancedPlayerFollowTheOrder) {
    play(newSave());
    EXPECT_EQ(chapter->getNextGPC(nullptr), gpc("ay"));
    EXPECT_EQ(chapter->getNextGPC(gpc("ay")), gpc("ou"));
    EXPECT_EQ(chapter->getNextGPC(gpc("ou4")), nullptr);
    EXPECT_EQ(chapter->getNextGPC(gpc("s")), gpc("ay"));  // not of this edition
    auto s = newSave();
    EXPECT_FALSE(KQ3Chapter::isAdvancedPlayer(nullptr));
    s->set_currentGPC(nullptr);
    EXPECT_FALSE(KQ3Chapter::isAdvancedPlayer(s.get()));
    for (auto [token, advanced] : {std::pair{"u2", false}, {"a2", true}, {"ou4", true}, {"ay", false}}) {
        s->set_currentGPC(gpc(token));
        EXPECT_EQ(KQ3Chapter::isAdvancedPlayer(s.get()), advanced) << token;
    }
}

// The road of one planet: intro, galaxy 0, landing, the planet played to its end, the completion in
// space and the flight to the next planet, which becomes current and is saved.
TEST_F(ChapterTest, IntroThenGalaxyThenPlanetThenBackInSpaceToTheNextPlanet) {
    play(newSave());
    takeEvents();
    static_cast<KQ3IntroWorld*>(world())->completed();
    frame();
    GalaxyWorld* space = galaxy();
    ASSERT_TRUE(space);
    EXPECT_EQ(chapter->areaId, "kq3_galaxy_ay");
    EXPECT_EQ(space->_planets.size(), 5u);
    EXPECT_EQ(space->_currentPlanet, space->_planets.front());
    Notes events = takeEvents();
    EXPECT_TRUE(has(events, "area_started:kq3_galaxy_ay"));
    EXPECT_TRUE(has(events, "kq3_onboarding_space_planet_1"));

    // Landing on the current planet leads into its planet world with the map, theme and save.
    space->landedOnPlanet(*space->_currentPlanet);
    frame();
    EXPECT_FALSE(galaxy());
    EXPECT_EQ(chapter->areaId, "kq3_planet_ay");
    if (standIn) {
        auto* planet = dynamic_cast<kq3_test::StandInPlanetWorld*>(world());
        ASSERT_TRUE(planet);
        EXPECT_EQ(planet->theme.asString(), "octopus");
        EXPECT_TRUE(planet->start.isNull());
    }
    EXPECT_TRUE(has(takeEvents(), "kq3_onboarding_land"));

    // The planet played to its end: back in space on the way to the next planet.
    finishWorld(true);
    space = galaxy();
    ASSERT_TRUE(space);
    EXPECT_EQ(save->currentGoal, KQ3Chapter::GOAL_TRAVEL_TO_NEXT);
    EXPECT_EQ(space->_currentPlanet, space->_planets[1]);
    events = takeEvents();
    EXPECT_TRUE(has(events, "area_completed:kq3_planet_ay"));
    EXPECT_FALSE(has(events, "area_started:kq3_galaxy_ay"));
    ASSERT_TRUE(space->get_cutscenePlaying());
    EXPECT_TRUE(framesUntil([&] { return !space->get_cutscenePlaying(); }, 60)) << "the completion scene never ended";
    EXPECT_TRUE(space->_planets[0]->completed);
    EXPECT_TRUE(space->_planets[1]->discovered);

    // The ship flies to the next planet; on arrival the next GPC is current and saved.
    savedGPCs.clear();
    space->cameraController->set_target(space->_ship.get());
    space->_ship->setPosition(space->_planets[1]->get_position().x, space->_planets[1]->get_position().y + 200);
    frame();
    EXPECT_EQ(currentGPC(), "ou");
    EXPECT_FALSE(save->currentGoal);
    EXPECT_EQ(savedGPCs, Notes{"ou"});
    EXPECT_EQ(space->cameraController->get_target(), space->_planets[1].get());
}

TEST_F(ChapterTest, LeavingAPlanetByItsBackButtonKeepsTheJourneyWhereItWas) {
    auto s = newSave();
    s->set_currentGPC(gpc("ou"));
    play(s);
    GalaxyWorld* space = galaxy();
    ASSERT_TRUE(space);
    space->landedOnPlanet(*space->_currentPlanet);
    frame();
    takeEvents();
    savedGPCs.clear();
    finishWorld(false);
    space = galaxy();
    ASSERT_TRUE(space);
    EXPECT_EQ(currentGPC(), "ou");
    EXPECT_FALSE(save->currentGoal);
    EXPECT_TRUE(savedGPCs.empty());
    EXPECT_FALSE(space->get_cutscenePlaying());  // no completion scene
    EXPECT_EQ(space->_currentPlanet, space->_planets[1]);
    EXPECT_FALSE(space->_planets[1]->completed);
    EXPECT_EQ(space->_distressSignal->parent, space->_planets[1].get());
    EXPECT_FALSE(has(takeEvents(), "area_completed:kq3_planet_ou"));
}

TEST_F(ChapterTest, ResumingOnTheWayToTheNextPlanetPlaysTheCompletionAgain) {
    auto s = newSave();
    s->set_currentGPC(gpc("ay"));
    s->currentGoal = KQ3Chapter::GOAL_TRAVEL_TO_NEXT;
    play(s);
    GalaxyWorld* space = galaxy();
    ASSERT_TRUE(space);
    EXPECT_EQ(space->_currentPlanet, space->_planets[1]);
    EXPECT_TRUE(space->get_cutscenePlaying());

    // A GPC not of this edition resumes at the first planet, with the reminder.
    auto other = newSave();
    other->set_currentGPC(gpc("s"));
    other->currentGoal.reset();
    play(other);
    space = galaxy();
    ASSERT_TRUE(space);
    EXPECT_EQ(currentGPC(), "ay");
    EXPECT_EQ(space->_distressSignal->parent, space->_planets[0].get());
}

// The last planet of galaxy 0 done: the galaxy is left through the stargate, and a build without the
// journey between galaxies goes on to the next galaxy at its first planet.
TEST_F(ChapterTest, TheLastPlanetOfAGalaxyLeadsThroughTheStargateToTheNextGalaxy) {
    auto s = newSave();
    s->set_currentGPC(gpc("oy"));
    play(s);
    galaxy()->landedOnPlanet(*galaxy()->_currentPlanet);
    frame();
    finishWorld(true);
    GalaxyWorld* space = galaxy();
    ASSERT_TRUE(space);
    EXPECT_FALSE(space->_currentPlanet);
    ASSERT_TRUE(framesUntil([&] { return !space->get_cutscenePlaying(); }, 60));
    takeEvents();
    space->_ship->setPosition(space->_stargate->get_position().x, space->_stargate->get_position().y);
    frame();
    frame();
    EXPECT_TRUE(has(takeEvents(), "area_completed:kq3_galaxy_oy"));
    if (!qorkit::ClassRegistry::instance().find(KQ3Chapter::HYPERSPEED_WORLD)) {
        ASSERT_TRUE(galaxy());
        EXPECT_EQ(currentGPC(), "ir");
        EXPECT_EQ(chapter->areaId, "kq3_galaxy_ir");
        EXPECT_EQ(galaxy()->_planets.size(), 4u);
    }
}

TEST_F(ChapterTest, OnboardingEventsOnlyAtTheFirstPlanet) {
    play(newSave());
    static_cast<KQ3IntroWorld*>(world())->completed();
    frame();
    takeEvents();
    game->handleEvent("activity_started", std::string("jumble"));
    game->handleEvent("minigame_started", std::string("run"));
    game->handleEvent("activity_started", std::string("unknown"));
    EXPECT_EQ(takeEvents(), (Notes{"kq3_onboarding_microgame_start_1", "kq3_onboarding_minigame_start_1"}));
    chapter->_planetIdx = 1;
    game->handleEvent("activity_started", std::string("jumble"));
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(ChapterTest, APlanetNamingAMapNoFileHoldsIsReportedAtLoadAndKeptWithoutAMap) {
    kqcore::data::DataLibrary::registerType<PlanetData>("galaxy", true);
    kqcore::data::DataLibrary library;
    auto records = library.unarchive(qorkit::Dynamic::parseJson(
        R"({"galaxy": [{"gpc": "ay", "map": "nowhere-map"}], "maps": [{"id": "here-map"}]})"));
    logLines.clear();
    for (const auto& r : records) EXPECT_NO_THROW(r->link(library));
    auto planet = qorkit::cast<PlanetData>(records.front());
    ASSERT_TRUE(planet);
    EXPECT_FALSE(planet->map);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.find("\"nowhere-map\"") != std::string::npos; }));
}

// A planet whose map was lost with a data file left out at load (a damaged bundle) stops the game
// at the error screen, which names that file; with no file left out, a planet without a map (data
// that failed its check) shows the galaxy again, as before.
TEST_F(ChapterTest, LandingWhereAMapWasLeftOutWithADamagedFileStopsTheGameNamingTheFile) {
    auto s = newSave();
    s->set_currentGPC(gpc("ou"));
    play(s);
    ASSERT_TRUE(galaxy());
    galaxy()->_currentPlanet->data->map.reset();
    logLines.clear();
    galaxy()->landedOnPlanet(*galaxy()->_currentPlanet);
    frame();
    EXPECT_FALSE(game->get_stopped());
    ASSERT_TRUE(galaxy());
    EXPECT_TRUE(has(logLines, "Error: [KQ3] Planet ou has no map to land on"));

    const std::string damage = "Unusable map ou-map: the bounds [0, 0, 0, 0] hold no area\nIn file kq3/data/planets/ou-map.json";
    chapter->_leftOutFiles = {damage};
    galaxy()->landedOnPlanet(*galaxy()->_currentPlanet);
    frame();
    EXPECT_TRUE(game->get_stopped());
    EXPECT_EQ(game->get_stopReason(), "Planet ou has no map to land on; data files left out:\n" + damage);
}

TEST_F(ChapterTest, DebugKeysOfADebugBuildSkipToTheNextPlanetOrTheLast) {
    auto s = newSave();
    s->set_currentGPC(gpc("ay"));
    s->currentGoal = KQ3Chapter::GOAL_TRAVEL_TO_NEXT;
    play(s);
    chapter->onDebugKeyDown(67);
    EXPECT_EQ(currentGPC(), kqcore::BuildInfo::debug ? "ou" : "ay");
    chapter->onDebugKeyDown(67);  // no longer on the way: nothing
    EXPECT_EQ(currentGPC(), kqcore::BuildInfo::debug ? "ou" : "ay");
    chapter->onDebugKeyDown(65);  // not a debug key
    EXPECT_EQ(currentGPC(), kqcore::BuildInfo::debug ? "ou" : "ay");
}
