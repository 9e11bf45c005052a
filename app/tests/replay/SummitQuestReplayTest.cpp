// The third edition through the real program: a new player on Summit Quest sees the distress-signal
// intro, arrives in the first galaxy and lands on its planet; killed in the planet world, her save
// is still on the first planet. Started again she lands there once more and plays it: its intro,
// the balloon gate opened by the right balloons, the trampoline into the minigame; killed in the
// minigame, her save is still on the first planet. Her next start, on the way from that planet
// finished, resumes in the galaxy with the completion and the star trail, and the flight along it
// makes the next planet current, saved with the stars collected on the way.
#include "ReplayFixture.h"

#include <signal.h>

#include <chrono>
#include <fstream>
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
    // Runs the script with no end until it has written the screenshot, then kills the program.
    Outcome runUntilShotThenKill(const std::string& script, const std::string& shot);
};

ReplayFixture::Outcome SummitQuest::runUntilShotThenKill(const std::string& script, const std::string& shot) {
    pid_t pid = start(endless(script).string(), 1L << 30);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
    while (std::chrono::steady_clock::now() < deadline && !shotWritten(shot))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(pid, SIGKILL);
    return finish(pid);
}

TEST_F(SummitQuest, FromANewPlayerThroughTheFirstPlanetThenOnToTheNext) {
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

    // Back on the planet through the galaxy: the intro, the balloon gate, the trampoline into the
    // minigame (the third room is reached only through the gate); killed in the minigame.
    Outcome played = runUntilShotThenKill("summit_quest_planet.txt", "19-minigame.png");
    ASSERT_EQ(played.signal, SIGKILL) << "the run ended before it was killed";
    for (const char* shot : {"13-galaxy-again.png", "14-planet-again.png", "15-planet-intro.png", "16-gate-balloons.png",
                             "17-gate-open.png", "18-trampoline.png", "19-minigame.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
    user = readDocument("user.json");
    save = summitQuestSave(user);
    ASSERT_TRUE(save.isObject()) << user.toJson();
    EXPECT_EQ(stringOf(save.get("current_gpc")), "ay");
    EXPECT_TRUE(save.get("current_goal").isNullOrUndefined());

    // The minigame and the spellbook end played (the planet world's own tests play them) leave her
    // on the way to the next planet.
    save.set("current_goal", Dynamic("travel_to_next"));
    { std::ofstream(docs / "user.json") << user.toJson(); }
    Outcome again = run("summit_quest_next_planet.txt", 2800);
    expectCleanExit(again);
    for (const char* shot : {"23-planet-completed.png", "24-star-trail.png", "25-next-planet.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
    Dynamic arrived = summitQuestSave(readDocument("user.json"));
    ASSERT_TRUE(arrived.isObject());
    EXPECT_EQ(stringOf(arrived.get("current_gpc")), "ou");
    EXPECT_TRUE(arrived.get("current_goal").isNullOrUndefined());
    EXPECT_GT(savedStars(stringOf(arrived.get("inventory"))), 0) << stringOf(arrived.get("inventory"));
}

}  // namespace replaytest
