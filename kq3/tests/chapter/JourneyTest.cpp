// The journeys between galaxies through the chapter: the last planet of a galaxy done, the ship
// leaves by the stargate into hyperspace (or an end sequence), the galaxy map plays the leg and the
// next galaxy opens at its first planet, saved; after the last galaxy, the sandbox.
#include "ChapterFixture.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/GalaxyMap.h"
#include "kq3/world/galaxy/GalaxySandboxWorld.h"
#include "kq3/world/galaxy/HyperspeedWorld.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kq3/world/galaxy/StageTwoEndWorld.h"

#include <algorithm>

using kq3::world::galaxy::GalaxyMap;
using kq3::world::galaxy::GalaxySandboxWorld;
using kq3::world::galaxy::StageOneEndWorld;
using kq3::world::galaxy::StageTwoEndWorld;
using kq3::world::galaxy::GalaxyWorld;
using kq3::world::galaxy::HyperspeedWorld;
using kq3_test::ChapterTest;
using kq3_test::Notes;

namespace {
bool logged(const Notes& notes, const std::string& note) { return std::find(notes.begin(), notes.end(), note) != notes.end(); }
}  // namespace

TEST_F(ChapterTest, AFinishedGalaxyLeadsThroughHyperspaceAndTheMapToTheNextGalaxy) {
    auto s = newSave();
    s->set_currentGPC(gpc("oy"));
    play(s);
    galaxy()->landedOnPlanet(*galaxy()->_currentPlanet);
    frame();
    finishWorld(true);
    GalaxyWorld* space = galaxy();
    ASSERT_TRUE(space);
    ASSERT_TRUE(framesUntil([&] { return !space->get_cutscenePlaying(); }, 60));
    takeEvents();
    space->_ship->setPosition(space->_stargate->get_position().x, space->_stargate->get_position().y);
    auto* hyperspeed = static_cast<HyperspeedWorld*>(nullptr);
    ASSERT_TRUE(framesUntil([&] { return (hyperspeed = dynamic_cast<HyperspeedWorld*>(world())) != nullptr; }, 5));
    EXPECT_TRUE(logged(takeEvents(), "area_completed:kq3_galaxy_oy"));
    EXPECT_EQ(chapter->areaId, "kq3_hyperspace_oy");
    EXPECT_EQ(currentGPC(), "oy");

    // Straight to the end of the battle: the outro completes the journey.
    ASSERT_TRUE(framesUntil([&] { return !hyperspeed->get_cutscenePlaying(); }, 10));
    hyperspeed->set_state(3);
    hyperspeed->_totalTimeAvoiding = HyperspeedWorld::PRINCE_BATTLE_DURATION;
    GalaxyMap* map = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (map = dynamic_cast<GalaxyMap*>(world())) != nullptr; }, 5));
    EXPECT_EQ(GalaxyMap::legFor(save.get()), 0);

    savedGPCs.clear();
    ASSERT_TRUE(framesUntil([&] { return galaxy() != nullptr; }, 6)) << "the map never completed";
    EXPECT_EQ(currentGPC(), "ir");
    EXPECT_EQ(savedGPCs, Notes{"ir"});
    EXPECT_EQ(chapter->areaId, "kq3_galaxy_ir");
    EXPECT_EQ(galaxy()->_planets.size(), 4u);
    EXPECT_EQ(galaxy()->_currentPlanet, galaxy()->_planets.front());
    EXPECT_TRUE(logged(takeEvents(), "area_started:kq3_galaxy_ir"));
}

// The stage-one planet done: hyperspace is the stage-one end, where the prince is caught in the
// ring; the map and the next galaxy follow.
TEST_F(ChapterTest, LeavingTheStageOneGalaxyCatchesThePrinceInTheRingBeforeTheMap) {
    auto s = newSave();
    s->set_currentGPC(gpc("a2"));
    play(s);
    galaxy()->landedOnPlanet(*galaxy()->_currentPlanet);
    frame();
    finishWorld(true);
    GalaxyWorld* space = galaxy();
    ASSERT_TRUE(space);
    ASSERT_TRUE(framesUntil([&] { return !space->get_cutscenePlaying(); }, 60));
    space->_ship->setPosition(space->_stargate->get_position().x, space->_stargate->get_position().y);
    StageOneEndWorld* end = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (end = dynamic_cast<StageOneEndWorld*>(world())) != nullptr; }, 5));
    EXPECT_FALSE(dynamic_cast<kq3::world::galaxy::StageTwoEndWorld*>(end));
    ASSERT_TRUE(framesUntil([&] { return !end->get_cutscenePlaying() && end->_ring->get_alpha() == 1; }, 60));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) end->collidedWithStar(*end->_starsInRing[static_cast<std::size_t>(i)]);
    EXPECT_EQ(end->state, 2);
    EXPECT_EQ(end->_ring->parent, end->_prince.get());
    ASSERT_TRUE(framesUntil([&] { return dynamic_cast<GalaxyMap*>(world()) != nullptr; }, 120)) << "the story never ended";
    ASSERT_TRUE(framesUntil([&] { return galaxy() != nullptr; }, 6));
    EXPECT_EQ(currentGPC(), "tch");
    EXPECT_EQ(chapter->areaId, "kq3_galaxy_tch");
}

// The last planet done: the stage-two end, then the completion is counted and the sandbox opens,
// whose picker reveals a planet to land on; back from it, the sandbox waits at that planet.
TEST_F(ChapterTest, TheLastGalaxyEndsTheEditionAndOpensTheSandbox) {
    auto s = newSave();
    s->set_currentGPC(gpc("ou4"));
    play(s);
    galaxy()->landedOnPlanet(*galaxy()->_currentPlanet);
    frame();
    finishWorld(true);
    GalaxyWorld* space = galaxy();
    ASSERT_TRUE(space);
    ASSERT_TRUE(framesUntil([&] { return !space->get_cutscenePlaying(); }, 60));
    takeEvents();
    space->_ship->setPosition(space->_stargate->get_position().x, space->_stargate->get_position().y);
    StageTwoEndWorld* end = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (end = dynamic_cast<StageTwoEndWorld*>(world())) != nullptr; }, 5));
    EXPECT_TRUE(logged(takeEvents(), "area_completed:kq3_galaxy_ou4"));
    ASSERT_EQ(end->_planets.size(), 3u);
    EXPECT_EQ(end->_planets[0]->data, (*chapter->_planets)[6]);
    EXPECT_EQ(save->completionCount, 0);
    end->completed();  // the world's own tests play the story
    GalaxySandboxWorld* sandbox = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (sandbox = dynamic_cast<GalaxySandboxWorld*>(world())) != nullptr; }, 5));
    EXPECT_EQ(save->completionCount, 1);
    EXPECT_EQ(chapter->areaId, "kq3_sandbox");
    EXPECT_EQ(sandbox->_planets.size(), chapter->_planets->size());

    // The map button's picker: a pick returns to the sandbox and reveals that planet.
    ASSERT_TRUE(framesUntil([&] { return !sandbox->get_cutscenePlaying(); }, 60));
    sandbox->mapButtonActivated();
    frame();
    EXPECT_NE(world(), sandbox);
    sandbox->planetSelected((*chapter->_planets)[12]);
    frame();
    ASSERT_EQ(world(), sandbox);
    ASSERT_TRUE(framesUntil([&] { return !sandbox->get_cutscenePlaying(); }, 10));
    EXPECT_EQ(sandbox->_currentPlanet->data, (*chapter->_planets)[12]);

    // Landing on it enters the planet; back from there, the sandbox starts at that planet.
    sandbox->landedOnPlanet(*sandbox->_currentPlanet);
    frame();
    EXPECT_EQ(chapter->areaId, "kq3_planet_" + (*chapter->_planets)[12]->gpc->token);
    finishWorld(false);
    auto* again = dynamic_cast<GalaxySandboxWorld*>(world());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->_ship->get_position().x, again->_planets[12]->get_position().x);
}
