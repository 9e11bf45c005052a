// A game core on a headless stage with the build's bundle and the second edition's chapter ready to
// load for a fresh save, with helpers to step the game and to read what the chapter stored and logged.
#pragma once

#include "kq2/KQ2Chapter.h"
#include "kq2/world/Goal.h"
#include "kq2/world/WorldData.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqtest/GameStepper.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kq2_test {

using Notes = std::vector<std::string>;

class QuietGame : public kqcore::Game {
public:
    void transitionToFrontEnd(bool) override {}
    void completedChapter(kqcore::Chapter*) override { ++chaptersCompleted; }
    int chaptersCompleted = 0;
};

class EditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        stepper = std::make_unique<kqtest::GameStepper>(stageWidth, stageHeight);
        game = qorkit::make<QuietGame>();
        game->init("kq2");
        game->analytics->urls = {std::string("http://127.0.0.1:9/events-log-v2")};
        game->analytics->logEventsToConsole = true;
        kqcore::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
        game->session->onSave = [this](const qorkit::Ref<kqcore::session::Save>& s, bool) {
            stored.push_back(s->currentGoal.value_or("") + "/" + (s->currentGPC ? s->currentGPC->token : std::string()));
        };
        chapter = qorkit::make<kq2::KQ2Chapter>();
        game->registerChapters({chapter});
        player = qorkit::make<kqcore::session::PlayerData>();
        save = player->getSaveForGameId(std::string("kq2"));
    }
    void TearDown() override {
        kqcore::Log::resetForTests();
        game->loadChapter(nullptr, nullptr);
        game.reset();
        stepper.reset();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        qorkit::ResetHooks::resetAll();
    }
    // Loads the chapter for the save, which starts it (a new game or a resume).
    void start() { game->loadChapter(chapter, save); }
    // Ends the current world the way a world does; the chapter moves on in its next update.
    void finishWorld() {
        game->completedWorld();
        chapter->update(0);
    }
    // Game frames (1/60 s) until the condition holds; false after the limit in seconds.
    bool stepUntil(const std::function<bool()>& done, double limitSeconds) {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60); ++i) {
            stepper->frame();
            if (done()) return true;
        }
        return false;
    }
    qorkit::Ref<kqcore::phonics::GPCData> gpc(const std::string& token) const { return kqcore::Phonics::getGPC(token); }
    // Analytics events logged since the last call, by name.
    Notes takeEvents() {
        Notes names;
        for (const std::string& line : logLines)
            if (line.rfind("Analytics: ", 0) == 0)
                names.push_back(qorkit::Dynamic::parseJson(line.substr(11)).get("name").asString());
        logLines.clear();
        return names;
    }

    int stageWidth = 800, stageHeight = 600;  // the window's size; a test may set it before SetUp
    std::unique_ptr<kqtest::GameStepper> stepper;
    qorkit::Ref<QuietGame> game;
    qorkit::Ref<kq2::KQ2Chapter> chapter;
    qorkit::Ref<kqcore::session::PlayerData> player;
    qorkit::Ref<kqcore::session::Save> save;
    Notes logLines;
    Notes stored;
};

}  // namespace kq2_test
