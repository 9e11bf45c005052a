/*
 * Plays the space minigame by tapping rocks, word by word, until the chapter has heard of its
 * start and its end. The helpers build on each other: playWord waits in settle until the rocks can
 * be picked, looks up the answer with rock and taps it. They read the word, the index and the
 * round type from the world again each time, because these change as frames run. Further tests
 * cover a game without words, steering at two frame rates and the picture of the first round.
 */
#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/space/SpaceWorld.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"

#include <cmath>

using namespace games_test;
using kqcore::games::space::SpaceWorld;

namespace {

class SpaceTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kqgames/assets/space/space.json"});
        kqcore::Audio::init();
        // The order matters: the test of a whole game expects "at" first and "it" second.
        goals->words = std::vector<Ref<kqcore::phonics::WordData>>{word("at"), word("it")};
    }
    // Runs until the current GPC's rocks have stopped and no cut-scene plays (at most 30 s).
    void settle(SpaceWorld& space) {
        for (int i = 0; i < 1800; ++i) {
            stepper->frame();
            if (space.complete) return;
            // The options may not exist yet, so they are checked before the index is used on them.
            if (space.get_cutscenePlaying() || space.state != SpaceWorld::STATE_COLLECTING ||
                !space._gpcOptions)
                continue;
            const auto& set = (*space._gpcOptions)[static_cast<std::size_t>(space._gpcIndex)];
            // The rocks come in from the right; the set counts as arrived once its first rock is
            // left of x 601.
            if (set.front()->get_position().x < 601) return;
        }
        FAIL() << "the rocks never came: state " << space.state << " cutscene " << space.get_cutscenePlaying()
               << " index " << space._gpcIndex << " x " << (*space._gpcOptions)[static_cast<std::size_t>(space._gpcIndex)].front()->get_position().x;
    }
    static qorkit::QORObject* rock(SpaceWorld& space, bool right) {
        return optionAnswering(space, (*space._gpcOptions)[static_cast<std::size_t>(space._gpcIndex)], right);
    }
    void tap(const qorkit::QORObject* target) {
        // The place is read once, so press and release hit the same point even if the rock moves
        // in between. Each gets its own frame, so that the world sees both.
        const double x = target->get_position().x, y = target->get_position().y;
        input->mouseDown(x, y);
        stepper->frame();
        input->mouseUp(x, y);
        stepper->frame();
    }
    // Right picks for the whole word: a tap picks in a letters round; in a sounds round the first tap
    // steers to the rock and says it, the second picks it.
    void playWord(SpaceWorld& space) {
        const auto word = space._word;
        while (space._word == word && !space.complete) {
            settle(space);
            // Frames run inside settle, so the world may have gone on to the next word; its rocks
            // must not be tapped here.
            if (space._word != word) return;
            qorkit::QORObject* right = rock(space, true);
            ASSERT_TRUE(right);
            tap(right);
            if (space._roundType == 0) {
                EXPECT_EQ(space._currentActiveOption, right);
                run(1);
                tap(right);
            }
            run(0.2);
        }
    }
};

TEST_F(SpaceTest, PlayedToItsEndWithRightAndWrongPicks) {
    auto space = start<SpaceWorld>();
    settle(*space);
    // The first word is a letters round and the second a sounds round, so both ways of picking are
    // played.
    EXPECT_EQ(space->_roundType, 1);
    // The second GPC's rocks wait off screen on the right.
    EXPECT_DOUBLE_EQ((*space->_gpcOptions)[1].front()->get_position().x, space->camera->viewportWidth + 100);

    // A wrong pick does not move on to the next GPC; the rocks are sent back to come in again.
    tap(rock(*space, false));
    EXPECT_EQ(space->_gpcIndex, 0);
    EXPECT_GT(space->_gpcOptions->front().front()->get_position().x, 800);  // every set back on the right
    playWord(*space);
    ASSERT_EQ(space->_word, word("it"));
    EXPECT_EQ(space->_roundType, 0);
    const int starsBefore = save->stars;
    playWord(*space);
    // Waits up to 15 s for the second event, because the end of the game is reported some frames
    // after the last pick.
    for (int i = 0; i < 900 && chapter->events.size() < 2; ++i) stepper->frame();
    EXPECT_TRUE(space->complete);
    EXPECT_GE(save->stars, starsBefore);
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_space:s", "minigame_completed:game_space:s"}));
}

TEST_F(SpaceTest, NoWordsEndTheGameCleanly) {
    goals->words = std::nullopt;
    goals->targetGPCs = std::vector<GPC>{gpcs[5]};  // no word of two to four GPCs starts the pool
    goals->otherGPCsPriority = std::vector<GPC>{};
    // Phonics is filled again with the GPCs but an empty word list, so there is nothing to fall
    // back on when the goals name no words. The game must then report a cancel, not a completion.
    kqcore::Phonics::reset();
    kqcore::Phonics::init(gpcs, std::vector<Ref<kqcore::phonics::WordData>>{});
    auto space = start<SpaceWorld>();
    for (int i = 0; i < 1800 && chapter->events.size() < 2; ++i) stepper->frame();
        EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_space:n", "minigame_cancelled:game_space:n"}));
}

TEST_F(SpaceTest, SteeringPlaysAlikeAt30And60Hz) {
    auto a = start<SpaceWorld>();
    auto b = make<SpaceWorld>(save, goals, nullptr);
    // Both shuttles start 200 from their goal. One step of 1/30 s and two of 1/60 s must close the
    // same part of that gap.
    for (SpaceWorld* s : {a.get(), b.get()}) {
        s->_shuttle->setPosition(100, 300);
        s->_shuttleGoalY = 500;
    }
    a->steerShuttle(1.0 / 30);
    b->steerShuttle(1.0 / 60);
    b->steerShuttle(1.0 / 60);
    EXPECT_NEAR(a->_shuttle->get_position().y, b->_shuttle->get_position().y, 1e-9);
    b->dispose();
}

TEST_F(SpaceTest, FirstRoundGolden) {
    // Known draws: the monster's looks, the planets and the order of the rocks.
    seedDraws(7);
    auto space = start<SpaceWorld>();
    // Stops at the first frame with the rocks in place, so the picture is taken at the same moment
    // in each run.
    settle(*space);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "space_first_round.png"));
}

}  // namespace
