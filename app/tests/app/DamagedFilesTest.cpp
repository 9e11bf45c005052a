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
    // What the adult is told: the file set aside, some players left out, bad letters replaced, or
    // a file too large to be read.
    enum Told { SetAside, Partly, Mended, TooLarge };
    struct Damage {
        const char* name;
        std::string text;
        Told told;
    };
    const Damage damages[] = {
        {"not JSON", R"({"players":[{"guid":"p-2","name":"Bo")", SetAside},
        {"not an object", "[" + player + "]", SetAside},
        {"fields of the wrong kind", R"({"players":)" + player + "}", SetAside},
        // Valid JSON, but more than the game reads.
        {"over-large", R"({"players":[)" + player + "]}" + std::string(vuz::VuzUtils::MAX_FILE_BYTES, ' '), TooLarge},
        {"a player of the wrong kind", R"({"players":[)" + player + R"(,{"guid":7,"name":[]}]})", Partly},
        {"a name with a byte of another encoding", R"({"players":[)" + player + R"(,{"guid":"p-3","name":"Zo)" "\xEB" R"("}]})",
         Mended},
        {"a name with a lone surrogate", R"({"players":[)" + player + R"(,{"guid":"p-3","name":"\ud800"}]})", Mended},
    };
    struct File {
        const char* name;
        const char* setAside;
        const char* partlySetAside;
        const char* mended;
        const char* tooLarge;
    };
    const File files[] = {
        {"user.json", App::USER_SET_ASIDE_MESSAGE, App::USER_PARTLY_SET_ASIDE_MESSAGE, App::USER_MENDED_MESSAGE,
         App::USER_TOO_LARGE_MESSAGE},
        {"local_user.json", App::STASH_SET_ASIDE_MESSAGE, App::STASH_PARTLY_SET_ASIDE_MESSAGE, App::STASH_MENDED_MESSAGE,
         App::STASH_TOO_LARGE_MESSAGE},
        {"settings.json", App::SETTINGS_SET_ASIDE_MESSAGE, nullptr, nullptr, App::SETTINGS_TOO_LARGE_MESSAGE},
    };
    useRealFrontEnd();
    for (const File& file : files) {
        for (const Damage& damage : damages) {
            // Settings take no players, and a value of the wrong kind there is only reset.
            const bool settings = std::string(file.name) == "settings.json";
            if (settings && (damage.told == Partly || damage.told == Mended ||
                             std::string(damage.name) == "fields of the wrong kind"))
                continue;
            const std::string where = std::string(file.name) + ", " + damage.name;
            fs::remove_all(docs);
            fs::create_directories(docs);
            write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
            write("user.json", userWithPlayer().toJson());
            write(file.name, damage.text);
            startApp();
            const std::string copy = (docs / file.name).string() + ".bad";
            std::vector<std::string> texts = takeAlert();
            const char* message[] = {file.setAside, file.partlySetAside, file.mended, file.tooLarge};
            const std::string told = withPath(message[damage.told], copy);
            EXPECT_NE(std::find(texts.begin(), texts.end(), told), texts.end()) << where;
            if (damage.told == Mended && std::string(file.name) == "user.json") {
                EXPECT_EQ(app->_curUser.get("players").size(), 2u) << where;
            }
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
