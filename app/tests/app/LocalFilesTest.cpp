// The local files at start-up and at every save: damaged settings keep the players, left-over
// temporary files go, a failed write is told and tried again, a deactivation keeps the game.
#include "AppFixture.h"

#include <algorithm>

#include "kqcore/Chapter.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/session/Save.h"
#include "nme/app/InputEvent.h"
#include "nme/display/Stage.h"

using namespace kqapp_test;
using kqapp::App;
using kqcore::session::PlayerData;
using kqcore::session::Save;

TEST_F(AppTest, DamagedOrMissingSettingsKeepTheUserAndItsPlayers) {
    const std::string user = userWithPlayer().toJson();
    const std::string cases[] = {R"({"app_id":"a-1","music_vol)", "", std::string(3000, '\x9c'), "[1,2,3]", ""};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        fs::remove_all(docs);
        fs::create_directories(docs);
        write("user.json", user);
        if (i + 1 < std::size(cases)) write("settings.json", cases[i]);  // the last case: no settings file
        startApp();
        EXPECT_EQ(app->_curUser.get("guid").asString(), "u-1") << i;
        EXPECT_EQ(frontEnds.back().get("user").get("players").size(), 1u) << i;
        ASSERT_TRUE(exists("user.json")) << i;
        EXPECT_EQ(readJson("user.json").toJson(), user) << i;
        EXPECT_EQ(readJson("settings.json").get("app_id").asString().size(), 36u) << i;
        EXPECT_EQ(exists("settings.json.bad"), i + 1 < std::size(cases)) << i;
        app->loadChapter(nullptr, nullptr);
        app.reset();
    }
}

TEST_F(AppTest, LeftOverTemporaryFilesGoAfterTheFilesAreRead) {
    write("settings.json", R"({"app_id":"a-1"})");
    write("user.json", userWithPlayer().toJson());
    write(".user.json.tmp-Ab12Cd", R"({"guid":"u-1","user_token":"t-1"})");
    write(".settings.json.tmp-Xy98Zw", "{");
    write(".local_user.json.tmp-Qq11Rr", "{}");
    write("keep.tmp-Ab12Cd", "not ours");
    startApp();
    EXPECT_EQ(app->_curUser.get("guid").asString(), "u-1");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(docs)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"keep.tmp-Ab12Cd", "settings.json", "user.json"}));
}

TEST_F(AppTest, AFailedSaveIsToldOnceKeptInMemoryAndTriedAgain) {
    write("settings.json", R"({"server_address":"http://127.0.0.1:9"})");
    useRealFrontEnd();
    startApp();
    ASSERT_TRUE(realFrontEnd);
    // Whether the front end's alert says so once the frames have run (the alert is then closed).
    auto alertShown = [&] {
        std::vector<std::string> texts = takeAlert();
        return std::find(texts.begin(), texts.end(), App::SAVE_FAILED_MESSAGE) != texts.end();
    };
    // A full disk stands in as a folder the file cannot be written to.
    const std::string userPath = app->_userPath;
    const std::string gone = (docs / "gone" / "user.json").string();
    app->_userPath = gone;
    Dynamic user = userWithPlayer();
    app->vuzSetUserAndSave(user);
    app->vuzSetUserAndSave(user);
    EXPECT_TRUE(alertShown());
    EXPECT_FALSE(alertShown());  // one alert for a run of failures
    EXPECT_EQ(logged("Progress could not be saved to"), 1);
    EXPECT_EQ(app->_curUser.get("players").size(), 1u);

    // Room again: the next save writes everything that was kept.
    app->_userPath = userPath;
    user.get("players").get(0).set("name", "Bea");
    app->vuzSetUserAndSave(user);
    EXPECT_EQ(readJson("user.json").get("players").get(0).get("name").asString(), "Bea");

    // Failing again inside a game, where no alert can show: the front end says so when it is back.
    app->set_world(qorkit::make<qorkit::QORWorld>());
    app->_userPath = gone;
    app->vuzSetUserAndSave(user);
    for (int i = 0; i < 5; ++i) stepper->frame();
    EXPECT_EQ(logged("Progress could not be saved to"), 2);
    app->transitionToFrontEnd();
    EXPECT_TRUE(alertShown());
    app->transitionToFrontEnd();
    EXPECT_FALSE(alertShown());  // said once
}

// A player made at the player list while the user file cannot be written is kept in memory and
// shown; once there is room she is written by the next save, or by the end of the game (the
// deactivation a quit or SIGTERM gives the stage) when none comes before it.
TEST_F(AppTest, APlayerMadeWhileSavesFailIsWrittenByTheNextSaveOrAtTheEnd) {
    using kqcore::net::WebUtils;
    struct Row {
        const char* what;
        bool anotherPlayerMade;  // else the game ends
    };
    useRealFrontEnd();
    for (const Row row : {Row{"the game ends", false}, Row{"another player is made", true}}) {
        SCOPED_TRACE(row.what);
        fs::remove_all(docs);
        fs::create_directories(docs);
        write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
        write("user.json", R"({"guid":"u-1","user_type":5,"players":[{"guid":"p-1","name":"Ann","current_game_id":"kq1"}]})");
        startApp();
        ASSERT_TRUE(realFrontEnd);
        for (int i = 0; i < 30; ++i) stepper->frame();
        const std::string userPath = app->_userPath;
        app->_userPath = (docs / "gone" / "user.json").string();  // a full disk
        realFrontEnd->tryFinalisePlayer(realFrontEnd->curUser, WebUtils::createPlayer("Zed", Dynamic("u-1")));
        for (int i = 0; i < 60; ++i) stepper->frame();
        std::vector<std::string> texts = takeAlert();
        EXPECT_NE(std::find(texts.begin(), texts.end(), App::SAVE_FAILED_MESSAGE), texts.end());
        EXPECT_EQ(WebUtils::getPlayersWithName(realFrontEnd->curUser, std::string("Zed")).size(), 1u) << "shown";
        EXPECT_EQ(WebUtils::getPlayerCountForUser(readJson("user.json")), 1);

        app->_userPath = userPath;  // room again
        if (row.anotherPlayerMade) {
            realFrontEnd->tryFinalisePlayer(realFrontEnd->curUser, WebUtils::createPlayer("Bo", Dynamic("u-1")));
            for (int i = 0; i < 60; ++i) stepper->frame();
        } else {
            stepper->stage()._handleInput(nme::app::InputEvent{nme::app::InputEvent::Kind::Deactivate});
        }
        Dynamic stored = readJson("user.json");
        EXPECT_EQ(WebUtils::getPlayersWithName(stored, std::string("Zed")).size(), 1u);
        EXPECT_EQ(WebUtils::getPlayerCountForUser(stored), row.anotherPlayerMade ? 3 : 2);
        app->loadChapter(nullptr, nullptr);
        app.reset();
    }
}

TEST_F(AppTest, DeactivatingKeepsTheGameOnScreen) {
    write("settings.json", R"({"app_id":"a-1"})");
    Dynamic user = userWithPlayer();
    write("user.json", user.toJson());
    startApp();
    auto chapter = qorkit::make<RecordingChapter>("kq1");
    app->registerChapters({chapter});
    app->vuzLoadGame(app->_curUser.get("players").get(0), app->_curUser, Dynamic());
    for (int i = 0; i < 90 && !chapter->save; ++i) stepper->frame();
    ASSERT_TRUE(chapter->save);
    chapter->save->set_stars(43);
    // What the stage hears when the app goes to the background, or is quit.
    stepper->stage()._handleInput(nme::app::InputEvent{nme::app::InputEvent::Kind::Deactivate});
    auto stored = qorkit::make<PlayerData>(readJson("user.json").get("players").get(0));
    Ref<Save> save = stored->getSaveForGameId(std::string("kq1"), false);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->stars, 43);
}

// Playing without an account takes the stash's players into the user file, and the stash goes only
// once they are written there. A stash and a user file that both hold them (a write that failed,
// or a process ended between the two) are joined at the next start with no player twice.
TEST_F(AppTest, PlayingWithoutAnAccountKeepsTheStashUntilItsPlayersAreWritten) {
    using kqcore::net::WebUtils;
    const std::string stash =
        R"({"guid":"u-2","user_type":5,"players":[{"guid":"p-2","name":"Bo","saves":[{"game_id":"kq1","current_gpc":"t"}]}]})";
    write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
    write("local_user.json", stash);
    useRealFrontEnd();
    startApp();
    ASSERT_TRUE(realFrontEnd);
    const std::string userPath = app->_userPath;
    app->_userPath = (docs / "gone" / "user.json").string();  // a full disk
    realFrontEnd->handlePlayWithoutAccountContinueButton();
    std::vector<std::string> texts = takeAlert();
    EXPECT_NE(std::find(texts.begin(), texts.end(), App::SAVE_FAILED_MESSAGE), texts.end());
    ASSERT_EQ(WebUtils::getPlayerCountForUser(app->_curUser), 1);
    EXPECT_EQ(fileText("local_user.json"), stash);

    // Room again: Bo plays on, and her next save writes the user file.
    app->_userPath = userPath;
    WebUtils::addSaveToPlayer(WebUtils::getPlayerFromUserWithGuid(app->_curUser, std::string("p-2")),
                              Dynamic::object({{"game_id", "kq2"}, {"current_gpc", "sh"}}));
    app->vuzSetUserAndSave(app->_curUser);
    ASSERT_EQ(WebUtils::getPlayerCountForUser(readJson("user.json")), 1);
    EXPECT_EQ(fileText("local_user.json"), stash);

    app->loadChapter(nullptr, nullptr);
    app.reset();
    startApp();
    Dynamic players = readJson("user.json").get("players");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players.get(0).get("name").asString(), "Bo");
    Dynamic saves = players.get(0).get("saves");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(WebUtils::getSaveWithGameId(saves, std::string("kq1")).get("current_gpc").asString(), "t");
    EXPECT_EQ(WebUtils::getSaveWithGameId(saves, std::string("kq2")).get("current_gpc").asString(), "sh");
    EXPECT_FALSE(exists("local_user.json"));
}
