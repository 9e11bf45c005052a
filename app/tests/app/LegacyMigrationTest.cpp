/*
 * Checks how the old settings.data, players.data and remote_players.data turn into settings.json,
 * user.json and local_user.json. The settings conversion is first called directly; the other tests
 * write old files into docs, run startApp and read back the JSON it leaves. When both player files
 * are usable, the remote players take the user file and the local ones go to local_user.json. Old
 * files must be written before startApp, and app is reset before another start.
 */
#include "AppFixture.h"

#include "kqapp/SettingsData.h"

using namespace kqapp_test;
using kqapp::App;

namespace {
// Two literals joined into one JSON array: Ann has a save, Ben has neither saves nor a current
// game. The player counts of 2 below depend on it.
const char* const kPlayers =
    R"([{"name":"Ann","guid":"g-a","current_game_id":"kq1","saves":[{"game_id":"kq1","completion_count":1}]},)"
    R"({"name":"Ben","guid":"g-b"}])";
}  // namespace

// A music_enabled of false beats the volume, so 0.7 reads as 0, while volumes outside 0 to 1 are
// clamped: 1.5 gives 1 and -0.2 gives 0.
TEST_F(AppTest, LegacySettingsCarryOver) {
    struct Case {
        const char* json;
        const char* key;
        Dynamic expected;
    } cases[] = {
        {R"({"music_enabled":false,"music_volume":0.7})", "music_volume", Dynamic(0)},
        {R"({"music_volume":1.5})", "music_volume", Dynamic(1)},
        {R"({"music_volume":-0.2})", "music_volume", Dynamic(0)},
        {R"({"server_env":"staging"})", "use_staging", Dynamic(true)},
        {R"({"server_env":"production"})", "use_staging", Dynamic(false)},
        {R"({"app_id":"kept-id","school_mode":true,"user_id":42})", "app_id", Dynamic("kept-id")},
        {R"({"school_mode":true,"user_id":42})", "class_code", Dynamic(42)},
        {R"({"school_mode":true})", "class_mode", Dynamic(true)},
        {R"({"session_count":9,"last_review_request_build_date":"d"})", "last_review_request_build_hash", Dynamic("d")},
    };
    for (const Case& c : cases) {
        write("settings.data", c.json);
        Dynamic settings = App::loadSettingsFromLegacyPath((docs / "settings.data").string());
        ASSERT_TRUE(settings.isObject()) << c.json;
        EXPECT_EQ(settings.get(c.key), c.expected) << c.json;
    }
    write("settings.data", "{}");
    EXPECT_EQ(App::loadSettingsFromLegacyPath((docs / "settings.data").string()).get("app_id").asString().size(), 36u);
    // A record with just user_id still archives nine keys, so adding or dropping an archived
    // setting changes this count.
    EXPECT_EQ(qorkit::make<kqapp::SettingsData>(Dynamic::parseJson(R"({"user_id":3})"))->archive().keys().size(), 9u);
}

TEST_F(AppTest, LegacyFilesBecomeTheNewFilesOnce) {
    struct Case {
        const char* name;
        const char* settingsData;  // null: no file
        const char* players;
        const char* remotePlayers;
        bool userFile;
        // Players expected in user.json, compared only when userFile is true; the "both files" row
        // expects 1, for Cat, as Ann and Ben go to the stash.
        std::size_t players_;
        bool stash;
    } cases[] = {
        {"fresh install", nullptr, nullptr, nullptr, false, 0, false},
        {"local players", "{}", kPlayers, nullptr, true, 2, false},
        {"both files", "{}", kPlayers, R"([{"name":"Cat","saves":[{"game_id":"kq2"}]}])", true, 1, true},
        {"players without settings", nullptr, kPlayers, nullptr, true, 2, false},
        {"damaged settings", "{not json", kPlayers, nullptr, true, 2, false},
        {"damaged players", "{}", "[{\"name\":", "{\"not\":\"a list\"}", false, 0, false},
        {"empty player list", "{}", "[]", nullptr, false, 0, false},
        {"players that are not records", "{}", "[1, \"two\"]", nullptr, false, 0, false},
        // Fields of the wrong kinds are read with their defaults: one whole player, nothing half-read.
        {"fields of the wrong kinds", R"({"school_mode":"yes","user_id":"x","music_volume":[1],"events":3})",
         R"([{"name":5,"guid":[1],"current_game_id":{},"linked":"yes","current_game_id_changed_at":"soon",)"
         R"("saves":[7,{"save":"x"},{"game_id":3,"inventory":4,"gpc_data":{},"current_gpc":9,"app_play_time":"long"}]}])",
         nullptr, true, 1, false},
    };
    for (const Case& c : cases) {
        // docs outlives each row, so a user.json left by the row before could pass for this row's
        // result.
        for (const char* f : {"settings.json", "user.json", "local_user.json", "settings.data", "players.data",
                              "remote_players.data"})
            fs::remove(docs / f);
        if (c.settingsData) write("settings.data", c.settingsData);
        if (c.players) write("players.data", c.players);
        if (c.remotePlayers) write("remote_players.data", c.remotePlayers);
        startApp();
        EXPECT_TRUE(exists("settings.json")) << c.name;
        // No row supplies an app_id, so a new one must be made even when settings.data is absent
        // or damaged.
        EXPECT_EQ(readJson("settings.json").get("app_id").asString().size(), 36u) << c.name;
        EXPECT_EQ(exists("user.json"), c.userFile) << c.name;
        EXPECT_EQ(exists("local_user.json"), c.stash) << c.name;
        if (c.userFile) {
            Dynamic user = readJson("user.json");
            EXPECT_EQ(user.get("players").size(), c.players_) << c.name;
            EXPECT_EQ(user.get("user_type").asInt(), 5) << c.name;
            EXPECT_EQ(user.get("players").get(0).get("main_guardian_guid"), user.get("guid")) << c.name;
            EXPECT_EQ(app->_curUser.get("guid"), user.get("guid")) << c.name;
        }
        if (c.settingsData) {
            EXPECT_TRUE(exists("settings.data")) << c.name;  // the old files stay
        }
        app.reset();
    }
}

TEST_F(AppTest, RemotePlayersAreMarkedAndStampedLocalOnesSetAside) {
    write("settings.data", "{}");
    write("players.data", kPlayers);
    write("remote_players.data", R"([{"name":"Cat","saves":[{"game_id":"kq2"}]}])");
    startApp();
    Dynamic user = readJson("user.json");
    EXPECT_TRUE(user.get("legacy_logged_in").asBool());
    Dynamic player = user.get("players").get(0);
    EXPECT_TRUE(player.get("legacy_logged_in").asBool());
    // The remote file's save holds only game_id, so data_type_version and progress must come from
    // the migration.
    EXPECT_EQ(player.get("saves").get(0).get("data_type_version").asInt(), 1);
    EXPECT_EQ(player.get("saves").get(0).get("progress").asInt(), 0);
    Dynamic stash = readJson("local_user.json");
    EXPECT_TRUE(stash.get("legacy_anon").asBool());
    // The legacy_anon mark sits on the stashed user alone; the local player and her save stay
    // without the stamps.
    EXPECT_FALSE(stash.get("players").get(0).has("legacy_anon"));
    EXPECT_FALSE(stash.get("players").get(0).get("saves").get(0).has("progress"));
    app.reset();
    // The next start takes the new files.
    logLines.clear();
    startApp();
    // logLines was emptied before this start, so the first start's line cannot be counted here.
    EXPECT_EQ(logged("[APP] Loading legacy data"), 0);
}
