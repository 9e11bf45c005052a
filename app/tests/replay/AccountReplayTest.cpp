// Account flows through the real program: a home login and its synchronisation, then signing out;
// the adults' settings behind the year-of-birth check with the music volume and class mode.
#include "ReplayFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace replaytest {

namespace {

using qorkit::Dynamic;

}  // namespace

TEST_F(ReplayFixture, HomeLoginSyncsThePlayersThenSignsOut) {
    Dynamic account = service.addUser("mum@kq.io", "secret123");
    service.addPlayer(account.get("guid").asString(), "Ava");
    service.addPlayer(account.get("guid").asString(), "Ben");
    // The in-app login form instead of the browser's.
    std::ofstream(docs / "settings.json")
        << Dynamic::object({{"server_address", service.baseUrl()}, {"use_native_auth", true}}).toJson();
    Outcome outcome = run("login_signout.txt", 1200);
    expectCleanExit(outcome);

    // Logged in, synchronised again when the app came back to the front, then signed out.
    std::vector<std::string> requests = service.requestLog();
    std::string log;
    for (const auto& line : requests) log += line + "\n";
    auto login = std::find(requests.begin(), requests.end(), "POST /api/v2/app/users/login");
    ASSERT_NE(login, requests.end()) << log;
    const std::string sync = "GET /api/v2/app/users/" + account.get("guid").asString();
    EXPECT_NE(std::find(login + 1, requests.end(), sync), requests.end()) << log;
    const std::size_t in = outcome.out.find("[VUZ] Current user is now " + account.get("guid").asString());
    ASSERT_NE(in, std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("[VUZ] Current user is now null", in), std::string::npos);

    // Signed out: no user file, and no token in any file left.
    EXPECT_FALSE(readDocument("user.json").isObject());
    for (const auto& entry : std::filesystem::directory_iterator(docs)) {
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("token"), std::string::npos) << entry.path();
    }
    for (const char* shot : {"02-login.png", "03-login-typed.png", "04-player-list.png", "06-settings.png", "07-landing.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

TEST_F(ReplayFixture, SettingsKeepTheVolumeAndClassModeComesAndGoesWithoutLosingPlayers) {
    // A local user without an account whose player was made on this device.
    std::ofstream(docs / "user.json") << Dynamic::object({{"user_type", 5},
                                                          {"players", Dynamic::array({Dynamic::object({{"name", "Mia"}})})}})
                                             .toJson();
    sendAnalyticsToService();
    Outcome outcome = run("settings_class_mode.txt", 1800);
    expectCleanExit(outcome);

    Dynamic settings = readDocument("settings.json");
    ASSERT_TRUE(settings.isObject());
    const double volume = settings.get("music_volume").isNumber() ? settings.get("music_volume").asFloat() : -1;
    EXPECT_GT(volume, 0.3) << "the slider was dragged to about its middle";
    EXPECT_LT(volume, 0.7);
    EXPECT_FALSE(settings.get("class_mode").asBool());
    EXPECT_EQ(settings.get("class_code").asInt(), 0) << "unticking the box empties the class code";
    std::vector<std::string> events = analyticsNames();
    std::string sent;
    for (const auto& e : events) sent += e + " ";
    SCOPED_TRACE(sent);
    auto named = [&](const std::string& name) { return std::count(events.begin(), events.end(), name); };
    EXPECT_EQ(named("class_mode_enabled"), 1);
    EXPECT_EQ(named("class_mode_disabled"), 1);
    // Leaving class mode signed the local user out into the stash, and playing without an account
    // brought the player back.
    EXPECT_NE(outcome.out.find("[VUZ] Current user is now null"), std::string::npos);
    Dynamic user = readDocument("user.json");
    ASSERT_TRUE(user.isObject());
    ASSERT_EQ(user.get("players").size(), 1u);
    EXPECT_EQ(user.get("players").get(std::size_t(0)).get("name").asString(), "Mia");
    for (const char* shot : {"04-settings.png", "05-volume.png", "07-class-mode-on.png", "09-class-login.png",
                             "12-class-mode-off.png", "14-landing.png", "15-player-list.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

}  // namespace replaytest
