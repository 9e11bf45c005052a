/*
 * Drives BlendSegmentAdventureBase directly. The static helpers get hand-made words and objects,
 * while the word flow is stepped by hand through startRound, startWord, completeGPC and nextRound,
 * in that order. Settings reach a game through the fixture's goals, which must be set before start
 * and are read back afterwards, and the chapter's event list tells how a game ended.
 */
#include "GamesFixture.h"

#include "kqcore/games/BlendSegmentAdventureBase.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/ui/ProgressBar.h"
#include "qorkit/QORObject.h"

using namespace games_test;
using kqcore::games::BlendSegmentAdventureBase;
using Words = BlendSegmentAdventureBase::WordList;

namespace {

// An empty list of rounds gives "", while a round without words would still show as "[]", so the
// two can be told apart.
std::string text(const BlendSegmentAdventureBase::Rounds& rounds) {
    std::string out;
    for (const auto& round : rounds) {
        out += "[";
        for (const auto& w : round) out += w->get_text().value_or("") + (w == round.back() ? "" : " ");
        out += "]";
    }
    return out;
}

}  // namespace

TEST_F(AdventureWorld, TooFewGPCsAreToppedUpFromTheOrder) {
    // Starting the game writes the topped-up list back into goals: the given GPC stays first and
    // the added ones follow it.
    goals->otherGPCsPriority = std::vector<GPC>{gpcs[2]};
    auto small = start<BlendSegmentAdventureBase>();
    EXPECT_EQ(*goals->otherGPCsPriority, (std::vector<GPC>{gpcs[2], gpcs[1], gpcs[3]}));
    EXPECT_EQ(small->_combinedGPCs.size(), 4u);
    goals->otherGPCsPriority = std::vector<GPC>{gpcs[1], gpcs[2], gpcs[3]};
    start<BlendSegmentAdventureBase>();
    EXPECT_EQ(goals->otherGPCsPriority->size(), 3u);
}

TEST_F(AdventureWorld, RoundsTakeWordsCyclically) {
    const Words three{word("at"), word("it"), word("in")};
    // Five rounds of two take ten words, and the position carries on across rounds: the second
    // round starts at the third word, "in", and wraps to "at".
    EXPECT_EQ(text(BlendSegmentAdventureBase::createRounds(three, 5, 2)), "[at it][in at][it in][at it][in at]");
    EXPECT_EQ(text(BlendSegmentAdventureBase::createRounds(three, 0)), "");
    EXPECT_EQ(text(BlendSegmentAdventureBase::createRounds({}, 0)), "");
    EXPECT_EQ(text(BlendSegmentAdventureBase::createRounds({}, 3)), "");  // nothing to cycle through
    struct Case {
        int roundChange;
        std::vector<int> types;
    };
    // With a change of 2, indices 0 and 2 get type 1. A change of 0 must give type 0 throughout.
    for (const Case& c : std::vector<Case>{{2, {1, 0, 1, 0}}, {0, {0, 0, 0, 0}}, {1, {1, 1, 1, 1}}}) {
        std::vector<int> types;
        for (int i = 0; i < 4; ++i) types.push_back(BlendSegmentAdventureBase::getRoundTypeForRoundIndex(i, c.roundChange));
        EXPECT_EQ(types, c.types) << c.roundChange;
    }
}

TEST_F(AdventureWorld, ObjectsSlowDownToTheStopLine) {
    std::vector<Ref<qorkit::QORObject>> rocks;
    for (double x : {800.0, 625.0, 600.0}) {
        rocks.push_back(make<qorkit::QORObject>());
        rocks.back()->setPosition(x, 10);
    }
    // At 625 a rock is 25 from the line, half of the 50, and moves 50 instead of the full 100. At
    // 600 it stays put.
    BlendSegmentAdventureBase::moveObjectsToStoppingPoint(rocks, -100, 0, 50, 600);
    EXPECT_DOUBLE_EQ(rocks[0]->get_position().x, 700);
    EXPECT_DOUBLE_EQ(rocks[1]->get_position().x, 575);
    EXPECT_DOUBLE_EQ(rocks[2]->get_position().x, 600);
    EXPECT_DOUBLE_EQ(rocks[2]->get_position().y, 10);
}

TEST_F(AdventureWorld, WordBubblesAndProgressFollowTheWord) {
    auto base = start<BlendSegmentAdventureBase>();
    base->startWord(word("sat"));
    ASSERT_EQ(base->_wordGPCs.size(), 3u);
    EXPECT_DOUBLE_EQ(base->_wordGPCs[0]->get_position().x, -100);
    EXPECT_DOUBLE_EQ(base->_wordGPCs[2]->get_position().x, 100);

    // Two rounds of one two-GPC word make four steps, so each GPC is worth a quarter.
    base->_rounds = BlendSegmentAdventureBase::Rounds{{word("at")}, {word("it")}};
    std::vector<double> progress;
    auto bar = [&] { progress.push_back(base->ui->_progressBar->progress); };
    base->startRound({word("at")}, 1);
    base->startWord(word("at"));
    bar();
    EXPECT_FALSE(base->isCorrectGPC(gpcs[4]));
    EXPECT_TRUE(base->isCorrectGPC(gpcs[1]));
    base->completeGPC();
    bar();
    base->completeGPC();  // the round's last word: the game plays its reward, then moves on
    bar();
    base->nextRound();
    base->startWord(word("it"));
    bar();
    base->completeGPC();
    bar();
    base->completeGPC();
    bar();
    // The bar shows a started game at no less than its minimum.
    const double m = base->ui->_progressBar->_barMinimumProgress;
    // One entry per bar() call. The second 0.25 is the finished first round, whose last quarter
    // shows only after nextRound and startWord.
    const std::vector<double> fractions{0, 0.25, 0.25, 0.5, 0.75, 1};
    ASSERT_EQ(progress.size(), fractions.size());
    for (std::size_t i = 0; i < fractions.size(); ++i)
        EXPECT_NEAR(progress[i], fractions[i] > 0 ? m + fractions[i] * (1 - m) : 0, 1e-9) << i;
    EXPECT_TRUE(base->_completed);
    EXPECT_FALSE(base->isCorrectGPC(gpcs[4]));  // past the word's end
}

TEST_F(AdventureWorld, NoWordsEndTheGameAsCancelled) {
    auto base = start<BlendSegmentAdventureBase>();
    base->start(BlendSegmentAdventureBase::createRounds({}, 4));
    EXPECT_TRUE(chapter->_currentWorldComplete);
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_space:s", "minigame_cancelled:game_space:s"}));
}
