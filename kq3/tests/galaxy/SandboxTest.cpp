/*
 * Checks the free-play galaxy: where the planets and the ship lie, how a visit begins with or
 * without the welcome, how a picked planet is revealed, and how the picker reports taps. The
 * fixture builds a list of planet records, and enter() starts the world on that list, either fresh
 * or as if back from one of the planets. The last test starts no galaxy world; it puts the picker
 * straight into the running game's world and calls its handler with events made by hand.
 */
#include "SpaceFixture.h"
#include "kq3/world/galaxy/GalaxySandboxWorld.h"
#include "kq3/world/galaxy/GalaxySelection.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/world/CameraController.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/QORGroup.h"
#include "qorkit/ui/QORUIEvent.h"

#include <filesystem>

using kq3::world::galaxy::GalaxySandboxWorld;
using kq3::world::galaxy::GalaxySelection;
using kq3::world::galaxy::Planet;
using kq3::world::galaxy::PlanetData;
using qorkit::Ref;

namespace kq3_test {

struct Sandbox : SpaceFixture<GalaxySandboxWorld> {
    void SetUp() override {
        SpaceFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(qorkit::assets::QORAssets::glob("kq3/assets/images/**/*.json"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqworld/assets/world/galaxy/spaceship.json"});
    }
    // Replaces the list with n records. Each gets its own sound data with the token g0, g1 and so
    // on, which also serves as its flag; the themes repeat after eight, so record 8 looks like
    // record 0 but is told apart by its token.
    void makePlanets(int n) {
        const char* themes[] = {"octopus", "duck", "underwater", "plant", "hills", "dragon", "lava", "crystal"};
        records.clear();
        for (int i = 0; i < n; ++i) {
            auto gpc = qorkit::make<kqcore::phonics::GPCData>();
            gpc->token = "g" + std::to_string(i);
            auto record = qorkit::make<PlanetData>(
                qorkit::Dynamic::parseJson(std::string(R"({"theme": ")") + themes[i % 8] + "\"}"));
            record->gpc = gpc;
            record->flag = gpc->token;
            records.push_back(record);
        }
    }
    // The world receives a pointer to the list, not the list itself, so the member has to outlive
    // the world, and makePlanets must not empty it while a world is still using it. With at left
    // at -1 an empty sound is passed, which means no planet to come back from; otherwise at must
    // be below n.
    GalaxySandboxWorld& enter(int n, int at = -1) {
        makePlanets(n);
        return start(&records, at >= 0 ? records[static_cast<std::size_t>(at)]->gpc : GalaxySandboxWorld::GPC());
    }
    GalaxySandboxWorld::PlanetList records;
};

}  // namespace kq3_test

using kq3_test::Sandbox;

// Grid lines are 500 apart. The ship's expected coordinates all lie 250 past such a line, for
// example 1250 = 2 * 500 + 250, while a planet strays at most 150 from one. That leaves at least
// 100 between ship and planet on both axes.
TEST_F(Sandbox, PlanetsLieOnAGridAllFlaggedWithTheShipInTheMiddle) {
    struct Case {
        int planets;
        double shipX, shipY;
    } cases[] = {{16, 1250, 1250}, {10, 1250, 750}, {0, 250, 250}};
    for (const Case& c : cases) {
        auto& w = enter(c.planets);
        EXPECT_EQ(w._ship->get_position().x, c.shipX) << c.planets;
        EXPECT_EQ(w._ship->get_position().y, c.shipY) << c.planets;
        EXPECT_FALSE(w._currentPlanet);
        const int cols = GalaxySandboxWorld::columnsFor(c.planets);
        for (int i = 0; i < c.planets; ++i) {
            const Planet& p = *w._planets[static_cast<std::size_t>(i)];
            EXPECT_TRUE(p.discovered && p.completed);
            // The remainder gives the column and the whole quotient the row: with four columns,
            // planet 6 would belong near (1000, 500). The 150 is the room for the planet's offset
            // from its grid point.
            EXPECT_LE(std::abs(p.get_position().x - (i % cols) * 500), 150);
            EXPECT_LE(std::abs(p.get_position().y - (i / cols) * 500), 150);
        }
        EXPECT_TRUE(w.get_cutscenePlaying());  // the welcome
        // start() replaces the held world without disposing of it, and TearDown sees just the last
        // one, so each case cleans up its own before the next call rebuilds the records.
        space->dispose();
        space.reset();
    }
}

TEST_F(Sandbox, BackFromAPlanetTheShipAndTheShopkeeperWaitThereWithoutTheWelcome) {
    // The world is told the sound of record 4, not its index, and has to find the planet by it.
    auto& w = enter(6, 4);
    const auto& planet = w._planets[4]->get_position();
    EXPECT_EQ(w._ship->get_position().x, planet.x);
    EXPECT_EQ(w._ship->get_position().y, planet.y);
    EXPECT_EQ(w._shopkeeper->world, &w);
    EXPECT_EQ(w._shopkeeper->get_position().y, planet.y + 200);
    EXPECT_FALSE(w.get_cutscenePlaying());
    // Any planet lands the ship, not only a current one.
    int landed = 0;
    // Landings on other planets add nothing, so the count proves that it was record 1 that was
    // handed over, although the ship began at planet 4.
    w.onLandOnPlanet = [&](const Ref<PlanetData>& p) { landed += p == records[1] ? 1 : 0; };
    EXPECT_TRUE(w.hitTestPlanets(w._planets[1]->get_position()));
    ASSERT_NE(framesUntil([&] { return landed > 0; }, 60 * 5), -1);
}

TEST_F(Sandbox, APickedPlanetGetsTheSignalAndTheFirstRevealAloneReminds) {
    // Begun at a planet, so no welcome is playing that could stand in the way of the first reveal.
    auto& w = enter(6, 0);
    w.playPlanetReveal(w._planets[3]);
    ASSERT_NE(framesUntil([&] { return !w.get_cutscenePlaying(); }, 60 * 6), -1);
    EXPECT_EQ(w._currentPlanet, w._planets[3]);
    EXPECT_EQ(w._distressSignal->parent, w._planets[3].get());
    EXPECT_EQ(w._directionIndicatorReminderCount, 1);
    EXPECT_EQ(w.cameraController->get_target(), w._ship.get());
    w.playPlanetReveal(w._planets[2]);
    // Planet 2 is still being revealed, so this call must leave no trace: afterwards the current
    // planet is 2 and not 5.
    w.playPlanetReveal(w._planets[5]);  // refused while the other plays
    ASSERT_NE(framesUntil([&] { return !w.get_cutscenePlaying(); }, 60 * 6), -1);
    EXPECT_EQ(w._currentPlanet, w._planets[2]);
    // Two reveals have played by now, yet the reminder was counted for the first alone.
    EXPECT_EQ(w._directionIndicatorReminderCount, 1);
}

TEST_F(Sandbox, ThePickerHandsOnTheTappedPlanetsRecordOnlyOnceSomeoneListens) {
    makePlanets(8);
    records[5] = records[2];  // the same record twice: two planets, both reporting it
    auto picker = qorkit::make<GalaxySelection>(records, 600, 500);
    world->add(picker.get());
    std::vector<Planet*> planets;
    // Walks the picker's children depth first and stops at each planet, so the planets come out in
    // child order, the same order as the records on the page. It is a std::function because the
    // lambda calls itself.
    std::function<void(qorkit::QORObject&)> collect = [&](qorkit::QORObject& o) {
        for (int i = 0; i < o.children->get_length(); ++i) {
            qorkit::QORObject* child = o.children->get(i);
            if (auto* p = dynamic_cast<Planet*>(child)) planets.push_back(p);
            else if (child) collect(*child);
        }
    };
    collect(*picker);
    ASSERT_EQ(planets.size(), 6u);  // one page of 3 x 2 cells; the rest on the next page
    qorkit::ui::QORUIEvent event;
    event.target = planets[5];
    // The comparison below expects exactly two picks, so a tap that was stored here and delivered
    // later would make it fail.
    picker->planetActivated(&event);  // nobody listening yet: nothing
    std::vector<Ref<PlanetData>> picked;
    picker->onPlanetSelected = [&](const Ref<PlanetData>& p) { picked.push_back(p); };
    picker->planetActivated(&event);
    event.target = planets[2];
    picker->planetActivated(&event);
    // Planet 5 reports record 2, since both places in the list hold the same record, and planet 2
    // reports it again.
    EXPECT_EQ(picked, (std::vector<Ref<PlanetData>>{records[2], records[2]}));
    for (Planet* p : planets) EXPECT_TRUE(p->discovered && p->completed);
    stepper->frames(10);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "sandbox_picker.png"));
}
