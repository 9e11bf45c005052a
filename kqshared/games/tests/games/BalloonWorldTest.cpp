#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/balloon/BalloonWorld.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/StarCounter.h"
#include "kqcore/world/UIController.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/sys/flash/FlashAPI.h"

#include <cmath>

using namespace games_test;
using kqcore::games::balloon::BalloonWorld;
using qorkit::QORObject;
using Words = std::vector<Ref<kqcore::phonics::WordData>>;

namespace {

class BalloonTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        kqcore::Audio::init();
        goals->id = "game_balloon";
        goals->words = Words{word("at"), word("it")};
    }
    // Runs until the current GPC's balloons have come up and the monster may take one (at most 60 s).
    void settle(BalloonWorld& b) {
        // Three updates a frame while waiting: the game loop takes up to three due steps per frame.
        for (int i = 0; i < 1200; ++i) {
            if (b.complete) return;
            if (b.state == BalloonWorld::STATE_FALLING && b._gpcOptionBalloons &&
                b._gpcIndex < static_cast<int>(b._gpcOptionBalloons->size())) {
                const auto& set = (*b._gpcOptionBalloons)[static_cast<std::size_t>(b._gpcIndex)];
                if (set.front()->world && set.front()->get_position().y < 360) return;
            }
            stepper->frame(3 * stepper->step());
        }
        FAIL() << "the balloons never came: state " << b.state;
    }
    static QORObject* balloon(BalloonWorld& b, bool right) {
        return optionAnswering(b, (*b._gpcOptionBalloons)[static_cast<std::size_t>(b._gpcIndex)], right);
    }
    // A tap takes the balloon in a letters round; in a sounds round the first tap sends the monster
    // under it and the second takes it.
    void take(BalloonWorld& b, QORObject& target) {
        const int gpc = b._gpcIndex;
        const auto word = b._word;
        press(target.get_position().x, target.get_position().y);
        if (b._roundType == 0 && b._word == word && b._gpcIndex == gpc && b.state == BalloonWorld::STATE_FALLING) {
            EXPECT_EQ(b._selected, &target);
            EXPECT_DOUBLE_EQ(b._monsterGoalX, target.get_position().x);
            run(0.5);  // the monster gets there; a second press at once would be a double click
            press(target.get_position().x, target.get_position().y);
        }
    }
    void playWord(BalloonWorld& b) {
        const auto word = b._word;
        while (b._word == word && !b.complete && b.state != BalloonWorld::STATE_BONUS) {
            settle(b);
            if (b._word != word || b.complete) return;
            const int gpc = b._gpcIndex;
            take(b, *balloon(b, true));
            ASSERT_TRUE(b._gpcIndex == gpc + 1 || b.state == BalloonWorld::STATE_BONUS) << "not taken";
        }
    }
};

TEST_F(BalloonTest, PlayedToItsEndWithRightAndWrongBalloonsAndBackToTheLaunchingWorld) {
    auto b = launch<BalloonWorld>();
    EXPECT_EQ(b->state, BalloonWorld::STATE_INSTRUCTING);
    settle(*b);
    ASSERT_EQ(b->_rounds->size(), 2u);  // one word a round
    EXPECT_EQ(b->_roundType, 1);
    // The second GPC's balloons wait below the screen.
    const auto& waiting = (*b->_gpcOptionBalloons)[1].front();
    EXPECT_DOUBLE_EQ(waiting->get_position().y, b->camera->viewportHeight + 50);

    // A wrong balloon: the set flies off, the monster drops and bounces back, the word starts again.
    take(*b, *balloon(*b, false));
    EXPECT_EQ(b->state, BalloonWorld::STATE_INSTRUCTING);
    run(2.2);
    EXPECT_EQ(b->state, BalloonWorld::STATE_FALLING);
    EXPECT_EQ(b->_gpcIndex, 0);
    for (const auto& set : *b->_gpcOptionBalloons)
        for (const auto& o : set) EXPECT_GT(o->get_position().y, b->camera->viewportHeight - 100);

    // A right balloon fills the word's balloon for its GPC.
    settle(*b);
    take(*b, *balloon(*b, true));
    EXPECT_EQ(b->_gpcIndex, 1);
    EXPECT_EQ(b->_wordGPCsBalloons[0]->visual->asset, b->_balloonGraphics[1]);
    EXPECT_EQ(b->_wordGPCsBalloons[1]->visual->asset, b->_balloonGraphics[0]);
    playWord(*b);
    ASSERT_EQ(b->state, BalloonWorld::STATE_BONUS);
    // Under the column of stars: each caught star counts at once.
    const int starsBefore = save->stars;
    b->_monsterGoalX = b->camera->viewportWidth * 0.5;
    for (int i = 0; i < 600 && b->state == BalloonWorld::STATE_BONUS; ++i) stepper->frame();
    EXPECT_GT(save->stars, starsBefore);
    ASSERT_EQ(b->_word, word("it"));
    EXPECT_EQ(b->_roundType, 0);

    playWord(*b);
    for (int i = 0; i < 1200 && chapter->events.size() < 2; ++i) stepper->frame(3 * stepper->step());
    EXPECT_TRUE(b->complete);
    EXPECT_EQ(b->state, BalloonWorld::STATE_LANDED);
    EXPECT_NEAR(b->_monster->get_position().y, b->camera->viewportHeight - 90, 1e-6);
    EXPECT_EQ(chapter->events,
              (std::vector<std::string>{"minigame_started:game_balloon:s", "minigame_completed:game_balloon:s"}));
    run(0.5);
    EXPECT_EQ(core->world, world);
}

// A second-edition village's word game: "ch" is one GPC of two letters, so each word has a balloon
// fewer than letters. Every word is played in turn, letters and sounds rounds alternating, a wrong
// balloon first in each, until the monster lands and the game goes back to the launching world.
class BalloonVillageWordsTest : public BalloonTest {
protected:
    void SetUp() override {
        BalloonTest::SetUp();
        for (const char* t : {"ch", "e", "ss", "ck"})
            gpcs.push_back(make<kqcore::phonics::GPCData>(Dynamic::object({{"grapheme", t}, {"phoneme", t}})));
        for (const char* w : {"chess", "chick", "chip", "chin"})
            words.push_back(make<kqcore::phonics::WordData>(Dynamic::object({{"word", w}})));
        kqcore::Phonics::reset();
        kqcore::Phonics::init(gpcs, words);
        goals->words = Words{word("chess"), word("chick"), word("chip"), word("chin")};
        goals->targetGPCs = std::vector<GPC>{gpcs[6]};
        goals->otherGPCsPriority = std::vector<GPC>{gpcs[7], gpcs[3], gpcs[5], gpcs[8], gpcs[9], gpcs[0]};
    }
};

TEST_F(BalloonVillageWordsTest, EveryWordPlayedInLettersAndSoundsRoundsToTheLanding) {
    auto b = launch<BalloonWorld>();
    settle(*b);
    ASSERT_EQ(b->_rounds->size(), 4u);
    for (const char* expected : {"chess", "chick", "chip", "chin"}) {
        SCOPED_TRACE(expected);
        settle(*b);
        ASSERT_EQ(b->_word, word(expected));
        const int round = b->_roundIndex;
        EXPECT_EQ(b->_roundType, round % 2 == 0 ? 1 : 0);
        ASSERT_EQ(b->_word->gpcs().size(), 3u);  // ch + two: a letter fewer than the word has
        EXPECT_EQ(b->_wordGPCsBalloons.size(), 3u);
        EXPECT_EQ(b->_gpcOptionBalloons->size(), 3u);
        // A wrong balloon: the monster drops and bounces back, and the word starts again.
        take(*b, *balloon(*b, false));
        ASSERT_EQ(b->state, BalloonWorld::STATE_INSTRUCTING);
        settle(*b);
        ASSERT_EQ(b->_gpcIndex, 0);
        playWord(*b);
        if (round + 1 < 4) {
            ASSERT_EQ(b->state, BalloonWorld::STATE_BONUS);
            for (const auto& filled : b->_wordGPCsBalloons) EXPECT_EQ(filled->visual->asset, b->_balloonGraphics[1]);
        }
    }
    for (int i = 0; i < 1200 && chapter->events.size() < 2; ++i) stepper->frame(3 * stepper->step());
    EXPECT_TRUE(b->complete);
    EXPECT_EQ(b->state, BalloonWorld::STATE_LANDED);
    EXPECT_EQ(chapter->events,
              (std::vector<std::string>{"minigame_started:game_balloon:ch", "minigame_completed:game_balloon:ch"}));
    run(0.5);
    EXPECT_EQ(core->world, world);
}

// The window losing focus pauses the game and getting it back resumes it, however the platform
// orders its focus and activation events, wherever in the last word it happens (its announcement,
// a fall) and with presses made while paused: the game goes on to the landing each time.
TEST_F(BalloonVillageWordsTest, FocusLostAndRegainedAnywhereInTheLastWordLeavesItPlayable) {
    using Events = std::vector<std::string>;
    const std::vector<Events> orders = {{"out", "in"},       {"out", "deactivate", "activate", "in"},
                                        {"deactivate", "deactivate", "activate"}, {"out", "out", "in"},
                                        {"deactivate", "in"}, {"out", "activate"}};
    for (const Events& events : orders)
        for (const char* moment : {"balloons up", "falling", "announcing"}) {
            SCOPED_TRACE(testing::Message() << events.front() << " ... " << events.back() << " while " << moment);
            auto b = launch<BalloonWorld>();
            while (b->_word != word("chin") && !HasFailure()) {
                settle(*b);
                playWord(*b);
                for (int i = 0; i < 600 && b->state == BalloonWorld::STATE_BONUS; ++i) stepper->frame();
            }
            settle(*b);
            if (std::string(moment) == "falling") take(*b, *balloon(*b, false));
            if (std::string(moment) == "announcing") b->restartWord();
            for (const std::string& e : events) {
                if (e == "out") input->focusOut();
                if (e == "in") input->focusIn();
                if (e == "deactivate") input->deactivate();
                if (e == "activate") input->activate();
                // A press on the sky below the monster: taken by nothing, paused or not.
                press(b->_monster->get_position().x, b->camera->viewportHeight - 10);
            }
            run(1);  // presses made while paused are caught up first
            EXPECT_FALSE(core->paused);
            while (!b->complete && !HasFailure() && b->state != BalloonWorld::STATE_LANDING) {
                settle(*b);
                if (!b->complete) playWord(*b);
            }
            for (int i = 0; i < 1200 && !b->complete; ++i) stepper->frame(3 * stepper->step());
            EXPECT_TRUE(b->complete) << "state " << b->state;
            run(1);
            if (HasFailure()) return;
        }
}

TEST_F(BalloonTest, WithAMouseTheMonsterFollowsThePointerAndAPressAnywhereTakes) {
    qorkit::input::QORInput::_api()->isTouch = false;
    auto b = start<BalloonWorld>();
    ASSERT_TRUE(b->_highlight->world);  // the column shows only where there is a pointer
    settle(*b);
    QORObject* right = balloon(*b, true);
    input->mouseMove(right->get_position().x, 100);
    run(2);  // the monster eases in: two seconds bring it well within a point of the pointer
    EXPECT_NEAR(b->_monster->get_position().x, right->get_position().x, 1);
    EXPECT_EQ(b->_selected, right);
    EXPECT_DOUBLE_EQ(b->_highlight->get_position().x, right->get_position().x);
    press(right->get_position().x, 40);  // far above the balloon
    EXPECT_EQ(b->_gpcIndex, 1);
    qorkit::input::QORInput::_api()->isTouch = true;
}

TEST_F(BalloonTest, BalloonsStopAtTheirHeightAndSteeringPlaysAlikeAt30And60Hz) {
    struct Case {
        double dt;
        int steps;
    };
    std::vector<double> monsterX;
    for (const Case& c : {Case{1.0 / 60, 600}, Case{1.0 / 30, 300}}) {
        auto b = make<BalloonWorld>(save, goals, nullptr);
        b->startRound(Words{word("at")}, 1);
        b->set_state(BalloonWorld::STATE_FALLING);
        b->_monsterGoalX = 600;
        double lowest = 1e9;
        for (int i = 0; i < c.steps; ++i) {
            if (i == 6 * c.steps / 600) monsterX.push_back(b->_monster->get_position().x);  // after 0.1 s
            b->update(c.dt);
            for (const auto& o : b->_gpcOptionBalloons->front()) lowest = std::min(lowest, o->get_position().y);
        }
        EXPECT_GE(lowest, BalloonWorld::BALLOON_STOP_HEIGHT) << c.dt;
        EXPECT_NEAR(lowest, BalloonWorld::BALLOON_STOP_HEIGHT, 1) << c.dt;
        b->dispose();
    }
    EXPECT_NEAR(monsterX[0], monsterX[1], 1e-9);
}

// The word rides above the monster but never over the HUD's star counter or progress bar: under the
// outer balloons it slides clear of them, in the middle it stays centred on the monster.
TEST_F(BalloonTest, TheWordStaysClearOfTheStarCounterAndTheProgressBar) {
    auto bounds = [](QORObject& o) {
        qorkit::geom::QORRect r;
        o.getBoundsInternal(r, true, QORObject::SPACE_WORLD);
        return r;
    };
    auto overlap = [](const qorkit::geom::QORRect& a, const qorkit::geom::QORRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const char* w : {"at", "spin"}) {
        auto b = make<BalloonWorld>(save, goals, nullptr);
        ASSERT_TRUE(b->ui->_starCounter && b->ui->_progressBar);
        b->startRound(Words{word(w)}, 1);
        b->set_state(BalloonWorld::STATE_FALLING);
        const double width = b->camera->viewportWidth;
        for (double x : {0.0, width / 4, width / 2, width * 3 / 4, width}) {
            SCOPED_TRACE(std::string(w) + " at " + std::to_string(x));
            b->_monsterGoalX = x;
            for (int i = 0; i < 300; ++i) b->update(1.0 / 60);
            b->_monster->setPosition(x, b->_monster->get_position().y);
            b->update(1.0 / 60);
            const qorkit::geom::QORRect shown = bounds(*b->_wordObject);
            ASSERT_GT(shown.width, 0);
            EXPECT_FALSE(overlap(shown, bounds(*b->ui->_starCounter))) << shown.x << " " << shown.width;
            EXPECT_FALSE(overlap(shown, bounds(*b->ui->_progressBar))) << shown.x << " " << shown.width;
            EXPECT_LT(shown.y, bounds(*b->ui->_starCounter).y + bounds(*b->ui->_starCounter).height)
                << "the word is at the counters' height";
            if (x == width / 2 && std::string(w) == "at") {
                EXPECT_NEAR(shown.x + shown.width / 2, x, 1) << "centred on the monster";
            }
        }
        b->dispose();
    }
}

TEST_F(BalloonTest, NoWordsEndTheGameCleanly) {
    goals->words = std::nullopt;
    goals->targetGPCs = std::vector<GPC>{gpcs[5]};
    goals->otherGPCsPriority = std::vector<GPC>{};
    kqcore::Phonics::reset();
    kqcore::Phonics::init(gpcs, Words{});
    launch<BalloonWorld>();
    for (int i = 0; i < 60; ++i) stepper->frame();
    EXPECT_EQ(chapter->events,
              (std::vector<std::string>{"minigame_started:game_balloon:n", "minigame_cancelled:game_balloon:n"}));
    EXPECT_EQ(core->world, world);
}

TEST_F(BalloonTest, FirstRoundGolden) {
    // Known draws: the monster's looks, the clouds and the order of the options.
    seedDraws(7);
    auto b = start<BalloonWorld>();
    settle(*b);
    run(1);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "balloon_first_round.png"));
}

}  // namespace
