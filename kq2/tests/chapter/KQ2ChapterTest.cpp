#include "ChapterFixture.h"

#include "kq2/world/Goal.h"

#include <algorithm>

using namespace kq2_test;
using kq2::KQ2Chapter;
using kq2::world::Goal;
using qorkit::Ref;

namespace {

std::vector<std::string> tokensOf(const kqcore::Chapter::GPCList& list) {
    std::vector<std::string> out;
    for (const auto& g : list) out.push_back(g->token);
    return out;
}

}  // namespace

TEST_F(ChapterTest, LoadsTheEditionsWorldsAndGoalsInOrderOfPlay) {
    start();
    ASSERT_EQ(chapter->_worlds.size(), 14u);
    std::vector<std::string> ids;
    for (const auto& w : chapter->_worlds) ids.push_back(*w->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"kq2_j0", "kq2_v1", "kq2_j1", "kq2_v2", "kq2_j2", "kq2_v3", "kq2_j3",
                                             "kq2_v4", "kq2_j4", "kq2_v5", "kq2_j5", "kq2_v6", "kq2_j6", "kq2_v7"}));
    EXPECT_FALSE(chapter->_worlds.front()->get_isVillage());
    EXPECT_EQ(chapter->_worlds.back()->theme, "lava");
    // The letter sounds follow the application's second-edition list.
    EXPECT_EQ(tokensOf(*chapter->gpcSequence),
              (std::vector<std::string>{"ch", "sh", "th", "th2", "ng", "ai", "ee", "igh", "oa", "oo", "oo2", "ar", "or",
                                        "ur", "ow", "oi", "ear", "air", "ure", "er"}));
    std::size_t goals = 0;
    for (const auto& w : chapter->_worlds) goals += w->goals->size();
    EXPECT_EQ(chapter->_goalSequence.size(), goals);
    EXPECT_EQ(chapter->_goalsById.size(), goals);
    Ref<Goal> beast = chapter->goalForId(std::string("eg_v1_beast"));
    ASSERT_TRUE(beast);
    EXPECT_EQ(beast->get_world(), chapter->_worlds[1].get());
    EXPECT_EQ(chapter->name, "Lantern Lane");
    EXPECT_EQ(chapter->adventureDifficulty, 1);
    EXPECT_TRUE(kqcore::Game::getGameForId("dashlava"));
    EXPECT_TRUE(kqcore::Game::getGameForId("happyrun"));
}

TEST_F(ChapterTest, ANewGameStartsWithTheIntroThenLandsOnTheFirstJourney) {
    start();
    EXPECT_TRUE(dynamic_cast<StandInIntro*>(game->world.get()));
    EXPECT_EQ(save->currentGPC, gpc("ch"));
    finishWorld();
    EXPECT_EQ(currentRecordId(), "kq2_j0");
    EXPECT_EQ(save->currentGoal, "eg_j0");
    EXPECT_EQ(chapter->_curWorldIdx, 0);
    EXPECT_EQ(chapter->areaId, "kq2_j0");
    EXPECT_EQ(takeEvents().back(), "kq2_onboarding_land");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back(), "eg_j0/ch");
}

TEST_F(ChapterTest, EachWorldLeadsToTheMapAndTheMapIntoTheWorldOfTheNextGoal) {
    save->set_currentGPC(gpc("ch"));
    save->currentGoal = std::string("eg_j0");
    start();
    ASSERT_EQ(currentRecordId(), "kq2_j0");
    takeEvents();
    finishWorld();
    EXPECT_TRUE(dynamic_cast<StandInMap*>(game->world.get()));
    // While the map shows, the save already names the next world's first goal.
    EXPECT_EQ(save->currentGoal, "eg_v1_intro");
    EXPECT_EQ(stored.back(), "eg_v1_intro/ch");
    Notes events = takeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "area_completed"), events.end());
    finishWorld();
    EXPECT_EQ(currentRecordId(), "kq2_v1");
    EXPECT_EQ(chapter->_curWorldIdx, 1);
    // Entering the first village is an onboarding step.
    events = takeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "kq2_onboarding_approach_gate_1"), events.end());
}

TEST_F(ChapterTest, FinishingTheLastWorldCompletesTheChapterWithoutAMap) {
    save->set_currentGPC(gpc("er"));
    save->currentGoal = std::string("eg_v7_ending");
    start();
    ASSERT_EQ(currentRecordId(), "kq2_v7");
    finishWorld();
    EXPECT_EQ(game->chaptersCompleted, 1);
    EXPECT_EQ(save->completionCount, 1);
    EXPECT_FALSE(dynamic_cast<StandInMap*>(game->world.get()));
}

// Where a save resumes, and the letter sound it resumes with; the repaired place is stored.
TEST_F(ChapterTest, ResumesWhereTheSaveIsAndStoresTheRepair) {
    struct Case {
        const char* goal;
        const char* gpc;  // "" for none
        const char* world;
        const char* goalAfter;
        const char* gpcAfter;
    } cases[] = {
        {"eg_v1_words2", "sh", "kq2_v1", "eg_v1_words2", "sh"},
        // A goal the data no longer holds: the first goal of the world its id names, villages and
        // journeys alike.
        {"eg_v1_tricky9", "ch", "kq2_v1", "eg_v1_intro", "ch"},
        {"eg_j3_old", "ee", "kq2_j3", "eg_j3", "igh"},
        // A new game's first sound, not yet introduced, keeps a save that is still before it.
        {"eg_v1_intro", "ch", "kq2_v1", "eg_v1_intro", "ch"},
        {"eg_j3", "", "kq2_j3", "eg_j3", "igh"},
        // A goal naming no world resumes at the start.
        {"somewhere", "ch", "kq2_j0", "eg_j0", "ch"},
        // No stored sound: the sound introduced at or before the goal, the goal kept.
        {"eg_v2_words2", "", "kq2_v2", "eg_v2_words2", "th2"},
        // A stored sound first met after the goal moves the goal on to where it is introduced.
        {"eg_v1_gpc1", "ai", "kq2_v3", "eg_v3_gpc1", "ch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        save->currentGoal = std::string(c.goal);
        save->set_currentGPC(*c.gpc ? gpc(c.gpc) : Ref<kqcore::phonics::GPCData>());
        // A save without a letter sound would start anew; the chapter is asked to resume directly.
        if (!chapter->loaded) start();
        stored.clear();
        chapter->resumeExistingGame(save);
        EXPECT_EQ(currentRecordId(), c.world);
        EXPECT_EQ(save->currentGoal, c.goalAfter);
        ASSERT_TRUE(save->currentGPC);
        EXPECT_EQ(save->currentGPC->token, c.gpcAfter);
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored.front(), std::string(c.goalAfter) + "/" + c.gpcAfter);
    }
}

TEST_F(ChapterTest, ASaveWithoutAGoalStartsANewGame) {
    save->set_currentGPC(gpc("sh"));
    start();
    EXPECT_TRUE(dynamic_cast<StandInIntro*>(game->world.get()));
    EXPECT_EQ(save->currentGPC, gpc("ch"));
}

TEST_F(ChapterTest, AStartedGoalIsStoredWithItsLetterSound) {
    save->set_currentGPC(gpc("ch"));
    save->currentGoal = std::string("eg_j0");
    start();
    stored.clear();
    chapter->updateSave(std::string("eg_v1_gpc2"), gpc("sh"));
    chapter->updateSave(std::string("eg_v1_words2"), Ref<kqcore::phonics::GPCData>());
    EXPECT_EQ(stored, (Notes{"eg_v1_gpc2/sh", "eg_v1_words2/sh"}));
}

TEST_F(ChapterTest, MapsTheFirstWorldsEventsToOnboardingEvents) {
    save->set_currentGPC(gpc("ch"));
    save->currentGoal = std::string("eg_v1_gpc1");
    start();
    struct Case {
        const char* goal;
        const char* event;
        const char* value;
        const char* onboarding;  // "" for none
    } cases[] = {
        {"eg_v1_gpc1", "minigame_started", "game_sheep", "kq2_onboarding_start_minigame_1"},
        {"eg_v1_words1", "minigame_completed", "game_climb", "kq2_onboarding_complete_minigame_2"},
        {"eg_j1", "activity_completed", "hungry_beast", "kq2_onboarding_path_1_hungry_beast_complete"},
        {"eg_j1", "activity_completed", "image_selection", "kq2_onboarding_first_microgame_complete"},
        {"eg_j1", "activity_started", "tricky", "kq2_onboarding_found_path_tricky_1"},
        {"eg_j1", "activity_started", "image_selection", ""},
        {"eg_j0", "activity_started", "tricky_intro", "kq2_onboarding_discover_first_tricky"},
        {"eg_v1_tricky1", "minigame_completed", "game_sheep", ""},
        {"eg_v1_tricky2", "activity_started", "tricky", "kq2_onboarding_found_town_tricky_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.goal) + " " + c.event + " " + c.value);
        save->currentGoal = std::string(c.goal);
        takeEvents();
        chapter->handleEvent(c.event, std::string(c.value), qorkit::Dynamic());
        Notes events = takeEvents();
        if (*c.onboarding) EXPECT_EQ(events, Notes{c.onboarding});
        else EXPECT_TRUE(events.empty());
    }
    // Past the fourth world nothing is mapped.
    chapter->_curWorldIdx = 4;
    save->currentGoal = std::string("eg_v1_gpc1");
    chapter->handleEvent("minigame_started", std::string("game_sheep"), qorkit::Dynamic());
    chapter->handleEvent("area_started", std::string("kq2_v3"), qorkit::Dynamic());
    EXPECT_TRUE(takeEvents().empty());
}
