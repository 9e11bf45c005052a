/*
 * Steps the intro world frame by frame and checks the planets it sets out, the path of its camera
 * and star layers, and that it reports its end once. The fixture prepares three planet records and
 * start() hands them to the world and steps one frame. After that the tests read the world's own
 * fields and compare two frames with stored pictures. The end is caught by a counter in a
 * subclass, so the world stays in place and a repeated report would show up as a second count.
 */
#include "SpaceFixture.h"
#include "kq3/world/galaxy/KQ3IntroWorld.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

#include <filesystem>

using kq3::world::galaxy::KQ3IntroWorld;
using kq3::world::galaxy::Planet;
using kq3::world::galaxy::PlanetData;
using qorkit::Ref;

namespace kq3_test {

// Counts the completions without leaving the world.
class CountingIntro : public KQ3IntroWorld {
public:
    void completed() override { ++completions; }
    int completions = 0;
};

struct Intro : SpaceFixture<CountingIntro> {
    void SetUp() override {
        SpaceFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(qorkit::assets::QORAssets::glob("kq3/assets/images/**/*.json"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqworld/assets/objects/spaceship.json"});
        // Three records for fifteen passing planets: the list runs out early, so one run shows
        // planets with a record and planets without.
        for (const char* theme : {"lava", "crystal", "duck"}) {
            auto record = qorkit::make<PlanetData>(qorkit::Dynamic::parseJson(std::string(R"({"theme": ")") + theme + "\"}"));
            planets.push_back(record);
        }
    }
    std::vector<Ref<PlanetData>> planets;
};

}  // namespace kq3_test

using kq3_test::CountingIntro;
using kq3_test::Intro;

TEST_F(Intro, TheSignallingPlanetAndFifteenPassingOnesTheFirstRecordShownTwice) {
    CountingIntro& intro = start(planets);
    ASSERT_TRUE(intro._planet);
    EXPECT_EQ(intro._planet->data, planets[0]);
    EXPECT_EQ(intro._planet->get_position().x, 2500);
    EXPECT_EQ(intro._planet->get_position().y, 600);
    EXPECT_TRUE(intro._planet->discovered);
    ASSERT_EQ(intro.planets.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        auto* p = dynamic_cast<Planet*>(intro.planets[i].get());
        ASSERT_TRUE(p);
        // Passing planets 0 to 2 carry records 0 to 2, and 3 to 14 carry a null one. Record 0 is
        // therefore on the signalling planet and on the first passing one.
        EXPECT_EQ(p->data, i < 3 ? planets[i] : Ref<PlanetData>()) << i;  // a short group leaves planets without records
        EXPECT_TRUE(p->discovered);
        EXPECT_GE(p->get_scale().x, 0.3);
        EXPECT_LT(p->get_scale().x, 1.2);
    }
    EXPECT_TRUE(intro.spaceshipSide);
}

TEST_F(Intro, TheSceneLooksAtTheSignalThenDivesAndEndsWithBothStarLayersOpaque) {
    CountingIntro& intro = start(planets);
    // 90 frames. The fixture seeds the random source with 11, so the frame count and the draws
    // made before it both decide what the stored picture has to show.
    run(1.5);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "kq3_intro.png"));
    // The camera swings to the signalling planet while the signal sounds.
    ASSERT_NE(framesUntil([&] { return intro._starLayers[0]->get_alpha() == 0; }, 60 * 30), -1);
    // 2400 is 100 short of the signalling planet at x 2500; the half second after it lets the
    // swing go on before the picture is taken.
    ASSERT_NE(framesUntil([&] { return intro.cameraController->get_position().x > 2400; }, 60 * 3), -1);
    run(0.5);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "kq3_intro_signal.png"));
    // Waited for after the zero above, so this is the layer's return to opaque and not its look
    // from before it faded.
    ASSERT_NE(framesUntil([&] { return intro._starLayers[0]->get_alpha() == 1; }, 60 * 30), -1);
    EXPECT_EQ(intro._starLayers[1]->get_alpha(), 1);  // the base made it half transparent
    ASSERT_NE(framesUntil([&] { return intro.completions > 0; }, 60 * 30), -1) << "the intro never ended";
    // 180 frames past the first report, enough for a repeated one to raise the count above 1.
    run(3);
    EXPECT_EQ(intro.completions, 1);
}
