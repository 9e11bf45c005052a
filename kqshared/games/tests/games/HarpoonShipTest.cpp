#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/harpoonship/GPCObject.h"
#include "kqcore/games/harpoonship/HarpoonShip.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/WorldObject.h"
#include "kqtest/GoldenImage.h"
#include "nme/media/Sound.h"
#include "kqtest/InputInjector.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/QORCamera.h"

#include <cmath>
#include <limits>

using namespace games_test;
using kqcore::games::harpoonship::GPCObject;
using kqcore::games::harpoonship::HarpoonShip;
using qorkit::geom::QORVector2D;

namespace {

class HarpoonShipTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        seedDraws(21);
        kqcore::Audio::init();
        goals->id = "game_harpoon";
    }
    // Until the goblins rest and answers count (at most 30 s).
    void settle(HarpoonShip& ship) {
        for (int i = 0; i < 1800; ++i) {
            stepper->frame();
            if (ship.complete) return;
            if (ship.get_cutscenePlaying() || ship.state != HarpoonShip::STATE_PLAYING) continue;
            bool resting = true;
            for (const auto& g : ship._gpcObjects)
                resting = resting && (g->get_alpha() == 0 || g->state != GPCObject::STATE_HOPPING);
            if (resting) return;
        }
        FAIL() << "the goblins never settled";
    }
    GPCObject* goblin(HarpoonShip& ship, bool right) {
        const auto expected = ship.currentWord()->gpcs()[static_cast<std::size_t>(ship._gpcIndex)]->get_text();
        for (const auto& g : ship._gpcObjects)
            if (g->state == GPCObject::STATE_RESTING && g->get_alpha() > 0 && g->get_timeInCurrentState() < 2 &&
                (g->get_data()->get_text() == expected) == right)
                return g.get();
        return nullptr;
    }
    // Points the pointer at the goblin's picture. Input reaches the game after the frame's update,
    // and the camera drifts a little with the ship, so the pointer is corrected by the world point
    // the game last saw under it.
    bool pointAt(HarpoonShip& ship, GPCObject& g) {
        QORVector2D target;
        g.convertLocalToWorld(QORVector2D(g.imageObject->get_position().x, g.imageObject->get_position().y - 15),
                              target);
        const QORVector2D& pointer = *qorkit::input::QORInput::pointer()->position;
        double x = target.x, y = target.y;
        for (int i = 0; i < 3; ++i) {
            input->mouseMove(x, y);
            stepper->frames(2);
            x = target.x + pointer.x - ship._worldInputPosition.x;
            y = target.y + pointer.y - ship._worldInputPosition.y;
        }
        return g.imageObject->hitTest(ship._worldInputPosition, true);
    }
    // A press and release where the pointer is.
    void tap() {
        const QORVector2D at = *qorkit::input::QORInput::pointer()->position;
        input->mouseDown(at.x, at.y);
        stepper->frame();
        input->mouseUp(at.x, at.y);
        stepper->frame();
    }
    // The pointer goes to a goblin and taps it; in a sounds round the hover selects and says it first.
    void answer(HarpoonShip& ship, bool right) {
        GPCObject* g = nullptr;
        for (int i = 0; i < 600 && !(g = goblin(ship, right)); ++i) stepper->frame();
        ASSERT_TRUE(g) << "no goblin to tap";
        ASSERT_TRUE(pointAt(ship, *g));
        stepper->frame();
        if (ship._roundType == 0) {
            EXPECT_EQ(ship._tappedOrOverGPC, g);
        }
        tap();
    }
};

TEST_F(HarpoonShipTest, PlayedToItsEndWithRightAndWrongTaps) {
    auto ship = launch<HarpoonShip>();
    ASSERT_EQ(ship->_words.size(), 3u);
    settle(*ship);
    EXPECT_EQ(ship->_roundType, 1);
    answer(*ship, false);
    EXPECT_EQ(ship->_gpcIndex, 0);
    EXPECT_TRUE(ship->get_cutscenePlaying());  // the word starts over
    const int types[] = {1, 0, 1};
    double progress = 0;
    for (int word = 0; word < 3; ++word) {
        for (int g = 0; g < 3; ++g) {
            settle(*ship);
            ASSERT_EQ(ship->_roundIndex, word);
            EXPECT_EQ(ship->_roundType, types[word]);
            EXPECT_NEAR(ship->_cameraController->get_zoom(), 1, 1e-9);  // no longer close on the monster
            answer(*ship, true);
        }
        EXPECT_GT(ship->ui->_progressBar->progress, progress);
        progress = ship->ui->_progressBar->progress;
    }
    for (int i = 0; i < 1800 && core->world != world; ++i) stepper->frame();
    EXPECT_TRUE(ship->complete);
    EXPECT_EQ(chapter->events,
              (std::vector<std::string>{"minigame_started:game_harpoon:s", "minigame_completed:game_harpoon:s"}));
    EXPECT_EQ(core->world.get(), world.get());  // back in the launching world
    EXPECT_EQ(save->gpcPerformance.getAttemptsForGPC(gpcs[0]), 4);  // one wrong, three right
}

// A goblin under the HUD's back button takes a child's tap out of the game: from the start, through
// the intro and the goblins' first hops between stops, none is shown under a HUD button.
TEST_F(HarpoonShipTest, TheGoblinsKeepClearOfTheHUDsButtons) {
    using qorkit::geom::QORRect;
    auto worldBounds = [](qorkit::QORObject& o) {
        QORRect r;
        o.getBoundsInternal(r, true, qorkit::QORObject::SPACE_WORLD);
        return r;
    };
    auto overlap = [](const QORRect& a, const QORRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    goals->canExit = true;
    auto ship = launch<HarpoonShip>();
    // The HUD is fixed to the screen: its pieces' world bounds are screen points.
    std::vector<QORRect> buttons;
    for (const auto& button : ship->ui->_topLeftButtons) buttons.push_back(worldBounds(*button));
    ASSERT_FALSE(buttons.empty()) << "the back button";
    for (int frame = 0; frame < 20 * 60; ++frame) {
        ship->camera->updateTransforms();
        for (const auto& goblin : ship->_gpcObjects) {
            if (goblin->get_alpha() <= 0) continue;
            // What shows of it: its bubble and its picture (an unshielded goblin's shield is clear).
            for (qorkit::QORObject* part : {static_cast<qorkit::QORObject*>(goblin->bubble.get()),
                                            static_cast<qorkit::QORObject*>(goblin->imageObject.get())}) {
                const QORRect r = worldBounds(*part);
                QORVector2D from, to;
                ship->camera->worldToViewport(QORVector2D(r.x, r.y), from);
                ship->camera->worldToViewport(QORVector2D(r.x + r.width, r.y + r.height), to);
                const QORRect shown(from.x, from.y, to.x - from.x, to.y - from.y);
                for (const QORRect& button : buttons)
                    ASSERT_FALSE(overlap(shown, button)) << "at " << frame / 60.0 << " s: a goblin at (" << shown.x
                                                         << ", " << shown.y << ") " << shown.width << " x "
                                                         << shown.height;
            }
        }
        stepper->frame();
    }
    EXPECT_FALSE(ship->get_cutscenePlaying()) << "the first word is played";
}

TEST_F(HarpoonShipTest, NoWordsEndTheGameCleanly) {
    goals->targetGPCs = std::vector<GPC>{gpcs[5]};  // no word of two to four GPCs has "n" alone
    goals->otherGPCsPriority = std::vector<GPC>{};
    launch<HarpoonShip>();
    for (int i = 0; i < 120 && core->world != world; ++i) stepper->frame();
    EXPECT_EQ(chapter->events,
              (std::vector<std::string>{"minigame_started:game_harpoon:n", "minigame_cancelled:game_harpoon:n"}));
    EXPECT_EQ(core->world.get(), world.get());  // back in the launching world
}

TEST_F(HarpoonShipTest, NothingIsAnsweredWhileAFinishedWordMakesWayForTheNext) {
    auto ship = launch<HarpoonShip>();
    settle(*ship);
    GPCObject* g = goblin(*ship, true);
    ASSERT_TRUE(g);
    ship->nextRound();  // as after the word's last capture: the index and round type move on
    ASSERT_TRUE(pointAt(*ship, *g));
    tap();
    EXPECT_EQ(save->gpcPerformance.getAttemptsForGPC(gpcs[0]), 0);
    EXPECT_FALSE(ship->get_cutscenePlaying());
}

TEST_F(HarpoonShipTest, StepsPlayAlikeAt30And60Hz) {
    auto ship = launch<HarpoonShip>();
    struct Run {
        double monsterX, bubbleX, dotAlpha;
    };
    // One 1/30 s step against two 1/60 s steps, each part on its own.
    auto play = [&](int steps) {
        const double dt = 1.0 / (30 * steps);
        ship->_monster->setPosition(100, ship->_monsterYPosition);
        ship->_harpoonedGPC->setPosition(400, 100);
        ship->_harpoonedGPC->set_state(1);
        ship->_harpoonedGPC->timeAlive += 0.25;  // a quarter of a second into its flight
        for (int i = 0; i < steps; ++i) ship->flyHarpoonedGPC(dt);
        for (int i = 0; i < steps; ++i) ship->followPointer(500, dt);
        qorkit::QORObject& dot = *ship->_circleBeam.front();
        dot.set_alpha(1);
        dot.setPosition(0, 0);
        for (int i = 0; i < steps; ++i) ship->fadeBeam(dt);
        return Run{ship->_monster->get_position().x, ship->_harpoonedGPC->get_position().x, dot.get_alpha()};
    };
    const Run a = play(1), b = play(2);
    EXPECT_NEAR(a.monsterX, b.monsterX, 1e-9);
    EXPECT_NEAR(a.bubbleX, b.bubbleX, 1e-9);
    EXPECT_NEAR(a.dotAlpha, b.dotAlpha, 1e-9);
    EXPECT_LT(a.monsterX, 500);
    EXPECT_LT(a.bubbleX, 400);
}

TEST_F(HarpoonShipTest, APointerOffTheNumbersLeavesTheShipInPlace) {
    auto ship = launch<HarpoonShip>();
    ship->_monster->setPosition(300, ship->_monsterYPosition);
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        ship->followPointer(x, 1.0 / 60);
        EXPECT_DOUBLE_EQ(ship->_monster->get_position().x, 300);
    }
}

TEST_F(HarpoonShipTest, ItsOwnSoundsLoad) {
    auto ship = launch<HarpoonShip>();
    for (const char* path : {HarpoonShip::SPACE_TAP, HarpoonShip::BEAM, HarpoonShip::WHIMPER, HarpoonShip::MUSIC}) {
        EXPECT_EQ(std::string(path).rfind("kqgames/assets/harpoonship/", 0), 0u) << path;
        EXPECT_TRUE(qorkit::assets::QORAssets::getSound(std::string(path))) << path;
    }
    EXPECT_TRUE(ship->whimperSFX);
}

TEST_F(HarpoonShipTest, GoldenOfTheFirstRound) {
    input->mouseMove(400, 300);  // the ship follows the pointer across: keep it in the middle
    auto ship = launch<HarpoonShip>();
    settle(*ship);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "harpoon_ship_first_round.png"));
}

}  // namespace
