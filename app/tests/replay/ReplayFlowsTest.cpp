// Whole flows through the real program, driven by replay scripts (scripts/), each checking the
// files it leaves; the screenshots stay in <build>/replay/<test>/.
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

// The one local player the new-player flow makes: Mia, on the first edition, with a whole monster.
void expectMiaWithHerMonster(const Dynamic& user) {
    ASSERT_TRUE(user.isObject());
    EXPECT_EQ(user.get("user_type").asInt(), 5);  // played without an account
    ASSERT_EQ(user.get("players").size(), 1u);
    Dynamic mia = user.get("players").get(std::size_t(0));
    EXPECT_EQ(mia.get("name").asString(), "Mia");
    EXPECT_EQ(mia.get("current_game_id").asString(), "kq1");
    ASSERT_EQ(mia.get("saves").size(), 1u);  // only the chosen edition has a save
    Dynamic save = mia.get("saves").get(std::size_t(0));
    EXPECT_EQ(save.get("game_id").asString(), "kq1");
    const std::string monster = save.get("monster_appearance").isString() ? save.get("monster_appearance").asString() : "";
    EXPECT_EQ(std::count(monster.begin(), monster.end(), ','), 5) << monster;  // a part in each of six slots
}

bool hasMonster(const Dynamic& user) {
    Dynamic save = user.get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    return save.get("monster_appearance").isString();
}

}  // namespace

TEST_F(ReplayFixture, NewPlayerWithoutAnAccount) {
    Outcome outcome = run("new_player.txt", 1600);
    expectCleanExit(outcome);
    expectMiaWithHerMonster(readDocument("user.json"));
    EXPECT_TRUE(readDocument("settings.json").isObject());
    EXPECT_FALSE(readDocument("local_user.json").isObject());  // only a login sets a local user aside
    // The local user was made on the service too, with Mia.
    EXPECT_NE(outcome.out.find("[ANON] Create success"), std::string::npos);
    EXPECT_NE(outcome.out.find("[USER/ANON] Update success"), std::string::npos);
    // The list it comes back to takes the pointer: choosing Mia starts her edition with its intro.
    EXPECT_NE(outcome.out.find("[KQ1] World kq1.world.KQ1IntroWorld"), std::string::npos);
    for (const char* shot : {"01-landing.png", "03-create-player.png", "04-choose-game.png", "06-confirm-monster.png",
                             "07-player-list.png", "08-intro.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

// The same flow killed once the monster is saved; the next start has everything, and choosing the
// player opens her edition.
TEST_F(ReplayFixture, KilledInTheMiddleLosesNothingSaved) {
    pid_t pid = start(endless("new_player.txt").string(), 1L << 30);
    // Killed once the monster is saved, while the flow goes on to choose the player.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
    while (std::chrono::steady_clock::now() < deadline) {
        Dynamic user = readDocument("user.json");
        if (user.isObject() && user.get("players").size() == 1 && hasMonster(user)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    kill(pid, SIGKILL);
    Outcome killed = finish(pid);
    ASSERT_EQ(killed.signal, SIGKILL) << "the run ended before it was killed";
    expectMiaWithHerMonster(readDocument("user.json"));
    EXPECT_TRUE(readDocument("settings.json").isObject());

    Outcome again = run("restart.txt", 900);
    expectCleanExit(again);
    expectMiaWithHerMonster(readDocument("user.json"));
    EXPECT_NE(again.out.find("[KQ1] World kq1.world."), std::string::npos);
    EXPECT_TRUE(shotWritten("12-player-list-again.png"));
    EXPECT_TRUE(shotWritten("13-edition.png"));
}

}  // namespace replaytest
