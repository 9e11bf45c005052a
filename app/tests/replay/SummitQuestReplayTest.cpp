// The third edition through the real program, in two flows that run side by side. A new player on
// Summit Quest sees the distress-signal intro, arrives in the first galaxy and lands on its planet;
// killed in the planet world, her save is still on the first planet. A player whose save stands
// there (as that first flow leaves it) lands on it once more and plays it to its end: its intro,
// the balloon gate opened by the right balloons, the trampoline into the minigame, which she runs
// to its end, and back with its treasure; the knowledge tree shows her the planet's new way of
// writing a sound she knows; the spellbook's two spells banish the goblin. Back in space the
// planet's completion and the star trail, and the flight along it makes the next planet current,
// saved with the stars. Killed there and started again, she resumes in the galaxy.
#include "ReplayFixture.h"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

namespace replaytest {

namespace {

using qorkit::Dynamic;

Dynamic summitQuestSave(const Dynamic& user) {
    if (!user.isObject() || user.get("players").size() != 1) return Dynamic::undefined();
    Dynamic saves = user.get("players").get(std::size_t(0)).get("saves");
    for (std::size_t i = 0; i < saves.size(); ++i)
        if (saves.get(i).get("game_id").isString() && saves.get(i).get("game_id").asString() == "kq3") return saves.get(i);
    return Dynamic::undefined();
}

std::string stringOf(const Dynamic& value) { return value.isString() ? value.asString() : ""; }

// The stars of an inventory written as "item,item:count,...".
int savedStars(const std::string& inventory) {
    std::smatch m;
    return std::regex_search(inventory, m, std::regex(R"((?:^|,)star:(\d+))")) ? std::stoi(m[1].str()) : 0;
}

}  // namespace

class SummitQuest : public ReplayFixture {
protected:
    // Runs the script with no end until it has written the screenshot, then kills the program. When
    // `along` is given, `atAlong` runs once that earlier screenshot is written, the program going on.
    Outcome runUntilShotThenKill(const std::string& script, const std::string& shot, const std::string& along = "",
                                 const std::function<void()>& atAlong = {});
};

ReplayFixture::Outcome SummitQuest::runUntilShotThenKill(const std::string& script, const std::string& shot,
                                                         const std::string& along, const std::function<void()>& atAlong) {
    pid_t pid = start(endless(script).string(), 1L << 30);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(15);
    bool alongSeen = along.empty();
    while (std::chrono::steady_clock::now() < deadline && !shotWritten(shot)) {
        if (!alongSeen && shotWritten(along)) {
            alongSeen = true;
            if (atAlong) atAlong();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(pid, SIGKILL);
    return finish(pid);
}

TEST_F(SummitQuest, ANewPlayerThroughTheIntroOntoTheFirstPlanet) {
    // A new player through the intro into the galaxy and onto the first planet; killed there.
    Outcome killed = runUntilShotThenKill("summit_quest.txt", "12-planet.png");
    ASSERT_EQ(killed.signal, SIGKILL) << "the run ended before it was killed";
    for (const char* shot : {"08-intro.png", "09-intro-signal.png", "10-galaxy.png", "11-landing.png", "12-planet.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
    Dynamic user = readDocument("user.json");
    Dynamic save = summitQuestSave(user);
    ASSERT_TRUE(save.isObject()) << user.toJson();
    EXPECT_EQ(stringOf(save.get("current_gpc")), "ay");
    EXPECT_TRUE(save.get("current_goal").isNullOrUndefined());
    const std::string inventory = stringOf(save.get("inventory"));
    EXPECT_NE(inventory.find("pirate_hat"), std::string::npos) << inventory;
    EXPECT_NE(inventory.find("crown"), std::string::npos) << inventory;
    EXPECT_EQ(savedStars(inventory), 0) << inventory;
}

TEST_F(SummitQuest, FromTheFirstPlanetPlayedToItsEndOnToTheNext) {
    // A player with a monster on Summit Quest whose save stands on the first planet.
    expectCleanExit(run("summit_quest_player.txt", 1200));
    Dynamic user = readDocument("user.json");
    Dynamic start = summitQuestSave(user);
    ASSERT_TRUE(start.isObject()) << user.toJson();
    start.set("current_gpc", Dynamic("ay"));
    { std::ofstream(docs / "user.json") << user.toJson(); }

    // Back on the planet through the galaxy, played to its end: the intro, the balloon gate, the
    // trampoline into the minigame (the third room is reached only through the gate), the minigame
    // run to its end and back with its treasure, the knowledge tree, the spellbook's spells; back in
    // space the completion and the star trail, the flight along it to the next planet; killed there.
    // In the minigame the planet is not finished yet: her save is still on it.
    auto stillOnTheFirstPlanet = [this] {
        Dynamic during = summitQuestSave(readDocument("user.json"));
        EXPECT_EQ(stringOf(during.get("current_gpc")), "ay") << during.toJson();
        EXPECT_TRUE(during.get("current_goal").isNullOrUndefined()) << during.toJson();
    };
    Outcome played =
        runUntilShotThenKill("summit_quest_planet.txt", "31-next-planet.png", "19-minigame.png", stillOnTheFirstPlanet);
    ASSERT_EQ(played.signal, SIGKILL) << "the run ended before it was killed";
    for (const char* shot : {"13-galaxy-again.png", "14-planet-again.png", "15-planet-intro.png", "16-gate-balloons.png",
                             "17-gate-open.png", "18-trampoline.png", "19-minigame.png", "20-minigame-junction.png",
                             "21-minigame-complete.png", "22-treasure.png", "23-knowledge-tree.png", "24-new-gpc.png",
                             "25-spellbook.png", "26-spell-word.png", "27-goblin-banished.png", "28-back-in-space.png",
                             "29-planet-completed.png", "30-star-trail.png", "31-next-planet.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
    Dynamic arrived = summitQuestSave(readDocument("user.json"));
    ASSERT_TRUE(arrived.isObject());
    EXPECT_EQ(stringOf(arrived.get("current_gpc")), "ou");
    EXPECT_TRUE(arrived.get("current_goal").isNullOrUndefined());
    EXPECT_GT(savedStars(stringOf(arrived.get("inventory"))), 0) << stringOf(arrived.get("inventory"));

    // Started again, she is back in the galaxy at the planet she arrived at.
    Outcome again = run("summit_quest_resume.txt", 1000);
    expectCleanExit(again);
    EXPECT_TRUE(shotWritten("32-galaxy-resumed.png"));
    Dynamic resumed = summitQuestSave(readDocument("user.json"));
    ASSERT_TRUE(resumed.isObject());
    EXPECT_EQ(stringOf(resumed.get("current_gpc")), "ou");
}

}  // namespace replaytest
