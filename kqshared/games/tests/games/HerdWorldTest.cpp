// The two herding games played headless to their end by a held, steered pointer: the monster
// startles the herd, drives it into a goal (the wrong one first, then the right one), three rounds,
// then the tube and the completion. Round choice, the hint and the recorded attempts apart.
#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/herd/DuckWorld.h"
#include "kqcore/games/herd/HerdAnimal.h"
#include "kqcore/games/herd/SheepWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>
#include <filesystem>

using namespace games_test;
using kqcore::games::herd::DuckWorld;
using kqcore::games::herd::HerdAnimal;
using kqcore::games::herd::HerdWorldBase;
using kqcore::games::herd::SheepWorld;
using qorkit::QORObject;
using qorkit::geom::QORVector2D;

namespace {

class HerdTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        seedDraws(7);
        kqcore::Audio::init();
        goals->id = "game_duck";
        goals->otherGPCsPriority = std::vector<GPC>{gpcs[1], gpcs[2], gpcs[3]};
    }
    // One step of the world without drawing the frame: only the golden needs a drawn one.
    void step() {
        stepper->clock.advance(1.0 / 60);
        game->tick();
    }
    bool stepUntil(HerdWorldBase& w, int state, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && w.state != state; ++i) step();
        return w.state == state;
    }
    static double goalsBottom(HerdWorldBase& w) { return w._goalEntranceWalls.at(1); }
    QORObject* goalFor(HerdWorldBase& w, bool right) {
        for (const auto& goal : w._goals)
            if ((w._currentOptions[static_cast<std::size_t>(goal->index)] == w._correct) == right) return goal.get();
        return nullptr;
    }
    // The pointer held down at a world point. It moves only when the point has moved on a little:
    // each move costs the stage a hit test of everything under the pointer.
    void pointAt(HerdWorldBase& w, double x, double y) {
        QORVector2D at;
        w.camera->worldToViewport(QORVector2D(x, y), at);
        if (!held) {
            input->mouseDown(at.x, at.y);
            held = true;
        } else if (QORVector2D::distance(at, pointer) > 12) {
            input->mouseMove(at.x, at.y);
        } else {
            return;
        }
        pointer = at;
    }
    void release() {
        if (held) input->mouseUp(0, 0);
        held = false;
    }
    // Checked every step: the herd and its chase point stay in view, the monster out of the goals.
    void expectInBounds(HerdWorldBase& w) {
        const qorkit::geom::QORRect& view = w.camera->get_worldViewportBounds();
        auto inView = [&view](const QORVector2D& p) {
            return p.x >= view.x - 1e-6 && p.x <= view.x + view.width + 1e-6 && p.y >= view.y - 1e-6 &&
                   p.y <= view.y + view.height + 1e-6;
        };
        ASSERT_TRUE(inView(w._animalChasePoint));
        for (const auto& animal : w._animals) ASSERT_TRUE(inView(animal->get_position()));
        ASSERT_GE(w._monster->get_position().y, goalsBottom(w) + 29);
    }
    // A player who walks the monster past every grazing animal, then drives the herd up into the
    // goal from straight below it. Stops once an animal enters the wanted goal when that is a wrong
    // one, or when the round is over (at most 90 s).
    void herd(HerdWorldBase& w, bool rightGoal) {
        ASSERT_TRUE(stepUntil(w, HerdWorldBase::STATE_HERDING, 30));
        const int sentOff = fled;
        // The monster follows a press that starts on it.
        pointAt(w, w._monster->get_position().x, w._monster->get_position().y - 20);
        for (int i = 0; i < 90 * 60 && w.state == HerdWorldBase::STATE_HERDING; ++i) {
            QORObject* goal = goalFor(w, rightGoal);
            ASSERT_TRUE(goal);
            const QORVector2D& m = w._monster->get_position();
            const HerdAnimal* loose = nullptr;
            for (const auto& animal : w._animals)
                if (animal->state == HerdAnimal::STATE_GRAZING || animal->state == HerdAnimal::STATE_FLEEING)
                    if (!loose || QORVector2D::distance(m, animal->get_position()) <
                                      QORVector2D::distance(m, loose->get_position()))
                        loose = animal.get();
            const double gx = goal->get_position().x, b = goalsBottom(w);
            if (loose) pointAt(w, loose->get_position().x, loose->get_position().y);
            else if (std::abs(m.x - gx) > 40 && m.y < b + 90) pointAt(w, m.x, b + 120);
            else if (std::abs(m.x - gx) > 40) pointAt(w, gx, b + 120);
            else pointAt(w, gx, b - 60);
            const int before = fleeing(w);
            step();
            ASSERT_NO_FATAL_FAILURE(expectInBounds(w));
            if (fleeing(w) > before) ++fled;
            if (!rightGoal && fled > sentOff) break;
        }
        release();
    }
    static int fleeing(HerdWorldBase& w) {
        int n = 0;
        for (const auto& animal : w._animals) n += animal->state == HerdAnimal::STATE_FLEEING ? 1 : 0;
        return n;
    }
    int attempts(const GPC& gpc) { return save->gpcPerformance.getAttemptsForGPC(gpc); }
    int allAttempts() {
        int n = 0;
        for (const GPC& g : gpcs) n += attempts(g);
        return n;
    }

    // How a child herds: the pointer is held down and moved by hand (about 300 points a second) along
    // a route, the route tried again until the round is over.
    enum class Route { FromTheLeft, FromTheRight, StraightUp, OneAtATime };
    void handTo(HerdWorldBase& w, QORVector2D& hand, double x, double y, double seconds, double perFrame = 5) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && w.state == HerdWorldBase::STATE_HERDING; ++i) {
            const double dx = x - hand.x, dy = y - hand.y, d = std::hypot(dx, dy);
            if (d > perFrame) hand.set(hand.x + dx / d * perFrame, hand.y + dy / d * perFrame);
            else hand.set(x, y);
            pointAt(w, hand.x, hand.y);
            step();
            ASSERT_NO_FATAL_FAILURE(expectInBounds(w));
        }
    }
    const HerdAnimal* nearestLoose(HerdWorldBase& w, const QORVector2D& from) {
        const HerdAnimal* loose = nullptr;
        for (const auto& animal : w._animals)
            if (animal->state != HerdAnimal::STATE_IN_GOAL &&
                (!loose || QORVector2D::distance(from, animal->get_position()) <
                               QORVector2D::distance(from, loose->get_position())))
                loose = animal.get();
        return loose;
    }
    // One round along the route: the herd is woken and led ahead of the monster, which then turns up
    // into the goal a little off its middle, as a hand does; at most 90 s.
    void herdAlong(HerdWorldBase& w, Route route) {
        ASSERT_TRUE(stepUntil(w, HerdWorldBase::STATE_HERDING, 40));
        QORVector2D hand(w._monster->get_position().x, w._monster->get_position().y - 20);
        const double width = w.camera->viewportWidth, band = 475, below = 540;
        for (int attempt = 0; attempt < 12 && w.state == HerdWorldBase::STATE_HERDING; ++attempt) {
            const QORObject* goal = goalFor(w, true);
            ASSERT_TRUE(goal);
            const double gx = goal->get_position().x, gy = goal->get_position().y, b = goalsBottom(w);
            const double off = attempt % 2 == 0 ? 45 : -70;
            switch (route) {
                case Route::FromTheLeft:
                case Route::FromTheRight: {
                    const double side = route == Route::FromTheLeft ? 1 : -1;
                    const double start = route == Route::FromTheLeft ? 40 : width - 40, end = width - start;
                    // Across the field and back a little lower to wake everyone, then lead the herd along.
                    handTo(w, hand, start, band, 4);
                    handTo(w, hand, end, band, 4);
                    handTo(w, hand, end, below, 1);
                    handTo(w, hand, start, below, 4);
                    handTo(w, hand, start, band, 1);
                    handTo(w, hand, gx - side * off, band, 4);
                    handTo(w, hand, gx - side * off, gy, 6);
                    break;
                }
                case Route::StraightUp:
                    // The herd is gathered below the goal, then driven straight up.
                    handTo(w, hand, 40, band, 4);
                    handTo(w, hand, width - 40, band, 4);
                    handTo(w, hand, width - 40, below, 1);
                    handTo(w, hand, 40, below, 4);
                    handTo(w, hand, gx + off / 3, below, 4);
                    handTo(w, hand, gx + off / 3, gy, 8);
                    break;
                case Route::OneAtATime: {
                    const HerdAnimal* loose = nearestLoose(w, w._monster->get_position());
                    if (!loose) break;
                    const QORVector2D at(loose->get_position().x, loose->get_position().y);
                    handTo(w, hand, at.x, std::min(at.y + 30, 590.0), 4);
                    handTo(w, hand, gx + off, b + 60, 4);
                    handTo(w, hand, gx + off, gy, 3);
                    attempt = std::min(attempt, 6);  // one animal a try: the round needs ten
                    break;
                }
            }
        }
        release();
    }

    bool held = false;
    QORVector2D pointer;
    int fled = 0;
};

template <class W>
class HerdPlay : public HerdTest {};
using Herds = ::testing::Types<DuckWorld, SheepWorld>;
TYPED_TEST_SUITE(HerdPlay, Herds);

TYPED_TEST(HerdPlay, PlayedToItsEndWithAWrongGoalFirstThenBackToTheLaunchingWorld) {
    auto w = this->template launch<TypeParam>();
    ASSERT_EQ(w->_animals.size(), 10u);
    ASSERT_TRUE(this->stepUntil(*w, HerdWorldBase::STATE_HERDING, 30));
    ASSERT_EQ(w->_goals.size(), 2u);
    EXPECT_EQ(w->_correct, this->gpcs[0]);  // the first round asks for the target

    // A wrong goal sends the animal off; only that first entry of the round is recorded.
    this->herd(*w, false);
    ASSERT_EQ(this->allAttempts(), 1);
    EXPECT_FALSE(this->save->gpcPerformance.getResultForAttempt(this->gpcs[0], 0));
    EXPECT_GT(w->_firstMistakeTime, 0);
    this->herd(*w, true);
    EXPECT_EQ(w->_roundsComplete, 1);
    EXPECT_EQ(this->allAttempts(), 1);
    for (const auto& animal : w->_animals) EXPECT_EQ(animal->state, HerdAnimal::STATE_IN_GOAL);

    // The second round asks for the distractor, the third for the target again.
    ASSERT_TRUE(this->stepUntil(*w, HerdWorldBase::STATE_HERDING, 40));
    EXPECT_NE(w->_correct, this->gpcs[0]);
    const GPC second = w->_correct;
    this->herd(*w, true);
    EXPECT_EQ(w->_roundsComplete, 2);
    EXPECT_EQ(this->attempts(second), 1);
    EXPECT_TRUE(this->save->gpcPerformance.getResultForAttempt(second, 0));
    ASSERT_TRUE(this->stepUntil(*w, HerdWorldBase::STATE_HERDING, 40));
    EXPECT_EQ(w->_correct, this->gpcs[0]);
    this->herd(*w, true);
    EXPECT_EQ(w->_roundsComplete, 3);

    for (int i = 0; i < 60 * 30 && this->core->world != this->world; ++i) this->step();
    EXPECT_EQ(this->core->world, this->world);
    const std::string id = this->goals->id.value_or("");
    EXPECT_EQ(this->chapter->events,
              (std::vector<std::string>{"minigame_started:" + id + ":s", "minigame_completed:" + id + ":s"}));
}

// The asked GPC of a round: the target, but a distractor in the second round unless the goals ask
// for the target only; with no GPC to combine with the target there is one goal and it is asked for.
TEST_F(HerdTest, EachRoundAsksForTheTargetOrInTheSecondADistractor) {
    struct Case {
        int roundsComplete;
        bool onlyTarget;
        bool distractors;
        bool asksTarget;
        std::size_t goals;
    };
    const Case cases[] = {
        {0, false, true, true, 2}, {1, false, true, false, 2}, {2, false, true, true, 2},
        {1, true, true, true, 2},  {1, false, false, true, 1}, {0, false, false, true, 1},
    };
    for (const Case& c : cases) {
        goals->onlyUseTargetAsGoal = c.onlyTarget;
        goals->otherGPCsPriority = c.distractors ? std::vector<GPC>{gpcs[1], gpcs[2]} : std::vector<GPC>{};
        auto w = make<SheepWorld>(save, goals, nullptr);
        w->_roundsComplete = c.roundsComplete;
        w->startRandomRound(2, false);
        const std::string what = std::to_string(c.roundsComplete) + (c.onlyTarget ? " target only" : "") +
                                 (c.distractors ? "" : " no distractor");
        EXPECT_EQ(w->_correct == gpcs[0], c.asksTarget) << what;
        EXPECT_EQ(w->_goals.size(), c.goals) << what;
        EXPECT_NE(std::find(w->_currentOptions.begin(), w->_currentOptions.end(), w->_correct), w->_currentOptions.end());
        w->dispose();
    }
}

// A wrong entry asks again 3 s later, once; a right entry in between cancels it; a new wrong entry
// after a hint brings the next one.
TEST_F(HerdTest, AWrongGoalBringsTheRequestAgainOnceUnlessARightEntryFollows) {
    struct Case {
        const char* entries;  // per second: w wrong entry, r right entry, . nothing
        int hints;
    };
    const Case cases[] = {{"w....", 1}, {"w.......", 1}, {"wr....", 0}, {"w....w....", 2}, {"ww....", 1}};
    for (const Case& c : cases) {
        auto w = launch<DuckWorld>();
        ASSERT_TRUE(stepUntil(*w, HerdWorldBase::STATE_HERDING, 30));
        int hints = 0;
        w->_currentAnnounceScript = make<qorkit::QORScript>();
        w->_currentAnnounceScript->exec([&hints] { ++hints; });
        std::size_t next = 0;
        for (const char* e = c.entries; *e; ++e) {
            if (*e != '.') {
                HerdAnimal& animal = *w->_animals[next++];
                const QORObject* goal = goalFor(*w, *e == 'r');
                animal.set_state(HerdAnimal::STATE_HERDED);
                animal.setPosition(goal->get_position().x, goal->get_position().y);
            }
            for (int i = 0; i < 60; ++i) step();
        }
        EXPECT_EQ(hints, c.hints) << c.entries;
        w->_currentAnnounceScript.reset();
        core->returnToPreviousWorld();
        step();
    }
}

// Goals without a target GPC leave nothing to ask for: the game leaves after its intro, cancelled.
TEST_F(HerdTest, WithNoTargetTheGameLeavesAsCancelled) {
    goals->targetGPCs = std::vector<GPC>{};
    launch<DuckWorld>();
    for (int i = 0; i < 60 * 30 && core->world != world; ++i) step();
    EXPECT_EQ(core->world, world);
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_duck:", "minigame_cancelled:game_duck:"}));
}

TEST_F(HerdTest, AnAnimalInTheRightGoalSitsAndCountsTowardsTheRound) {
    auto w = launch<SheepWorld>();
    ASSERT_TRUE(stepUntil(*w, HerdWorldBase::STATE_HERDING, 30));
    for (std::size_t i = 0; i < w->_animals.size(); ++i) {
        HerdAnimal& animal = *w->_animals[i];
        const QORObject* goal = goalFor(*w, true);
        animal.set_state(HerdAnimal::STATE_HERDED);
        animal.setPosition(goal->get_position().x, goal->get_position().y);
        step();
        step();  // a frame's time may hold no fixed step
        EXPECT_EQ(animal.state, HerdAnimal::STATE_IN_GOAL);
        EXPECT_EQ(animal.motor->get_velocity().x, 0);
        const double shown = w->ui->_progressBar->_barMinimumProgress;  // the bar shows at least this
        EXPECT_NEAR(w->ui->_progressBar->progress, shown + (1 - shown) * static_cast<double>(i + 1) / 30, 1e-9) << i;
        if (i + 1 < w->_animals.size()) {
            EXPECT_EQ(w->state, HerdWorldBase::STATE_HERDING);
        }
    }
    EXPECT_EQ(w->state, HerdWorldBase::STATE_BETWEEN_ROUNDS);
    EXPECT_EQ(w->_roundsComplete, 1);
    EXPECT_EQ(allAttempts(), 1);
}

// Gathered at the left, driven straight up into the left pen's opening (the hand well ahead of the
// monster) and let go there: the herd walks in by itself and the round is over.
TEST_F(HerdTest, AHerdLetGoInAPensOpeningWalksIn) {
    auto w = launch<SheepWorld>();
    ASSERT_TRUE(stepUntil(*w, HerdWorldBase::STATE_HERDING, 40));
    // The asked pen on the left, as practice's first round on its first sound has it.
    HerdWorldBase::GPCList options{w->_correct};
    for (const GPC& o : w->_currentOptions)
        if (o != w->_correct) options.push_back(o);
    w->_currentOptions = options;
    w->spawnGoals(options);
    const QORObject* pen = goalFor(*w, true);
    ASSERT_LT(pen->get_position().x, w->camera->viewportWidth / 2);
    const double gx = pen->get_position().x, b = goalsBottom(*w), width = w->camera->viewportWidth;
    QORVector2D hand(w->_monster->get_position().x, w->_monster->get_position().y - 20);
    handTo(*w, hand, 40, 475, 4);
    handTo(*w, hand, width - 40, 475, 4);
    handTo(*w, hand, width - 40, 540, 1);
    handTo(*w, hand, 40, 540, 4);
    handTo(*w, hand, gx, 540, 3);
    handTo(*w, hand, gx, b, 0.5, 10);
    release();
    int in = 0;
    for (int i = 0; i < 17 * 60 && w->state == HerdWorldBase::STATE_HERDING; ++i) step();
    for (const auto& animal : w->_animals) in += animal->state == HerdAnimal::STATE_IN_GOAL ? 1 : 0;
    EXPECT_EQ(w->_roundsComplete, 1) << in << " of 10 in the pen";
}

TYPED_TEST(HerdPlay, GoldenOfTheFirstRound) {
    auto w = this->template launch<TypeParam>();
    ASSERT_TRUE(this->stepUntil(*w, HerdWorldBase::STATE_HERDING, 30));
    for (int i = 0; i < 30; ++i) this->step();  // the goals have bounced in
    const std::string name = std::string(std::is_same_v<TypeParam, DuckWorld> ? "duck" : "sheep") + "_first_round.png";
    EXPECT_TRUE(kqtest::matchesGolden(*this->stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / name));
}

// Every way a child leads the herd into the goal finishes the game: woken and led from the left or
// from the right and turned up beside the goal's middle, gathered below the goal and driven straight
// up, or brought over one animal at a time.
TYPED_TEST(HerdPlay, EveryNaturalRoutePlaysTheGameToItsEnd) {
    using Route = typename HerdPlay<TypeParam>::Route;
    const std::pair<Route, const char*> routes[] = {{Route::FromTheLeft, "from the left"},
                                                    {Route::FromTheRight, "from the right"},
                                                    {Route::StraightUp, "straight up"},
                                                    {Route::OneAtATime, "one at a time"}};
    for (const auto& [route, name] : routes) {
        auto w = this->template launch<TypeParam>();
        for (int round = 1; round <= 3; ++round) {
            ASSERT_NO_FATAL_FAILURE(this->herdAlong(*w, route));
            int in = 0;
            for (const auto& animal : w->_animals) in += animal->state == HerdAnimal::STATE_IN_GOAL ? 1 : 0;
            ASSERT_EQ(w->_roundsComplete, round) << name << ": " << in << " of 10 in the goal in round " << round;
        }
        for (int i = 0; i < 60 * 30 && this->core->world != this->world; ++i) this->step();
        EXPECT_EQ(this->core->world, this->world) << name;
    }
}

}  // namespace
