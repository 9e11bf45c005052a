#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/superjump/Meteor.h"
#include "kqcore/games/superjump/SuperJumpGame.h"
#include "kqcore/games/superjump/SuperJumpProperties.h"
#include "kqcore/games/superjump/SuperJumpWorld.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

using namespace games_test;
using kqcore::games::superjump::Meteor;
using kqcore::games::superjump::SuperJumpGame;
using kqcore::games::superjump::SuperJumpProperties;
using kqcore::games::superjump::SuperJumpWorld;

namespace {

class SuperJumpTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        seedDraws(11);
        kqcore::Audio::init();
        goals->id = "game_superjump";
        goals->words = std::vector<Ref<kqcore::phonics::WordData>>{word("at"), word("it")};
    }
    // Runs until the child can catch (at most 30 s).
    void untilCatching(SuperJumpGame& game) {
        for (int i = 0; i < 1800 && game._superJumpState != SuperJumpGame::STATE_CATCHING; ++i) stepper->frame();
        ASSERT_EQ(game._superJumpState, SuperJumpGame::STATE_CATCHING);
    }
    static Meteor* meteor(SuperJumpGame& game, bool right) {
        for (const auto& m : game._activeMeteors)
            if ((m->get_data().get() == game.wantedGPC().get()) == right && (right || m->get_data())) return m.get();
        return nullptr;
    }
    // Presses on the meteor (which catches it both with a mouse and by touch) and lets go again.
    void catchAt(const Meteor& m) {
        input->mouseDown(m.get_position().x, m.get_position().y);
        stepper->frames(2);
        input->mouseUp(m.get_position().x, m.get_position().y);
        stepper->frame();
    }
    int attempts(const GPC& gpc) { return save->gpcPerformance.getAttemptsForGPC(gpc); }
};

TEST_F(SuperJumpTest, PlayedToItsEndWithRightAndWrongCatches) {
    auto jump = launch<SuperJumpWorld>();
    const Ref<SuperJumpGame> held = jump->_game;  // the world lets it go when it leaves
    SuperJumpGame& game = *held;
    untilCatching(game);
    ASSERT_EQ(game._activeMeteors.size(), 3u);
    const GPC a = game.wantedGPC();
    EXPECT_EQ(a->token, "a");
    // A wrong catch: the monster tumbles and the word starts again.
    catchAt(*meteor(game, false));
    EXPECT_EQ(game._superJumpState, SuperJumpGame::STATE_WRONG);
    EXPECT_EQ(attempts(a), 1);
    EXPECT_FALSE(save->gpcPerformance.getResultForAttempt(a, 0));
    untilCatching(game);
    EXPECT_EQ(game.wantedGPC(), a);
    for (const char* token : {"a", "t", "i", "t"}) {
        untilCatching(game);
        ASSERT_EQ(game.wantedGPC()->token, token);
        if (std::string(token) == "i") {
            // The second word starts at the jump's speed; a right catch with more to find slows it again.
            EXPECT_DOUBLE_EQ(game._speed, SuperJumpGame::JUMP_SPEED);
            EXPECT_NEAR(jump->ui->_progressBar->progress, 0.5 + 0.5 * jump->ui->_progressBar->_barMinimumProgress, 1e-9);
        }
        catchAt(*meteor(game, true));
        EXPECT_EQ(game._superJumpState, SuperJumpGame::STATE_RIGHT) << token;
    }
    EXPECT_EQ(attempts(a), 2);
    EXPECT_TRUE(save->gpcPerformance.getResultForAttempt(a, 0));  // the latest first
    for (int i = 0; i < 1800 && chapter->events.size() < 2; ++i) stepper->frame();
    EXPECT_EQ(game._superJumpState, SuperJumpGame::STATE_FINISHED);
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_superjump:s",
                                                         "minigame_completed:game_superjump:s"}));
    EXPECT_EQ(core->world, world);  // back to the world that launched it
}

TEST_F(SuperJumpTest, ACatchDealsEvenlySpacedMeteorsWithTheWantedGPCOnce) {
    struct Case {
        int count;
        std::vector<double> xs;
    };
    const Case cases[] = {{3, {200, 400, 600}}, {7, {800.0 / 6, 1600.0 / 6, 400, 3200.0 / 6, 4000.0 / 6}}, {1, {400}},
                          {0, {400}}};  // no count leaves the wanted GPC without a meteor
    auto world = start<SuperJumpWorld>();
    SuperJumpGame& game = *world->_game;
    for (const Case& c : cases) {
        game.newRound(c.count);
        ASSERT_EQ(game._activeMeteors.size(), c.xs.size()) << c.count;
        std::vector<double> xs;
        int wanted = 0;
        for (const auto& m : game._activeMeteors) {
            xs.push_back(m->get_position().x);
            EXPECT_DOUBLE_EQ(m->get_position().y, -100);
            wanted += m->get_data().get() == game.wantedGPC().get() ? 1 : 0;
        }
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-9) << c.count;
        EXPECT_EQ(wanted, 1) << c.count;
    }
}

TEST_F(SuperJumpTest, NoWordsEndTheGameAsCancelled) {
    goals->words = std::nullopt;
    kqcore::Phonics::reset();
    kqcore::Phonics::init(gpcs, std::vector<Ref<kqcore::phonics::WordData>>{});
    start<SuperJumpWorld>();
    run(1);
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_superjump:s",
                                                         "minigame_cancelled:game_superjump:s"}));
}

TEST_F(SuperJumpTest, PropertiesComeFromTheLevelData) {
    struct Case {
        const char* json;
        int color, count;
        bool longIntro;
    };
    const Case cases[] = {
        {"{}", 0x00BE85, 3, false},
        {R"({"background_color": 255, "object_count": 4, "long_intro": true})", 255, 4, true},
    };
    for (const Case& c : cases) {
        auto p = make<SuperJumpProperties>(Dynamic::parseJson(c.json));
        EXPECT_EQ(p->backgroundColor, c.color) << c.json;
        EXPECT_EQ(p->objectCount, c.count) << c.json;
        EXPECT_EQ(p->longIntro, c.longIntro) << c.json;
    }
}

TEST_F(SuperJumpTest, TheMonsterFollowsThePointerAlikeAt30And60Hz) {
    auto world = start<SuperJumpWorld>();
    SuperJumpGame& game = *world->_game;
    untilCatching(game);
    game._activeMeteors.clear();  // nothing to catch
    input->mouseDown(700, 300);  // down, so the pointer counts on touch devices too
    stepper->frames(2);
    auto follow = [&](std::vector<double> steps) {
        game._monster->setPosition(400, 500);
        for (double dt : steps) game.update(dt);
        return game._monster->get_position().x;
    };
    EXPECT_NEAR(follow({1.0 / 30}), follow({1.0 / 60, 1.0 / 60}), 1e-9);
    EXPECT_GT(follow({1.0 / 30}), 400);
}

TEST_F(SuperJumpTest, FirstRoundLooksRight) {
    auto world = start<SuperJumpWorld>();
    SuperJumpGame& game = *world->_game;
    untilCatching(game);
    // The first catch dealt afresh on known draws; the speed lines' streaks come from draws made
    // while the intro played, so they are left out of the picture. The monster, whose looks depend on
    // the draws before the test, stands still on its platform in fixed parts.
    qorkit::ScriptedRandom draws({0.5});
    qorkit::Random::setCurrent(&draws);
    game.newRound(3);
    for (const auto& line : game._speedObjects) line->set_alpha(0);
    auto looks = make<kqcore::monster::MonsterData>(std::string(
        "mp_arm_claw_orange,mp_face_cyclops_blue,mp_bodyupper_stripe_orange,mp_bodylower_spots_blue,"
        "mp_leg_toes_orange,mp_topsides_curl_blue"));
    game._monster->visual->setAsset(make<kqcore::monster::MonsterVisual>(looks, 0));
    game._monster->setPosition(game._width / 2, game._height - 100);
    game._monster->set_rotation(0);
    qorkit::Random::setCurrent(&*seeded);
    // Held where they fall past the middle of the screen.
    game._superJumpState = SuperJumpGame::STATE_INTRO;
    for (const auto& m : game._activeMeteors) {
        m->setPosition(m->get_position().x, 250);
        m->visual->set_rotation(0);
    }
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "superjump.png"));
}

}  // namespace
