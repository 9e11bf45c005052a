/*
 * Plays the toy ship game and checks its score, progress, steering, final picture of a round and
 * way back to the launching world. Some tests launch the world and drive it frame by frame through
 * the stepper, with touches as input where a player is needed; others make a bare world and call
 * its methods directly. The full play depends on order: a wrong pad is collected while progress is
 * still zero, then right pads carry the game to its finished state.
 */
#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/toyship/Pad.h"
#include "kqcore/games/toyship/ToyShipWorld.h"
#include "kqcore/ui/Timer.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/text/QORText.h"

#include <cmath>

using namespace games_test;
using kqcore::games::toyship::Pad;
using kqcore::games::toyship::ToyShipWorld;

namespace {

class ToyShipTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        // Seeded before a test makes its world, so the draws made while the world is built repeat
        // as well; the golden picture depends on that.
        seedDraws(5);
        qorkit::assets::QORAssets::preloadDefinitions({"kqgames/assets/toyship/toyship.json"});
        kqcore::Audio::init();
        goals->id = "game_toyship";
    }
    // Gives the game 1800 frames, 30 seconds at 60 Hz, to reach the state. The fatal assertion
    // returns from this helper alone, and the calling test carries on.
    void playUntil(ToyShipWorld& ship, int state) {
        for (int i = 0; i < 60 * 30 && ship.state != state; ++i) stepper->frame();
        ASSERT_EQ(ship.state, state);
    }
    // One update of a player who holds the fire button down with one finger and with the other
    // pushes the joystick under the lowest falling pad it wants (a right or a wrong one), out of the
    // way of the pads it does not want.
    void playFrame(ToyShipWorld& game, bool wantRight) {
        const qorkit::geom::QORVector2D& at = game._ship->get_position();
        if (!fireHeld) {
            input->touchBegin(1, 720, 560);
            fireHeld = true;
        }
        // A pad counts while it is fully opaque, between just above the screen and 30 points below
        // the ship, and not too near either side. Pads outside these limits are neither chased nor
        // dodged.
        auto falling = [&](const Pad& pad) {
            const qorkit::geom::QORVector2D& p = pad.get_position();
            return pad.get_alpha() == 1 && p.y > -100 && p.y < at.y + 30 && p.x > 60 && p.x < 740;
        };
        const Pad* wanted = nullptr;
        for (const auto& pad : game._pads)
            if (falling(*pad) && pad->correctPad == wantRight &&
                (!wanted || pad->get_position().y > wanted->get_position().y))
                wanted = pad.get();
        double goal = wanted ? wanted->get_position().x : at.x;
        // An unwanted pad less than 160 points above the ship and within 70 of the goal moves the
        // goal 130 points past it, towards the middle. With such a pad at 300 and the goal at 320,
        // the goal becomes 430; with the pad at 500 it would have become 370.
        for (const auto& pad : game._pads) {
            const qorkit::geom::QORVector2D& p = pad->get_position();
            if (falling(*pad) && pad->correctPad != wantRight && p.y > at.y - 160 && std::abs(p.x - goal) < 70)
                goal = p.x + (p.x < 400 ? 130 : -130);
        }
        // Within 8 points of the goal the joystick is let go, which keeps the ship from swinging
        // to and fro across it. Otherwise the finger sits 60 points to one side of x 100, at 160
        // or 40.
        const double push = std::abs(goal - at.x) < 8 ? 0 : (goal > at.x ? 60 : -60);
        if (push == 0 && steering) {
            input->touchEnd(2, 100, 560);
            steering = false;
        } else if (push != 0) {
            if (steering) input->touchMove(2, 100 + push, 560);
            else input->touchBegin(2, 100 + push, 560);
            steering = true;
        }
        stepper->frame();
    }
    // Both flags outlast a single playFrame call: a finger that is already down must be moved or
    // lifted, not begun again.
    bool fireHeld = false;
    bool steering = false;
    // Adds up the saved attempts with the given result over all the fixture's GPCs, so it counts
    // catches whatever GPC they were recorded for.
    int attempts(bool right) {
        int n = 0;
        for (const GPC& g : gpcs)
            for (int i = 0; i < save->gpcPerformance.getAttemptsForGPC(g); ++i)
                n += save->gpcPerformance.getResultForAttempt(g, i) == right ? 1 : 0;
        return n;
    }
};

TEST_F(ToyShipTest, PlayedToItsEndWithWrongAndRightPadsThenBackToTheLaunchingWorld) {
    auto game = launch<ToyShipWorld>();
    playUntil(*game, ToyShipWorld::STATE_PLAY);
    for (int i = 0; i < 60 * 60 && attempts(false) == 0; ++i) playFrame(*game, false);
    ASSERT_EQ(attempts(false), 1);
    EXPECT_EQ(game->state, ToyShipWorld::STATE_INSTRUCTIONS);
    EXPECT_DOUBLE_EQ(game->_progress, 0);  // a wrong pad at no progress leaves it at none
    // The same two fingers may still be down from the wrong-pad loop; playFrame carries on from
    // its flags.
    for (int i = 0; i < 60 * 180 && game->state != ToyShipWorld::STATE_FINISHED; ++i) playFrame(*game, true);
    EXPECT_GT(game->_score, 700);
    ASSERT_EQ(game->state, ToyShipWorld::STATE_FINISHED);
    // Seven right pads fill the bar; a pad dodged too late costs one more right pad.
    EXPECT_EQ(attempts(true), 7 + (attempts(false) - 1));
    for (int i = 0; i < 60 * 15 && core->world != world; ++i) stepper->frame();
    EXPECT_EQ(core->world, world);
    EXPECT_EQ(chapter->events,
              (std::vector<std::string>{"minigame_started:game_toyship:s", "minigame_completed:game_toyship:s"}));
}

TEST_F(ToyShipTest, GoldenOfTheFirstRound) {
    auto game = launch<ToyShipWorld>();
    playUntil(*game, ToyShipWorld::STATE_PLAY);
    stepper->frames(30);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "toyship_first_round.png"));
}

// Calls the collecting methods directly, so the sums do not depend on where pads fall. Six right
// pads give 6 * 0.15 = 0.9, short of the end; a seventh would pass 1. The wrong pad takes one step
// of 0.15 back.
TEST_F(ToyShipTest, RightPadsScoreMoreInARowAndSevenFinishAWrongOneCostsProgress) {
    auto game = launch<ToyShipWorld>();
    game->set_state(ToyShipWorld::STATE_PLAY);
    // The nth right pad in a row adds n * 100: 100, then 200 more makes 300, then 300 more makes
    // 600, up to 1500 + 600 = 2100.
    const int scores[] = {100, 300, 600, 1000, 1500, 2100};
    for (int score : scores) {
        game->correctPadCollected(*game->_pads[0]);
        EXPECT_EQ(game->_score, score);
    }
    EXPECT_NEAR(game->_progress, 0.9, 1e-9);
    EXPECT_EQ(game->state, ToyShipWorld::STATE_PLAY);
    game->incorrectPadCollected();
    EXPECT_EQ(game->_chainCounter, 0);
    EXPECT_EQ(game->_score, 2100);  // the chain goes, the score stays
    EXPECT_NEAR(game->_progress, 0.75, 1e-9);
    EXPECT_EQ(game->state, ToyShipWorld::STATE_INSTRUCTIONS);
}

TEST_F(ToyShipTest, TheScoreLineShowsTheChain) {
    auto game = launch<ToyShipWorld>();
    game->set_state(ToyShipWorld::STATE_PLAY);
    // The line shows this running figure and not _score, which is why the test sets it by hand.
    game->_showAccumulatingScore = 300;
    const std::vector<std::pair<int, std::string>> cases{
        {1, "Score: 300"},        {2, "Score: 300   2 chains!"}, {3, "Score: 300   3 X"},
        {4, "Score: 300   4 X !"}, {5, "Score: 300   5 X !!"},     {6, "Score: 300   6 X !!!"},
        {9, "Score: 300   9 X !!!"},
    };
    // A chain of one is not mentioned, two has its own wording, and from four on there is one
    // exclamation mark per pad above three, stopping at three marks.
    for (const auto& [chain, text] : cases) {
        game->_chainCounter = chain;
        EXPECT_EQ(game->scoreText(), text);
    }
    game->set_state(ToyShipWorld::STATE_FINISHED);
    EXPECT_EQ(game->scoreText(), "Score: 300");
}

// The time bonus for the timer's elapsed share; a late finish adds nothing and takes nothing away.
TEST_F(ToyShipTest, TheTimeBonusNeverLowersTheScore) {
    // The expected bonus falls evenly from 1000 at no time to 0 at 90 seconds: after 30 seconds
    // two thirds remain, 666.67, rounded to 667. At 120 the same line would be negative, so it is
    // held at 0.
    const std::vector<std::pair<double, int>> cases{{30, 667}, {90, 0}, {120, 0}, {0, 1000}};
    for (const auto& [elapsed, bonus] : cases) {
        auto game = make<ToyShipWorld>(save, goals, nullptr);
        game->_score = 500;
        game->timer->elapsed = elapsed;
        auto script = game->showFinalScore();
        game->run(script);
        // This world was not launched, so the test itself steps it. Six seconds of updates let the
        // script finish adding the bonus before the score is read.
        for (int i = 0; i < 60 * 6; ++i) game->update(1.0 / 60);
        EXPECT_EQ(game->_score, 500 + bonus) << elapsed;
        game->dispose();
    }
}

TEST_F(ToyShipTest, WithoutADistractorEveryPadIsRight) {
    // Emptied before the launch, because the pads get their GPCs from the goals when the world is
    // set up.
    goals->otherGPCsPriority = std::vector<GPC>{};
    auto game = launch<ToyShipWorld>();
    for (const auto& pad : game->_pads) {
        EXPECT_EQ(pad->get_bubbleData(), gpcs[0]);
        EXPECT_TRUE(pad->correctPad);
    }
}

// Slowing has to compound over time: a plain factor of 1 - k * dt would give 1 - k / 30 in one
// step but (1 - k / 60) squared in two, and the velocities would differ.
TEST_F(ToyShipTest, ShipSteeringPlaysAlikeAt30And60Hz) {
    auto a = make<ToyShipWorld>(save, goals, nullptr);
    auto b = make<ToyShipWorld>(save, goals, nullptr);
    for (ToyShipWorld* s : {a.get(), b.get()}) {
        s->_ship->setPosition(400, 450);
        s->_velocity.set(600, 100);
    }
    a->updateShip(1.0 / 30);
    b->updateShip(1.0 / 60);
    b->updateShip(1.0 / 60);
    EXPECT_NEAR(a->_velocity.x, b->_velocity.x, 1e-9);
    EXPECT_NEAR(a->_velocity.y, b->_velocity.y, 1e-9);
    // Far outside the view on purpose: a single update must bring the ship back to the right
    // limit, whatever its speed.
    b->_ship->setPosition(2000, 450);
    b->updateShip(1.0 / 60);
    EXPECT_DOUBLE_EQ(b->_ship->get_position().x, b->camera->viewportWidth - 100);  // kept inside the band
    a->dispose();
    b->dispose();
}

}  // namespace
