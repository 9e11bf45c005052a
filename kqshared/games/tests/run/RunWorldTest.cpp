// The two running games played headless to their end by injected presses: the monster runs, the
// child jumps or lets it drop at each junction, right and wrong choices are judged, and the world
// reports its start and completion once each.
#include "../games/GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/run/Builder.h"
#include "kqcore/games/run/FSM.h"
#include "kqcore/games/run/Instructor.h"
#include "kqcore/games/run/RunForestWorld.h"
#include "kqcore/games/run/RunHappyWorld.h"
#include "kqcore/games/run/Signpost.h"
#include "kqcore/games/run/Track.h"
#include "kqcore/games/run/TrackNode.h"
#include "kqcore/monster/MonsterData.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORScript.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/support/QORRingPool.h"

#include <filesystem>

using namespace games_test;
using kqcore::games::run::RunForestWorld;
using kqcore::games::run::RunHappyWorld;
using kqcore::games::run::RunWorldBase;

namespace {

class RunTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        kqcore::Content::registerDataTypes();
        kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json"});
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        kqcore::Audio::init();
        // The same monster (of the parts just loaded) and the same track every run.
        qorkit::Random::setCurrent(&random);
        save->monster = make<kqcore::monster::MonsterData>();
        save->monster->randomise();
        // Instructors bob by their ids: the same ids whichever tests ran before.
        qorkit::QOREntity::_nextId() = 1000000;
        goals->id = "game_run";
    }
    void TearDown() override {
        AdventureWorld::TearDown();
        qorkit::Random::setCurrent(nullptr);
    }

    // One step of the world without drawing the frame (a headless frame costs ten times as much).
    // Goldens capture one frame drawn with no time passed since that step, so no step runs in it.
    void step() {
        stepper->clock.advance(1.0 / 60);
        game->tick();
    }
    // One junction: waits for the fork, then jumps the gap for the upper path or lets the monster drop
    // for the lower one, and runs until the branch has been judged. False when no choice was judged
    // within 60 s.
    bool choose(RunWorldBase& run, bool right) {
        bool pending = false;
        for (int i = 0; i < 3600; ++i) {
            if (run.complete) return pending;  // the last right choice completes the game
            if (run._topPath && run._secondaryTrack->world) {
                pending = true;
                const bool upper = (run._topPath == run._currentLearningGoal) == right;
                const double gapX = run._secondaryTrack->builder->start->x;
                if (upper && run._monster->get_position().x > gapX - 110 &&
                    run._monsterFsm->get_state() == std::optional<std::string>("RUNNING")) {
                    input->mouseDown(400, 300);
                    step();
                    input->mouseUp(400, 300);
                }
            } else if (pending && !run._topPath) {
                return true;
            }
            step();
        }
        return false;
    }
    template <class W>
    void playToTheEnd() {
        auto run = start<W>();
        // A wrong choice first: the same GPC is taught again after a run-in straight.
        const auto firstGoal = run->_currentLearningGoal;
        ASSERT_TRUE(choose(*run, false));
        EXPECT_EQ(run->_learningSectionsComplete, 0);
        EXPECT_EQ(run->_currentLearningGoal, firstGoal);
        EXPECT_EQ(run->_monsterFsm->get_state(), std::optional<std::string>("RUNNING"));
        for (int right = 0; right < 3; ++right) {
            ASSERT_TRUE(choose(*run, true)) << "junction " << right;
            EXPECT_EQ(run->_learningSectionsComplete, right + 1);
            if (right < 2) {
                EXPECT_EQ(run->_monsterFsm->get_state(), std::optional<std::string>("LOOPING"));
            }
        }
        for (int i = 0; i < 600 && chapter->events.size() < 2; ++i) step();
        EXPECT_TRUE(run->complete);
        EXPECT_EQ(chapter->events,
                  (std::vector<std::string>{"minigame_started:game_run:s", "minigame_completed:game_run:s"}));
        EXPECT_GT(save->stars, 0);  // the loops' stars
    }

    qorkit::MersenneRandom random{11};
};

TEST_F(RunTest, TheFlowerGameIsPlayedToItsEndWithAWrongAndThreeRightChoices) { playToTheEnd<RunForestWorld>(); }

TEST_F(RunTest, TheBalloonGameIsPlayedToItsEndWithAWrongAndThreeRightChoices) { playToTheEnd<RunHappyWorld>(); }

TEST_F(RunTest, GoldenOfTheFlowerGameAtAJunction) {
    auto run = start<RunForestWorld>();
    // Up to the signpost: it stands at the end of the slope before the fork.
    for (int i = 0; i < 3600 && !(run->_topPath && run->_signpost->get_position().x > 0 &&
                                  run->_monster->get_position().x > run->_signpost->get_position().x - 500);
         ++i)
        step();
    ASSERT_TRUE(run->_topPath);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "run_junction.png"));
}

TEST_F(RunTest, GoldenOfTheBalloonGameOnItsBoard) {
    auto run = start<RunHappyWorld>();
    for (int i = 0; i < 3600 && run->_instructorsCollected == 0; ++i) step();
    ASSERT_TRUE(run->_board);
    for (int i = 0; i < 40; ++i) step();  // the balloon flies into the monster
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "happyrun_board.png"));
}

TEST_F(RunTest, AJumpNeedsAFreshPressAndNoneStartsInACutscene) {
    auto run = start<RunForestWorld>();
    run->_introFinished = true;
    for (int i = 0; i < 120 && run->_monsterFsm->get_state() != std::optional<std::string>("RUNNING"); ++i) step();
    for (int i = 0; i < 60; ++i) step();  // on the run-in straight, the world's fade-in over
    input->mouseDown(400, 300);
    step();
    EXPECT_EQ(run->_monsterFsm->get_state(), std::optional<std::string>("JUMPING"));
    EXPECT_LT(run->_monsterVelocityY, 0);
    // Held through the landing: it runs on without jumping again.
    for (int i = 0; i < 90 && run->_monsterFsm->get_state() != std::optional<std::string>("RUNNING"); ++i) step();
    for (int i = 0; i < 20; ++i) {
        step();
        EXPECT_NE(run->_monsterFsm->get_state(), std::optional<std::string>("JUMPING"));
    }
    input->mouseUp(400, 300);
    step();
    // A fresh press during a cut-scene does nothing.
    auto wait = make<qorkit::QORScript>();
    wait->wait(5);
    run->playCutscene(wait);
    input->mouseDown(400, 300);
    step();
    EXPECT_EQ(run->_monsterFsm->get_state(), std::optional<std::string>("RUNNING"));
    input->mouseUp(400, 300);
}

TEST_F(RunTest, EveryKindOfPressMakesTheWholeJumpOverAGap) {
    // From difficulty 1 on, a reward loop is followed by jump platforms with 200-point gaps.
    goals->difficulty = 1;
    auto run = start<RunForestWorld>();
    ASSERT_TRUE(choose(*run, true));
    for (int i = 0; i < 1200 && run->_monsterFsm->get_state() == std::optional<std::string>("LOOPING"); ++i) step();
    auto state = [&] { return run->_monsterFsm->get_state().value_or(""); };
    auto groundAt = [&](double x) {
        for (auto* n = run->_primaryTrack->firstNode; n; n = n->next)
            if (n->line.x1 <= x && x <= n->line.x2) return true;
        return false;
    };
    struct Press {
        const char* what;
        int frames;  // how long the pointer stays down; 0: down and up again before the next frame
    };
    const Press presses[] = {{"press and release between two frames", 0},
                             {"a press of one frame", 1},
                             {"a press of a tenth of a second", 6},
                             {"a press held on past the landing", 90}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        // On to 100 points before the next gap, where a child taps as it comes near.
        int i = 0;
        for (; i < 600 && !(state() == "RUNNING" && groundAt(run->_monster->get_position().x) &&
                            !groundAt(run->_monster->get_position().x + 100));
             ++i)
            step();
        ASSERT_LT(i, 600) << "no gap ahead";
        double gapEnd = run->_monster->get_position().x + 100;
        while (!groundAt(gapEnd)) gapEnd += 10;
        input->mouseDown(400, 300);
        if (press.frames == 0) input->mouseUp(400, 300);
        double startX = 0, startY = 0, highest = 0;
        bool fell = false;
        for (int f = 1; f <= 180; ++f) {
            step();
            if (f == press.frames) input->mouseUp(400, 300);
            if (state() == "JUMPING" && startX == 0) {
                startX = run->_monster->get_position().x;  // the take-off, on the track
                startY = highest = run->_monster->get_position().y;
            }
            highest = std::min(highest, run->_monster->get_position().y);
            fell |= state() == "FALLING";
            if (startX != 0 && state() == "RUNNING" && f > press.frames) break;
        }
        ASSERT_NE(startX, 0) << "no jump";
        EXPECT_FALSE(fell);
        // 800 points a second up under 1,500 of gravity: about 213 points up (200 in the game's
        // steps of a thirtieth of a second), whatever the press.
        EXPECT_NEAR(startY - highest, 213, 15);
        EXPECT_GT(run->_monster->get_position().x, gapEnd) << "landed short of the gap's far side";
        EXPECT_EQ(state(), "RUNNING");
    }
}

TEST_F(RunTest, AFallFarBelowTheTrackRespawnsAtTheStartOfItsRun) {
    auto run = start<RunForestWorld>();
    run->_introFinished = true;
    for (int i = 0; i < 120 && run->_monsterFsm->get_state() != std::optional<std::string>("RUNNING"); ++i) step();
    for (int i = 0; i < 30; ++i) step();
    kqcore::games::run::TrackNode* last = run->_monsterLastTrackNode;
    ASSERT_TRUE(last);
    kqcore::games::run::TrackNode* runStart = last->track->findFirstTrackNodeInContinuousSectionContainingNode(last);
    // Carried far below the track: it falls, and once 600 below the last node it is put back.
    run->_monster->setPosition(run->_monster->get_position().x, last->get_position().y + 700);
    step();
    EXPECT_EQ(run->_monsterFsm->get_state(), std::optional<std::string>("FALLING"));
    step();
    EXPECT_EQ(run->_monsterFsm->get_state(), std::optional<std::string>("RUNNING"));
    EXPECT_NEAR(run->_monster->get_position().x, runStart->line.x1, 20);
    EXPECT_EQ(run->_monsterLastTrackNode->sectionIndex, last->sectionIndex);
}

TEST_F(RunTest, TheBalloonBoardFiresThroughALoopAndIsPlainAgainAfterIt) {
    auto run = start<RunHappyWorld>();
    ASSERT_TRUE(run->_board);
    EXPECT_EQ(run->_board->visual->asset, run->_boardImage);
    ASSERT_TRUE(choose(*run, true));
    EXPECT_EQ(run->_board->visual->asset, run->_boardRocketImage);
    for (int i = 0; i < 1200 && run->_monsterFsm->get_state() == std::optional<std::string>("LOOPING"); ++i) step();
    EXPECT_EQ(run->_monsterFsm->get_state(), std::optional<std::string>("RUNNING"));
    EXPECT_EQ(run->_board->visual->asset, run->_boardImage);
    // Standing on the board through every state.
    EXPECT_EQ(run->_monster->visual->_transform->get_position().y, -20);
}

TEST_F(RunTest, WithoutAnyGPCTheGameEndsAsCancelled) {
    goals->targetGPCs = std::vector<GPC>{};
    goals->otherGPCsPriority = std::vector<GPC>{};
    kqcore::Phonics::reset();  // no review GPCs to draw either
    kqcore::Phonics::init({}, {});
    auto run = start<RunForestWorld>();
    for (int i = 0; i < 120 && chapter->events.size() < 2; ++i) step();
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_run:", "minigame_cancelled:game_run:"}));
}

}  // namespace
