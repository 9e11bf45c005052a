// A test fixture with a running game: a headless 800 x 600 stage stepped at 1/60 s, input
// injection, a game object and its current world, all made fresh for each test and torn down after.
#pragma once

#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <memory>

namespace kqtest {

class RunningWorld : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        // A stage of the viewport's size: stage points are game points.
        stepper = std::make_unique<GameStepper>(800, 600);
        input = std::make_unique<InputInjector>(stepper->stage(), &stepper->host());
        game = qorkit::make<qorkit::QORGame>();
        world = qorkit::make<qorkit::QORWorld>();
        game->set_world(world);
    }
    void TearDown() override {
        world->dispose();
        world.reset();
        game.reset();
        stepper.reset();
        qorkit::ResetHooks::resetAll();
    }

    std::unique_ptr<GameStepper> stepper;
    std::unique_ptr<InputInjector> input;
    qorkit::Ref<qorkit::QORGame> game;
    qorkit::Ref<qorkit::QORWorld> world;
};

}  // namespace kqtest
