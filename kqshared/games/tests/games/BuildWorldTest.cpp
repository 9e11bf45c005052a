#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/build/BuildWorld.h"
#include "kqcore/games/build/SubmarineWorld.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/StarCounter.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"

#include <algorithm>
#include <cmath>

using namespace games_test;
using kqcore::games::build::BuildWorld;
using kqcore::games::build::SubmarineWorld;
using qorkit::QORObject;
using qorkit::geom::QORVector2D;

namespace {

class BuildTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        seedDraws(5);
        qorkit::assets::QORAssets::preloadDefinitions({"kqgames/assets/submarine/submarine.json"});
        kqcore::Audio::init();
        goals->id = "game_build";
        goals->otherGPCsPriority = std::vector<GPC>{gpcs[1], gpcs[2], gpcs[3], gpcs[4]};
    }
    static bool cratesDown(BuildWorld& w) {
        if (w.get_cutscenePlaying() || w._crateGPCs.empty()) return false;
        for (std::size_t i = 0; i < w._crateGPCs.size(); ++i) {
            const QORObject& c = *w._crates[i];
            if (c.state != BuildWorld::CRATE_STATE_ACTIVE || c.get_position().y < BuildWorld::FLOOR_Y) return false;
        }
        return true;
    }
    // Runs until the crates of the stack lie on the ground (at most 40 s).
    void untilCratesDown(BuildWorld& w) {
        for (int i = 0; i < 2400 && !cratesDown(w); ++i) stepper->frame();
        ASSERT_TRUE(cratesDown(w));
    }
    void tapWorld(BuildWorld& w, double x, double y) {
        QORVector2D at;
        w.camera->worldToViewport(QORVector2D(x, y), at);
        input->mouseDown(at.x, at.y);
        stepper->frames(2);
        input->mouseUp(at.x, at.y);
        stepper->frames(2);
    }
    QORObject* crateFor(BuildWorld& w, const GPC& gpc, bool matching) {
        for (std::size_t i = 0; i < w._crateGPCs.size(); ++i)
            if ((w.crateGPC(*w._crates[i]) == gpc) == matching) return w._crates[i].get();
        return nullptr;
    }
    // Taps the crate: the ship flies over it and lights it (at most 10 s).
    void lightUp(BuildWorld& w, QORObject& crate) {
        tapWorld(w, crate.get_position().x, crate.get_position().y - 30);
        for (int i = 0; i < 600 && w._activeCrate.get() != &crate; ++i) stepper->frame();
        ASSERT_EQ(w._activeCrate.get(), &crate);
    }
    // Taps the crate until it is lit, taps it again and waits until it is in the ship (at most 30 s).
    void beamUp(BuildWorld& w, QORObject& crate) {
        ASSERT_NO_FATAL_FAILURE(lightUp(w, crate));
        EXPECT_FALSE(w._carriedCrate);
        tapWorld(w, crate.get_position().x, crate.get_position().y - 30);
        for (int i = 0; i < 1800 && !(w._carriedCrate.get() == &crate && w.state == BuildWorld::STATE_GAMEPLAY); ++i)
            stepper->frame();
        ASSERT_EQ(w._carriedCrate.get(), &crate);
        ASSERT_EQ(w.state, BuildWorld::STATE_GAMEPLAY);
    }
    // Beams the crate up, taps the lowest empty block and waits until the crate has landed on the
    // stack (at most 30 s).
    void carryToStack(BuildWorld& w, QORObject& crate) {
        ASSERT_NO_FATAL_FAILURE(beamUp(w, crate));
        kqcore::phonics::BaseView* block = w.activeBlock();
        ASSERT_TRUE(block);
        tapWorld(w, block->get_position().x, block->get_position().y);
        for (int i = 0; i < 1800 && (crate.state == BuildWorld::CRATE_STATE_ACTIVE || w._carriedCrate); ++i) stepper->frame();
        ASSERT_EQ(crate.state, BuildWorld::CRATE_STATE_INACTIVE);
    }
    int attempts(const GPC& gpc) { return save->gpcPerformance.getAttemptsForGPC(gpc); }
};

template <class W>
class BuildPlay : public BuildTest {};
using Builds = ::testing::Types<BuildWorld, SubmarineWorld>;
TYPED_TEST_SUITE(BuildPlay, Builds);

TYPED_TEST(BuildPlay, PlayedToItsEndWithRightAndWrongCrates) {
    auto w = this->template launch<TypeParam>();
    this->untilCratesDown(*w);
    ASSERT_EQ(w->_blockGPCs.size(), 4u);
    const GPC bottom = w->_blockGPCs[0];
    // A wrong crate empties the stack and the aliens bring every crate in again.
    this->carryToStack(*w, *this->crateFor(*w, bottom, false));
    EXPECT_EQ(this->attempts(bottom), 1);
    EXPECT_FALSE(this->save->gpcPerformance.getResultForAttempt(bottom, 0));
    EXPECT_EQ(w->_blocksComplete, 0);
    for (int round = 0; round < 2; ++round) {
        this->untilCratesDown(*w);
        for (std::size_t b = 0; b < w->_blockGPCs.size(); ++b) {
            const GPC gpc = w->_blockGPCs[b];
            this->carryToStack(*w, *this->crateFor(*w, gpc, true));
            EXPECT_EQ(static_cast<std::size_t>(w->_blocksComplete), b + 1);
        }
        for (int i = 0; i < 1800 && w->_roundsComplete == round; ++i) this->stepper->frame();
        ASSERT_EQ(w->_roundsComplete, round + 1);
        for (int i = 0; i < 600 && round == 0 && !w->_rocket->world; ++i) this->stepper->frame();
    }
    EXPECT_TRUE(this->save->gpcPerformance.getResultForAttempt(bottom, 0));
    for (int i = 0; i < 1800 && this->chapter->events.size() < 2; ++i) this->stepper->frame();
    EXPECT_EQ(this->chapter->events, (std::vector<std::string>{"minigame_started:game_build:s",
                                                               "minigame_completed:game_build:s"}));
    EXPECT_EQ(this->core->world, this->world);  // back to the world that launched it
}

// Dragged hard to either end of the landscape, and up towards the HUD, the ship stays whole on the
// screen, also while the camera follows it, and at rest keeps clear of the HUD's pieces (back button
// and progress bar on the left, star counter on the right) by flying under them. A crate at either
// end, even one pushed half past it, is still lit and beamed up.
TYPED_TEST(BuildPlay, TheShipStaysOnTheScreenAndClearOfTheHUDAtTheLandscapesEnds) {
    this->goals->canExit = true;
    this->goals->starCounterVisible = true;
    auto w = this->template start<TypeParam>();
    this->untilCratesDown(*w);
    qorkit::QORCamera& camera = *w->camera;
    const double vw = camera.viewportWidth, vh = camera.viewportHeight;
    const qorkit::geom::QORRect view(-1e-6, -1e-6, vw + 2e-6, vh + 2e-6);  // rounding aside
    // The ship's upright outline in viewport points.
    auto shipOnScreen = [&] {
        const qorkit::geom::QORRect r = *w->_ship->getBoundsLocal();
        const QORVector2D& p = w->_ship->get_position();
        QORVector2D a, b;
        camera.worldToViewport(QORVector2D(p.x + r.x, p.y + r.y), a);
        camera.worldToViewport(QORVector2D(p.x + r.x + r.width, p.y + r.y + r.height), b);
        return qorkit::geom::QORRect(a.x, a.y, b.x - a.x, b.y - a.y);
    };
    QORVector2D at;
    struct Drag {
        const char* to;
        double x, y;  // shares of the viewport
    };
    for (const Drag d : {Drag{"the top left corner", 0, 0}, Drag{"the right edge", 1, 0.5},
                         Drag{"the top right corner", 1, 0}, Drag{"the left edge", 0, 0.5}}) {
        camera.worldToViewport(w->_ship->get_position(), at);
        this->input->mouseDown(at.x, at.y);
        for (int i = 0; i < 240; ++i) {
            this->input->mouseMove(d.x * vw, d.y * vh);
            this->stepper->frame();
            const qorkit::geom::QORRect ship = shipOnScreen();
            ASSERT_TRUE(view.containsRect(ship))
                << "dragged to " << d.to << ", frame " << i << ": the ship at " << ship.x << ", " << ship.y << ", "
                << ship.width << " x " << ship.height;
        }
        this->input->mouseUp(d.x * vw, d.y * vh);
        this->stepper->frame();
        const qorkit::geom::QORRect ship = shipOnScreen();
        // All the way there: the ship's outline at the screen's edge.
        EXPECT_NEAR(d.x == 0 ? ship.x : vw - ship.x - ship.width, 0, 1) << d.to;
        for (QORObject* piece : {static_cast<QORObject*>(w->ui->backButton.get()),
                                 static_cast<QORObject*>(w->ui->_progressBar.get()),
                                 static_cast<QORObject*>(w->ui->_starCounter.get())}) {
            qorkit::geom::QORRect r;
            piece->getBoundsInternal(r, true, QORObject::SPACE_WORLD);
            EXPECT_FALSE(r.intersects(ship)) << "dragged to " << d.to << ": the ship's top at " << ship.y
                                             << ", a HUD piece's bottom at " << r.y + r.height;
        }
    }
    QORObject& crate = *w->_crates[0];
    const double half = crate.visual->get_width() / 2;
    // Pushed half past the left end, and standing at the right end.
    for (const double x : {0.0, w->_bgWidth - half}) {
        crate.setPosition(x, BuildWorld::FLOOR_Y);
        this->stepper->frame();
        ASSERT_NO_FATAL_FAILURE(this->beamUp(*w, crate)) << x;
        this->tapWorld(*w, w->_ship->get_position().x, w->_ship->get_position().y);
        this->stepper->frames(5);
        EXPECT_FALSE(w->_carriedCrate) << x;
    }
}

TEST_F(BuildTest, AnOddCrateGoesToARandomSide) {
    struct Case {
        double draw;
        int left;
    };
    for (const Case c : {Case{0.2, 2}, Case{0.7, 1}}) {
        auto w = make<BuildWorld>(save, goals, nullptr);
        w->_rocket = w->_rockets.front();
        w->_rocket->setPosition(1000, BuildWorld::FLOOR_Y);
        w->_crateGPCs = {gpcs[0], gpcs[1], gpcs[2]};
        qorkit::ScriptedRandom draw({c.draw});
        qorkit::Random::setCurrent(&draw);
        w->layoutCrates();
        qorkit::Random::setCurrent(&*seeded);
        int left = 0;
        for (int i = 0; i < 3; ++i) left += w->_crates[static_cast<std::size_t>(i)]->get_position().x < 1000 ? 1 : 0;
        EXPECT_EQ(left, c.left) << c.draw;
        EXPECT_DOUBLE_EQ(w->_crates[0]->get_position().y, BuildWorld::FLOOR_Y);
        w->dispose();
    }
}

// A finger (or the mouse, which plays as one) steers by dragging and beams by tapping: a drag over
// the crates lights each one it passes (its sound plays) and takes none; a tap takes the lit crate;
// a tap while one is carried drops it where the ship is; a dropped crate lands on the ground.
TEST_F(BuildTest, ADragSteersATapBeamsAndADroppedCrateStaysOnTheGround) {
    auto w = start<BuildWorld>();
    untilCratesDown(*w);
    std::vector<QORObject*> left;
    for (std::size_t i = 0; i < w->_crateGPCs.size(); ++i)
        if (w->_crates[i]->get_position().x < w->_rocket->get_position().x) left.push_back(w->_crates[i].get());
    ASSERT_GE(left.size(), 2u);
    std::sort(left.begin(), left.end(), [](QORObject* a, QORObject* b) { return a->get_position().x > b->get_position().x; });
    // Dragged from the ship out past the outermost crate on the left.
    QORVector2D at;
    auto toViewport = [&](double x, double y) {
        w->camera->worldToViewport(QORVector2D(x, y), at);
        return at;
    };
    toViewport(w->_ship->get_position().x, BuildWorld::FLOOR_Y - 100);
    input->mouseDown(at.x, at.y);
    std::vector<QORObject*> lit;
    for (int i = 0; i < 900 && w->_ship->get_position().x > left.back()->get_position().x - 150; ++i) {
        toViewport(w->_ship->get_position().x - 200, BuildWorld::FLOOR_Y - 100);
        input->mouseMove(at.x, at.y);
        stepper->frame();
        if (w->_activeCrate && (lit.empty() || lit.back() != w->_activeCrate.get())) lit.push_back(w->_activeCrate.get());
        ASSERT_FALSE(w->_carriedCrate);
    }
    input->mouseUp(at.x, at.y);
    stepper->frames(30);
    EXPECT_EQ(lit, left);
    EXPECT_FALSE(w->_carriedCrate);
    EXPECT_EQ(w->state, BuildWorld::STATE_GAMEPLAY);

    // The nearest crate lit by a tap on it, taken by a tap on the ship, carried over the next one and
    // dropped there: it lands on that crate and neither sinks into the ground.
    QORObject& taken = *left.front();
    QORObject& under = *left[1];
    ASSERT_NO_FATAL_FAILURE(lightUp(*w, taken));
    tapWorld(*w, w->_ship->get_position().x, w->_ship->get_position().y);
    for (int i = 0; i < 600 && !(w->_carriedCrate.get() == &taken && w->state == BuildWorld::STATE_GAMEPLAY); ++i)
        stepper->frame();
    ASSERT_EQ(w->_carriedCrate.get(), &taken);
    // Dragged back over the other crate.
    toViewport(w->_ship->get_position().x, 200);
    input->mouseDown(at.x, at.y);
    toViewport(under.get_position().x, 200);
    input->mouseMove(at.x, at.y);
    for (int i = 0; i < 600 && std::abs(w->_ship->get_position().x - under.get_position().x) > 2; ++i) stepper->frame();
    input->mouseUp(at.x, at.y);
    stepper->frames(5);
    ASSERT_EQ(w->_carriedCrate.get(), &taken);
    tapWorld(*w, w->_ship->get_position().x, w->_ship->get_position().y);
    stepper->frames(10);
    EXPECT_FALSE(w->_carriedCrate);
    run(4);
    for (QORObject* crate : {&taken, &under}) {
        EXPECT_EQ(crate->state, BuildWorld::CRATE_STATE_ACTIVE);
        EXPECT_LE(crate->get_position().y, BuildWorld::FLOOR_Y);
    }
    EXPECT_DOUBLE_EQ(under.get_position().y, BuildWorld::FLOOR_Y);
}

TEST_F(BuildTest, BeamingUpPullsAlikeAt30And60Hz) {
    auto w = start<BuildWorld>();
    untilCratesDown(*w);
    auto pull = [&](std::vector<double> steps) {
        w->_carriedCrate = w->_crates[0];
        w->_carriedCrate->setPosition(w->_ship->get_position().x + 200, BuildWorld::FLOOR_Y);
        for (double dt : steps) w->PickingUpCrate(dt);
        return w->_carriedCrate->get_position();
    };
    const QORVector2D once = pull({1.0 / 30}), twice = pull({1.0 / 60, 1.0 / 60});
    EXPECT_NEAR(once.x, twice.x, 1e-9);
    EXPECT_NEAR(once.y, twice.y, 1e-9);
    EXPECT_LT(once.x, w->_ship->get_position().x + 200);
    w->_carriedCrate.reset();
}

TEST_F(BuildTest, FirstRoundLooksRight) {
    for (const char* name : {"build", "submarine"}) {
        Ref<BuildWorld> w = std::string(name) == "build" ? Ref<BuildWorld>(start<BuildWorld>())
                                                         : Ref<BuildWorld>(start<SubmarineWorld>());
        untilCratesDown(*w);
        // Held still for the picture: the ship's bob and the crate's pulse follow the clock.
        w->complete = true;
        w->_ship->setPosition(w->_ship->get_position().x, BuildWorld::HOVER_HEIGHT_OVER_ROCKET);
        for (const auto& crate : w->_crates) crate->visual->setColor(1, 1, 1, 0);
        // The stack's order, the rocket's picture and the rider's looks come from draws made while the
        // intro played: fixed or left out of the picture.
        for (std::size_t i = 0; i < 4; ++i) w->_blocks[i]->setContent(gpcs[i]);
        w->_ship->getVisual(1)->set_alpha(0);
        w->_rocket->set_alpha(0);
        EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                          std::filesystem::path(KQ_TEST_DIR) / "golden" / (std::string(name) + ".png")))
            << name;
        w->_kqGame = nullptr;
        w->dispose();
        adventure.reset();
    }
}

}  // namespace
