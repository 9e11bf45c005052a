// The second edition through the real program: a new player on Lantern Lane watches the intro,
// walks the first journey past its tricky word and enters the first village by the world map; a
// player whose save stands at the first village's introduction plays it until the first games' goal
// is saved, is killed there, and the next start enters that village again at that goal; a tube
// there leads into a minigame and its back button back to the village. A minigame played to its end
// there brings the monster back to the village and its next goal, where the next start resumes.
#include "ReplayFixture.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace replaytest {

namespace {

using qorkit::Dynamic;

std::string currentGoal(const Dynamic& user) {
    if (!user.isObject() || user.get("players").size() != 1) return "";
    Dynamic save = user.get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    return save.get("current_goal").isString() ? save.get("current_goal").asString() : "";
}

}  // namespace

TEST_F(ReplayFixture, LanternLaneNewPlayerFromTheIntroIntoTheFirstVillage) {
    Outcome outcome = run("lantern_lane_new_player.txt", 6000);
    expectCleanExit(outcome);
    const std::size_t journey = outcome.out.find("[KQ2] Entering kq2_j0 at eg_j0");
    ASSERT_NE(journey, std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("[KQ2] Entering kq2_v1 at eg_v1_intro", journey), std::string::npos) << outcome.out;
    // The save is on Lantern Lane, in the first village, with a letter sound.
    const Dynamic user = readDocument("user.json");
    const std::string goal = currentGoal(user);
    EXPECT_EQ(goal.rfind("eg_v1_", 0), 0u) << goal;
    Dynamic save = user.get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    EXPECT_EQ(save.get("game_id").isString() ? save.get("game_id").asString() : "", "kq2");
    EXPECT_TRUE(save.get("current_gpc").isString()) << user.toJson();
    for (const char* shot : {"08-intro.png", "09-intro-ship-stolen.png", "10-journey.png", "11-tricky-word.png",
                             "12-journey-exit.png", "13-world-map.png", "14-village.png", "15-villager.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

TEST_F(ReplayFixture, LanternLaneVillageIntroductionThenResumeWhereTheSaveIs) {
    // A player with a monster, made by the new-player flow.
    expectCleanExit(run("new_player.txt", 1600));
    Dynamic user = readDocument("user.json");
    ASSERT_TRUE(user.isObject());
    ASSERT_EQ(user.get("players").size(), 1u);

    // Her save moved to Lantern Lane, at the first village's introduction.
    Dynamic player = user.get("players").get(std::size_t(0));
    player.set("current_game_id", Dynamic("kq2"));
    Dynamic save = player.get("saves").get(std::size_t(0));
    save.set("game_id", Dynamic("kq2"));
    save.set("current_goal", Dynamic("eg_v1_intro"));
    save.set("current_gpc", Dynamic("ch"));
    { std::ofstream(docs / "user.json") << user.toJson(); }

    // The villager's introduction and the games' introduction play; the goal moves on to the first
    // games and is saved. Killed then.
    pid_t pid = start(endless("lantern_lane_village.txt").string(), 1L << 30);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
    while (std::chrono::steady_clock::now() < deadline && currentGoal(readDocument("user.json")) != "eg_v1_gpc1")
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kill(pid, SIGKILL);
    Outcome killed = finish(pid);
    ASSERT_EQ(killed.signal, SIGKILL) << "the run ended before it was killed";
    EXPECT_NE(killed.out.find("[KQ2] Entering kq2_v1 at eg_v1_intro"), std::string::npos) << killed.out;
    EXPECT_EQ(currentGoal(readDocument("user.json")), "eg_v1_gpc1");

    // The next start resumes in that village at that goal.
    // Then a tube into a minigame and its back button to the village, at the same goal.
    Outcome again = run("lantern_lane_resume.txt", 3700);
    expectCleanExit(again);
    const std::string entered = "[KQ2] Entering kq2_v1 at eg_v1_gpc1";
    const std::size_t first = again.out.find(entered);
    ASSERT_NE(first, std::string::npos) << again.out;
    EXPECT_NE(again.out.find(entered, first + 1), std::string::npos) << "back from the minigame: " << again.out;
    EXPECT_EQ(again.out.find("[KQ2] Cannot enter"), std::string::npos) << again.out;
    EXPECT_EQ(currentGoal(readDocument("user.json")), "eg_v1_gpc1");
    for (const char* shot : {"22-village-intro.png", "31-village-again.png", "32-minigame.png", "33-village-back.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

TEST_F(ReplayFixture, LanternLaneMinigameFinishedMovesTheVillageOnAndTheNextStartResumesThere) {
    // A player with a monster, made by the new-player flow, her save at the first village's first games.
    sendAnalyticsToService();
    expectCleanExit(run("new_player.txt", 1600));
    Dynamic user = readDocument("user.json");
    ASSERT_TRUE(user.isObject());
    ASSERT_EQ(user.get("players").size(), 1u);
    Dynamic player = user.get("players").get(std::size_t(0));
    player.set("current_game_id", Dynamic("kq2"));
    Dynamic save = player.get("saves").get(std::size_t(0));
    save.set("game_id", Dynamic("kq2"));
    save.set("current_goal", Dynamic("eg_v1_gpc1"));
    save.set("current_gpc", Dynamic("ch"));
    { std::ofstream(docs / "user.json") << user.toJson(); }

    // The villager introduces the letter sound and its games; the monster goes down the running
    // game's tube and plays it to its end; back in the village, the next goal's games are
    // introduced. Killed then.
    pid_t pid = start(endless("lantern_lane_minigame.txt").string(), 1L << 30);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
    while (std::chrono::steady_clock::now() < deadline &&
           (currentGoal(readDocument("user.json")) != "eg_v1_words1" || !shotWritten("47-village-next-goal.png")))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(pid, SIGKILL);
    Outcome played = finish(pid);
    ASSERT_EQ(played.signal, SIGKILL) << "the run ended before it was killed";
    const std::string entered = "[KQ2] Entering kq2_v1 at eg_v1_gpc1";
    const std::size_t first = played.out.find(entered);
    ASSERT_NE(first, std::string::npos) << played.out;
    EXPECT_NE(played.out.find(entered, first + 1), std::string::npos) << "back from the minigame: " << played.out;
    const std::vector<std::string> events = analyticsNames();
    for (const char* event : {"kq2_onboarding_start_minigame_1", "kq2_onboarding_complete_minigame_1"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;
    Dynamic stored = readDocument("user.json").get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    EXPECT_EQ(stored.get("current_goal").isString() ? stored.get("current_goal").asString() : "", "eg_v1_words1");
    EXPECT_EQ(stored.get("current_gpc").isString() ? stored.get("current_gpc").asString() : "", "ch");

    // The next start enters the village at that goal.
    Outcome again = run("lantern_lane_next_goal.txt", 1300);
    expectCleanExit(again);
    EXPECT_NE(again.out.find("[KQ2] Entering kq2_v1 at eg_v1_words1"), std::string::npos) << again.out;
    EXPECT_EQ(currentGoal(readDocument("user.json")), "eg_v1_words1");
    for (const char* shot : {"41-village-games.png", "42-running-game.png", "43-junction.png", "44-jumps.png",
                             "45-minigame-finished.png", "46-village-back.png", "47-village-next-goal.png",
                             "51-village-next-goal-again.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

}  // namespace replaytest
