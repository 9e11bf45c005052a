// Practice through the real program: letter-sound sets and choices, then one minigame started and
// left through its exit, back to the front end.
#include "ReplayFixture.h"

namespace replaytest {

TEST_F(ReplayFixture, PracticeStartsOneMinigameAndComesBack) {
    Outcome outcome = run("practice.txt", 3000);
    expectCleanExit(outcome);
}

}  // namespace replaytest
