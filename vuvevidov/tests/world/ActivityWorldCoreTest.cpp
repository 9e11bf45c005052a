/*
 * Checks how the world orders its activities and handles launch, exit, star collecting and camera
 * limits. Each test starts a world from settings, and those that need play under way lift off
 * before they act. The frame helpers return a positive count when the awaited state came within
 * the limit, so asserting on them also catches a world that gets stuck. Results are read from the
 * world and from the fixture's game and save, which record completions and stars.
 */
#include "ActivityFixture.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/minigame/GameData.h"
#include "qorkit/support/QORRingPool.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace vuvevidov_test;
using W = VuvevidovWorld;

TEST_F(ActivityTest, TheSequenceRunsLaunchWelcomeThenJumpsAroundActivitiesWithGamePlanetsInEveryFourthSlot) {
    W& w = start(settingsWith({"s"}));
    // With a time limit the party is kept for the finale: eleven activities in the round.
    ASSERT_EQ(w._availableGames.size(), 11u);
    EXPECT_EQ(std::count(w._availableGames.begin(), w._availableGames.end(), W::PARTY), 0);
    // Zeroed so that the draws below start from a known place in the round.
    w._funGamesPlayed = 0;
    EXPECT_EQ(w.getGameForIndex(0), W::LAUNCH);
    EXPECT_EQ(w.getGameForIndex(1), W::WELCOME);
    std::vector<int> drawn;
    for (int i = 2; i < 60; ++i) {
        const int g = w.getGameForIndex(i);
        // Odd indexes are activity slots: 3, 5, 7 and 9 give slots 0, 1, 2 and 3, and slot 1 of
        // each four holds the game planets. Index 13 is slot 5, and 5 % 4 = 1 again.
        if (i % 2 == 0) EXPECT_EQ(g, W::JUMP) << i;
        else if ((i - 2) / 2 % 4 == 1) EXPECT_EQ(g, W::GPC_PLANETS) << i;
        else drawn.push_back(g);
    }
    EXPECT_EQ(w.getGameForIndex(5), W::GPC_PLANETS);
    EXPECT_EQ(w.getGameForIndex(13), W::GPC_PLANETS);
    EXPECT_EQ(w.getGameForIndex(21), W::GPC_PLANETS);
    // The 29 odd indexes less 7 planet slots leave 22 draws, enough to read drawn[11].
    ASSERT_GT(drawn.size(), 12u);
    EXPECT_EQ(drawn[11], drawn[0]);  // the twelfth draw repeats the first
}

TEST_F(ActivityTest, WithoutATimeLimitThePartyClosesEveryRoundAndAnEndlessDurationIsNoLimit) {
    for (double duration : {0.0, -5.0, std::numeric_limits<double>::infinity()}) {
        W& w = start(settingsWith({"s"}, duration));
        ASSERT_EQ(w._availableGames.size(), 12u) << duration;
        EXPECT_EQ(w._availableGames.back(), W::PARTY) << duration;
        EXPECT_FALSE(w.getTimeIsUp());
        // Unloads the chapter so that the next duration starts afresh.
        game->loadChapter(nullptr, nullptr);
    }
}

TEST_F(ActivityTest, SettingsWithoutListsStillMakeAWorldAndTheGamePlanetsAreSkipped) {
    auto settings = qorkit::make<VuvevidovSettings>();
    W& w = start(settings);
    EXPECT_TRUE(w._games.empty());
    EXPECT_TRUE(w._gpcs.empty());
    liftOff(w);
    force(w, W::GPC_PLANETS);
    EXPECT_GT(untilEnded(w), 0);
    EXPECT_TRUE(w._meteors.empty());
}

TEST_F(ActivityTest, TheLaunchEndsWithTheShipInSpaceTheClockRestartedAndTheRobotsWelcome) {
    W& w = start(settingsWith({"s"}));
    EXPECT_EQ(w._currentVuvevidovGame, W::LAUNCH);
    EXPECT_EQ(w._stars->get(0)->get_position().x, kq3::world::galaxy::SpaceStar::DESPAWN_POSITION);
    liftOff(w);
    EXPECT_NEAR(w._startTime, kqcore::Game::time(), 0.2);
    ASSERT_GT(framesUntil([&] { return w._currentVuvevidovGame == W::WELCOME; }, 30), 0);
    EXPECT_EQ(w._robot->state, 1);
    ASSERT_GT(framesUntil([&] { return w._currentVuvevidovGame == W::JUMP; }, 1200), 0);
    EXPECT_EQ(w._robot->state, 0);
    EXPECT_FALSE(w._shipControlsEnabled);
    ASSERT_GT(untilEnded(w), 0);
    // Launch is entry 0 and welcome entry 1, so the first jump is entry 2.
    EXPECT_EQ(w._gameSequenceIndex, 2);
}

TEST_F(ActivityTest, TheBackButtonCompletesTheGameOnceEvenWhenPressedTwice) {
    W& w = start(settingsWith({"s"}));
    liftOff(w);
    w.exitActivated();
    w.exitActivated();
    ASSERT_GT(framesUntil([&] { return game->frontEnds > 0; }, 120), 0);
    // Gives a second completion time to show up, had the second press queued one.
    run(1);
    EXPECT_EQ(game->completions, 1);
    EXPECT_EQ(game->frontEnds, 1);
    EXPECT_EQ(save->completionCount, 1);
    EXPECT_FALSE(game->get_chapter());
}

TEST_F(ActivityTest, StarsTakenFromThePoolAreCollectedOnceAndTheRingReusesTheOldest) {
    W& w = start(settingsWith({"s"}));
    liftOff(w);
    W::Stars stars = w.getNStars(50);
    EXPECT_EQ(stars.size(), 40u);
    kq3::world::galaxy::SpaceStar* first = w.getStar();
    // The request for 50 stopped at 40, so the next star taken wraps round to the first.
    EXPECT_EQ(first, stars[0].get());
    const int before = save->stars;
    first->setPosition(w._ship->get_position().x + 10, w._ship->get_position().y);
    w.updateGame(1.0 / 60);
    // A second step must not count the same star again.
    w.updateGame(1.0 / 60);
    EXPECT_EQ(save->stars, before + 1);
}

TEST_F(ActivityTest, ThePlayAreaLimitIsClearedWithoutAJump) {
    W& w = start(settingsWith({"s"}));
    liftOff(w);
    run(1.2);
    qorkit::geom::QORRect area(-50, -50, 100, 100);
    w.setPlayAreaBounds(&area);
    ASSERT_TRUE(w.cameraController->bounds);
    const double x = w.cameraController->get_position().x, y = w.cameraController->get_position().y;
    w.setPlayAreaBounds(nullptr);
    // Clearing the limit must leave the camera where it was, still following the ship.
    EXPECT_EQ(w.cameraController->get_position().x, x);
    EXPECT_EQ(w.cameraController->get_position().y, y);
    EXPECT_EQ(w.cameraController->get_target(), w._ship.get());
}
