// The first edition's chapter: where a new or resumed game starts, what a finished minigame or island
// leads to, how the current letter sound and the chosen prize move, and the events it sends.
#include "ChapterFixture.h"

#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/MonsterPartData.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"

#include <gtest/gtest.h>

namespace kq1_test {
namespace {

using kqcore::games::AdventureWorldBase;

// Drives the chapter through its own calls and checks the save, the current world and the logged
// events. Minigames are not played: a helper puts one in place and ends it with a given result.
class Chapter : public ChapterFixture {
protected:
    // A minigame world in place of the island, ended as the child ended it.
    void finishMinigame(bool complete, bool bonus = false) {
        auto goals = qorkit::make<kqcore::minigame::AdventureLearningGoals>();
        core->transitionToWorldClass(AdventureWorldBase::kClassName,
                                     qorkit::dynamicArgs(save, goals, qorkit::Dynamic()));
        auto* minigame = dynamic_cast<AdventureWorldBase*>(core->world.get());
        // A failed ASSERT in a helper leaves the helper, not the test, so the calling test goes on
        // to its own checks.
        ASSERT_TRUE(minigame);
        minigame->complete = complete;
        minigame->awardBonus = bonus;
        chapter->completedWorld();
        // Steps frames until another world has replaced the minigame, for at most 60 frames. The
        // result is not checked here; callers notice a missing change through their own
        // expectations.
        framesUntil([&] { return core->world.get() != minigame; }, 1);
    }
    std::string current() const { return save->currentGPC ? save->currentGPC->token : "<none>"; }
    // Finds the first monster part with a cost above zero. It needs loaded content, so the test
    // opens the chapter first; without a match it returns null, which the caller asserts against.
    static Ref<kqcore::monster::MonsterPartData> pricedPart() {
        const auto parts = kqcore::Content::getAll<kqcore::monster::MonsterPartData>();
        for (const auto& part : parts.value_or(std::vector<Ref<kqcore::monster::MonsterPartData>>()))
            if (part->cost > 0) return part;
        return nullptr;
    }
};

TEST_F(Chapter, IsMadeByNameAndLoadsTheSixGamesAndTheSequence) {
    auto made = qorkit::ClassRegistry::instance().create(KQ1Chapter::kClassName, "kqcore.Chapter");
    auto* kq1 = dynamic_cast<KQ1Chapter*>(made.get());
    ASSERT_TRUE(kq1);
    EXPECT_EQ(kq1->id, "kq1");
    EXPECT_EQ(kq1->name, "Pebble Path");
    // The chapter checked from here on is the fixture's own, not the one made by name above; the
    // sequence and the games are looked at after opening.
    open();
    ASSERT_TRUE(chapter->gpcSequence);
    ASSERT_EQ(chapter->gpcSequence->size(), 31u);
    EXPECT_EQ(chapter->gpcSequence->front()->token, "s");
    EXPECT_EQ(chapter->gpcSequence->back()->token, "zz");
    for (const char* name : {"run", "sheep", "climb", "build", "duck", "dash"})
        EXPECT_TRUE(kqcore::Game::getGameForId(name)) << name;
    // The flower variant is the edition's dash game.
    EXPECT_EQ(kqcore::Game::getGameForId("dash")->gameClass, "kqcore.games.dash.DashWorldFlower");
}

TEST_F(Chapter, ANewGameGoesFromTheIntroToTheMapsCrashToTheMeadow) {
    // The fresh save has no current letter sound, so opening starts at "s" with the intro.
    open();
    EXPECT_EQ(current(), "s");
    EXPECT_EQ(chapter->areaId, "kq1_intro");
    EXPECT_EQ(qorkit::ClassRegistry::instance().nameOf(*core->world), KQ1Chapter::INTRO_WORLD);
    // The intro ends: the map plays the crash.
    chapter->completedWorld();
    // Waits for the event rather than a fixed number of frames, with a limit of one second of game
    // time.
    framesUntil([&] { return count("kq1_onboarding_land") > 0; }, 1);
    EXPECT_EQ(count("kq1_onboarding_land"), 1);
    EXPECT_EQ(qorkit::ClassRegistry::instance().nameOf(*core->world), KQ1Chapter::MAP_WORLD);
    // The crash ends by itself on the meadow.
    EXPECT_GT(framesUntil([&] { return island() != nullptr; }, 60), 0);
    EXPECT_EQ(chapter->areaId, "kq1_meadow");
    EXPECT_EQ(chapter->islandIndex(), 0);
    EXPECT_EQ(count("area_started:kq1_meadow"), 2);
}

TEST_F(Chapter, AResumedSaveOpensItsLetterSoundsIsland) {
    resumeAt("ck");
    EXPECT_EQ(chapter->areaId, "kq1_sea");
    EXPECT_EQ(chapter->islandIndex(), 3);
    EXPECT_EQ(current(), "ck");
}

TEST_F(Chapter, ASaveOnALetterSoundOfNoIslandStartsANewGame) {
    // "ch" is a known letter sound that belongs to none of the edition's islands, so the save is
    // put back to "s".
    save->set_currentGPC(gpc("ch"));
    open();
    EXPECT_EQ(current(), "s");
    EXPECT_EQ(chapter->areaId, "kq1_intro");
}

TEST_F(Chapter, ACompletedMinigameMovesToTheNextLetterSoundOnTheSameIsland) {
    resumeAt("a");
    const int savesBefore = saves;
    finishMinigame(true);
    EXPECT_EQ(current(), "t");
    EXPECT_EQ(chapter->islandIndex(), 0);
    EXPECT_TRUE(island());
    EXPECT_GT(saves, savesBefore);
    // The number in the event is the place of the played letter sound in the sequence, counted
    // from 1: "s" is 1, "a" is 2 and "t" is 3.
    EXPECT_EQ(count("kq1_onboarding_complete_minigame_2"), 1);
    // Past the first four letter sounds no onboarding event goes.
    save->set_currentGPC(gpc("i"));
    // Clears the log so that the loop below sees events of the second minigame and not the one
    // checked above.
    lines.clear();
    finishMinigame(true);
    EXPECT_EQ(current(), "n");
    // rfind with position 0 returns 0 exactly when the name begins with the prefix.
    for (const std::string& e : events()) EXPECT_NE(e.rfind("kq1_onboarding_", 0), 0u) << e;
}

TEST_F(Chapter, ALeftMinigameKeepsTheLetterSoundAndTheChosenPrize) {
    resumeAt("t");
    Ref<kqcore::monster::MonsterPartData> part = pricedPart();
    ASSERT_TRUE(part);
    chapter->chosePrize(part);
    EXPECT_EQ(count("prize_selected:" + *part->id), 1);
    EXPECT_EQ(save->currentGoal, part->id);
    // Leaving the game counts as abandoning it: the goal stays in the save and nothing enters the
    // inventory.
    finishMinigame(false);
    EXPECT_EQ(current(), "t");
    EXPECT_EQ(count("kq1_onboarding_abandon_minigame_3"), 1);
    EXPECT_EQ(save->currentGoal, part->id);
    EXPECT_EQ(save->getNumberInInventory(part), 0);
    ASSERT_TRUE(island());
    // The prize is handed out after the next game the child finishes.
    finishMinigame(true);
    // Finishing pays out the goal kept from the abandoned game, clears it and moves from "t" to
    // "p".
    EXPECT_EQ(save->getNumberInInventory(part), 1);
    EXPECT_FALSE(save->currentGoal);
    EXPECT_EQ(current(), "p");
}

TEST_F(Chapter, APrizeThatIsNoRecordIsIgnoredAndOneThatIsNoPartIsNotKept) {
    resumeAt("a");
    chapter->chosePrize(nullptr);
    EXPECT_FALSE(save->currentGoal);
    // Written straight into the save because chosePrize takes a record. The id belongs to no
    // monster part, so finishing clears the goal and leaves the inventory as it was.
    save->currentGoal = std::string("food_apple");
    const auto before = save->inventory();
    finishMinigame(true);
    EXPECT_FALSE(save->currentGoal);
    EXPECT_EQ(save->inventory(), before);
}

TEST_F(Chapter, ACurrentLetterSoundOutsideTheSequenceKeepsTheSavesPlace) {
    resumeAt("m");
    // Set after the island has opened, so the save is not restarted as it would be on opening.
    // "ch" has no successor in the sequence, and finishing a game leaves it in place.
    save->set_currentGPC(gpc("ch"));
    finishMinigame(true);
    EXPECT_EQ(current(), "ch");
}

TEST_F(Chapter, TheLastLetterSoundStaysAndTheEndOfTheLastIslandCompletesTheEdition) {
    resumeAt("zz");
    finishMinigame(true);
    EXPECT_EQ(current(), "zz");
    ASSERT_TRUE(island());
    // This time the island itself is the world that ends, not a minigame, which completes the area
    // instead of advancing the letter sound.
    chapter->completedWorld();
    framesUntil([&] { return count("area_completed:kq1_moon") > 0; }, 1);
    EXPECT_EQ(count("area_completed:kq1_moon"), 1);
    // Past the last island the chapter is complete once the map's end sequence is over.
    framesUntil([&] { return save->completionCount > 0; }, 60);
    EXPECT_EQ(save->completionCount, 1);
}

TEST_F(Chapter, ALeftIslandMovesTheSaveToTheNextIslandsFirstLetterSound) {
    resumeAt("d");
    chapter->completedWorld();
    framesUntil([&] { return count("area_completed:kq1_jungle") > 0; }, 1);
    EXPECT_EQ(count("area_completed:kq1_jungle"), 1);
    // The save already stands on the next island's first letter sound while the map is still to
    // play, before island 2 has opened.
    EXPECT_EQ(current(), "g");
    framesUntil([&] { return chapter->islandIndex() == 2 && island(); }, 60);
    EXPECT_EQ(chapter->areaId, "kq1_snow");
}

TEST_F(Chapter, ATubeStartsItsMinigameWithoutTheStarCounter) {
    resumeAt("s");
    auto properties = kqcore::minigame::GameInstanceProperties::fromString("build");
    ASSERT_TRUE(properties);
    // The call changes the properties object passed in, so the flags can be read from it
    // afterwards. No frame is stepped: the minigame must be the current world as soon as the call
    // returns.
    chapter->transitionToAdventure(properties);
    EXPECT_FALSE(properties->starCounterVisible);
    EXPECT_TRUE(properties->onlyUseTargetAsGoal);
    EXPECT_TRUE(dynamic_cast<AdventureWorldBase*>(core->world.get()));
    EXPECT_EQ(count("kq1_onboarding_start_minigame_1"), 1);
}

}  // namespace
}  // namespace kq1_test
