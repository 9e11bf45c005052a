// A player whose edition a later version of the game made: choosing her says so at the player
// list (no fade to a black screen), and her save stays in the user file byte for byte through
// every later save, return to the front end, synchronisation and start.
#include "AppFixture.h"

#include "kqapp/SingleGameChapter.h"
#include "kqcore/TransitionUtils.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/session/Session.h"
#include "kqcore/vuvevidov/VuvevidovChapter.h"
#include "vuz/ScreenPlayerList.h"

#include <algorithm>

using namespace kqapp_test;
using kqapp::App;
using kqcore::net::WebUtils;

namespace {

class LaterEditionSaves : public AppTest {
protected:
    // Kim's save as a later version wrote it, with fields and values this one does not know.
    static constexpr const char* kKimSave =
        R"({"game_id":"kq9","current_gpc":"zz9","inventory":"comet:2,star:4","gpc_data":"zz9=3:5",)"
        R"("completion_count":0,"monster_appearance":"h9,b9","app_play_time":12.5,"starship":{"fuel":0.75}})";

    static std::string userFile() {
        return std::string(R"({"guid":"u-1","user_type":5,"players":[)") +
               R"({"guid":"p-1","name":"Ann","current_game_id":"kq1","saves":[]},)" +
               R"({"guid":"p-2","name":"Kim","current_game_id":"kq9","saves":[)" + kKimSave + "]}]}";
    }
    Dynamic player(const std::string& guid) const { return WebUtils::getPlayerFromUserWithGuid(app->_curUser, guid); }
    bool kimSaveKept() const { return fileText("user.json").find(kKimSave) != std::string::npos; }
};

TEST_F(LaterEditionSaves, ChoosingHerSaysSoAtTheListAndHerSaveIsKeptThroughEverySaveAndSync) {
    write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
    write("user.json", userFile());
    useRealFrontEnd();
    startApp();
    for (int i = 0; i < 60; ++i) stepper->frame();
    EXPECT_TRUE(kimSaveKept()) << "after the front end's first synchronisation";
    realFrontEnd->transitionToPlayerList(realFrontEnd->curUser);
    for (int i = 0; i < 60; ++i) stepper->frame();

    app->vuzLoadGame(player("p-2"), app->_curUser, Dynamic());
    for (int i = 0; i < 90; ++i) stepper->frame();
    EXPECT_EQ(app->world.get(), realFrontEnd.get());
    EXPECT_FALSE(app->world->getObjectByName(kqcore::TransitionUtils::OVERLAY_NAME, true)) << "the screen went black";
    EXPECT_EQ(realFrontEnd->ui()->get_screen()->id, vuz::ScreenPlayerList::ID);
    EXPECT_FALSE(app->get_chapter());
    std::vector<std::string> texts = takeAlert();
    EXPECT_NE(std::find(texts.begin(), texts.end(), App::NEWER_EDITION_MESSAGE), texts.end());
    EXPECT_TRUE(kimSaveKept());

    // Ann plays: her pushed save, her autosave and a practice game's save.
    auto chapter = qorkit::make<RecordingChapter>("kq1");
    app->registerChapters({chapter, qorkit::make<kqapp::SingleGameChapter>()});
    app->vuzLoadGame(player("p-1"), app->_curUser, Dynamic());
    for (int i = 0; i < 90 && !chapter->save; ++i) stepper->frame();
    ASSERT_TRUE(chapter->save);
    app->session->save(chapter->save, false);
    app->session->save(chapter->save, true);
    EXPECT_TRUE(kimSaveKept()) << "after Ann's saves";
    auto practice = app->practiceGetSave(qorkit::make<kqcore::session::PlayerData>(player("p-1")),
                                         kqapp::SingleGameChapter::CHAPTER_ID);
    app->session->save(practice, true);
    EXPECT_EQ(fileText("user.json").find(kqapp::SingleGameChapter::CHAPTER_ID), std::string::npos)
        << "a practice save is not kept on the device";

    // Back to the front end, whose start synchronises the user, then a start of the game.
    app->transitionToFrontEnd();
    for (int i = 0; i < 60; ++i) stepper->frame();
    EXPECT_TRUE(kimSaveKept()) << "after the front end's synchronisation";
    app->loadChapter(nullptr, nullptr);
    app.reset();
    startApp();
    for (int i = 0; i < 60; ++i) stepper->frame();
    EXPECT_TRUE(kimSaveKept()) << "after a start";
    ASSERT_TRUE(player("p-2").isObject());
    EXPECT_EQ(player("p-2").get("current_game_id").asString(), "kq9");
}

// A save names an edition only. A player whose game id is any other (the game's own practice ids,
// or a value that is no text; null is the first edition's) is read with her record as it is, told
// at the player list as another version's edition is, and her record stays byte for byte through
// her practice, every save and the next start.
TEST_F(LaterEditionSaves, AGameIdThatNamesNoEditionIsToldAndHerRecordIsKeptAsItIs) {
    struct Row {
        const char* gameId;  // as the file holds it
        const char* saveGameId;
    };
    const Row rows[] = {
        {R"("practice_single_game")", R"("practice_single_game")"},
        {R"("practice_adventure")", R"("practice_adventure")"},
        {"9", R"("kq1")"},
        {"true", R"("kq1")"},
        {"{}", R"("kq1")"},
        {"[]", R"("kq1")"},
    };
    useRealFrontEnd();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gameId);
        fs::remove_all(docs);
        fs::create_directories(docs);
        const std::string her = std::string(R"({"guid":"p-2","name":"Kim","current_game_id":)") + row.gameId +
                                R"(,"saves":[{"game_id":)" + row.saveGameId +
                                R"(,"current_gpc":"t","app_play_time":12.5,"monster_appearance":"h9,b9","starship":{"fuel":0.75}}]})";
        auto kept = [&] { return fileText("user.json").find(her) != std::string::npos; };
        write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
        write("user.json", R"({"guid":"u-1","user_type":5,"players":[{"guid":"p-1","name":"Ann","current_game_id":"kq1","saves":[]},)" +
                               her + "]}");
        startApp();
        std::vector<std::string> told = takeAlert();
        EXPECT_TRUE(told.empty()) << "nothing was left out: " << (told.empty() ? "" : told.front());
        ASSERT_TRUE(player("p-2").isObject());
        EXPECT_TRUE(kept()) << "after the front end's first save";

        app->vuzLoadGame(player("p-2"), app->_curUser, Dynamic());
        for (int i = 0; i < 90; ++i) stepper->frame();
        EXPECT_FALSE(app->get_chapter());
        ASSERT_EQ(app->world.get(), realFrontEnd.get());
        EXPECT_FALSE(app->world->getObjectByName(kqcore::TransitionUtils::OVERLAY_NAME, true)) << "the screen went black";
        std::vector<std::string> texts = takeAlert();
        EXPECT_NE(std::find(texts.begin(), texts.end(), App::NEWER_EDITION_MESSAGE), texts.end());

        // Her practice plays a save of its own, which is neither kept nor sent.
        for (const char* practiceId : {kqapp::SingleGameChapter::CHAPTER_ID, kqcore::vuvevidov::VuvevidovChapter::CHAPTER_ID}) {
            auto practice = app->practiceGetSave(qorkit::make<kqcore::session::PlayerData>(player("p-2")), practiceId);
            EXPECT_EQ(practice->playTime, 0) << practiceId << ": afresh";
            app->session->save(practice, true);
            app->session->save(practice, false);
            for (int i = 0; i < 10; ++i) stepper->frame();
        }
        realFrontEnd->setCurrentUser(app->_curUser);
        EXPECT_TRUE(kept()) << "after her practice and the saves";

        app->loadChapter(nullptr, nullptr);
        app.reset();
        startApp();
        for (int i = 0; i < 60; ++i) stepper->frame();
        EXPECT_TRUE(kept()) << "after a start";
        app->loadChapter(nullptr, nullptr);
        app.reset();
    }
}

}  // namespace
