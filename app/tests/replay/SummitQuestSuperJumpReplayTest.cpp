// A Summit Quest planet whose trampoline leads to the super jump, played to its end through the real
// program: a player whose save stands at the planet "ou" lands on it, plays its intro, opens its
// balloon gate, spells the super jump's three words by catching their sounds' meteors, comes back to
// her treasure, passes the knowledge tree and completes the spellbook; back in space the planet is
// completed and her save is on its way to the next one.
#include "ReplayFixture.h"

namespace replaytest {

using qorkit::Dynamic;

TEST_F(ReplayFixture, SummitQuestPlanetWithTheSuperJumpPlayedToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(summitQuestPlayerAt("ou"));
    // The minigame's events are verbose ones: this run's app id takes part in them.
    sendAnalyticsToService(true);

    Outcome played = run("summit_quest_superjump.txt", 12900);
    expectCleanExit(played);
    for (const char* shot : {"60-planet.png", "61-planet-intro.png", "62-gate-balloons.png", "63-gate-open.png",
                             "64-trampoline.png", "65-superjump.png", "66-superjump-catch.png", "67-superjump-next-word.png",
                             "68-superjump-complete.png", "69-treasure.png", "70-knowledge-tree.png", "71-new-gpc.png",
                             "72-spellbook.png", "73-spell-word.png", "74-goblin-banished.png", "75-back-in-space.png",
                             "76-planet-completed.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
    // The minigame behind the trampoline was the super jump, and it was finished.
    std::vector<std::string> minigames;
    for (const Dynamic& e : service.analyticsEvents()) {
        const std::string name = e.get("name").isString() ? e.get("name").asString() : "";
        if (name.rfind("minigame_", 0) == 0)
            minigames.push_back(name + " " + (e.get("data_id").isString() ? e.get("data_id").asString() : "?"));
    }
    EXPECT_EQ(minigames, (std::vector<std::string>{"minigame_started game_superjump", "minigame_completed game_superjump"}));
    // The planet is done: the save stays on its letter sound until the ship reaches the next planet.
    Dynamic stored = readDocument("user.json").get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    EXPECT_EQ(stored.get("current_gpc").isString() ? stored.get("current_gpc").asString() : "", "ou");
    EXPECT_EQ(stored.get("current_goal").isString() ? stored.get("current_goal").asString() : "", "travel_to_next");
}

}  // namespace replaytest
