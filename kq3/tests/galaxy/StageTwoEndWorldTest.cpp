/*
 * Covers the end of the second stage: the ring game around the princess, the hiding game behind
 * three planets, and the farewell that hands out two space items. introDone() runs the world up to
 * the ring game, and hideAndShowTheBook() then sets up the hiding phase by hand, so the tests
 * needn't win the ring game first. From there taps and pointer moves go in through the input
 * helper, and the results are read from the world and from the save it was started with.
 */
#include "SpaceFixture.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kq3/world/galaxy/StageTwoEndWorld.h"
#include "kq3/world/objects/BookUI.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/assets/QORAssets.h"

#include <filesystem>

using kq3::world::galaxy::Planet;
using kq3::world::galaxy::PlanetData;
using kq3::world::galaxy::StageTwoEndWorld;
using qorkit::Ref;

namespace kq3_test {

class CountingStageTwo : public StageTwoEndWorld {
public:
    void completed() override { ++completions; }
    int completions = 0;
};

// Nine planet records (the hiding planets are the last three), the edition's monster parts.
struct StageTwo : SpaceFixture<CountingStageTwo> {
    void SetUp() override {
        SpaceFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(qorkit::assets::QORAssets::glob("kq3/assets/images/**/*.json"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqworld/assets/world/galaxy/spaceship.json",
                                                       "kqcore/assets/monster/monster.json"});
        // Comes after the base set-up, which resets the content and would drop what was loaded
        // before it. The types are registered ahead of the files whose entries use them.
        kqcore::Content::registerDataTypes();
        kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json", "kq3/data/items/parts.json"});
        // Replaces the save from the base set-up, which was made before the monster parts were
        // loaded. start() passes this one to the world.
        save = qorkit::make<kqcore::session::Save>(nullptr, std::string("kq3"));
        // The themes dragon and duck both occur twice, so a theme doesn't identify a record; the
        // tests compare the records themselves.
        const char* themes[] = {"octopus", "duck", "underwater", "plant", "hills", "dragon", "dragon", "creepy", "duck"};
        for (const char* theme : themes)
            planets.push_back(qorkit::make<PlanetData>(qorkit::Dynamic::parseJson(std::string(R"({"theme": ")") + theme + "\"}")));
    }
    // Stops at the first frame without a cutscene, within ten seconds. A world returned after a
    // failed wait has been reported but is still in its intro.
    CountingStageTwo& introDone() {
        CountingStageTwo& w = start(planets);
        EXPECT_NE(framesUntil([&] { return !w.get_cutscenePlaying(); }, 60 * 10), -1);
        return w;
    }
    // The hiding planets in their row, the book open with the hint: the tapping phase.
    void hideAndShowTheBook(CountingStageTwo& w) {
        w.set_state(2);  // the princess caught: the ring game rests
        const double xs[] = {0.2, 0.5, 0.8};
        // Where the book's scene puts them, in front of both goblins.
        for (int i = 0; i < 3; ++i) {
            // Fractions of the world's width, 0.3 apart, and a quarter of the way down.
            w._planets[static_cast<std::size_t>(i)]->setPosition(w._width * xs[i], w._height * 0.25);
            w._planets[static_cast<std::size_t>(i)]->set_zIndex(w._princess->get_zIndex() + 10);
        }
        // Follows the placing of the planets, because the goblins are sent to where the planets
        // stand.
        w.shuffleGoblins();
        w._magicBook->setPosition(w._width / 2, 400);
        w._magicBook->set_alpha(1);
        w._magicBook->setOpen(true, false);
        // 36 frames, a little more than the 33 that the shuffle test allows for the goblins to
        // arrive.
        run(0.6);
    }
    // The frame is needed for the world to notice the move; without it the scales would be read
    // too early.
    void pointAt(const Planet& p) {
        input->mouseMove(p.get_position().x, p.get_position().y);
        stepper->frame();
    }
    std::vector<Ref<PlanetData>> planets;
};

}  // namespace kq3_test

using kq3_test::StageTwo;

TEST_F(StageTwo, TheRingGameIsOnThePrincessAndThreeHidingPlanetsWaitAbove) {
    auto& w = introDone();
    EXPECT_EQ(w._goblinToCapture, w._princess);
    EXPECT_EQ(w._ring->parent, w._princess.get());
    ASSERT_EQ(w._planets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Planet& p = *w._planets[static_cast<std::size_t>(i)];
        // The last three of the nine records, 6 to 8, in their order in the list.
        EXPECT_EQ(p.data, planets[static_cast<std::size_t>(6 + i)]);
        EXPECT_TRUE(p.discovered);
        EXPECT_LT(p.get_position().y, 0);
    }
    EXPECT_GT(w._princess->get_zIndex(), w._magicBook->get_zIndex());
    EXPECT_LT(w._prince->get_position().y, 0);  // the prince waits out of sight
}

TEST_F(StageTwo, EveryShuffleHidesThePrincessBehindAnotherPlanetThanBeforeAndThePrinceBehindAThird) {
    auto& w = introDone();
    hideAndShowTheBook(w);
    // Twelve rounds, since a single shuffle could land on another planet by chance even if nothing
    // prevented a repeat.
    for (int k = 0; k < 12; ++k) {
        const int before = w._princessPlanetIndex;
        w.shuffleGoblins();
        run(0.55);
        EXPECT_NE(w._princessPlanetIndex, before);
        const auto& her = w._planets[static_cast<std::size_t>(w._princessPlanetIndex)]->get_position();
        EXPECT_NEAR(w._princess->get_position().x, her.x, 1e-6);
        // The planets stand far more than 10 apart, so this tells that the prince isn't behind the
        // princess's planet. He may be behind the one she has just left: from 1 to 2, for example,
        // he can be at 0 or at 1.
        EXPECT_GT(std::abs(w._prince->get_position().x - her.x), 10);
    }
}

TEST_F(StageTwo, PointingEnlargesOnePlanetAtATimeAndAWrongTapShufflesTheGoblins) {
    auto& w = introDone();
    hideAndShowTheBook(w);
    pointAt(*w._planets[0]);
    EXPECT_EQ(w._planets[0]->get_scale().x, 1.1);
    pointAt(*w._planets[1]);
    EXPECT_EQ(w._planets[0]->get_scale().x, 1);
    EXPECT_EQ(w._planets[1]->get_scale().x, 1.1);
    // A point near the bottom left corner, away from the row of planets, so that the last enlarged
    // planet has to shrink without another taking over.
    input->mouseMove(5, 590);
    stepper->frame();
    EXPECT_EQ(w._planets[1]->get_scale().x, 1);
    EXPECT_FALSE(w._lastPlanetPointerOver);
    // The next planet in the row, wrapping at the end: with the princess behind 2 it is planet 0.
    // It can't be hers.
    const auto& wrong = *w._planets[static_cast<std::size_t>((w._princessPlanetIndex + 1) % 3)];
    input->mouseDown(wrong.get_position().x, wrong.get_position().y);
    // A frame between press and release lets the world see the button down.
    stepper->frame();
    input->mouseUp(wrong.get_position().x, wrong.get_position().y);
    EXPECT_TRUE(w.get_cutscenePlaying());
    run(2.0);
    EXPECT_FALSE(w._magicBook->open) << "the book is shut while the goblins shuffle";
    // The shuffles over, the book opens again on the new hint, and the child may tap once more.
    ASSERT_NE(framesUntil([&] { return !w.get_cutscenePlaying(); }, 60 * 20), -1) << "the shuffle never ended";
    EXPECT_TRUE(w._magicBook->open);
    // Taken in the frame in which the cutscene ended, so the picture depends on the length of the
    // shuffle and on where it left the goblins.
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "stage_two_hiding.png"));
}

TEST_F(StageTwo, TheRightTapFindsThePrincessGivesBothSpaceItemsAndCompletesOnce) {
    auto& w = introDone();
    hideAndShowTheBook(w);
    const auto& right = *w._planets[static_cast<std::size_t>(w._princessPlanetIndex)];
    input->mouseDown(right.get_position().x, right.get_position().y);
    stepper->frame();
    input->mouseUp(right.get_position().x, right.get_position().y);
    ASSERT_TRUE(w.get_cutscenePlaying());
    ASSERT_NE(framesUntil([&] { return w.completions > 0; }, 60 * 60), -1) << "the farewell never ended";
    for (const char* id : {"space_helmet", "space_armour"}) {
        auto part = kqcore::Content::get<kqcore::monster::MonsterPartData>(id);
        // Ends the test if the part was not loaded, before the lines below use it.
        ASSERT_TRUE(part) << id;
        // An item has to arrive in two places, worn by the monster and once in the inventory, so
        // an award that reached one of them or came twice fails here.
        EXPECT_TRUE(save->monster->hasPart(part.get())) << id;
        EXPECT_EQ(save->getNumberInInventory(part), 1) << id;
    }
    for (const auto& p : w._planets) EXPECT_GT(p->get_position().y, w._height);  // sunk away: no more taps
    run(1);
    EXPECT_EQ(w.completions, 1);
}
