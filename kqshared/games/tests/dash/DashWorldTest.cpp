// The dash game's scene and rounds: layout, cage, flashes, treats, the choice of GPCs, the deal,
// right and wrong pads, and both themed games played to their end by taps.
#include "DashFixture.h"

#include "kqcore/minigame/GameData.h"
#include "kqcore/games/dash/DashProperties.h"
#include "kqcore/games/dash/DashWorldFlower.h"
#include "kqcore/games/dash/DashWorldLava.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/objects/Food.h"
#include "kqcore/session/GPCPerformanceData.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/WorldObject.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORVisual.h"

#include <cmath>
#include <filesystem>

using namespace games_test;
using kqcore::games::dash::DashProperties;
using kqcore::games::dash::DashWorldFlower;
using kqcore::games::dash::DashWorldLava;

namespace {

class DashWorldTest : public DashGame {
protected:
    void SetUp() override {
        DashGame::SetUp();
        // With the draws fixed, each run deals the same pads. Tests that look for a second right
        // pad or for a wrong one depend on what is dealt.
        seedDraws(7);
    }
    std::string playing(const qorkit::QORObject& o) { return o.visual->get_currentAnimation().value_or("none"); }
    // Lands the monster on every right pad of the round (after a wrong one first, when asked).
    void playRound(DashWorld& dash, bool wrongFirst) {
        ASSERT_TRUE(runUntil(dash, DashWorld::STATE_WAIT_FOR_TAP)) << dash.state;
        // A deal may hold no wrong pad at all, for instance when the set is just the answer, and
        // then this step is skipped. A wrong landing leads back to DEAL, so the right pads must be
        // looked up again after it.
        if (wrongFirst && pad(dash, false)) {
            tap(dash, *pad(dash, false));
            ASSERT_TRUE(runUntil(dash, DashWorld::STATE_DEAL));
            ASSERT_TRUE(runUntil(dash, DashWorld::STATE_WAIT_FOR_TAP));
        }
        // The lookup passes over completed pads, so each landing takes one away and the loop ends
        // when it returns null. After the last right pad there is no further wait for a tap, as
        // the round may have moved on by then.
        while (Pad* right = pad(dash, true)) {
            ASSERT_TRUE(runUntil(dash, DashWorld::STATE_WAIT_FOR_TAP));
            tap(dash, *right);
            // Forty frames of three steps at 60 Hz give the landing two seconds.
            for (int i = 0; i < 40 && right->getState() != Pad::STATE_COMPLETE; ++i) stepper->frame(3.0 / 60);
            ASSERT_EQ(right->getState(), Pad::STATE_COMPLETE);
        }
    }
    // Hops along the path pad by pad from the first, where the world puts the monster (only the
    // next pad is in view).
    void hopAlong(DashWorld& dash) {
        ASSERT_TRUE(runUntil(dash, DashWorld::STATE_PATH_HOPPING, 30)) << dash.state;
        std::size_t next = 1;
        while (dash.state != DashWorld::STATE_ARRIVAL) {
            // A tap made without user control, or while a pad is still activated, would not start
            // the next hop at once, so both must clear first.
            for (int i = 0; i < 40 && (!dash._monsterController->get_userControlled() || dash.activatedPad); ++i)
                stepper->frame(3.0 / 60);
            // Should the arrival never come, the test fails here and does not index past the last
            // pad.
            ASSERT_LT(next, dash._pads.size());
            tap(dash, *dash._pads[next++]);
            for (int i = 0; i < 40 && dash.state == DashWorld::STATE_HOP_LANDED; ++i) stepper->frame(3.0 / 60);
            // Once the last pad has been tapped there is nothing left to hop to, so ARRIVAL has to
            // follow within two seconds. Without this wait the loop would come round again and
            // fail on the bounds check.
            if (next == dash._pads.size()) {
                ASSERT_TRUE(runUntil(dash, DashWorld::STATE_ARRIVAL, 2)) << dash.state;
            }
        }
    }
};

TEST_F(DashWorldTest, SceneIsLaidOutRoundTheFirstVillager) {
    auto dash = start<DashWorldFlower>();
    const double cx = dash->camera->viewportWidth / 2, cy = dash->camera->viewportHeight / 2;
    ASSERT_EQ(dash->_pads.size(), 7u);
    EXPECT_DOUBLE_EQ(dash->_pads[0]->get_position().x, cx);  // straight below the villager
    EXPECT_DOUBLE_EQ(dash->_pads[0]->get_position().y, cy + 225);
    // The seven pads stand evenly on a circle of radius 225, starting below the villager: pad 1 is
    // a seventh of a turn on, at cx + 225 * sin(51.4 degrees), about cx + 175.9.
    EXPECT_NEAR(dash->_pads[1]->get_position().x, cx + 225 * std::sin(6.28318530718 / 7), 1e-9);
    // Seven platforms belong to the pads and one to the cage. The cage's comes first in the list,
    // so platform and pad indices are one apart.
    EXPECT_EQ(dash->_platforms.size(), 8u);
    EXPECT_EQ(dash->_platforms[0]->parent, dash->_cageBack.get());
    // The path goes one leg of 3072 to the right and then one of 2304 up, since y grows downwards.
    const double villagers[][2] = {{cx, cy}, {cx + 3072, cy}, {cx + 3072, cy - 2304}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(dash->_villagers[i]->get_position().x, villagers[i][0]);
        EXPECT_DOUBLE_EQ(dash->_villagers[i]->get_position().y, villagers[i][1]);
    }
    EXPECT_EQ(dash->_puzzleAreaDetails.size(), 40u);
    EXPECT_EQ(dash->_travelAreaDetails.size(), 20u);
    EXPECT_EQ(dash->bgTiles.size(), 4u);
    EXPECT_EQ(dash->bgTiles[0]->name, "backgroundTile");
    EXPECT_EQ(dash->_flashFx.size(), 7u);
    EXPECT_EQ(dash->state, DashWorld::STATE_ARRIVAL);
    EXPECT_EQ(dash->backgroundColor, DashWorldFlower::DEFAULT_BACKGROUND_COLOR);
}

// Every pad takes a tap wherever it sits round the cage; a tap on another pad while the monster is
// in the air is kept, and the monster jumps there once it has landed.
TEST_F(DashWorldTest, EveryPadTakesATapAndATapInTheAirIsJumpedToOnLanding) {
    auto dash = launch<DashWorldFlower>();
    ASSERT_TRUE(runUntil(*dash, DashWorld::STATE_WAIT_FOR_TAP));
    // Control taken away: a tap is only kept, so each pad can be tried in turn.
    dash->_monsterController->set_userControlled(false);
    for (std::size_t i = 0; i < dash->_pads.size(); ++i) {
        tap(*dash, *dash->_pads[i]);
        stepper->frames(3);  // the release is seen before the next press
        EXPECT_EQ(dash->_tapInFlight, dash->_pads[i].get()) << "pad " << i;
    }
    // The tap kept for the last pad is dropped before control comes back, or the monster could
    // jump there and upset the two jumps that follow.
    dash->_tapInFlight = nullptr;
    dash->_monsterController->set_userControlled(true);

    Pad* first = pad(*dash, true);
    ASSERT_TRUE(first);
    Pad* second = nullptr;
    // Any right pad but the first will do; the loop ends up with the last one it meets.
    for (const Ref<Pad>& p : dash->_pads)
        if (p->correctPad && p.get() != first) second = p.get();
    ASSERT_TRUE(second);
    tap(*dash, *first);
    stepper->frame();
    ASSERT_EQ(dash->state, DashWorld::STATE_JUMPING);
    tap(*dash, *second);  // mid-air
    EXPECT_EQ(dash->_tapInFlight, second);
    // WAIT_FOR_TAP comes back when the first jump has landed. No further tap is made after that,
    // so the second pad can complete only through the one kept in _tapInFlight.
    ASSERT_TRUE(runUntil(*dash, DashWorld::STATE_WAIT_FOR_TAP, 3));
    EXPECT_EQ(first->getState(), Pad::STATE_COMPLETE);
    for (int i = 0; i < 40 && second->getState() != Pad::STATE_COMPLETE; ++i) stepper->frame(3.0 / 60);
    EXPECT_EQ(second->getState(), Pad::STATE_COMPLETE);
    EXPECT_EQ(dash->lastActivatedPad, second);
}

TEST_F(DashWorldTest, TheCageOpensInStepsOfSevenOverTheRightPads) {
    auto dash = start<DashWorldLava>();
    struct Case {
        int inRound, count;
        const char* front;
        const char* back;
    };
    // The number in the front clip is 7 * count / inRound rounded down: 1 of 3 gives 2.33 and
    // "open2", 2 of 3 gives 4.67 and "open4", 1 of 2 gives 3.5 and "open3". At or beyond the full
    // count both halves disappear. A round with no right pads stays closed, with no division by
    // zero.
    const Case cases[] = {
        {3, 0, "closed", "closed"},     {3, 1, "open2", "closed"},          {3, 2, "open4", "closed"},
        {3, 3, "disappearing", "disappearing"}, {3, 9, "disappearing", "disappearing"},
        {2, 1, "open3", "closed"},      {0, 1, "closed", "closed"},
    };
    for (const Case& c : cases) {
        // Going through a count of zero first keeps the clip of the previous row from carrying
        // over into this one.
        dash->updateCage(0);
        dash->correctInRound = c.inRound;
        dash->updateCage(c.count);
        EXPECT_EQ(playing(*dash->_cageFront), c.front) << c.inRound << "/" << c.count;
        EXPECT_EQ(playing(*dash->_cageBack), c.back) << c.inRound << "/" << c.count;
    }
}

TEST_F(DashWorldTest, FlashesAreReusedInTurn) {
    auto dash = start<DashWorldLava>();
    std::vector<int> used;
    for (int i = 0; i < 8; ++i) {
        qorkit::QORObject& flash = dash->magicFlashOnObject(*dash->_evilDuck, false, 5, 0);
        // The flash comes back as a reference into the pool, so its address tells which slot was
        // used. Slot 1 comes first and slot 0 seventh, and the eighth call takes slot 1 again,
        // moving the flash that the first call had placed.
        for (std::size_t k = 0; k < dash->_flashFx.size(); ++k)
            if (dash->_flashFx[k].get() == &flash) used.push_back(static_cast<int>(k));
        EXPECT_DOUBLE_EQ(flash.get_position().x, dash->_evilDuck->get_position().x + 5);
    }
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
}

TEST_F(DashWorldTest, TreatsCloserThanFiftyPointsAreEaten) {
    auto dash = start<DashWorldLava>();
    const auto& at = dash->_monster->get_position();
    // The limit is strict: at 49.9 the treat is eaten, at exactly 50 it stays. The two are offset
    // along different axes, so both x and y count towards the distance.
    auto near = dash->spawnObject(kqcore::objects::Food::getRandomFruitData(), at.x + 49.9, at.y);
    auto edge = dash->spawnObject(kqcore::objects::Food::getRandomFruitData(), at.x, at.y + 50);
    dash->eatCheck();
    EXPECT_DOUBLE_EQ(near->get_alpha(), 0);
    EXPECT_DOUBLE_EQ(edge->get_alpha(), 1);
}

TEST_F(DashWorldTest, RoundsChooseTheirRightAnswer) {
    struct Case {
        int round;
        bool onlyTarget;
        std::vector<int> others;
        int correct;  // index into gpcs
        std::size_t setSize;
    };
    const Case cases[] = {
        {0, false, {1}, 0, 2},
        {1, false, {1}, 1, 2},  // odd rounds ask for the other GPC
        {2, false, {1}, 0, 2},
        {1, true, {1}, 0, 2},
        {1, false, {}, 0, 1},  // nothing combines with the target: it stays the answer
    };
    for (const Case& c : cases) {
        // The goals are filled in before the world is made from them. Each row gets a world of its
        // own, so no answer or round count is left over from the row before.
        goals->onlyUseTargetAsGoal = c.onlyTarget;
        std::vector<GPC> others;
        for (int i : c.others) others.push_back(gpcs[static_cast<std::size_t>(i)]);
        goals->otherGPCsPriority = others;
        auto dash = make<DashWorldLava>(save, goals, nullptr);
        // getGPCs reads the number of finished rounds and sets the answer as well as returning the
        // set, so the round goes in before the call and the answer is read after it.
        dash->_roundsComplete = c.round;
        const auto set = dash->getGPCs();
        EXPECT_EQ(dash->correct, gpcs[static_cast<std::size_t>(c.correct)]) << c.round << " " << c.onlyTarget;
        EXPECT_EQ(set.size(), c.setSize);
        dash->dispose();
    }
}

TEST_F(DashWorldTest, TheDealForcesTheLeastNumberOfRightPads) {
    struct Case {
        std::vector<int> set;
        int minimum;
        int right;
    };
    // The minimum is a floor and not a quota. With {1} no draw can be right, so exactly 2 or 7
    // pads are forced; with {0} all seven draws are right already and a minimum of 2 changes
    // nothing.
    const Case cases[] = {{{1}, 2, 2}, {{1}, 7, 7}, {{0}, 2, 7}, {{1, 2}, 4, 4}};
    auto dash = start<DashWorldLava>();
    ASSERT_TRUE(runUntil(*dash, DashWorld::STATE_WAIT_FOR_TAP));
    for (const Case& c : cases) {
        dash->gpcSet.clear();
        for (int i : c.set) dash->gpcSet.push_back(gpcs[static_cast<std::size_t>(i)]);
        dash->correct = gpcs[0];
        dash->correctPadMinimum = c.minimum;
        // Setting the state by hand deals again on the same pads. It also takes the world out of
        // WAIT_FOR_TAP, or the wait on the next line would return at once with the old deal.
        dash->set_state(DashWorld::STATE_DEAL);
        ASSERT_TRUE(runUntil(*dash, DashWorld::STATE_WAIT_FOR_TAP));
        int right = 0;
        for (const Ref<Pad>& p : dash->_pads) right += p->correctPad;
        EXPECT_EQ(right, c.right) << c.minimum;
        // This count is what updateCage divides by, so it has to match the pads really dealt,
        // forced ones included.
        EXPECT_EQ(dash->correctInRound, c.right);
    }
}

TEST_F(DashWorldTest, AWrongPadClosesEverythingAndDealsOneMoreRightPad) {
    auto dash = start<DashWorldLava>();
    ASSERT_TRUE(runUntil(*dash, DashWorld::STATE_WAIT_FOR_TAP));
    Pad* right = pad(*dash, true);
    // One right landing comes first so that there is progress to lose: a count of 1 and a cage
    // partly open. Otherwise the checks for 0 and "closed" after the wrong pad would prove
    // nothing.
    tap(*dash, *right);
    ASSERT_TRUE(runUntil(*dash, DashWorld::STATE_WAIT_FOR_TAP));
    EXPECT_EQ(right->getState(), Pad::STATE_COMPLETE);
    EXPECT_EQ(dash->correctSelected, 1);
    EXPECT_NE(playing(*dash->_cageFront), "closed");
    const GPC before = dash->correct;
    Pad* wrong = pad(*dash, false);
    ASSERT_TRUE(wrong);
    // WAIT_FOR_TAP can be reached before the monster is back under user control, so up to a second
    // is allowed for that.
    for (int i = 0; i < 20 && !dash->_monsterController->get_userControlled(); ++i) stepper->frame(3.0 / 60);
    tap(*dash, *wrong);
    ASSERT_TRUE(runUntil(*dash, DashWorld::STATE_DEAL));
    EXPECT_EQ(dash->correctSelected, 0);
    EXPECT_EQ(dash->correctPadMinimum, 3);
    EXPECT_EQ(playing(*dash->_cageFront), "closed");
    // These checks hold at the moment DEAL is entered: the pad completed earlier is closing along
    // with the rest, while the question stays the same.
    for (const Ref<Pad>& p : dash->_pads) EXPECT_EQ(p->getState(), Pad::STATE_CLOSING);
    EXPECT_EQ(dash->correct, before);
    EXPECT_TRUE(runUntil(*dash, DashWorld::STATE_WAIT_FOR_TAP));
    int rightPads = 0;
    for (const Ref<Pad>& p : dash->_pads) rightPads += p->correctPad;
    // The raised minimum of 3 binds the next deal, but the draws may give more right pads than
    // that, hence no exact number.
    EXPECT_GE(rightPads, 3);
}

TEST_F(DashWorldTest, ThemesKeepTheirColoursAndPadEffects) {
    auto black = make<DashProperties>(Dynamic::object({{"background_color", 0}}));
    auto lava = make<DashWorldLava>(save, goals, black);
    EXPECT_EQ(lava->backgroundColor, 0);  // a record given sets the colour, even to black
    EXPECT_EQ(lava->theme, "lava");
    EXPECT_DOUBLE_EQ(lava->_themePadDelay, 0);
    Pad& lavaPad = *lava->_pads[2];
    lava->padThemeEffect(lavaPad, false, 0.5);
    EXPECT_DOUBLE_EQ(lavaPad.get_alpha(), 0);  // at once, whatever the delay
    lava->dispose();

    auto flower = start<DashWorldFlower>();
    EXPECT_EQ(flower->theme, "flower");
    EXPECT_DOUBLE_EQ(flower->_themePadDelay, 0.11);
    Pad& flowerPad = *flower->_pads[2];
    // The height is read before the effect starts, as the pad falls 400 from where it stood. The
    // 1.2 seconds run below cover the 0.11 delay as well as the fall and the fade.
    const double y = flowerPad.get_position().y;
    flower->padThemeEffect(flowerPad, false, 0.11);
    EXPECT_FALSE(flowerPad.get_autoZIndex());
    run(1.2);
    EXPECT_NEAR(flowerPad.get_position().y, y + 400, 1e-6);
    EXPECT_NEAR(flowerPad.get_alpha(), 0, 1e-6);
}

TEST_F(DashWorldTest, RecordsAndProperties) {
    struct Case {
        const Ref<kqcore::minigame::GameData>& data;
        const char* id;
        const char* worldClass;
        std::optional<std::string> properties;
        const char* planet;
    };
    // The flower record shares the id "game_dash" with the base game and differs in class and
    // planet, while the lava record has its own id but the base game's planet. Neither theme names
    // a properties class.
    const Case cases[] = {
        {DashWorld::DATA(), "game_dash", DashWorld::kClassName, std::string(DashProperties::kClassName),
         "kqgames/assets/dash/planet.png"},
        {DashWorldLava::DATA(), "game_dashlava", DashWorldLava::kClassName, std::nullopt, "kqgames/assets/dash/planet.png"},
        {DashWorldFlower::DATA(), "game_dash", DashWorldFlower::kClassName, std::nullopt,
         "kqgames/assets/dashflower/planet.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.data->id, c.id);
        EXPECT_EQ(c.data->gameClass, c.worldClass);
        EXPECT_EQ(c.data->propertiesClass, c.properties);
        EXPECT_EQ(c.data->get_planetPath(), std::optional<std::string>(c.planet));
        EXPECT_TRUE(qorkit::assets::QORAssets::getGraphic(c.data->iconPath)) << *c.data->iconPath;
    }
    // An empty record has to give usable values for all three properties, as the keys are
    // optional.
    auto defaults = make<DashProperties>(Dynamic::object());
    EXPECT_EQ(defaults->backgroundColor, 0x00BE85);
    EXPECT_EQ(defaults->objectCount, 3);
    EXPECT_FALSE(defaults->longIntro);
    auto read = make<DashProperties>(
        Dynamic::object({{"background_color", 255}, {"object_count", 5}, {"long_intro", true}}));
    EXPECT_EQ(read->backgroundColor, 255);
    EXPECT_EQ(read->objectCount, 5);
    EXPECT_TRUE(read->longIntro);
}

TEST_F(DashWorldTest, GoldenFirstRound) {
    auto dash = start<DashWorldFlower>();
    ASSERT_TRUE(runUntil(*dash, DashWorld::STATE_WAIT_FOR_TAP));
    run(0.5);
    // The picture depends on the seed from SetUp and on the exact time stepped. One more random
    // draw or another step before this point can change it.
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "dash_first_round.png"));
}

class DashPlayedThrough : public DashWorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DashPlayedThrough, ThreeVillagersFreedWithRightAndWrongPadsThenBackToTheLauncher) {
    const bool flowerTheme = GetParam();
    Ref<DashWorld> dash = flowerTheme ? Ref<DashWorld>(launch<DashWorldFlower>()) : Ref<DashWorld>(launch<DashWorldLava>());
    for (int r = 0; r < 3; ++r) {
        // Rounds 0 and 2 begin with a wrong pad. Even rounds ask for the target, so the mistakes
        // are recorded against gpcs[0], where the end of the test looks for them.
        playRound(*dash, r != 1);
        // Three villagers have two paths between them, so there is no hopping after the last
        // round.
        if (r < 2) hopAlong(*dash);
        for (int i = 0; i < 40 && dash->_roundsComplete == r; ++i) stepper->frame(3.0 / 60);
        EXPECT_EQ(dash->_roundsComplete, r + 1);
    }
    // Up to fifteen seconds are given for the ending and the change of world. The reference held
    // in dash keeps the finished game readable after the core has left it.
    for (int i = 0; i < 300 && core->world != world; ++i) stepper->frame(3.0 / 60);
    EXPECT_TRUE(dash->complete);
    EXPECT_EQ(core->world, world);
    // The events carry the id from the goals, "game_dash", for the lava theme too, although its
    // own record says "game_dashlava".
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_dash:s", "minigame_completed:game_dash:s"}));
    // The target's answers are in the save, the wrong ones too.
    auto& performance = save->gpcPerformance;
    const int attempts = performance.getAttemptsForGPC(gpcs[0]);
    EXPECT_GT(attempts, 0);
    bool wrongRecorded = false;
    for (int i = 0; i < attempts; ++i) wrongRecorded = wrongRecorded || !performance.getResultForAttempt(gpcs[0], i);
    EXPECT_TRUE(wrongRecorded);
}

// The parameter is true for the flower theme, and the name printer must agree with how the test
// reads it.
INSTANTIATE_TEST_SUITE_P(Themes, DashPlayedThrough, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Flower" : "Lava"; });

}  // namespace
