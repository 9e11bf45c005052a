/*
 * Plays the pirate riddle in a running mission world, where three words lie on a rainbow and the
 * middle one is the answer. The active flag gates the taps: it is off during the introduction and
 * during the reply to a wrong word, and the tests wait for it before answering.
 */
#include "Kq2MissionFixture.h"
#include "kq2/world/PirateGame.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/ui/Rainbow.h"
#include "qorkit/QORCamera.h"

using kq2::world::PirateGame;
using qorkit::Ref;

namespace {

struct PirateRiddle : kq2_test::MissionFixture {
    Ref<PirateGame> start() {
        Ref<PirateGame> game = qorkit::make<PirateGame>();
        // Counts calls instead of setting a flag, so a second completion would show. The callback
        // captures the fixture, which must outlive the game's use of it.
        game->onComplete = [this] { ++completions; };
        explorer->add(game.get());
        return game;
    }
    void tapButton(PirateGame& game, int i) {
        const auto& at = game._wordButtons[static_cast<std::size_t>(i)]->get_position();
        tapScreen(at.x, at.y);
    }
    int completions = 0;
};

TEST_F(PirateRiddle, LaysOutThreeWordsOnTheRainbowAndOpensAfterTheIntroduction) {
    Ref<PirateGame> game = start();
    ASSERT_EQ(game->_wordButtons.size(), 3u);
    const double w = explorer->camera->viewportWidth, h = explorer->camera->viewportHeight;
    for (int i = 0; i < 3; ++i) {
        // Three words divide the width into quarters: a viewport 800 wide puts them at 200, 400
        // and 600.
        EXPECT_DOUBLE_EQ(game->_wordButtons[i]->get_position().x, (i + 1) * w / 4);
        EXPECT_DOUBLE_EQ(game->_wordButtons[i]->get_position().y, h / 2);
    }
    EXPECT_EQ(game->_wordButtons[1]->data->get_text(), std::optional<std::string>("loot"));
    EXPECT_DOUBLE_EQ(game->_rainbow->get_position().x, w / 2);
    EXPECT_DOUBLE_EQ(game->_rainbow->get_position().y, h / 2);
    // A tap before the riddle has been read out does nothing.
    EXPECT_FALSE(game->active);
    tapButton(*game, 1);
    EXPECT_EQ(completions, 0);
    ASSERT_NE(framesUntil([&] { return game->active; }, 60 * 60), -1);
    EXPECT_DOUBLE_EQ(game->_wordButtons[0]->get_alpha(), 1);
}

TEST_F(PirateRiddle, AWrongWordIsTurnedDownThenTheInputOpensAgain) {
    Ref<PirateGame> game = start();
    ASSERT_NE(framesUntil([&] { return game->active; }, 60 * 60), -1);
    // Both outer words are tried in one game, which shows that input reopens after each refusal.
    for (int wrong : {0, 2}) {
        tapButton(*game, wrong);
        EXPECT_FALSE(game->active);
        tapButton(*game, 1);  // ignored while the reply plays
        EXPECT_EQ(completions, 0);
        ASSERT_NE(framesUntil([&] { return game->active; }, 60 * 60), -1);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(PirateRiddle, TheAnswerCompletesOnceAndTheGameLeavesItsWorld) {
    Ref<PirateGame> game = start();
    ASSERT_NE(framesUntil([&] { return game->active; }, 60 * 60), -1);
    input->mouseDown(game->_wordButtons[1]->get_position().x, game->_wordButtons[1]->get_position().y);
    stepper->frame();
    // The press alone completes the riddle, before any release, while the game is still in its
    // world.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(game->world);
    // A second tap on the word while it shrinks does not complete the riddle again.
    input->mouseUp(400, 300);
    stepper->frame();
    tapButton(*game, 1);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(framesUntil([&] { return game->world == nullptr; }, 60), -1);
    EXPECT_EQ(completions, 1);
    // The rainbow has shrunk to zero height by the time the game is gone.
    EXPECT_DOUBLE_EQ(game->_rainbow->get_scale().y, 0);
}

}  // namespace
