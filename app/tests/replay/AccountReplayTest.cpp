// Account flows through the real program: a home login and its synchronisation, then signing out;
// the adults' settings behind the year-of-birth check with the music volume and class mode.
#include "ReplayFixture.h"

#include <fstream>

namespace replaytest {

namespace {

using qorkit::Dynamic;

}  // namespace

TEST_F(ReplayFixture, HomeLoginSyncsThePlayersThenSignsOut) {
    Dynamic account = service.addUser("mum@kq.io", "secret123");
    service.addPlayer(account.get("guid").asString(), "Ava");
    service.addPlayer(account.get("guid").asString(), "Ben");
    // The service asks for the in-app login form instead of the browser's.
    service.setConfig(Dynamic::parseJson(R"({"versions":{"min_version":"1.0.0","recommended_version":"5.3.4"},)"
                                         R"("analytics_url":[],"split_test_group":2,"native_auth":true})"));
    Outcome outcome = run("login_signout.txt", 2000);
    expectCleanExit(outcome);
}

TEST_F(ReplayFixture, SettingsKeepTheVolumeAndClassModeComesAndGoesWithoutLosingPlayers) {
    // A local user without an account whose player was made on this device.
    std::ofstream(docs / "user.json") << Dynamic::object({{"user_type", 5},
                                                          {"players", Dynamic::array({Dynamic::object({{"name", "Mia"}})})}})
                                             .toJson();
    Outcome outcome = run("settings_class_mode.txt", 2000);
    expectCleanExit(outcome);
}

}  // namespace replaytest
