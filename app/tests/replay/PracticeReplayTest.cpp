// Practice through the real program: letter-sound sets and choices, then one minigame started and
// left through its exit, back to the front end.
#include "ReplayFixture.h"

namespace replaytest {

TEST_F(ReplayFixture, PracticeStartsOneMinigameAndComesBack) {
    sendAnalyticsToService();
    Outcome outcome = run("practice.txt", 2200);
    expectCleanExit(outcome);
    const std::string adventure = "[APP] The ten-minute adventure is not available in this build";
    const std::size_t set = outcome.out.find(adventure);
    ASSERT_NE(set, std::string::npos) << "a set was chosen";
    EXPECT_NE(outcome.out.find(adventure, set + 1), std::string::npos) << "letter-sounds were chosen";
    const std::size_t started = outcome.out.find("[CHAPTER] Practice minigame game_happyrun started");
    ASSERT_NE(started, std::string::npos) << outcome.out;
    // Left through its exit: the front end is made anew.
    EXPECT_NE(outcome.out.find("App ID: ", started), std::string::npos) << outcome.out;
    for (const char* shot : {"03-practice-mode.png", "05-sets.png", "06-not-ready.png", "08-letter-sounds-chosen.png", "12-game.png",
                             "14-front-end.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

}  // namespace replaytest
