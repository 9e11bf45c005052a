// The main loop end to end, headless: stage frames on a fake clock drive the game's fixed or free
// steps of a world of objects, components and children, drawn through the display-list context.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "nme/display/Sprite.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/audio/QORAudioMixer.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/input/QORTouch.h"
#include "qorkit/display/rendering/QORContext.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/FlashAPI.h"

using namespace qorkit;
using Log = std::vector<std::string>;

namespace {

// Counts the steps it receives.
class Counter : public components::QORComponent {
public:
    void update(double dt) override {
        QORComponent::update(dt);
        ++steps;
    }
    int steps = 0;
};

class TestWorld : public QORWorld {
public:
    Log* log = nullptr;
    std::string tag;
    int steps = 0;
    std::vector<double> dts;
    std::function<void()> onStep;

    void note(const std::string& what) {
        if (log) log->push_back(tag + " " + what);
    }
    void added() override { note("added"); }
    void removed() override { note("removed"); }
    void ready() override {
        note("ready");
        QORWorld::ready();
    }
    void update(double dt) override {
        QORWorld::update(dt);
        ++steps;
        dts.push_back(dt);
        if (dt == 0) note("update 0");
        if (onStep) onStep();
    }
    void resize(double w, double h) override { note("resize " + std::to_string(int(w)) + "x" + std::to_string(int(h))); }
    void activate() override { note("activate"); }
    void deactivate() override { note("deactivate"); }
};

class TestGame : public QORGame {
public:
    int readies = 0;
    void ready() override { ++readies; }
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHooks::resetAll();
        stepper = std::make_unique<kqtest::GameStepper>(800, 600);
        input = std::make_unique<kqtest::InputInjector>(stepper->stage(), &stepper->host());
        game = make<TestGame>();
    }
    void TearDown() override {
        game.reset();
        stepper.reset();
        ResetHooks::resetAll();
    }

    Ref<TestWorld> makeWorld(const std::string& tag) {
        auto w = make<TestWorld>();
        w->tag = tag;
        w->log = &log;
        return w;
    }
    // The world's step count after each of the given frame intervals.
    std::vector<int> stepsPerFrame(TestWorld& w, const std::vector<double>& intervals, std::vector<double>* carried = nullptr) {
        std::vector<int> out;
        for (double dt : intervals) {
            int before = w.steps;
            stepper->frame(dt);
            out.push_back(w.steps - before);
            if (carried) carried->push_back(game->_timeStepAccumilator);
        }
        return out;
    }

    std::unique_ptr<kqtest::GameStepper> stepper;
    std::unique_ptr<kqtest::InputInjector> input;
    Ref<TestGame> game;
    Log log;
};

TEST_F(GameTest, ConstructionReadiesTheGameOnAStageWithASize) {
    EXPECT_TRUE(game->isReady);
    EXPECT_EQ(game->readies, 1);
    ASSERT_TRUE(game->mainContext);
    EXPECT_EQ(game->mainContext, game->_api->context);
    EXPECT_DOUBLE_EQ(QORGame::windowSize().x, 800);
    EXPECT_DOUBLE_EQ(QORGame::windowSize().y, 600);
    EXPECT_EQ(input::QORInput::transform(), &game->mainContext->inverseDisplayTransform);
    EXPECT_FALSE(game->fixedTimestep);
    EXPECT_DOUBLE_EQ(game->targetTimestep, 1.0 / 30);
}

TEST_F(GameTest, FixedStepsFollowTheAccumulatorRule) {
    struct Case {
        const char* name;
        std::vector<double> intervals;
        std::vector<int> steps;
        std::vector<double> carried;
    };
    const Case cases[] = {
        {"exact frames", {1.0 / 60, 1.0 / 60, 1.0 / 60}, {1, 1, 1}, {0, 0, 0}},
        {"late then early", {0.024, 0.012}, {1, 1}, {0.44, 0.16}},
        {"too early for a step", {0.005}, {0}, {0.3}},
        {"three due steps run", {3.0 / 60}, {3}, {0}},
        {"twelve due steps (five frames a second) run", {0.2, 0.2}, {12, 12}, {0, 0}},
        {"a long stall runs a quarter second", {0.5}, {15}, {0}},
        {"waking from an hour's sleep runs a quarter second", {3600}, {15}, {0}},
        {"a remainder under a tenth is dropped", {1.05 / 60}, {1}, {0}},
    };
    for (const auto& c : cases) {
        auto w = makeWorld("w");
        game->fixedTimestep = true;
        game->set_frameRate(60);
        game->set_world(w);
        std::vector<double> carried;
        EXPECT_EQ(stepsPerFrame(*w, c.intervals, &carried), c.steps) << c.name;
        ASSERT_EQ(carried.size(), c.carried.size());
        for (std::size_t i = 0; i < carried.size(); ++i) EXPECT_NEAR(carried[i], c.carried[i], 1e-9) << c.name;
        for (double dt : w->dts)
            if (dt != 0) {
                EXPECT_DOUBLE_EQ(dt, 1.0 / 60) << c.name;
            }
        game->set_world(nullptr);
    }
}

TEST_F(GameTest, FixedStepsKeepRealTimeOnASlowMachine) {
    for (double fps : {5.0, 7.0, 10.0, 20.0, 60.0}) {
        auto w = makeWorld("w");
        game->fixedTimestep = true;
        game->set_frameRate(60);
        game->set_world(w);
        const double start = QORGame::get_time();
        for (int i = 0; i < static_cast<int>(60 * fps); ++i) stepper->frame(1 / fps);
        EXPECT_NEAR(QORGame::get_time() - start, 60, 1.0 / 60) << fps << " frames a second";
        game->set_world(nullptr);
    }
}

TEST_F(GameTest, FreeStepsUseTheMeasuredTime) {
    auto w = makeWorld("w");
    game->set_world(w);
    w->dts.clear();
    stepper->frame(2.0);
    ASSERT_EQ(w->dts.size(), 1u);
    EXPECT_NEAR(w->dts[0], 2.0, 1e-9);
    EXPECT_NEAR(QORGame::get_time(), 2.0, 1e-9);
}

TEST_F(GameTest, PausedOrNotReadyTicksChangeNothing) {
    auto w = makeWorld("w");
    game->set_world(w);
    int ticks = game->_ticks;
    double last = game->_lastTimestamp;

    game->set_paused(true);
    stepper->frame(1.0);
    game->set_paused(true);
    EXPECT_EQ(game->_ticks, ticks);
    EXPECT_EQ(game->_lastTimestamp, last);

    stepper->clock.advance(5);
    game->set_paused(false);  // the next step is measured from here
    w->dts.clear();
    stepper->frame(0.25);
    ASSERT_EQ(w->dts.size(), 1u);
    EXPECT_NEAR(w->dts[0], 0.25, 1e-9);

    game->isReady = false;
    ticks = game->_ticks;
    stepper->frame();
    EXPECT_EQ(game->_ticks, ticks);
}

TEST_F(GameTest, SwitchingWorldsRunsTheHooksInOrder) {
    auto a = makeWorld("a");
    auto b = makeWorld("b");
    a->onAdded.connect([&] { log.push_back("a onAdded"); });
    a->onRemoved.connect([&] { log.push_back("a onRemoved"); });
    b->onAdded.connect([&] { log.push_back("b onAdded (main camera " + std::string(QORCamera::get_main() == b->camera.get() ? "b" : "?") + ")"); });

    game->set_world(a);
    EXPECT_EQ(audio::QORAudio::defaultSource(), a->audio);
    game->set_world(b);
    EXPECT_EQ(log, (Log{"a added", "a onAdded", "a ready", "a update 0", "a removed", "a onRemoved", "b added",
                        "b onAdded (main camera b)", "b ready", "b update 0"}));
    EXPECT_EQ(audio::QORAudio::defaultSource(), b->audio);
    EXPECT_TRUE(a->audio->paused);
    EXPECT_EQ(a->audio->mixer, nullptr);

    // The current world again: nothing at all.
    log.clear();
    game->set_world(b);
    EXPECT_TRUE(log.empty());

    // A world set for the second time is not made ready again, but is updated with 0.
    game->set_world(a);
    EXPECT_EQ(log, (Log{"b removed", "a added", "a onAdded", "a update 0"}));

    log.clear();
    game->_timeStepAccumilator = 0.3;
    game->set_world(nullptr);
    EXPECT_EQ(log, (Log{"a removed", "a onRemoved"}));
    EXPECT_EQ(QORCamera::get_main(), nullptr);
    EXPECT_EQ(game->_timeStepAccumilator, 0);
    EXPECT_EQ(audio::QORAudio::defaultSource(), audio::QORAudio::_coreSource());
}

TEST_F(GameTest, AStepWithoutAWorldOnlyCountsTime) {
    input->keyDown(65, 97);
    double before = QORGame::get_time();
    double audioAge = audio::QORAudio::defaultSource()->timeAlive;
    game->update(0.5);
    EXPECT_NEAR(QORGame::get_time() - before, 0.5, 1e-12);
    EXPECT_EQ(audio::QORAudio::defaultSource()->timeAlive, audioAge);  // audio did not advance
    EXPECT_EQ(input::QORInput::keys()->get(65), 1);                   // nor did input
}

TEST_F(GameTest, ResizeReachesContextSignalAndWorld) {
    auto w = makeWorld("w");
    game->set_world(w);
    log.clear();
    std::vector<double> sizes;
    game->onResize.connect([&](double width, double height) {
        sizes.push_back(width);
        sizes.push_back(height);
    });
    input->resize(800, 600);  // the size it already has
    EXPECT_TRUE(sizes.empty());
    input->resize(1024, 640);
    EXPECT_EQ(sizes, (std::vector<double>{1024, 640}));
    EXPECT_EQ(log, Log{"w resize 1024x640"});
    EXPECT_EQ(game->mainContext->width, 1024);
    EXPECT_DOUBLE_EQ(QORGame::windowSize().x, 1024);
}

TEST_F(GameTest, BackgroundingPausesAndResumes) {
    auto w = makeWorld("w");
    game->set_world(w);
    int deactivations = 0, activations = 0;
    game->onDeactivate.connect([&] { ++deactivations; });
    game->onActivate.connect([&] { ++activations; });

    // The stage reports both a deactivation and a focus loss; the game must still come back.
    input->deactivate();
    input->focusOut();
    EXPECT_TRUE(game->paused);
    int steps = w->steps;
    stepper->frames(3);
    EXPECT_EQ(w->steps, steps);
    input->focusIn();
    input->activate();
    EXPECT_FALSE(game->paused);
    EXPECT_EQ(deactivations, 2);
    EXPECT_EQ(activations, 2);
    stepper->frame();
    EXPECT_EQ(w->steps, steps + 1);

    // A game the player paused stays paused through backgrounding, and through an activation alone.
    game->set_paused(true);
    input->activate();
    EXPECT_TRUE(game->paused);
    input->deactivate();
    input->focusOut();
    input->activate();
    EXPECT_TRUE(game->paused);
    EXPECT_EQ(log.back(), "w activate");
}

TEST_F(GameTest, BackgroundingPausesTheSounds) {
    auto w = makeWorld("w");
    game->set_world(w);
    input->deactivate();
    EXPECT_TRUE(w->audio->paused);
    input->activate();
    EXPECT_FALSE(w->audio->paused);
}

TEST_F(GameTest, FrameRateSetsTheFixedStep) {
    EXPECT_EQ(game->set_frameRate(60), 60);
    EXPECT_EQ(game->get_frameRate(), 60);
    EXPECT_DOUBLE_EQ(game->targetTimestep, 1.0 / 60);
    EXPECT_DOUBLE_EQ(stepper->stage().get_frameRate(), 60);
    for (int bad : {0, -30}) {
        EXPECT_EQ(game->set_frameRate(bad), 60);
        EXPECT_DOUBLE_EQ(game->targetTimestep, 1.0 / 60);
        EXPECT_EQ(game->get_frameRate(), 60);
    }
    game->setAllowedOrientations(2);
    EXPECT_EQ(game->allowedOrientations, 2);
    EXPECT_TRUE(game->systemBackButtonActivated());
    EXPECT_TRUE(game->_api->onAndroidBackButtonActivated());
}

TEST_F(GameTest, AWorldOfObjectsRunsAndDrawsEndToEnd) {
    game->fixedTimestep = true;
    game->set_frameRate(60);
    auto w = makeWorld("w");

    std::vector<Counter*> counters;
    auto withCounter = [&](QORObject* o) {
        auto c = make<Counter>();
        counters.push_back(c.get());
        o->add(c.get());
    };
    for (int i = 0; i < 3; ++i) {
        auto parent = make<QORObject>();
        withCounter(parent.get());
        for (int j = 0; j < 2; ++j) {
            auto child = make<QORObject>();
            withCounter(child.get());
            parent->addObject(child.get());
        }
        w->add(parent.get());
    }
    auto bitmap = make<sys::flash::Bitmap>();
    bitmap->init(16, 16, true, 0xFFFF0000);
    auto shown = make<QORObject>(Ref<RefCounted>(bitmap));
    shown->setPosition(100, 50);
    w->add(shown.get());

    int framesWithSpaceJustDown = 0;
    w->onStep = [&] { framesWithSpaceJustDown += input::QORInput::keys()->isJustDown(32); };
    game->set_world(w);
    for (auto* c : counters) c->steps = 0;
    int nodesBefore = nme::Lib::current()->get_numChildren();

    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 10) input->keyDown(32, 32);
        stepper->frame();
    }
    for (auto* c : counters) EXPECT_EQ(c->steps, 60);
    EXPECT_NEAR(QORGame::get_time(), 1.0, 1e-9);
    EXPECT_EQ(framesWithSpaceJustDown, 1);  // seen by exactly one step of the world
    EXPECT_EQ(input::QORInput::keys()->get(32), 2);
    EXPECT_GE(nme::Lib::current()->get_numChildren(), nodesBefore);
    EXPECT_GT(nme::Lib::current()->get_numChildren(), 0);

    // The drawn node follows its object: a move shows in the next frame's display list.
    auto placements = [] {
        std::vector<double> xs;
        for (const auto& child : nme::Lib::current()->_childList()) xs.push_back(child->get_transform().get_matrix().tx);
        return xs;
    };
    std::vector<double> before = placements();
    shown->setPosition(110, 50);
    stepper->frame();
    std::vector<double> after = placements();
    ASSERT_EQ(before.size(), after.size());
    int movedByTen = 0;
    for (std::size_t i = 0; i < before.size(); ++i) movedByTen += std::abs(after[i] - before[i] - 10) < 1e-9;
    EXPECT_EQ(movedByTen, 1);
}

TEST_F(GameTest, PointerAndTouchFindTheObjectUnderThemThroughTheMainCamera) {
    auto w = makeWorld("w");
    game->set_world(w);
    auto target = make<QORObject>();
    target->shape = make<geom::QORRect>(-10, -10, 20, 20);
    w->add(target.get());
    // Place the object at the world point the viewport point (200, 100) shows.
    auto at = w->camera->viewportToWorld(geom::QORVector2D(200, 100));
    target->setPosition(at->x, at->y);

    auto& pointer = *input::QORInput::pointer();
    auto& touches = *input::QORInput::touches();
    const auto* toGame = input::QORInput::transform();
    auto stageX = [&](double gx) { return (gx - toGame->tx) / toGame->a; };
    auto stageY = [&](double gy) { return (gy - toGame->ty) / toGame->d; };

    input->mouseDown(stageX(205), stageY(95));
    input->touchBegin(7, stageX(205), stageY(95));
    EXPECT_TRUE(pointer.overObject(target.get(), false));
    EXPECT_TRUE(pointer.activatedObject(target.get(), false));
    EXPECT_TRUE(touches.overObject(0, target.get(), false));
    EXPECT_TRUE(touches.activatedObject(0, target.get(), false));
    EXPECT_FALSE(touches.overObject(1, target.get(), false));

    stepper->frame();  // no longer just down
    EXPECT_TRUE(pointer.overObject(target.get(), false));
    EXPECT_FALSE(pointer.activatedObject(target.get(), false));
    EXPECT_FALSE(touches.activatedObject(0, target.get(), false));

    input->mouseMove(stageX(300), stageY(95));
    EXPECT_FALSE(pointer.overObject(target.get(), false));
}

TEST_F(GameTest, TheInputHubLetsGoOfTheContextOfAGameThatIsGone) {
    game.reset();
    EXPECT_EQ(input::QORInput::transform(), nullptr);
    // Pointer reports after the game went read no matrix of its freed context.
    input::QORInput::pointer()->mouseMove(10, 20);
    EXPECT_DOUBLE_EQ(input::QORInput::pointer()->position->x, 10);
}

}  // namespace
