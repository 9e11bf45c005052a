// The first edition's start through the real program: a new player on Pebble Path watches the intro
// in space and the ship's crash on the island map, and lands on the meadow island.
#include "ReplayFixture.h"

#include <algorithm>

namespace replaytest {

TEST_F(ReplayFixture, ANewPlayerOnPebblePathCrashesOnTheMeadow) {
    sendAnalyticsToService();
    Outcome outcome = run("pebble_path.txt", 2600);
    expectCleanExit(outcome);
    const std::vector<std::string> names = analyticsNames();
    const auto landed = std::find(names.begin(), names.end(), "kq1_onboarding_land");
    ASSERT_NE(landed, names.end()) << "the intro ended";
    int meadowStarts = 0;
    for (const qorkit::Dynamic& e : service.analyticsEvents())
        if (e.get("name").isString() && e.get("name").asString() == "area_started" && e.get("data_id").isString() &&
            e.get("data_id").asString() == "kq1_meadow")
            ++meadowStarts;
    EXPECT_EQ(meadowStarts, 2) << "the meadow opened after the crash";
    for (const char* shot : {"08-intro.png", "09-intro-storm.png", "10-intro-dive.png", "11-island-map-crash.png", "12-meadow.png"})
        EXPECT_TRUE(shotWritten(shot)) << shot;
}

}  // namespace replaytest
