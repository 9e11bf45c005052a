// While the local files cannot be written, the adult hears of it again where it matters (a player
// made since, a failure a minute after the alert went), settings are tried again as the user file
// is, and a quit whose last save fails is held once at the front end, saying so.
#include "AppFixture.h"

#include "kqcore/net/WebUtils.h"
#include "nme/app/InputEvent.h"
#include "nme/app/StageHost.h"
#include "vuz/VuzUtils.h"

#include <algorithm>
#include <functional>

using namespace kqapp_test;
using kqapp::App;
using kqcore::net::WebUtils;

namespace {

class SaveFailures : public AppTest {
protected:
    // A fresh start at the player list (the stage too, for cases that end it), then a full disk:
    // the user file's folder stands in, as one it cannot be written to.
    void startThenFillTheDisk() {
        TearDown();
        SetUp();
        write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
        write("user.json", R"({"guid":"u-1","user_type":5,"players":[{"guid":"p-1","name":"Ann","current_game_id":"kq1"}]})");
        useRealFrontEnd();
        startApp();
        for (int i = 0; i < 30; ++i) stepper->frame();
        app->_userPath = full().string();
    }
    fs::path full() const { return docs / "full" / "user.json"; }
    void makeRoom() { fs::create_directories(docs / "full"); }
    // Whether the front end's alert says `message` once the frames have run (it is then closed).
    bool told(const char* message) {
        std::vector<std::string> texts = takeAlert();
        return std::find(texts.begin(), texts.end(), message) != texts.end();
    }
    bool quit() {
        stepper->host().inject(nme::app::InputEvent{nme::app::InputEvent::Kind::Quit});
        return stepper->host().frame();
    }
};

TEST_F(SaveFailures, TheAlertComesBackWhereItMatters) {
    struct Row {
        const char* what;
        std::function<void()> then;
        bool toldAgain;
    };
    auto save = [this] { app->vuzSetUserAndSave(app->_curUser); };
    const Row rows[] = {
        {"another failed save at once", save, false},
        {"a player made",
         [this] {
             realFrontEnd->tryFinalisePlayer(realFrontEnd->curUser, WebUtils::createPlayer("Zed", Dynamic("u-1")));
             for (int i = 0; i < 60; ++i) stepper->frame();
         },
         true},
        {"a failure half a minute after the alert went",
         [this, save] {
             stepper->frame(30);
             save();
         },
         false},
        {"a failure a minute after the alert went",
         [this, save] {
             stepper->frame(App::SAVE_ALERT_AGAIN_AFTER);
             save();
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        startThenFillTheDisk();
        app->vuzSetUserAndSave(app->_curUser);
        ASSERT_TRUE(told(App::SAVE_FAILED_MESSAGE));
        row.then();
        EXPECT_EQ(told(App::SAVE_FAILED_MESSAGE), row.toldAgain);
    }

    // An alert still on screen is not shown twice, however late the next failure comes.
    startThenFillTheDisk();
    app->vuzSetUserAndSave(app->_curUser);
    for (int i = 0; i < 30; ++i) stepper->frame();
    stepper->frame(App::SAVE_ALERT_AGAIN_AFTER);
    save();
    EXPECT_TRUE(told(App::SAVE_FAILED_MESSAGE));
    EXPECT_FALSE(told(App::SAVE_FAILED_MESSAGE));
}

// The front end writes the settings itself: one that failed is written by the next save of the
// user file, or at the end of the game, once there is room, and is told as a user file's is.
TEST_F(SaveFailures, SettingsWhoseWriteFailedAreTriedAgain) {
    struct Row {
        const char* what;
        bool byTheEnd;  // else by the next save of the user file
    };
    for (const Row row : {Row{"the next save", false}, Row{"the end of the game", true}}) {
        SCOPED_TRACE(row.what);
        startThenFillTheDisk();
        app->_userPath = (docs / "user.json").string();
        app->_settingsPath = (docs / "full" / "settings.json").string();
        app->_settings.set("music_volume", 0.25);
        EXPECT_FALSE(vuz::VuzUtils::saveSettings(app->_settings, app->_settingsPath));  // as the settings screen does
        EXPECT_TRUE(told(App::SAVE_FAILED_MESSAGE));
        EXPECT_EQ(app->unsavedFiles(), std::vector<std::string>{App::SETTINGS_FILE});
        makeRoom();
        if (row.byTheEnd) {
            stepper->stage()._handleInput(nme::app::InputEvent{nme::app::InputEvent::Kind::Deactivate});
        } else {
            app->vuzSetUserAndSave(app->_curUser);
        }
        EXPECT_EQ(readJson("full/settings.json").get("music_volume").asFloat(), 0.25f);
        EXPECT_TRUE(app->unsavedFiles().empty());
    }
}

// A quit whose last save (the deactivation's) fails shows the front end with the reason instead of
// ending; the next quit tries once more and ends, saved or not.
TEST_F(SaveFailures, AQuitWhoseLastSaveFailsIsHeldOnce) {
    struct Row {
        const char* what;
        bool inAGame;
        double playedFor;  // seconds before the quit, its failure told again after a minute
        bool roomBeforeTheNextQuit;
    };
    const Row rows[] = {
        {"at the player list", false, 0, false},
        {"in a game", true, 0, false},
        {"in a game a minute on", true, App::SAVE_ALERT_AGAIN_AFTER, false},
        {"room made before the next quit", false, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        startThenFillTheDisk();
        stepper->host().setQuitHold([this] { return app->holdQuit(); });
        app->vuzSetUserAndSave(app->_curUser);
        ASSERT_TRUE(told(App::SAVE_FAILED_MESSAGE));
        if (row.inAGame) {
            auto chapter = qorkit::make<RecordingChapter>("kq1");
            app->registerChapters({chapter});
            app->vuzLoadGame(app->_curUser.get("players").get(0), app->_curUser, Dynamic());
            for (int i = 0; i < 90 && !chapter->save; ++i) stepper->frame();
            ASSERT_TRUE(chapter->save);
        }
        if (row.playedFor > 0) stepper->frame(row.playedFor);
        EXPECT_TRUE(quit());
        EXPECT_TRUE(dynamic_cast<vuz::VuzWorld*>(app->world.get()));
        EXPECT_TRUE(told(App::QUIT_UNSAVED_MESSAGE));
        EXPECT_TRUE(takeAlert().empty()) << "one alert says it";
        if (row.roomBeforeTheNextQuit) makeRoom();
        EXPECT_FALSE(quit());
        EXPECT_EQ(app->unsavedFiles().empty(), row.roomBeforeTheNextQuit);
        if (row.roomBeforeTheNextQuit) {
            EXPECT_EQ(WebUtils::getPlayerCountForUser(readJson("full/user.json")), 1);
        }
    }
}

}  // namespace
