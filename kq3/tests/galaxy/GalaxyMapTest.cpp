/*
 * Runs the galaxy map frame by frame against a save and a GPC order of the test's own. The current
 * GPC in the save selects a leg, the leg decides which galaxies appear as portals and where the
 * prince and the ship stand, and the flight ends in a completion that is counted here. The GPC
 * therefore has to be in the save, and the order loaded into the phonics data, before the map
 * starts.
 */
#include "SpaceFixture.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/GalaxyMap.h"
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

#include <cmath>
#include <filesystem>
#include <sstream>

using kq3::world::galaxy::GalaxyMap;
using qorkit::Ref;

namespace kq3_test {

class CountingMap : public GalaxyMap {
public:
    void completed() override { ++completions; }
    int completions = 0;
};

// The edition's GPC order in the phonics data, so the map finds its legs.
struct Map : SpaceFixture<CountingMap> {
    void SetUp() override {
        SpaceFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(qorkit::assets::QORAssets::glob("kq3/assets/images/**/*.json"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqworld/assets/world/galaxy/spaceship.json"});
        std::istringstream order("ay ou ie ea oy ir ue aw wh ph ew oe a_e e_e i_e o_e u_e i2 ow2 y2 o2 ie2 ch2 c2 ea2 ou2 "
                                 "g2 u2 a2 tch wr mb ve nk le2 y3 dge o3 gn al3 ear2 ere or2 ui2 st2 eigh2 ou4");
        kqcore::Phonics::GPCList gpcs;
        for (std::string token; order >> token;) {
            auto gpc = qorkit::make<kqcore::phonics::GPCData>();
            gpc->token = token;
            gpcs.push_back(gpc);
        }
        kqcore::Phonics::init(gpcs, std::nullopt);
    }
    void TearDown() override {
        SpaceFixture::TearDown();
        // The order lives in static phonics data that outlasts the fixture, so it is cleared here
        // and the next test does not inherit it.
        kqcore::Phonics::reset();
    }
    // Starts the map with the given token current. An empty token stores a null GPC, and the save
    // is written before start() because the map picks its leg from it.
    CountingMap& startAt(const std::string& token) {
        save->set_currentGPC(token.empty() ? Ref<kqcore::phonics::GPCData>() : kqcore::Phonics::getGPC(token));
        return start();
    }
    bool showsPortal(int j) { return space->_galaxies[static_cast<std::size_t>(j)]->visual->asset == space->_portalImg; }
};

}  // namespace kq3_test

using kq3_test::Map;

TEST_F(Map, TheFirstLegTokenAtOrAfterTheCurrentGPCGivesTheLeg) {
    struct Case {
        const char* token;
        // The tokens either side of a change fix where a leg ends. "wh" still gives 1 and the next
        // token, "ph", gives 2, so leg 1 ends at "wh". "or2" is the last token with a leg, and
        // "ui2" just after it falls back to leg 0, as does no GPC.
        int leg;
    } cases[] = {{"ay", 0}, {"oy", 0}, {"ir", 1}, {"wh", 1}, {"ph", 2}, {"a2", 6}, {"tch", 6}, {"or2", 9}, {"ui2", 0}, {"", 0}};
    for (const Case& c : cases) {
        save->set_currentGPC(*c.token ? kqcore::Phonics::getGPC(std::string(c.token)) : Ref<kqcore::phonics::GPCData>());
        EXPECT_EQ(GalaxyMap::legFor(save.get()), c.leg) << c.token;
    }
    save->set_currentGPC(qorkit::make<kqcore::phonics::GPCData>());  // not in the order
    EXPECT_EQ(GalaxyMap::legFor(save.get()), 0);
}

TEST_F(Map, ReachedGalaxiesArePortalsAtTheirTurnAndTheLegRevealsTheNextOnce) {
    auto& map = startAt("ir");
    ASSERT_EQ(map._galaxies.size(), 11u);
    for (int j = 0; j < 11; ++j) {
        const auto& g = *map._galaxies[static_cast<std::size_t>(j)];
        // Scale shrinks evenly with the index: galaxy 0 has 1, galaxy 10 has 0.5 + 0.5 / 11, about
        // 0.545.
        EXPECT_NEAR(g.get_scale().x, 0.5 + 0.5 * (1 - j / 11.0), 1e-9) << j;
        EXPECT_EQ(showsPortal(j), j <= 1) << j;
        // galaxyProperties holds three values for each galaxy, the third being the turn in
        // degrees. Galaxies not yet reached stay at 0.
        EXPECT_EQ(g.get_rotation(), j <= 1 ? map.galaxyProperties[static_cast<std::size_t>(j * 3 + 2)] * M_PI / 180 : 0) << j;
    }
    EXPECT_NEAR(map._prince->get_position().x, 527, 2);  // galaxy 1, setting off
    EXPECT_EQ(map._ship->get_scale().x, 0);
    ASSERT_NE(framesUntil([&] { return map.completions > 0; }, 60 * 5), -1);
    EXPECT_TRUE(showsPortal(2));
    EXPECT_NEAR(map._galaxies[2]->get_scale().x, 0.5 + 0.5 * (1 - 2 / 11.0), 1e-6);  // its own scale, not 1
    EXPECT_NEAR(map._galaxies[2]->get_rotation(), 29 * M_PI / 180, 1e-6);
    EXPECT_NEAR(map._ship->get_position().x, 789, 1e-6);
    // One more second of frames would let a repeated completion show up in the count.
    run(1);
    EXPECT_EQ(map.completions, 1);
}

TEST_F(Map, ALegOutsideTheMapIsTakenAsTheNearestOne) {
    auto& map = startAt("ay");
    // Eleven galaxies have ten legs, 0 to 9, so 12 becomes leg 9 and -3 becomes leg 0. The second
    // call also has to take the portal away from galaxy 1, which the first call had opened.
    map.moveBetween(12, 13);
    EXPECT_TRUE(showsPortal(9));
    EXPECT_FALSE(showsPortal(10));
    EXPECT_EQ(map._prince->get_position().x, 670);  // galaxy 9, flying to 10
    map.moveBetween(-3, -2);
    EXPECT_TRUE(showsPortal(0));
    EXPECT_FALSE(showsPortal(1));
}

TEST_F(Map, TheMapMidLeg) {
    startAt("a_e");
    run(2.0);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "galaxy_map.png"));
}
