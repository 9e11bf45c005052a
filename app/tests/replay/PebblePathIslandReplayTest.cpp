// The first edition's islands through the real program: a player whose Pebble Path save is on the
// meadow opens it, where the king reminds the monster of its letters; a tube leads into a minigame
// and the minigame's back button back to the meadow and the king. Into the tube again, the minigame
// is played to its end: back on the meadow the king thanks the monster and offers the next prizes,
// and the save holds the next letter sound and the chosen prize. Killed there, the next start opens
// the meadow again, at that letter sound.
#include "ReplayFixture.h"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace replaytest {

namespace {

using qorkit::Dynamic;

Dynamic firstSave(const Dynamic& user) {
    if (!user.isObject() || user.get("players").size() != 1) return Dynamic::undefined();
    return user.get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
}

std::string text(const Dynamic& value) { return value.isString() ? value.asString() : ""; }

std::size_t occurrences(const std::string& in, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(ReplayFixture, PebblePathTubeIntoAMinigameBackThenPlayedToItsEndThenResumeOnTheIsland) {
    // A player with a monster on Pebble Path, made by the new-player flow.
    expectCleanExit(run("new_player.txt", 1600));
    Dynamic user = readDocument("user.json");
    ASSERT_TRUE(firstSave(user).isObject());
    ASSERT_EQ(text(firstSave(user).get("game_id")), "kq1");

    // Her save is on the meadow, at its second letter sound.
    Dynamic save = firstSave(user);
    save.set("current_gpc", Dynamic("a"));
    { std::ofstream(docs / "user.json") << user.toJson(); }

    // Killed once the prize is chosen on the meadow after the minigame won.
    pid_t pid = start(endless("pebble_path_island.txt").string(), 1L << 30);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(12);
    while (std::chrono::steady_clock::now() < deadline && !shotWritten("28-prize-chosen.png"))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kill(pid, SIGKILL);
    Outcome played = finish(pid);
    ASSERT_EQ(played.signal, SIGKILL) << "the run ended before it was killed";
    EXPECT_EQ(occurrences(played.out, "[KQ1] Into the tube of game_build"), 2u) << played.out;
    EXPECT_EQ(occurrences(played.out, "[KQ1] Entering kq1_meadow at a"), 3u)
        << "opened, back from the minigame left, back from the minigame won: " << played.out;
    Dynamic stored = readDocument("user.json");
    EXPECT_EQ(text(firstSave(stored).get("current_gpc")), "t") << "the next letter sound";
    EXPECT_EQ(text(firstSave(stored).get("current_goal")), "food_pear") << "the chosen prize";
    EXPECT_EQ(text(firstSave(stored).get("game_id")), "kq1");
    EXPECT_EQ(text(stored.get("players").get(std::size_t(0)).get("current_game_id")), "kq1");

    // The next start opens the meadow where the save is.
    Outcome again = run("pebble_path_resume.txt", 1300);
    expectCleanExit(again);
    EXPECT_EQ(occurrences(again.out, "[KQ1] Entering kq1_meadow at t"), 1u) << again.out;
    EXPECT_EQ(again.out.find("World kq1.world.KQ1IntroWorld"), std::string::npos) << "no new game: " << again.out;
    for (const char* shot : {"22-meadow.png", "23-minigame.png", "24-meadow-back.png", "25-first-round-built.png",
                             "26-king-thanks.png", "27-prize-selector.png", "28-prize-chosen.png", "31-meadow-again.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

}  // namespace replaytest
