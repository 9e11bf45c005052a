// Planet missions through the real program: a Summit Quest player whose save stands at the planet
// "ea" lands on it from the galaxy; the planet's intro plays to its end past the welcome sign, and
// through the gate it opened the challenge door sets out its picture balloons. On "ie" she plays
// the three rooms after the intro to their open gates: Ms Jumble's marbles, the meteors and the
// stepping stones.
#include "ReplayFixture.h"

#include <algorithm>

namespace replaytest {

using qorkit::Dynamic;

namespace {

// The ids of the world's "activity_started" and "activity_completed" events, as "started jumble".
std::vector<std::string> activities(const std::vector<Dynamic>& events) {
    std::vector<std::string> seen;
    for (const Dynamic& e : events) {
        const std::string name = e.get("name").isString() ? e.get("name").asString() : "";
        if ((name == "activity_started" || name == "activity_completed") && e.get("data_id").isString())
            seen.push_back(name.substr(9) + " " + e.get("data_id").asString());
    }
    return seen;
}

}  // namespace

TEST_F(ReplayFixture, SummitQuestPlanetIntroThenItsChallengeDoor) {
    // A player with a monster on Summit Quest, her save at the planet with the challenge door.
    ASSERT_NO_FATAL_FAILURE(summitQuestPlayerAt("ea"));
    Outcome played = run("summit_quest_challenge.txt", 4400);
    expectCleanExit(played);
    for (const char* shot : {"40-planet-sign.png", "41-planet-intro.png", "42-intro-freeze.png", "43-intro-done.png",
                             "44-challenge-door.png", "45-challenge-balloons.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
    Dynamic stored = readDocument("user.json").get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    EXPECT_EQ(stored.get("current_gpc").isString() ? stored.get("current_gpc").asString() : "", "ea");
}

TEST_F(ReplayFixture, SummitQuestPlanetIeJumbleMeteorsAndSteppingStonesPlayedToTheirGates) {
    ASSERT_NO_FATAL_FAILURE(summitQuestPlayerAt("ie"));
    // The missions' events are verbose ones: this run's app id takes part in them.
    sendAnalyticsToService(true);
    Outcome played = run("summit_quest_three_missions.txt", 7800);
    expectCleanExit(played);
    for (const char* shot : {"50-planet-sign.png", "51-intro-done.png", "52-jumble-marbles.png", "53-jumble-delivered.png",
                             "54-meteors.png", "55-meteor-zone-cleared.png", "56-stepping-stones.png", "57-far-bank.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
    // The meteors report nothing of their own; the stepping stones lie behind the gate their room opens.
    const std::vector<std::string> seen = activities(service.analyticsEvents());
    const std::vector<std::string> expected = {"started jumble", "completed jumble", "started stepping_stones",
                                               "completed stepping_stones"};
    EXPECT_EQ(seen, expected);
}

}  // namespace replaytest
