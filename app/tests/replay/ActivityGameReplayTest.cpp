// The ten-minute activity game through the real program: started from practice with a set of
// letter-sounds, played from the launch through the robot's welcome and the jump into the first
// activity, played to its end, then the jump to the game planets, one of which leads into a real
// minigame and back into the same activity world; its back button returns to the front end.
#include "ReplayFixture.h"

#include <algorithm>

namespace replaytest {

namespace {
// With this seed the first activity is the teleport, whose taps the script knows.
constexpr int kSeed = 18;
}  // namespace

TEST_F(ReplayFixture, ActivityGameFromPracticeThroughAnActivityAndAGamePlanetAndBack) {
    sendAnalyticsToService();
    Outcome outcome = run("activity_game.txt", 5100, kSeed);
    expectCleanExit(outcome);
    // The stages in their order: the launch, the welcome, the jump, the teleport played to its end,
    // the jump, the game planets.
    std::size_t at = 0;
    for (const char* stage : {"[VUVEVIDOV] Stage 101", "[VUVEVIDOV] Stage 16", "[VUVEVIDOV] Stage 15", "[VUVEVIDOV] Stage 13",
                              "[VUVEVIDOV] Stage 15", "[VUVEVIDOV] Stage 100"}) {
        at = outcome.out.find(stage, at);
        ASSERT_NE(at, std::string::npos) << stage << "\n" << outcome.out;
        ++at;
    }
    // A game planet's minigame, left through its own back button, returns to the same world: the
    // launch does not start again, and no other stage begins.
    const std::size_t minigame = outcome.out.find("[VUVEVIDOV] Game planet's minigame game_", at);
    ASSERT_NE(minigame, std::string::npos) << outcome.out;
    const std::size_t back = outcome.out.find("[CHAPTER] Back in the activity game from a minigame left", minigame);
    ASSERT_NE(back, std::string::npos) << outcome.out;
    // The back button completes the game once, and the front end is made anew after it.
    const std::size_t completed = outcome.out.find("[CHAPTER] Activity game completed", back);
    ASSERT_NE(completed, std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("[VUVEVIDOV] Stage ", at), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("[CHAPTER] Activity game completed", completed + 1), std::string::npos);
    EXPECT_NE(outcome.out.find("App ID: ", completed), std::string::npos) << outcome.out;
    const auto names = analyticsNames();
    auto started = std::find(names.begin(), names.end(), "ten_minute_adventure_started");
    ASSERT_NE(started, names.end());
    EXPECT_EQ(std::count(started, names.end(), "ten_minute_adventure_completed"), 1);
    // The activity game's save was loaded: its session began with the chapter's id.
    const auto events = service.analyticsEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const qorkit::Dynamic& e) {
        return e.get("name").isString() && e.get("name").asString() == "session_start" && e.get("game_id").isString() &&
               e.get("game_id").asString() == "practice_adventure";
    }));
    for (const char* shot : {"04-letter-sound-sets.png", "05-robot-greets.png", "06-walked-round.png", "07-lift-off.png",
                             "08-welcome.png", "09-teleport.png", "10-game-planets.png", "11-minigame.png",
                             "12-back-among-the-planets.png", "13-front-end.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

}  // namespace replaytest
