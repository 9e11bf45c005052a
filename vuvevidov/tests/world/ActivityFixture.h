// The activity game on a headless 800 x 600 stage with the build's bundle: a game core whose one
// chapter is the activity game's, started with settings, and helpers that step it for a time or
// until a condition holds, touch the screen and move the ship.
#pragma once

#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/vuvevidov/VuvevidovChapter.h"
#include "kqcore/vuvevidov/VuvevidovLaunch.h"
#include "kqcore/vuvevidov/VuvevidovSettings.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vuvevidov_test {

using kqcore::vuvevidov::VuvevidovChapter;
using kqcore::vuvevidov::VuvevidovLaunch;
using kqcore::vuvevidov::VuvevidovSettings;
using kqcore::vuvevidov::VuvevidovWorld;
using qorkit::Ref;

class RecordingGame : public kqcore::Game {
public:
    void transitionToFrontEnd(bool) override {
        ++frontEnds;
        loadChapter(nullptr, nullptr);
    }
    void completedChapter(kqcore::Chapter* chapter) override {
        ++completions;
        Game::completedChapter(chapter);
        transitionToFrontEnd(false);
    }
    int frontEnds = 0;
    int completions = 0;
};

class ActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        qorkit::Random::setCurrent(&random);
        stepper = std::make_unique<kqtest::GameStepper>(800, 600);
        input = std::make_unique<kqtest::InputInjector>(stepper->stage(), &stepper->host());
        game = qorkit::make<RecordingGame>();
        game->init("kq123");
        game->analytics->urls = {std::string("http://127.0.0.1:9/events-log-v2")};
        game->loadCommonAssets();
        kqcore::Content::primaryFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        chapter = qorkit::make<VuvevidovChapter>();
        game->registerChapters({chapter});
        player = qorkit::make<kqcore::session::PlayerData>();
        save = player->getSaveForGameId(VuvevidovChapter::CHAPTER_ID);
    }
    void TearDown() override {
        game->loadChapter(nullptr, nullptr);
        chapter.reset();
        game.reset();
        input.reset();
        stepper.reset();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::nullopt);
        qorkit::Random::setCurrent(nullptr);
        qorkit::ResetHooks::resetAll();
    }

    static Ref<VuvevidovSettings> settingsWith(std::vector<std::string> tokens, double duration = 600) {
        auto settings = qorkit::make<VuvevidovSettings>();
        settings->gpcs.emplace();
        for (const std::string& t : tokens) settings->gpcs->push_back(kqcore::Phonics::getGPC(t));
        settings->games.emplace();
        settings->duration = duration;
        return settings;
    }
    // Starts the game the way the application does: settings first, then the save.
    VuvevidovWorld& start(const Ref<VuvevidovSettings>& settings) {
        chapter->set_settings(settings);
        game->loadSave(save);
        stepper->frame();
        return activity();
    }
    VuvevidovWorld& activity() {
        auto* world = dynamic_cast<VuvevidovWorld*>(game->world.get());
        if (!world) throw std::runtime_error("the activity world is not the current world");
        return *world;
    }
    void run(double seconds) { stepper->frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Frames until the condition holds, or -1 after `limit` frames.
    int framesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            stepper->frame();
            if (done()) return i;
        }
        return -1;
    }
    // Ends the launch at once: the monster has boarded and the ship lifts off.
    void liftOff(VuvevidovWorld& w) {
        ASSERT_GT(framesUntil([&] { return w._currentVuvevidovGame == VuvevidovWorld::LAUNCH && w._currentCompleteableGame; }, 10), 0);
        auto* launch = dynamic_cast<VuvevidovLaunch*>(w._currentCompleteableGame);
        ASSERT_TRUE(launch);
        // The child boards once the robot has greeted the monster; the greeting waits for its voice
        // lines, which a slow machine may play late, and a lift-off that begins early is kept.
        framesUntil([&] { return launch->state == VuvevidovLaunch::WALKING; }, 3000);
        launch->playLaunch();
        ASSERT_GT(framesUntil([&] { return w._currentVuvevidovGame != VuvevidovWorld::LAUNCH; }, 300), 0);
    }
    // Starts the activity at once, in place of the next one of the sequence.
    void force(VuvevidovWorld& w, int state) {
        ASSERT_GT(framesUntil([&] { return w._currentVuvevidovGame == VuvevidovWorld::BETWEEN || !w.get_cutscenePlaying(); }, 2000), 0);
        w.disposeOfMinigame();
        w.initialiseGame(state);
    }
    // Frames until the activity has ended (the world is between two stages), or -1.
    int untilEnded(VuvevidovWorld& w, const std::function<void()>& eachFrame = nullptr, int limit = 3600) {
        const int state = w._currentVuvevidovGame;
        for (int i = 1; i <= limit; ++i) {
            if (eachFrame && !w.get_cutscenePlaying()) eachFrame();
            stepper->frame();
            if (game->world.get() != &w) return i;
            if (w._currentVuvevidovGame != state) return i;
        }
        return -1;
    }
    void shipTo(VuvevidovWorld& w, double x, double y) {
        w._ship->stop();
        w._ship->setPosition(x, y);
    }

    qorkit::MersenneRandom random{7};
    std::unique_ptr<kqtest::GameStepper> stepper;
    std::unique_ptr<kqtest::InputInjector> input;
    Ref<RecordingGame> game;
    Ref<VuvevidovChapter> chapter;
    Ref<kqcore::session::PlayerData> player;
    Ref<kqcore::session::Save> save;
};

}  // namespace vuvevidov_test
