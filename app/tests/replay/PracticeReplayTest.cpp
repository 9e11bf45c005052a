// Practice through the real program: one minigame started with one letter-sound and left through its
// exit, back to the front end.
#include "ReplayFixture.h"

#include <algorithm>

namespace replaytest {

TEST_F(ReplayFixture, PracticeStartsOneMinigameAndComesBack) {
    sendAnalyticsToService();
    Outcome outcome = run("practice.txt", 1600);
    expectCleanExit(outcome);
    const std::size_t started = outcome.out.find("[CHAPTER] Practice minigame game_duck started");
    ASSERT_NE(started, std::string::npos) << outcome.out;
    // The practice chapter's save was loaded: its session began with the chapter's id.
    const auto events = service.analyticsEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const qorkit::Dynamic& e) {
        return e.get("name").isString() && e.get("name").asString() == "session_start" && e.get("game_id").isString() &&
               e.get("game_id").asString() == "practice_single_game";
    }));
    // Left through its exit: the front end is made anew.
    EXPECT_NE(outcome.out.find("App ID: ", started), std::string::npos) << outcome.out;
    for (const char* shot : {"03-practice-mode.png", "11-one-letter-sound.png", "12-game.png", "14-front-end.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

}  // namespace replaytest
