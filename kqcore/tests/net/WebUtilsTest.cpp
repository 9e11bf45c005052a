/*
 * Exercises the static WebUtils helpers for users, players, saves, dates, versions and
 * configuration, mostly by parsing small JSON texts into Dynamic values and comparing what comes
 * back. The fixture installs a fake clock and a seeded random source as the process-wide current
 * ones before a test body runs and resets them after it, so dates and generated ids do not depend
 * on the machine. Checks with many inputs loop over a local table and print the input on failure.
 * Several helpers change the Dynamic they are given, so the order of calls inside those tests
 * matters.
 */
#include "kqcore/net/WebUtils.h"

#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using kqcore::net::WebUtils;
using qorkit::Dynamic;

namespace {

Dynamic parse(const char* json) { return Dynamic::parseJson(json); }

// The clock and the generator are members but are handed to the runtime by pointer, so they must
// be released in TearDown, which runs before the fixture is destroyed. Google Test builds a new
// fixture for each test, so every test starts at the same time and with the same seed.
class WebUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake wall time is in seconds, while the WebUtils date helpers take and return
        // milliseconds: this instant is 1700000000000 there.
        clock.wall = 1700000000;  // 2023-11-14T22:13:20Z
        qorkit::Clock::setCurrent(&clock);
        qorkit::Random::setCurrent(&random);
    }
    void TearDown() override {
        qorkit::Clock::resetForTests();
        qorkit::Random::resetForTests();
    }
    qorkit::FakeClock clock;
    qorkit::MersenneRandom random{7};
};

TEST_F(WebUtilsTest, SelfTestPassesEveryCheck) {
    std::vector<std::string> lines;
    // The number passed along with each line is ignored; just the text is collected.
    auto result = WebUtils::runTestCases([&](const std::string& line, uint32_t) { lines.push_back(line); });
    // The exact count catches checks that were skipped, which an empty failure list alone would
    // not show. It has to be changed whenever runTestCases gains or loses a check.
    EXPECT_EQ(result.passes, 53);
    EXPECT_TRUE(result.failures.empty()) << ::testing::PrintToString(result.failures);
    // Stops the test here when nothing was reported, because front() and back() on an empty vector
    // are undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "==== User Sync ====");
    EXPECT_EQ(lines.back(), "ALL TESTS PASSED!");
}

TEST_F(WebUtilsTest, DateTexts) {
    // The date may sit inside other text, and the fraction and the Z may be missing, but the T and
    // the seconds are required. Text without such a date gives nullopt, not zero, which would be a
    // real instant in 1970.
    struct Case {
        std::optional<std::string> text;
        std::optional<int64_t> ms;
    } cases[] = {
        {"2023-11-14T22:13:20.000Z", 1700000000000},
        {"2023-11-14T22:13:20", 1700000000000},
        {"saved at 2000-01-01T00:00:00.000Z!", 946684800000},
        {"2023-11-14T22:13", std::nullopt},  // no seconds
        {"2023-11-14 22:13:20", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WebUtils::dateParseTZ(c.text), c.ms) << c.text.value_or("(none)");
    EXPECT_EQ(WebUtils::getNowTZ(), "2023-11-14T22:13:20.000Z");
    // The 999 milliseconds are dropped, not rounded; rounding would give 22:13:21.
    EXPECT_EQ(WebUtils::dateToStringTZ(1700000000999), "2023-11-14T22:13:20.000Z");
    std::string a = "2023-11-14T22:13:20.000Z";
    EXPECT_EQ(WebUtils::compareTZ(a, a), 0);
    // Equal dates with an offset of 1000 make the first count as the later one.
    EXPECT_EQ(WebUtils::compareTZ(a, a, 1000), 1);
    // An unreadable date sorts before any readable one, and two unreadable or missing dates are
    // equal, so the comparison has an answer even for bad input.
    EXPECT_EQ(WebUtils::compareTZ("junk", a), -1);
    EXPECT_EQ(WebUtils::compareTZ(a, "junk"), 1);
    EXPECT_EQ(WebUtils::compareTZ("junk", std::nullopt), 0);
}

TEST_F(WebUtilsTest, GeneratedIdsAreVersionFourUuids) {
    std::string a = WebUtils::generateUID(), b = WebUtils::generateUID();
    EXPECT_NE(a, b);
    for (const std::string& id : {a, b}) {
        ASSERT_EQ(id.size(), 36u);
        // Character 14 is the UUID version digit. Character 19 holds the variant, whose top two
        // bits are 10, which leaves just 8, 9, a or b.
        EXPECT_EQ(id[14], '4');
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
        for (int dash : {8, 13, 18, 23}) EXPECT_EQ(id[dash], '-');
    }
}

TEST_F(WebUtilsTest, CreateSaveRawData) {
    // Text is stored as it is, without added quotes, while a record is stored as its JSON text.
    // With no data the field is null, and a missing progress becomes 0.
    EXPECT_EQ(WebUtils::createSave("kq1", std::nullopt, "text").get("raw_data").asString(), "text");
    EXPECT_EQ(WebUtils::createSave("kq1", 3, parse(R"({"a":1})")).get("raw_data").asString(), R"({"a":1})");
    Dynamic none = WebUtils::createSave("kq1");
    EXPECT_TRUE(none.get("raw_data").isNull());
    EXPECT_EQ(none.get("progress").asInt(), 0);
}

TEST_F(WebUtilsTest, SignInTests) {
    // A token without a user_type counts as a full login; the same token with user_type 5 counts
    // as anonymous and not as logged in.
    Dynamic tokenOnly = parse(R"({"user_token":"t"})");
    Dynamic anon = parse(R"({"user_token":"t","user_type":5})");
    // There is no user token here, just a player token inside a group. The null before that player
    // checks that the walk passes over empty entries.
    Dynamic groupLogin = parse(R"({"players":[],"groups":[{"players":[null,{"player_token":"p"}]}]})");
    EXPECT_TRUE(WebUtils::userIsLoggedIn(tokenOnly));
    EXPECT_FALSE(WebUtils::userIsLoggedIn(anon));
    EXPECT_TRUE(WebUtils::userIsAnon(anon));
    EXPECT_TRUE(WebUtils::userIsLoggedInOrAnon(tokenOnly) && WebUtils::userIsLoggedInOrAnon(anon));
    EXPECT_TRUE(WebUtils::userIsNotLoggedInAndHasPlayerLoggedIn(groupLogin));
    EXPECT_FALSE(WebUtils::userIsLoggedIn(Dynamic()));
}

TEST_F(WebUtilsTest, LookupsOverOwnPlayersThenGroups) {
    // Indexes run through the user's own players first and then through the groups in order, an
    // empty group taking none: a=0, b=1, c=2, Dave=3, e=4, f=5. So 6 is the first index out of
    // range, and -1 does not count from the end.
    Dynamic user = parse(R"({"players":[{"name":"a"},{"name":"b"}],
        "groups":[{"players":[]},{"players":[{"name":"c"},{"name":"Dave"},{"name":"e"}]},{"players":[{"name":"f","guid":"g1"}]}]})");
    struct Case {
        int index;
        const char* name;
    } cases[] = {{0, "a"}, {2, "c"}, {5, "f"}, {6, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        Dynamic p = WebUtils::getPlayerWithIndex(user, c.index);
        if (c.name) EXPECT_EQ(p.get("name").asString(), c.name) << c.index;
        else EXPECT_TRUE(p.isUndefined()) << c.index;
    }
    EXPECT_EQ(WebUtils::getPlayersWithName(user, "DAVE").size(), 1u);
    // No match gives undefined, not an empty array, so a caller must test for that before using
    // the result as a list.
    EXPECT_TRUE(WebUtils::getPlayersWithName(user, "nobody").isUndefined());
    EXPECT_EQ(WebUtils::getPlayerFromUserWithGuid(user, "g1").get("name").asString(), "f");
    EXPECT_EQ(WebUtils::getPlayerCountForUser(user), 6);
    Dynamic saves = parse(R"([{"game_id":12,"id":4}])");
    // The number 12 in the save matches the text "12": ids are compared across the two types.
    EXPECT_EQ(WebUtils::getSaveWithGameId(saves, "12").get("id").asInt(), 4);
}

TEST_F(WebUtilsTest, UserUpdateFindsServicePlayersByIdThenGuidAcrossGroups) {
    // Duplicates on the service: the first in walking order (own players, then groups) is the match.
    Dynamic remote = parse(R"({"players":[{"id":3,"guid":"a","name":"one"}],
        "groups":[{"players":[{"id":4,"guid":"b","name":"two"},{"id":3,"guid":"c","name":"dup"}]}],
        "deleted_players":[{"id":9}]})");
    // One local player for each outcome: id 3 matches by id although the guids differ, guid b has
    // no id and matches by guid, id 9 is listed as deleted on the service, and guid new is unknown
    // there.
    Dynamic local = parse(R"({"players":[{"id":3,"guid":"zz","name":"ONE"},{"guid":"b","name":"TWO"},
        {"id":9,"guid":"gone","name":"deleted"},{"guid":"new","name":"fresh"}]})");
    // All four get the same late date, so a missing or older date cannot be why the deleted player
    // is left out.
    for (std::size_t i = 0; i < 4; ++i) local.get("players")[i].set("updated_at", "2099-01-01T00:00:00.000Z");
    Dynamic players = WebUtils::getSyncUserUpdateParams(remote, local).get("user").get("players");
    ASSERT_EQ(players.size(), 3u) << "the player deleted on the service is not sent again";
    EXPECT_EQ(players[0].get("id").asInt(), 3);
    EXPECT_EQ(players[0].get("name").asString(), "ONE");
    EXPECT_EQ(players[1].get("id").asInt(), 4) << "matched by guid inside a group";
    EXPECT_TRUE(players[2].get("id").isUndefined());
    EXPECT_EQ(players[2].get("guid").asString(), "new");
}

TEST_F(WebUtilsTest, LeftOverPlayersTakeTheFirstFreeServiceIdEvenOneJustGivenUp) {
    // Neither local player matches a service guid. The first gives up id 5 for the first free id (7),
    // which frees the service player holding 5 for the second.
    Dynamic remote = parse(R"([{"id":5,"guid":"r5","saves":[]},{"id":7,"guid":"r7","saves":[]}])");
    Dynamic local = parse(R"([{"id":5,"guid":"x","name":"l1","saves":[{"game_id":"kq1"}]},
        {"guid":"y","name":"l2","saves":[]}])");
    // Changes the local list in place, and the guid is copied along with the id, so each local
    // player ends up with a pair that belongs to one service record.
    WebUtils::copyPlayerAndSaveIds(remote, local);
    EXPECT_EQ(local[0].get("id").asInt(), 7);
    EXPECT_EQ(local[0].get("guid").asString(), "r7");
    EXPECT_EQ(local[1].get("id").asInt(), 5);
    EXPECT_EQ(local[1].get("guid").asString(), "r5");
}

TEST_F(WebUtilsTest, CompareSaves) {
    auto save = [](const char* json) { return Dynamic::parseJson(json); };
    // Both saves have progress 2, so the date, one second apart, has to decide.
    const char* earlier = R"({"progress":2,"last_played_at":"2020-01-01T00:00:00.000Z"})";
    const char* later = R"({"progress":2,"last_played_at":"2020-01-01T00:00:01.000Z"})";
    // The expected value names the winner: 1 for the first save, 2 for the second, 0 for
    // undecided. Progress is looked at before the date. A date on one side alone does not decide,
    // and two absent saves give 1, not 0.
    struct Case {
        Dynamic a, b;
        int expected;
    } cases[] = {
        {save(R"({"progress":3})"), save(R"({"progress":5})"), 2},
        {save(R"({"progress":5})"), save(R"({"progress":3})"), 1},
        {save(earlier), save(later), 2},
        {save(later), save(earlier), 1},
        {save(later), save(R"({"progress":2})"), 0},
        {Dynamic(), Dynamic(), 1},
        {Dynamic(), save(later), 2},
        {save(later), Dynamic(), 1},
        // Only one side knows its progress: that side wins.
        {save(R"({"progress":0})"), save(R"({})"), 1},
        {save(R"({})"), save(R"({"progress":0})"), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(WebUtils::compareSaves(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // Neither progress nor date separates a save from its equal, so the 2 can come just from the
    // comparison function passed in.
    EXPECT_EQ(WebUtils::compareSaves(save(later), save(later), [](const Dynamic&, const Dynamic&) { return 2; }), 2);
}

TEST_F(WebUtilsTest, RemovingAPlayerRecordsADeletionOnlyWhenItWasThere) {
    Dynamic user = parse(R"({"players":[{"id":7,"name":"a"}]})");
    Dynamic stranger = parse(R"({"id":8})");
    // Id 8 is not among the players, so no deletion is recorded and the deleted_players list is
    // not even created.
    WebUtils::removePlayerFromUser(user, stranger, true);
    EXPECT_FALSE(user.has("deleted_players"));
    // The argument is an element of the very list it is removed from, and its id must still reach
    // the deletion record. The deletion date comes from the fake clock.
    WebUtils::removePlayerFromUser(user, user.get("players")[0], true);
    ASSERT_EQ(user.get("deleted_players").size(), 1u);
    EXPECT_EQ(user.get("deleted_players")[0].get("id").asInt(), 7);
    EXPECT_EQ(user.get("deleted_players")[0].get("deleted_at").asString(), "2023-11-14T22:13:20.000Z");
    EXPECT_EQ(user.get("players").size(), 0u);
}

TEST_F(WebUtilsTest, CopyingPlayersToARemoteValueThatIsNoRecordChangesNothing) {
    Dynamic local = parse(R"({"players":[{"name":"a","saves":[{"id":1}]},{"id":3,"name":"b"}],"deleted_players":[{"id":3}]})");
    // None of these is a JSON object, including the array that holds a player with a matching id.
    // They are written without spaces because the result is compared as JSON text.
    for (const char* remoteJson : {"42", "\"text\"", "[]", "[{\"id\":3}]", "null", "true"}) {
        Dynamic remote = parse(remoteJson);
        Dynamic result;
        EXPECT_NO_THROW(result = WebUtils::syncSafeCopyLocalPlayersToRemoteUser(local, remote)) << remoteJson;
        EXPECT_EQ(result.toJson(), std::string(remoteJson)) << remoteJson;
    }
}

// A local player's game id goes to her record on the service's side as it is, one that is no text
// too: it names no edition either way, and the application keeps her record as it is.
TEST_F(WebUtilsTest, CopyingPlayersKeepsTheirGameIdAsItIs) {
    // These are JSON fragments, so the text values carry their own quotes; each is spliced into
    // the player record below.
    for (const char* gameId : {R"("kq2")", R"("practice_adventure")", "9", "true", "{}", "[]"}) {
        const std::string json = std::string(R"({"players":[{"id":3,"name":"a","current_game_id":)") + gameId + "}]}";
        Dynamic local = parse(json.c_str());
        Dynamic remote = parse(R"({"players":[{"id":3,"name":"a","current_game_id":"kq1"}]})");
        Dynamic result = WebUtils::syncSafeCopyLocalPlayersToRemoteUser(local, remote);
        // Comparing the JSON text checks the type as well: 9 must stay a number and not turn into
        // "9".
        EXPECT_EQ(result.get("players").get(0).get("current_game_id").toJson(), std::string(gameId)) << gameId;
    }
}

TEST_F(WebUtilsTest, UniqueNames) {
    Dynamic user = parse(R"({"players":[{"name":"dave"}]})");
    // The clash is found without regard to case, but the new name keeps the case that was asked
    // for and gets a number added.
    EXPECT_EQ(WebUtils::getUniquePlayerNameIfNeeded("DAVE", user).asString(), "DAVE-1");
    // Passing the player who already holds the name leaves her out of the search, so saving her
    // unchanged does not rename her.
    EXPECT_EQ(WebUtils::getUniquePlayerNameIfNeeded("dave", user, user.get("players")[0]).asString(), "dave");
    EXPECT_EQ(WebUtils::getUniquePlayerNameIfNeeded("Zed", user).asString(), "Zed");
    EXPECT_TRUE(WebUtils::getUniquePlayerNameIfNeeded(Dynamic(), user).isUndefined());
}

TEST_F(WebUtilsTest, AnonymousCredentials) {
    // The exact text is pinned, so a change in how the password is derived from the app id fails
    // here.
    EXPECT_EQ(WebUtils::getPasswordForAnonymousUserWithAppID("abc"), "9098b617171e5464c43a69093fed6963");
    EXPECT_EQ(WebUtils::getEmailForAnonymousUserWithAppID("abc"), std::string("abc@") + WebUtils::ANONYMOUS_EMAIL_DOMAIN);
}

TEST_F(WebUtilsTest, UrlAndVersionForms) {
    // Each text goes through both validators. A URL needs a scheme, which may hold digits and
    // hyphens but no underscore or dot; spaces around it are ignored and spaces inside reject it.
    // A version is one to three groups of digits joined by dots, trimmed in the same way.
    struct Case {
        const char* text;
        bool url, version;
    } cases[] = {
        {" https://example.org/x ", true, false}, {"https://exa mple.org", false, false}, {"example.org", false, false},
        {"my_app://x", false, false},             {"my.app://x", false, false},          {"kq-1://open", true, false},
        {"1", false, true},                       {" 1.2 ", false, true},                {"1.2.3", false, true},
        {"1.2.3.4", false, false},                {"1.", false, false},                  {".1", false, false},
        {"v1", false, false},                     {"1 .2", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebUtils::validateUrl(std::string(c.text)), c.url) << c.text;
        EXPECT_EQ(WebUtils::validateVersion(std::string(c.text)), c.version) << c.text;
    }
    EXPECT_FALSE(WebUtils::validateUrl(std::nullopt));
}

TEST_F(WebUtilsTest, VersionNumbersAndOrder) {
    using V = std::optional<std::vector<int>>;
    EXPECT_EQ(WebUtils::parseVersionNumber("1.2"), V({1, 2, 0}));
    // Parsing is looser than validateVersion: a fourth part is dropped here but rejected there.
    // Missing parts are filled with 0, while one part that is no number voids the whole version.
    EXPECT_EQ(WebUtils::parseVersionNumber("3.4.5.6"), V({3, 4, 5}));
    EXPECT_EQ(WebUtils::parseVersionNumber("1.x"), std::nullopt);
    EXPECT_EQ(WebUtils::parseVersionNumber(""), std::nullopt);
    // Parts compare as numbers, so 1.10 is above 1.9, where comparing text would say the opposite.
    // An unreadable version sorts below a readable one and equals a missing one.
    struct Case {
        std::optional<std::string> a, b;
        int expected;
    } cases[] = {{"1.2.10", "1.2.9", 1}, {"2", "2.0.0", 0}, {"1.9", "1.10", -1},
                 {"junk", "1.0.0", -1}, {"1.0.0", "junk", 1}, {"junk", std::nullopt, 0}};
    for (const auto& c : cases) EXPECT_EQ(WebUtils::compareVersionNumbers(c.a, c.b), c.expected);
}

TEST_F(WebUtilsTest, ConfigurationChecks) {
    // Absent sections are fine, but a section that is present must be complete: versions without a
    // store_link fail, and one bad address fails the whole analytics list. A version may be a
    // plain number such as 2.
    struct Case {
        const char* json;
        bool valid;
    } cases[] = {
        {R"({})", true},
        {R"({"versions":{"min_version":2,"recommended_version":"2.1","store_link":"https://store/x"}})", true},
        {R"({"versions":{"min_version":"1","recommended_version":"2.1"}})", false},
        {R"({"versions":{"min_version":"1","recommended_version":"1.2.3.4","store_link":"https://s"}})", false},
        {R"({"analytics_url":["https://a/events-log-v2","nohost"]})", false},
        {R"({"analytics_url":[]})", true},
    };
    for (const auto& c : cases) EXPECT_EQ(WebUtils::validateConfig(Dynamic::parseJson(c.json)), c.valid) << c.json;
    // An empty Dynamic is not a configuration, unlike the empty record {} above.
    EXPECT_FALSE(WebUtils::validateConfig(Dynamic()));
}

TEST_F(WebUtilsTest, SegmentMembershipIsStable) {
    EXPECT_TRUE(WebUtils::getIdIsPartOfSegment("any", 1));
    // A share of 1 takes in the id and a negative one leaves it out.
    EXPECT_FALSE(WebUtils::getIdIsPartOfSegment("any", -0.1));
    EXPECT_EQ(WebUtils::getIdIsPartOfSegment("install-7", 0.3), WebUtils::getIdIsPartOfSegment("install-7", 0.3));
    // "abc" hashes to 96354: bucket 0.6354.
    EXPECT_TRUE(WebUtils::getIdIsPartOfSegment("abc", 0.6354));
    // The hash is 97*31*31 + 98*31 + 99 = 96354, and its last four digits make the bucket. The
    // limit itself is included, so 0.6354 takes the id in and 0.6353 does not.
    EXPECT_FALSE(WebUtils::getIdIsPartOfSegment("abc", 0.6353));
}

}  // namespace
