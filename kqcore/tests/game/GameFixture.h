// A game core started on a headless 800 x 600 stage with the build's bundle, with a chapter class
// that records what the core asks of it, and helpers to step and to read log lines; and the same
// core showing a plain world of the stage's size.
#pragma once

#include "kqcore/Chapter.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kqtest_game {

using Notes = std::vector<std::string>;

class TestGame : public kqcore::Game {
public:
    void start() override {
        Game::start();
        if (notes) notes->push_back("start");
    }
    void transitionToFrontEnd(bool) override {
        if (notes) notes->push_back("front end");
    }
    Notes* notes = nullptr;
};

class TestChapter : public kqcore::Chapter {
public:
    explicit TestChapter(std::string chapterId = "kq1") { id = chapterId; }
    void load() override {
        Chapter::load();
        notes.push_back("load");
    }
    void unload() override {
        Chapter::unload();
        notes.push_back("unload");
    }
    void resumeExistingGame(const qorkit::Ref<kqcore::session::Save>&) override { notes.push_back("resume"); }
    void transitionToIntro() override { notes.push_back("intro"); }
    void transitionToNextWorld() override { notes.push_back("next"); }
    void handleEvent(const std::string& name, const std::optional<std::string>& value, const qorkit::Dynamic&) override {
        notes.push_back(name + ":" + value.value_or("null"));
    }
    Notes notes;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        stepper = std::make_unique<kqtest::GameStepper>(800, 600);
        input = std::make_unique<kqtest::InputInjector>(stepper->stage(), &stepper->host());
        game = qorkit::make<TestGame>();
        game->notes = &notes;
        game->init("kq1");
        // Events go to the console log, never to a server.
        game->analytics->urls = {std::string("http://127.0.0.1:9/events-log-v2")};
        game->analytics->logEventsToConsole = true;
        kqcore::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        kqcore::Log::resetForTests();
        game->loadChapter(nullptr, nullptr);
        game.reset();
        input.reset();
        stepper.reset();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        qorkit::ResetHooks::resetAll();
    }
    // Analytics events logged since the last call, by name.
    Notes takeEvents() {
        Notes names;
        for (const std::string& line : logLines)
            if (line.rfind("Analytics: ", 0) == 0)
                names.push_back(qorkit::Dynamic::parseJson(line.substr(11)).get("name").asString());
        logLines.clear();
        return names;
    }
    qorkit::Ref<kqcore::session::Save> newSave(const std::string& gameId) {
        if (!player) player = qorkit::make<kqcore::session::PlayerData>();
        return player->getSaveForGameId(gameId);
    }

    Notes notes;
    Notes logLines;
    std::unique_ptr<kqtest::GameStepper> stepper;
    std::unique_ptr<kqtest::InputInjector> input;
    qorkit::Ref<TestGame> game;
    qorkit::Ref<kqcore::session::PlayerData> player;
};

class GameWorldTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        world = qorkit::make<qorkit::QORWorld>();
        world->camera->init(800, 600);
        game->set_world(world);
    }
    // Updates the game for that long at 1/60 s a step, without drawing.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) game->update(1.0 / 60);
    }
    qorkit::Ref<qorkit::QORWorld> world;
};

}  // namespace kqtest_game
