// A local file that is there but cannot be read (no permission, a read error, a folder in its
// place) is left exactly as it is for the whole run, whatever the game saves; the adult is told
// where it is, and the next start with a readable file reads it.
#include "AppFixture.h"

#include "kqcore/net/WebUtils.h"
#include "kqui/Checkbox.h"
#include "kqui/Panel.h"
#include "qorkit/ui/QORTextField.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/ScreenClassModeSettings.h"
#include "vuz/ScreenDeveloper.h"
#include "vuz/VuzUtils.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>

using namespace kqapp_test;
using kqapp::App;

namespace {

// While alive, this thread's file access obeys the mode bits as an ordinary user's does, even
// under root (which reads a mode 000 file): the two capabilities that pass over them are out of
// its effective set. The App reads its files on this thread.
class ModeBitsObeyed {
public:
    ModeBitsObeyed() {
        syscall(SYS_capget, &_header, _saved);
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &_header, lowered);
    }
    ~ModeBitsObeyed() { syscall(SYS_capset, &_header, _saved); }
    ModeBitsObeyed(const ModeBitsObeyed&) = delete;
    ModeBitsObeyed& operator=(const ModeBitsObeyed&) = delete;

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
};

enum class Unreadable { NoPermission, ReadError, Folder };

std::string textOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

}  // namespace

TEST_F(AppTest, AnUnreadableFileIsLeftAsItIsToldAndReadAtTheNextStart) {
    const std::string settings = R"({"app_id":"a-1","server_address":"http://127.0.0.1:9","session_count":4})";
    const std::string user = userWithPlayer().toJson();
    Dynamic local = Dynamic::object({{"guid", "u-2"}, {"user_type", 5},
                                     {"players", Dynamic::array({Dynamic::object({{"guid", "p-2"}, {"name", "Bo"}})})}});
    useRealFrontEnd();
    for (const std::string name : {"user.json", "local_user.json", "settings.json"}) {
        for (Unreadable how : {Unreadable::NoPermission, Unreadable::ReadError, Unreadable::Folder}) {
            const std::string where = name + " " + std::to_string(static_cast<int>(how));
            fs::remove_all(docs);
            fs::create_directories(docs);
            logLines.clear();
            write("settings.json", settings);
            write("user.json", user);
            write("local_user.json", local.toJson());
            const fs::path path = docs / name;
            const std::string original = textOf(path);
            if (how == Unreadable::NoPermission) {
                fs::permissions(path, fs::perms::none);
            } else {
                fs::remove(path);
                // Reading the process's memory from its start fails as a disk's bad block does (EIO).
                if (how == Unreadable::ReadError) fs::create_symlink("/proc/self/mem", path);
                else fs::create_directories(path / "inside");
            }
            {
                ModeBitsObeyed asAnOrdinaryUser;
                startApp();
                EXPECT_TRUE(anyContains(takeAlert(), "could not be read from " + path.string())) << where;
                EXPECT_EQ(logged("Failed to read from " + path.string()), 1) << where;
                // Everything that would write or remove the files: a new user, a sign-out, a
                // stashed local user, a settings change.
                app->vuzSetUserAndSave(userWithPlayer());
                app->vuzSetUserAndSave(Dynamic());
                vuz::VuzWorld::stashUserIfAppropriate(local, app->_stashUserPath);
                vuz::VuzUtils::saveSettings(app->_settings, app->_settingsPath);
                for (int i = 0; i < 30; ++i) stepper->frame();
                app->loadChapter(nullptr, nullptr);
                app.reset();
            }
            if (how == Unreadable::NoPermission) {
                EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::none) << where;
                fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
                EXPECT_EQ(textOf(path), original) << where;
            } else if (how == Unreadable::ReadError) {
                EXPECT_EQ(fs::read_symlink(path), "/proc/self/mem") << where;
            } else {
                EXPECT_TRUE(fs::is_directory(path / "inside")) << where;
            }
            for (const char* file : {"settings.json", "user.json", "local_user.json"})
                EXPECT_FALSE(exists(std::string(file) + ".bad")) << where << ": " << file;

            // Readable again: the next start reads it and tells nothing of it.
            fs::remove_all(path);
            write(name, original);
            startApp();
            EXPECT_FALSE(anyContains(takeAlert(), "could not be read")) << where;
            if (name == "user.json") {
                EXPECT_EQ(app->_curUser.get("players").size(), 1u) << where;
            } else if (name == "settings.json") {
                EXPECT_EQ(app->_settings.get("app_id").asString(), "a-1") << where;
            } else {
                Dynamic stashed = vuz::VuzUtils::loadUser(app->_stashUserPath);
                EXPECT_EQ(stashed.get("players").get(0).get("name").asString(), "Bo") << where;
            }
            app->loadChapter(nullptr, nullptr);
            app.reset();
        }
    }
}

// The stash keeps the players of a local user set aside at an account login; the front end reads
// it back only to play without an account when there is no user. Unreadable then, a new local
// user is made beside it: the next start with the stash readable offers its players in that user.
TEST_F(AppTest, AStashUnreadableAtOneStartIsOfferedAtTheNextAndNothingWritesOverItBetween) {
    const std::string stash =
        R"({"guid":"u-2","user_type":5,"players":[{"guid":"p-2","name":"Bo","saves":[{"game_id":"kq1","current_gpc":"t"}]}]})";
    write("settings.json", R"({"app_id":"a-1","server_address":"http://127.0.0.1:9"})");
    write("local_user.json", stash);
    const fs::path path = docs / "local_user.json";
    fs::permissions(path, fs::perms::none);
    useRealFrontEnd();
    {
        ModeBitsObeyed asAnOrdinaryUser;
        startApp();
        EXPECT_TRUE(anyContains(takeAlert(), "could not be read from " + path.string()));
        realFrontEnd->handlePlayWithoutAccountContinueButton();
        for (int i = 0; i < 60; ++i) stepper->frame();
        ASSERT_TRUE(app->_curUser.isObject());
        // A new player's save, and the setting aside of this local user a login would make.
        kqcore::net::WebUtils::addPlayerToUser(app->_curUser, kqcore::net::WebUtils::createPlayer("Cy", Dynamic()));
        app->vuzSetUserAndSave(app->_curUser);
        vuz::VuzWorld::stashUserIfAppropriate(app->_curUser, app->_stashUserPath);
        app->loadChapter(nullptr, nullptr);
        app.reset();
    }
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::none);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(textOf(path), stash);

    startApp();
    EXPECT_FALSE(anyContains(takeAlert(), "could not be read"));
    std::vector<std::string> names;
    Dynamic players = realFrontEnd->curUser.get("players");
    for (std::size_t i = 0; i < players.size(); ++i) names.push_back(players.get(i).get("name").asString());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Bo", "Cy"}));
    Dynamic bo = kqcore::net::WebUtils::getPlayersWithName(readJson("user.json"), std::string("Bo")).get(0);
    EXPECT_EQ(bo.get("saves").get(0).get("current_gpc").asString(), "t");
    EXPECT_FALSE(exists("local_user.json"));  // its players are in the user file now

    // A stash beside a user with a player logged in (a school login's) is where it belongs: kept.
    app->loadChapter(nullptr, nullptr);
    app.reset();
    write("local_user.json", stash);
    Dynamic pupil = Dynamic::object({{"guid", "u-3"}, {"user_type", 5},
                                     {"players", Dynamic::array({Dynamic::object({{"guid", "p-3"}, {"name", "Di"},
                                                                                  {"player_token", "pt"}})})}});
    write("user.json", pupil.toJson());
    startApp();
    EXPECT_EQ(textOf(path), stash);
    EXPECT_EQ(app->_curUser.get("players").size(), 1u);
}

// A login, a school login, leaving class mode and a server change each replace a purely local user,
// whose players go to the stash first. With the stash unreadable they cannot: the step stops and
// says so, and the user, its file and the stash stay as they are.
TEST_F(AppTest, WhatWouldReplaceALocalUserStopsWhileItsPlayersCannotBeSetAside) {
    const std::string stash = R"({"guid":"u-2","user_type":5,"players":[{"guid":"p-2","name":"Cy"}]})";
    const std::string local =
        R"({"guid":"u-1","user_type":5,"players":[{"guid":"p-1","name":"Bo","saves":[{"game_id":"kq1","current_gpc":"t"}]}]})";
    const std::string server = "http://127.0.0.1:9";
    struct Step {
        const char* name;
        bool classMode;
        std::function<void(vuz::VuzWorld&)> take;
    };
    const Step steps[] = {
        {"login", false,
         [](vuz::VuzWorld& w) {
             w.handleUserLoginSuccess(Dynamic::object({{"guid", "u-9"}, {"user_type", 2}, {"user_token", "t-9"},
                                                       {"players", Dynamic::array()}}),
                                      false);
         }},
        {"school login", false,
         [](vuz::VuzWorld& w) {
             w.handlePlayerLoginSuccess(Dynamic::object({{"guid", "p-9"}, {"name", "Di"}, {"player_token", "pt"}}), true);
         }},
        {"class mode off", true,
         [](vuz::VuzWorld& w) {
             auto screen = qorkit::make<qorkit::QORObject>();
             auto box = qorkit::make<kqui::Checkbox>(40.0, Dynamic());
             box->name = vuz::ScreenClassModeSettings::CHK_ID_CLASS_MODE;
             screen->addObject(box.get());
             w.handleClassModeFinalise(box.get());
             w.handleClassModeFinalise(box.get());  // the screen's dismissal finalises too
         }},
        {"server change", false,
         [](vuz::VuzWorld& w) {
             auto screen = vuz::ScreenDeveloper::_new(w.get_style(), nullptr, w.settings());
             auto* field = dynamic_cast<qorkit::ui::QORTextField*>(
                 vuz::VuzUtils::getObjectByNameBottomUp(screen->getChildByName(vuz::ScreenDeveloper::TXT_SERVER_ADDRESS, true),
                                                        vuz::ScreenDeveloper::TXT_SERVER_ADDRESS));
             ASSERT_TRUE(field);
             field->set_text("http://127.0.0.1:8");
             vuz::ScreenEntry entry;
             entry.obj = screen;
             w.handleDeveloperDismissed(entry, true);
         }},
    };
    useRealFrontEnd();
    for (const Step& step : steps) {
        fs::remove_all(docs);
        fs::create_directories(docs);
        write("settings.json", std::string(R"({"app_id":"a-1","server_address":")") + server + R"(","class_mode":)" +
                                   (step.classMode ? "true" : "false") + "}");
        write("user.json", local);
        write("local_user.json", stash);
        const fs::path path = docs / "local_user.json";
        fs::permissions(path, fs::perms::none);
        {
            ModeBitsObeyed asAnOrdinaryUser;
            startApp();
            EXPECT_TRUE(anyContains(takeAlert(), "could not be read from " + path.string())) << step.name;
            step.take(*realFrontEnd);
            std::vector<std::string> texts = takeAlert();
            std::string told = vuz::VuzWorld::LOCAL_PLAYERS_NOT_SET_ASIDE_MESSAGE;
            told.replace(told.find("%s"), 2, path.string());
            EXPECT_EQ(std::count(texts.begin(), texts.end(), told), 1) << step.name;
            EXPECT_FALSE(realFrontEnd->ui()->currentModal()) << step.name << ": told once";
            EXPECT_EQ(realFrontEnd->curUser.get("guid").toString(), "u-1") << step.name;
            EXPECT_EQ(app->_curUser.get("guid").toString(), "u-1") << step.name;
            // What the step would have changed stays as it was.
            EXPECT_EQ(vuz::FrontEndOptions::truthy(app->_settings.get("class_mode")), step.classMode) << step.name;
            EXPECT_EQ(vuz::VuzUtils::loadSettings(app->_settingsPath).get("server_address").toString(), server) << step.name;
            EXPECT_EQ(realFrontEnd->settings().get("server_address").toString(), server) << step.name;
            app->loadChapter(nullptr, nullptr);
            app.reset();
        }
        EXPECT_EQ(fileText("user.json"), local) << step.name;
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::none) << step.name;
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(textOf(path), stash) << step.name;
    }
}
