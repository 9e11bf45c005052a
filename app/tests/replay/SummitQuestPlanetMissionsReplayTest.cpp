// Planet missions through the real program: a Summit Quest player whose save stands at the planet
// "ea" lands on it from the galaxy; the planet's intro plays to its end past the welcome sign, and
// through the gate it opened the challenge door sets out its picture balloons.
#include "ReplayFixture.h"

#include <fstream>

namespace replaytest {

using qorkit::Dynamic;

TEST_F(ReplayFixture, SummitQuestPlanetIntroThenItsChallengeDoor) {
    // A player with a monster on Summit Quest, left in the player list.
    expectCleanExit(run("summit_quest_player.txt", 1200));
    Dynamic user = readDocument("user.json");
    ASSERT_TRUE(user.isObject());
    ASSERT_EQ(user.get("players").size(), 1u);
    Dynamic save = user.get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    ASSERT_TRUE(save.get("game_id").isString() && save.get("game_id").asString() == "kq3") << user.toJson();

    // Her save stands at the planet with the challenge door.
    save.set("current_gpc", Dynamic("ea"));
    { std::ofstream(docs / "user.json") << user.toJson(); }
    Outcome played = run("summit_quest_challenge.txt", 4400);
    expectCleanExit(played);
    for (const char* shot : {"40-planet-sign.png", "41-planet-intro.png", "42-intro-freeze.png", "43-intro-done.png",
                             "44-challenge-door.png", "45-challenge-balloons.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
    Dynamic stored = readDocument("user.json").get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    EXPECT_EQ(stored.get("current_gpc").isString() ? stored.get("current_gpc").asString() : "", "ea");
}

}  // namespace replaytest
