#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/climb/ClimbWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/StarCounter.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/sys/flash/FlashAPI.h"

#include <cmath>

using namespace games_test;
using kqcore::games::climb::ClimbWorld;
using qorkit::QORObject;
using Words = std::vector<Ref<kqcore::phonics::WordData>>;

namespace {

class ClimbTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        kqcore::Audio::init();
        goals->id = "game_climb";
        goals->words = Words{word("at"), word("it"), word("in")};
    }
    // Runs until input is taken: no cut-scene, jump, reminder or tip (at most 60 s).
    void settle(ClimbWorld& climb) {
        // Three updates a frame while waiting: the game loop takes up to three due steps per frame.
        for (int i = 0; i < 1200; ++i) {
            stepper->frame(3 * stepper->step());
            if (climb.complete) return;
            if (!climb.get_cutscenePlaying() && !climb._transitioning && !climb._blendingTipRunning) return;
        }
        FAIL() << "no input was taken: cutscene " << climb.get_cutscenePlaying() << " jump " << climb._transitioning
               << " tip " << climb._blendingTipRunning;
    }
    static QORObject* option(ClimbWorld& climb, bool right) {
        return optionAnswering(climb, climb._bubbles[static_cast<std::size_t>(climb._floorIndex)], right);
    }
    // Where an object of the world shows on the screen.
    static qorkit::geom::QORVector2D onScreen(ClimbWorld& climb, QORObject& object) {
        qorkit::geom::QORVector2D at, out;
        object.getWorldPosition(at);
        climb.camera->updateTransforms();
        return climb.camera->worldToViewport(at, out);
    }
    using AdventureWorld::press;
    void press(ClimbWorld& climb, QORObject& object) {
        const auto at = onScreen(climb, object);
        press(at.x, at.y);
    }
    // On a touch screen a sounds round's first tap only selects the option: a second one answers.
    void answer(ClimbWorld& climb, QORObject& option) {
        press(climb, option);
        if (climb._roundType != 0 || !qorkit::input::QORInput::get_isTouch()) return;
        run(0.5);  // a second press at once would be a double click
        press(climb, option);
    }
    // Right answers until the word changes or the game ends.
    void playWord(ClimbWorld& climb) {
        const auto current = climb._word;
        while (climb._word == current && !climb.complete) {
            settle(climb);
            if (climb._word != current || climb.complete) return;
            QORObject* right = option(climb, true);
            ASSERT_TRUE(right);
            answer(climb, *right);
            ASSERT_TRUE(climb._transitioning) << "floor " << climb._floorIndex << " events " << chapter->events.size()
                                              << " word " << (climb._word ? climb._word->word : "-");
        }
    }
    static double monsterY(const ClimbWorld& climb) { return climb._monster->get_position().y; }
};

TEST_F(ClimbTest, RoundsAreTheFirstWordAloneThenPairs) {
    struct Case {
        Words words;
        std::vector<Words> rounds;
    };
    const Ref<kqcore::phonics::WordData> w1 = word("at"), w2 = word("it"), w3 = word("in"), w4 = word("an");
    const std::vector<Case> cases{
        {{w1, w2, w3}, {{w1}, {w2, w3}}},
        {{w1, w2, w3, w4}, {{w1}, {w2, w3}, {w4, w2}}},
        {{w1, w2}, {{w1}, {w2, w2}}},
        {{w1}, {{w1}}},
    };
    for (const Case& c : cases) {
        goals->words = c.words;
        auto climb = make<ClimbWorld>(save, goals, nullptr);
        ASSERT_TRUE(climb->_rounds);
        EXPECT_EQ(*climb->_rounds, c.rounds) << c.words.size();
        for (std::size_t r = 0; r < c.rounds.size(); ++r)
            EXPECT_EQ(ClimbWorld::getRoundTypeForRoundIndex(static_cast<int>(r), climb->_roundChange), r % 2 == 0 ? 1 : 0);
        // One floor per GPC of the round's first word, three options each.
        ASSERT_EQ(climb->_bubbles.size(), c.words.front()->gpcs().size());
        for (const auto& floor : climb->_bubbles) EXPECT_EQ(floor.size(), 3u);
        climb->dispose();
    }
}

TEST_F(ClimbTest, FloorsSpreadTheirOptionsAndASingleOptionStandsInTheMiddle) {
    auto climb = start<ClimbWorld>();
    struct Case {
        std::size_t options;
        std::vector<double> xs;  // in storeys of width 400
    };
    const std::vector<Case> cases{{3, {-150, 0, 150}}, {2, {-150, 150}}, {1, {0}}};
    for (const Case& c : cases) {
        ClimbWorld::Options floors(1);
        for (std::size_t j = 0; j < c.options; ++j) floors[0].push_back(make<kqcore::phonics::BubbleView>(gpcs[j]));
        Ref<QORObject> tower = climb->createBuilding(floors);
        for (std::size_t j = 0; j < c.options; ++j) {
            const auto& p = floors[0][j]->get_position();
            EXPECT_DOUBLE_EQ(p.x, c.xs[j]) << c.options;
            EXPECT_TRUE(std::isfinite(p.y));
            EXPECT_EQ(floors[0][j]->parent, tower.get());
        }
        // Street-level storey 120 high, floor 140: the option is 20 below its window's centre.
        EXPECT_DOUBLE_EQ(floors[0][0]->get_position().y, -120 - 70 + 20);
    }
}

TEST_F(ClimbTest, PlayedToItsEndWithRightAndWrongAnswersAndBackToTheLaunchingWorld) {
    const Words words = *goals->words;
    auto climb = launch<ClimbWorld>();
    settle(*climb);
    ASSERT_EQ(climb->_word, words[0]);
    EXPECT_EQ(climb->_roundType, 1);
    EXPECT_DOUBLE_EQ(monsterY(*climb), ClimbWorld::MONSTER_Y);

    // A wrong answer on the first floor drops the monster back to the street.
    press(*climb, *option(*climb, false));
    EXPECT_TRUE(climb->_transitioning);
    settle(*climb);
    EXPECT_EQ(climb->_floorIndex, 0);
    EXPECT_EQ(climb->_gpcIndex, 0);
    EXPECT_DOUBLE_EQ(monsterY(*climb), ClimbWorld::MONSTER_Y);

    playWord(*climb);
    settle(*climb);
    ASSERT_EQ(climb->_word, words[1]);
    EXPECT_EQ(climb->_roundType, 0);
    ASSERT_EQ(climb->_bubbles.size(), 4u);  // "it" and "in": one tower for both words
    playWord(*climb);
    settle(*climb);
    ASSERT_EQ(climb->_word, words[2]);
    EXPECT_EQ(climb->_floorIndex, 2);
    // The floors of "it" fade away; a wrong answer on the first floor of "in" drops the monster to
    // where it stood before the word: 50 below the first option of the floor beneath.
    run(0.5);
    for (const auto& o : climb->_bubbles[0]) EXPECT_FALSE(o->world);
    settle(*climb);
    answer(*climb, *option(*climb, false));
    EXPECT_TRUE(climb->_transitioning);
    settle(*climb);
    EXPECT_EQ(climb->_floorIndex, 2);
    qorkit::geom::QORVector2D below;
    climb->_building->convertLocalToWorld(climb->_bubbles[1].front()->get_position(), below);
    EXPECT_NEAR(monsterY(*climb), below.y + 50, 1e-6);

    playWord(*climb);
    for (int i = 0; i < 1800 && chapter->events.size() < 2; ++i) stepper->frame();
    EXPECT_TRUE(climb->complete);
    EXPECT_EQ(chapter->events,
              (std::vector<std::string>{"minigame_started:game_climb:s", "minigame_completed:game_climb:s"}));
    run(0.5);
    EXPECT_EQ(core->world, world);
    // Every answer is recorded against the GPC looked for, right or wrong.
    struct Attempts {
        const char* gpc;
        int count;
    };
    for (const Attempts& a : {Attempts{"a", 2}, Attempts{"t", 2}, Attempts{"i", 3}, Attempts{"n", 1}})
        EXPECT_EQ(save->gpcPerformance.getAttemptsForGPC(kqcore::Phonics::getGPC(std::string(a.gpc))), a.count) << a.gpc;
}

TEST_F(ClimbTest, SoundsRoundTouchSelectsBeforeItAnswersAMouseAnswersAtOnce) {
    struct Case {
        bool touch;
        int pressesToAnswer;
    };
    for (const Case& c : {Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(c.touch ? "touch" : "mouse");
        auto climb = make<ClimbWorld>(save, goals, nullptr);
        game->set_world(climb);
        settle(*climb);
        playWord(*climb);
        settle(*climb);
        ASSERT_EQ(climb->_roundType, 0);
        qorkit::input::QORInput::_api()->isTouch = c.touch;
        QORObject* right = option(*climb, true);
        for (int i = 1; i < c.pressesToAnswer; ++i) {
            press(*climb, *right);
            EXPECT_EQ(climb->_selected, right);
            EXPECT_FALSE(climb->_transitioning);
            run(0.5);  // a second press at once would be a double click
        }
        press(*climb, *right);
        EXPECT_EQ(climb->_selected, right);
        EXPECT_TRUE(climb->_transitioning);
        settle(*climb);
        EXPECT_EQ(climb->_gpcIndex, 1);
        qorkit::input::QORInput::_api()->isTouch = true;
        game->set_world(world);
        climb->_kqGame = nullptr;
        climb->dispose();
    }
}

TEST_F(ClimbTest, TheBearTheOctopusAndTheBubblesLeftPieceReplayTheWord) {
    auto climb = start<ClimbWorld>();
    settle(*climb);
    struct Case {
        const char* name;
        QORObject* target;
        bool replays;
    };
    const std::vector<Case> cases{
        {"bear", climb->_bear.get(), true},
        {"octopus", climb->_octopus.get(), true},
        {"left piece", climb->_speechBubble.get(), true},
        {"right piece", climb->_speechBubbleRight.get(), false},
        {"word bubble", climb->_wordGPCs.front().get(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settle(*climb);
        run(0.5);  // the octopus has come to its place beside the bubble
        auto at = onScreen(*climb, *c.target);
        // The left piece is anchored at its left middle; its middle lies further right.
        if (c.target == climb->_speechBubble.get()) at.x += 30;
        if (c.target == climb->_speechBubbleRight.get()) at.x += 20;
        press(at.x, at.y);
        EXPECT_EQ(climb->_transitioning, c.replays);
        EXPECT_EQ(climb->get_cutscenePlaying(), c.replays);
        EXPECT_EQ(climb->_gpcIndex, 0);
    }
}

TEST_F(ClimbTest, NoWordsEndTheGameCleanly) {
    goals->words = std::nullopt;
    goals->targetGPCs = std::vector<GPC>{gpcs[5]};
    goals->otherGPCsPriority = std::vector<GPC>{};
    kqcore::Phonics::reset();
    kqcore::Phonics::init(gpcs, Words{});
    auto climb = launch<ClimbWorld>();
    for (int i = 0; i < 60; ++i) stepper->frame();
    EXPECT_EQ(chapter->events,
              (std::vector<std::string>{"minigame_started:game_climb:n", "minigame_cancelled:game_climb:n"}));
    EXPECT_EQ(core->world, world);
}

// The octopus flies in, grabs the bear and is followed by the camera's pans, all below the HUD: it
// never covers the back button, the progress bar or the star counter, on a low tower (whose roof is
// on the screen while the camera stands at the street) or a tall one.
TEST_F(ClimbTest, TheOctopusKeepsClearOfTheHUDThroughTheOpeningCutscene) {
    using qorkit::geom::QORRect;
    auto worldBounds = [](QORObject& o) {
        QORRect r;
        o.getBoundsInternal(r, true, QORObject::SPACE_WORLD);
        return r;
    };
    auto overlap = [](const QORRect& a, const QORRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    goals->canExit = true;
    for (const char* w : {"at", "spin"}) {
        SCOPED_TRACE(w);
        goals->words = Words{word(w)};
        auto climb = make<ClimbWorld>(save, goals, nullptr);
        game->set_world(climb);
        const kqcore::world::UIController& hud = *climb->ui;
        ASSERT_TRUE(hud.backButton && hud._progressBar && hud._starCounter);
        const std::vector<std::pair<const char*, QORRect>> items{{"back button", worldBounds(*hud.backButton)},
                                                                {"progress bar", worldBounds(*hud._progressBar)},
                                                                {"star counter", worldBounds(*hud._starCounter)}};
        int frames = 0;
        for (stepper->frame(); climb->get_cutscenePlaying() && frames < 3600; ++frames) {
            climb->camera->updateTransforms();
            const QORRect r = worldBounds(*climb->_octopus);
            qorkit::geom::QORVector2D from, to;
            climb->camera->worldToViewport(qorkit::geom::QORVector2D(r.x, r.y), from);
            climb->camera->worldToViewport(qorkit::geom::QORVector2D(r.x + r.width, r.y + r.height), to);
            const QORRect shown(from.x, from.y, to.x - from.x, to.y - from.y);
            for (const auto& [name, item] : items)
                EXPECT_FALSE(overlap(shown, item)) << name << " at " << frames / 60.0 << " s: octopus at (" << shown.x
                                                   << ", " << shown.y << ") " << shown.width << " x " << shown.height;
            stepper->frame();
        }
        EXPECT_GT(frames, 5 * 60) << "the cut-scene ran";
        game->set_world(world);
        climb->_kqGame = nullptr;
        climb->dispose();
    }
}

TEST_F(ClimbTest, TheCameraChasesAlikeAt30And60Hz) {
    auto climb = start<ClimbWorld>();
    settle(*climb);
    // From well above the tower, one step of 1/30 s against two of 1/60 s.
    const auto chaseFrom = [&](int steps, double dt) {
        climb->_cameraController->set_position(qorkit::geom::QORVector2D(400, -600));
        for (int i = 0; i < steps; ++i) climb->update(dt);
        return climb->_cameraController->get_position().y;
    };
    const double at30 = chaseFrom(1, 1.0 / 30);
    EXPECT_GT(at30, -600);
    EXPECT_NEAR(at30, chaseFrom(2, 1.0 / 60), 1e-9);
}

TEST_F(ClimbTest, FirstRoundGolden) {
    // Known draws: the monster's looks and the order of the options.
    seedDraws(7);
    auto climb = start<ClimbWorld>();
    settle(*climb);
    run(1);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "climb_first_round.png"));
}

}  // namespace
