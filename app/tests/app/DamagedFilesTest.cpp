// A damaged local file is set aside at start-up, as "<name>.bad" the first time and "<name>.bad.N"
// after, and the adult is told where the copy is and that nothing in it is lost.
#include "AppFixture.h"

#include "vuz/VuzUtils.h"

#include <algorithm>

using namespace kqapp_test;
using kqapp::App;

namespace {

class DamagedFiles : public AppTest {};

std::string withPath(const char* message, const std::string& path) {
    std::string text = message;
    text.replace(text.find("%s"), 2, path);
    return text;
}

TEST_F(DamagedFiles, EachIsSetAsideWithItsBytesAndToldByItsCopy) {
    const std::string player = R"({"guid":"p-2","name":"Bo","saves":[{"game_id":"kq1","current_gpc":"t"}]})";
    struct Damage {
        const char* name;
        std::string text;
        bool partly;  // a user file whose usable players are still read
    };
    const Damage damages[] = {
        {"not JSON", R"({"players":[{"guid":"p-2","name":"Bo")", false},
        {"not an object", "[" + player + "]", false},
        {"fields of the wrong kind", R"({"players":)" + player + "}", false},
        {"over-large", R"({"players":[)" + player + "]}" + std::string(vuz::VuzUtils::MAX_FILE_BYTES, ' '), false},
        {"a player of the wrong kind", R"({"players":[)" + player + R"(,{"guid":7,"name":[]}]})", true},
    };
    struct File {
        const char* name;
        const char* setAside;
        const char* partlySetAside;
    };
    const File files[] = {
        {"user.json", App::USER_SET_ASIDE_MESSAGE, App::USER_PARTLY_SET_ASIDE_MESSAGE},
        {"local_user.json", App::STASH_SET_ASIDE_MESSAGE, App::STASH_PARTLY_SET_ASIDE_MESSAGE},
        {"settings.json", App::SETTINGS_SET_ASIDE_MESSAGE, nullptr},
    };
    useRealFrontEnd();
    for (const File& file : files) {
        for (const Damage& damage : damages) {
            // Settings take no players, and a value of the wrong kind there is only reset.
            const bool settings = std::string(file.name) == "settings.json";
            if (settings && (damage.partly || std::string(damage.name) == "fields of the wrong kind")) continue;
            const std::string where = std::string(file.name) + ", " + damage.name;
            fs::remove_all(docs);
            fs::create_directories(docs);
            write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
            write("user.json", userWithPlayer().toJson());
            write(file.name, damage.text);
            startApp();
            const std::string copy = (docs / file.name).string() + ".bad";
            std::vector<std::string> texts = takeAlert();
            const std::string told = withPath(damage.partly ? file.partlySetAside : file.setAside, copy);
            EXPECT_NE(std::find(texts.begin(), texts.end(), told), texts.end()) << where;
            // Compared whole, not printed: the over-large copy is 16 MB.
            EXPECT_TRUE(fileText(std::string(file.name) + ".bad") == damage.text) << where;
            app->loadChapter(nullptr, nullptr);
            app.reset();
        }
    }
}

// Each damaged start keeps a new copy: the sixth keeps the first one, which held the players, and
// says so beside the copy it made.
TEST_F(DamagedFiles, TheSixthDamagedStartStillKeepsTheFirstCopyAndSaysSo) {
    struct File {
        const char* name;
        const char* setAside;
    };
    const File files[] = {
        {"user.json", App::USER_SET_ASIDE_MESSAGE},
        {"local_user.json", App::STASH_SET_ASIDE_MESSAGE},
        {"settings.json", App::SETTINGS_SET_ASIDE_MESSAGE},
    };
    auto damaged = [](int start) { return R"({"players":[{"guid":"p-)" + std::to_string(start) + R"(","name":"Bo")"; };
    useRealFrontEnd();
    for (const File& file : files) {
        fs::remove_all(docs);
        fs::create_directories(docs);
        const std::string first = (docs / file.name).string() + ".bad";
        for (int start = 0; start < 6; ++start) {
            const std::string where = std::string(file.name) + ", start " + std::to_string(start);
            write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
            write("user.json", userWithPlayer().toJson());
            write(file.name, damaged(start));
            startApp();
            std::vector<std::string> texts = takeAlert();
            std::string told = withPath(file.setAside, start == 0 ? first : first + "." + std::to_string(start));
            if (start > 0) told += withPath(App::EARLIER_COPIES_KEPT_MESSAGE, first);
            EXPECT_NE(std::find(texts.begin(), texts.end(), told), texts.end()) << where;
            app->loadChapter(nullptr, nullptr);
            app.reset();
        }
        EXPECT_EQ(fileText(std::string(file.name) + ".bad"), damaged(0)) << file.name;
        EXPECT_EQ(fileText(std::string(file.name) + ".bad.5"), damaged(5)) << file.name;
    }
}

}  // namespace
