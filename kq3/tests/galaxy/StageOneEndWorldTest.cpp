/*
 * Plays the ring game that ends the first stage, from the intro to the capture and the closing
 * story. Most tests begin with ringOpen(), which steps through the intro until the ring is fully
 * visible, and then touch ring stars by calling the world's collision handler directly instead of
 * flying the ship there. They follow the chain through the connectors, the star states and the
 * last touched index. One test uses the pointer to fly the ship, and the last one lets the story
 * run out and counts its end.
 */
#include "SpaceFixture.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/critters/Sage.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kq3/world/galaxy/StageOneEndWorld.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

#include <filesystem>

using kq3::world::galaxy::StageOneEndWorld;
using qorkit::Ref;

namespace kq3_test {

class CountingStageOne : public StageOneEndWorld {
public:
    void completed() override { ++completions; }
    int completions = 0;
};

struct StageOne : SpaceFixture<CountingStageOne> {
    void SetUp() override {
        SpaceFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(qorkit::assets::QORAssets::glob("kq3/assets/images/**/*.json"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqworld/assets/world/galaxy/spaceship.json"});
    }
    // The ring game after the intro, with the ring grown around the goblin at its first spot.
    CountingStageOne& ringOpen() {
        CountingStageOne& w = start();
        // EXPECT is used here because the ASSERT macros return without a value, which a function
        // returning a reference can't do. A failed wait is reported and the test goes on.
        EXPECT_NE(framesUntil([&] { return !w.get_cutscenePlaying(); }, 60 * 40), -1) << "the intro never ended";
        EXPECT_NE(framesUntil([&] { return w._ring->get_alpha() == 1; }, 120), -1) << "the ring never opened";
        return w;
    }
    // Tells whether the star reacted. The index must be 0 to 9, and ringOpen() has to come first,
    // since the stars are read from the running world.
    bool touch(int i) { return space->collidedWithStar(*space->_starsInRing[static_cast<std::size_t>(i)]); }
    // Counts stars in state 1. The star that starts a chain at 0 isn't among them, so touching 0,
    // 1, 2 gives two linked stars and two connectors.
    int linked() {
        int n = 0;
        for (const auto& s : space->_starsInRing) n += s->state == 1 ? 1 : 0;
        return n;
    }
};

}  // namespace kq3_test

using kq3_test::StageOne;

TEST_F(StageOne, TenRingStarsOnACircleAroundThePrinceWhoFirstGoesToSpotOne) {
    auto& w = ringOpen();
    ASSERT_EQ(w._starsInRing.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const auto& s = *w._starsInRing[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.index, i);
        // The stars are children of the ring, so their positions are measured from its centre and
        // stay 150 away from it wherever the prince carries the ring.
        EXPECT_NEAR(std::hypot(s.get_position().x, s.get_position().y), 150, 1e-9);
        EXPECT_EQ(s.parent, w._ring.get());
    }
    EXPECT_EQ(w._ring->parent, w._prince.get());
    EXPECT_EQ(w._goblinToCapture, w._prince);
    EXPECT_EQ(w._currentPrincePositionIndex, 1);
    EXPECT_NEAR(w._prince->get_position().x, 550, 1e-6);
    EXPECT_NEAR(w._prince->get_position().y, 250, 1e-6);
    EXPECT_EQ(w.state, 1);
    EXPECT_EQ(w._speed, 600);
}

TEST_F(StageOne, TheRingRuleLinksNeighboursAndRestartsOnASkipAReturnOrALinkedStar) {
    auto& w = ringOpen();
    // Each row holds the star touched, whether it reacts, and then the connectors, the linked
    // stars and the last index after that touch. The rows build on each other, so moving one
    // changes what the later ones have to expect.
    struct Step {
        int star;
        bool reacts;
        int connectors, linked, last;
    } steps[] = {
        {0, true, 0, 0, 0},   // the first touch starts the chain
        {0, false, 0, 0, 0},  // the same star again: nothing
        {1, true, 1, 1, 1}, {2, true, 2, 2, 2},
        {4, true, 0, 0, 4},   // a skip restarts at that star
        {5, true, 1, 1, 5}, {6, true, 2, 2, 6},
        {5, true, 0, 0, 5},   // back onto a linked star: restart there
        {4, true, 1, 1, 4},   // the other way round works as well
    };
    for (const auto& s : steps) {
        EXPECT_EQ(touch(s.star), s.reacts) << s.star;
        EXPECT_EQ(static_cast<int>(w._starConnectors.size()), s.connectors) << s.star;
        EXPECT_EQ(linked(), s.linked) << s.star;
        EXPECT_EQ(w._lastStarIndex, s.last) << s.star;
    }
    // A lap back to the start closes the ring with its tenth link: the capture.
    for (int i : {3, 2, 1, 0, 9, 8, 7, 6, 5}) touch(i);
    // The table ended with the chain 5, 4 and one connector; the nine touches add nine more. Stars
    // 0 and 9 are neighbours, so the lap runs on past 0. Star 5 began this chain and was not yet
    // linked, which is why coming back to it closes the ring instead of restarting there.
    EXPECT_EQ(w._starConnectors.size(), 10u);
    EXPECT_EQ(w.state, 2);
    EXPECT_EQ(w._speed, 30);
    EXPECT_TRUE(w.get_cutscenePlaying());
}

TEST_F(StageOne, AFirstTouchOnStarSevenCountsAsALinkWithoutABar) {
    auto& w = ringOpen();
    EXPECT_TRUE(touch(7));
    // Differs from a first touch on star 0, which leaves no star linked; in both cases there is no
    // connector yet.
    EXPECT_EQ(w._starsInRing[7]->state, 1);
    EXPECT_TRUE(w._starConnectors.empty());
}

TEST_F(StageOne, TheGoblinEscapesAfterFiveThenEightSecondsToAnotherSpotAndTheRingFades) {
    auto& w = ringOpen();
    touch(3);
    const int first = framesUntil([&] { return w._escapes == 1; }, 60 * 6);
    ASSERT_NE(first, -1);
    EXPECT_GT(first, 60 * 3);  // five seconds after the move that began a second before the ring opened
    // One frame more, so that the fade and the move to a new spot have begun before they are read.
    stepper->frame();
    EXPECT_LT(w._ring->get_alpha(), 1);
    const int spot = w._currentPrincePositionIndex;
    EXPECT_NE(spot, 1);
    EXPECT_EQ(w._lastStarIndex, 3);  // the last touched star is kept
    const int second = framesUntil([&] { return w._escapes == 2; }, 60 * 9);
    ASSERT_NE(second, -1);
    // 474 frames. A full eight seconds would be 480, and one of them was already stepped above, so
    // the bound leaves a little slack.
    EXPECT_GT(second, 60 * 7.9);
    stepper->frame();
    EXPECT_NE(w._currentPrincePositionIndex, spot);
}

TEST_F(StageOne, HoldingThePointerFliesTheShipTowardsIt) {
    auto& w = ringOpen();
    // A copy, so it keeps the starting point while the ship moves.
    const auto from = w._ship->get_position();
    input->mouseDown(100, 100);
    run(0.5);
    // The pointer is up and to the left of the ship, so both coordinates must shrink, by more than
    // 20 within 30 frames.
    EXPECT_LT(w._ship->get_position().x, from.x - 20);
    EXPECT_LT(w._ship->get_position().y, from.y - 20);
    input->mouseUp(100, 100);
}

TEST_F(StageOne, ThePrinceCapturedInTheRingThenTheStoryPlaysToTheEndOnce) {
    auto& w = ringOpen();
    // Eleven touches for ten links: the first one starts the chain and the second 0 closes it.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) touch(i);
    run(2.0);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "stage_one_capture.png"));
    ASSERT_NE(framesUntil([&] { return w.completions > 0; }, 60 * 90), -1) << "the story never ended";
    EXPECT_EQ(w._ring->parent, w._prince.get());
    EXPECT_NEAR(w._ring->get_scale().x, 0.5, 1e-6);
    EXPECT_EQ(w._speed, 1000);
    // Another 60 frames, in which a second report of the end would be counted.
    run(1);
    EXPECT_EQ(w.completions, 1);
}
