// Local files another hand changed while the game ran (a backup put back, the data folder swapped
// for a copy, another game on a replacing folder): never written over unseen. Every player and the
// further-on save of each is kept, the file as found is kept beside, and the adult is told.
#include "AppFixture.h"

#include "kqcore/net/WebUtils.h"
#include "nme/app/DataFolderGuard.h"
#include "nme/app/InputEvent.h"
#include "nme/display/Stage.h"
#include "vuz/PlayerList.h"
#include "vuz/ScreenPlayerList.h"
#include "vuz/VuzUtils.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>

using namespace kqapp_test;
using kqapp::App;
using kqcore::net::WebUtils;

namespace {

const char* kSettings = R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})";

// A local user holding Mia with a save of the first edition (on the letter-sound `gpc`, the
// edition finished or not) and, when `withBen`, Ben.
std::string userText(const std::string& gpc, bool finished, bool withBen) {
    std::string mia = R"({"guid":"p-1","name":"Mia","current_game_id":"kq1","saves":[{"game_id":"kq1","current_gpc":")" +
                      gpc + R"(","completion_count":)" + (finished ? "1" : "0") + "}]}";
    std::string ben = R"(,{"guid":"p-2","name":"Ben","current_game_id":"kq1","saves":[]})";
    return R"({"guid":"u-1","user_type":5,"players":[)" + mia + (withBen ? ben : "") + "]}";
}

// Lays the data folder with Mia alone (her save on "s") and a backup beside it with Mia and Ben;
// gives the backup's user file. The backup's save of hers is further on when `backupFurther`.
std::string layFolderAndBackup(const fs::path& docs, const fs::path& backup, bool backupFurther) {
    fs::remove_all(docs);
    fs::create_directories(docs);
    fs::create_directories(backup);
    std::ofstream(docs / "settings.json") << kSettings;
    std::ofstream(docs / "user.json") << userText("s", false, false);
    std::ofstream(backup / "settings.json") << kSettings;
    const std::string backupText = userText("s", backupFurther, true);
    std::ofstream(backup / "user.json") << backupText;
    return backupText;
}

std::string miasGpc(const Dynamic& user) {
    Dynamic mia = WebUtils::getPlayerFromUserWithGuid(user, std::string("p-1"));
    return WebUtils::getSaveWithGameId(mia.get("saves"), std::string("kq1")).get("current_gpc").asString();
}

bool holds(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// Locks a folder as a game started on it does.
struct OtherGame {
    explicit OtherGame(const fs::path& folder) : fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherGame() { ::close(fd); }
    int fd;
};

}  // namespace

// The ways a backup comes back while Mia plays (her save in the game on "t"), with which of her
// two saves is further on: the game's, or the backup's (an edition finished there).
TEST_F(AppTest, ABackupPutBackWhileAPlayerPlaysKeepsEveryPlayerAndTheFurtherSave) {
    struct Row {
        const char* what;
        void (*putBack)(const fs::path& docs, const fs::path& backup);
        bool backupFurther;
    };
    const Row rows[] = {
        {"the folder moved away and the backup copied in its place",
         [](const fs::path& d, const fs::path& b) {
             fs::rename(d, fs::path(d.string() + ".current"));
             fs::copy(b, d);
         },
         false},
        {"the backup's files copied over the folder's",
         [](const fs::path& d, const fs::path& b) { fs::copy(b, d, fs::copy_options::overwrite_existing | fs::copy_options::recursive); }, false},
        {"the folder removed and the backup copied back",
         [](const fs::path& d, const fs::path& b) {
             fs::remove_all(d);
             fs::copy(b, d);
         },
         false},
        {"the backup's save further on", [](const fs::path& d, const fs::path& b) {
             fs::copy(b, d, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
         },
         true},
    };
    const fs::path backup = docs.string() + ".backup";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(docs.string() + ".current");
        fs::remove_all(backup);
        const std::string backupText = layFolderAndBackup(docs, backup, row.backupFurther);
        logLines.clear();
        startApp();
        // Mia plays on to "t", and the game keeps it.
        Dynamic mia = WebUtils::getPlayerFromUserWithGuid(app->_curUser, std::string("p-1"));
        WebUtils::addSaveToPlayer(mia, Dynamic::object({{"game_id", "kq1"}, {"current_gpc", "t"}, {"completion_count", 0}}));
        app->vuzSetUserAndSave(app->_curUser);

        row.putBack(docs, backup);
        app->vuzSetUserAndSave(app->_curUser);  // her next save
        Dynamic stored = readJson("user.json");
        EXPECT_EQ(WebUtils::getPlayerCountForUser(stored), 2);
        EXPECT_TRUE(WebUtils::getPlayerFromUserWithGuid(stored, std::string("p-2")).isObject()) << "Ben";
        EXPECT_EQ(miasGpc(stored), row.backupFurther ? "s" : "t");
        EXPECT_EQ(fileText("user.json.bad"), backupText) << "the file as found, kept beside";
        EXPECT_EQ(logged("was changed by another hand"), 1);

        // What the game wrote is its own again: the next save takes nothing, and keeps no copy.
        app->vuzSetUserAndSave(app->_curUser);
        EXPECT_EQ(logged("was changed by another hand"), 1);
        EXPECT_FALSE(exists("user.json.bad.1"));
        app->loadChapter(nullptr, nullptr);
        app.reset();
    }
    fs::remove_all(docs.string() + ".current");
    fs::remove_all(backup);
}

// A backup of the same players the game holds takes nothing in: the file is neither copied nor
// told about, and is written over as ever. One put back after a sign-out is kept beside before the
// file goes.
TEST_F(AppTest, ABackupWithNothingNewIsNotKeptAndOneAfterASignOutIs) {
    write("settings.json", kSettings);
    write("user.json", userText("t", true, false));
    startApp();
    write("user.json", userText("s", false, false));
    app->vuzSetUserAndSave(app->_curUser);
    EXPECT_EQ(miasGpc(readJson("user.json")), "t");
    EXPECT_FALSE(exists("user.json.bad"));
    EXPECT_EQ(logged("was changed by another hand"), 1);

    const std::string backupText = userText("s", false, true);
    write("user.json", backupText);
    app->vuzSignOut();
    EXPECT_FALSE(exists("user.json"));
    EXPECT_EQ(fileText("user.json.bad"), backupText);
}

// The game waits on the player list when the backup comes back: the list shows both players
// within seconds, with no save made, the adult is told once, and choosing Mia writes both.
TEST_F(AppTest, APlayerListShowsTheBackupsPlayersAndChoosingOneWritesBoth) {
    write("settings.json", kSettings);
    write("user.json", userText("t", false, false));
    useRealFrontEnd();
    startApp();
    ASSERT_TRUE(realFrontEnd);
    realFrontEnd->transitionToPlayerList(realFrontEnd->curUser);
    for (int i = 0; i < 60; ++i) stepper->frame();
    // Written in place, as `cp -a backup/. D/` does.
    write("user.json", userText("s", false, true));
    std::vector<std::string> texts = takeAlert();
    for (int i = 0; i < 150 && texts.empty(); ++i) {
        stepper->frame();
        if (realFrontEnd->ui()->currentModal()) texts = takeAlert();
    }
    EXPECT_TRUE(holds(texts, "was changed by another program")) << "told";
    EXPECT_EQ(WebUtils::getPlayerCountForUser(realFrontEnd->curUser), 2);
    vuz::ScreenEntry* screen = realFrontEnd->ui()->get_screen();
    ASSERT_TRUE(screen && screen->id == vuz::ScreenPlayerList::ID);
    auto* grid = dynamic_cast<vuz::PlayerList*>(screen->obj->getChildByName(vuz::ScreenPlayerList::OBJ_ID_PLAYER_LIST, true));
    ASSERT_TRUE(grid);
    std::vector<std::string> names;
    for (const Dynamic& entry : grid->players) names.push_back(entry.get("name").toString());
    EXPECT_EQ(names, (std::vector<std::string>{"Mia", "Ben"}));
    for (int i = 0; i < 120; ++i) stepper->frame();
    EXPECT_TRUE(takeAlert().empty()) << "told once";

    auto chapter = qorkit::make<RecordingChapter>("kq1");
    app->registerChapters({chapter});
    Dynamic mia = WebUtils::getPlayerFromUserWithGuid(realFrontEnd->curUser, std::string("p-1"));
    app->vuzLoadGame(mia, realFrontEnd->curUser, Dynamic());
    for (int i = 0; i < 90; ++i) stepper->frame();
    stepper->stage()._handleInput(nme::app::InputEvent{nme::app::InputEvent::Kind::Deactivate});
    EXPECT_EQ(WebUtils::getPlayerCountForUser(readJson("user.json")), 2);
}

// Settings changed by another hand keep the game's values; what only the file held is taken in,
// and the file as it was is kept beside and told.
TEST_F(AppTest, SettingsChangedByAnotherHandKeepTheGamesValuesAndWhatTheFileAdded) {
    write("settings.json", kSettings);
    useRealFrontEnd();
    startApp();
    const std::string found = R"({"app_id":"a-2","server_address":"http://127.0.0.1:9","force_test_group":3})";
    write("settings.json", found);
    vuz::VuzUtils::saveSettings(app->_settings, app->_settingsPath);
    Dynamic stored = readJson("settings.json");
    EXPECT_EQ(stored.get("app_id").asString(), "a-1");
    EXPECT_EQ(stored.get("force_test_group").asInt(), 3);
    EXPECT_EQ(fileText("settings.json.bad"), found);
    for (int i = 0; i < 90; ++i) stepper->frame();
    EXPECT_TRUE(holds(takeAlert(), "settings file"));
}

// The data folder replaced and a game started on the new one before this one could take it
// again: this game writes nothing there and keeps its progress in the folder it still holds (or,
// when that was removed, in one made beside), says where, and once the folder is free takes it
// again and finds the players it lacked.
TEST_F(AppTest, AFolderAnotherGameTookIsNotWrittenAndIsTakenAgainOnceFree) {
    struct Row {
        const char* what;
        bool removed;  // else moved away
    };
    const fs::path backup = docs.string() + ".backup";
    const fs::path old = docs.string() + ".old";
    for (const Row row : {Row{"moved away", false}, Row{"removed", true}}) {
        SCOPED_TRACE(row.what);
        for (const auto& entry : fs::directory_iterator(docs.parent_path()))
            if (entry.path().string().rfind(docs.string() + ".", 0) == 0) fs::remove_all(entry.path());
        const std::string backupText = layFolderAndBackup(docs, backup, false);
        auto guard = std::make_unique<nme::app::DataFolderGuard>(docs.string());
        ASSERT_TRUE(guard->held());
        useRealFrontEnd();
        startApp();
        ASSERT_TRUE(realFrontEnd);
        for (int i = 0; i < 60; ++i) stepper->frame();  // the front end's start has handed it its user
        Dynamic mia = WebUtils::getPlayerFromUserWithGuid(app->_curUser, std::string("p-1"));
        WebUtils::addSaveToPlayer(mia, Dynamic::object({{"game_id", "kq1"}, {"current_gpc", "t"}}));

        if (row.removed) fs::remove_all(docs);
        else fs::rename(docs, old);
        fs::copy(backup, docs);
        auto other = std::make_unique<OtherGame>(docs);
        app->vuzSetUserAndSave(app->_curUser);  // her next save
        EXPECT_EQ(fileText("user.json"), backupText) << "the other game's file";
        auto kept = nme::app::DataFolderGuard::displacedTo();
        ASSERT_TRUE(kept);
        if (row.removed) EXPECT_EQ(kept->rfind(docs.string() + ".kept-", 0), 0u) << *kept;
        else EXPECT_EQ(*kept, old.string());
        std::ifstream in(*kept + "/user.json");
        std::stringstream there;
        there << in.rdbuf();
        EXPECT_EQ(miasGpc(Dynamic::parseJson(there.str())), "t");
        std::vector<std::string> texts = takeAlert();
        for (int i = 0; i < 90 && texts.empty(); ++i) texts = takeAlert();
        EXPECT_TRUE(holds(texts, "Another game now uses the data folder " + docs.string())) << "told";
        EXPECT_TRUE(holds(texts, *kept)) << "where";

        other.reset();  // the other game ended
        nme::app::DataFolderGuard::keepHeld(true);
        EXPECT_FALSE(nme::app::DataFolderGuard::displacedTo());
        // The game looks at its files once a second, and takes a changed one in once it has settled.
        for (int i = 0; i < 240 && miasGpc(readJson("user.json")) != "t"; ++i) stepper->frame();
        Dynamic stored = readJson("user.json");
        EXPECT_EQ(WebUtils::getPlayerCountForUser(stored), 2);
        EXPECT_EQ(miasGpc(stored), "t");
        realFrontEnd->dispose();
        realFrontEnd.reset();
        app->loadChapter(nullptr, nullptr);
        app.reset();
        guard.reset();
    }
    for (const auto& entry : fs::directory_iterator(docs.parent_path()))
        if (entry.path().string().rfind(docs.string() + ".", 0) == 0) fs::remove_all(entry.path());
}
