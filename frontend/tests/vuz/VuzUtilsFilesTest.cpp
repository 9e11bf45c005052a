/*
 * Runs the file side of VuzUtils on real files in a throwaway directory: loading, completing and
 * saving settings and user records, setting damaged files aside, and turning settings into
 * addresses and client options. A typical test writes raw bytes with put, loads them through
 * VuzUtils, then compares the returned record, what is left at the path, and what takeSetAside
 * reports about that read. The copies on disk outlast a single load, so where a test reads one
 * path several times the order of its steps decides the expected copy names. The fixture also
 * gathers log lines, for checks on warnings and on what must not be logged.
 */
#include "TempDir.h"

#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "nme/filesystem/File.h"
#include "vuz/VuzUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

using kqcore::Log;
using kqcore::net::WebApi2;
using nme::filesystem::File;
using qorkit::Dynamic;
using vuz::VuzUtils;

namespace {

// gtest builds a new object of this class for each test, so directory, files and gathered lines
// are not shared between tests.
class VuzFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to take it out again before
        // the fixture and its lines are destroyed.
        Log::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { Log::setSink(nullptr); }

    // Binary mode writes the bytes as given. The temporary stream closes at the end of the
    // statement, so the file is complete before the next call reads it; an existing file is
    // overwritten.
    void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // The bytes of the copy the latest damaged read of `path` kept ("" when none was kept).
    static std::string keptCopy(const std::string& path) {
        auto aside = VuzUtils::takeSetAside(path);
        return aside ? File::read(aside->copy).value_or("") : "";
    }
    // Looks for a part of a line among all lines gathered since SetUp, not just the latest one.
    bool logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    vuztest::TempDir dir;
    std::vector<std::string> lines;
};

TEST_F(VuzFiles, EmptySettingsGetTheEightDefaultsInOrder) {
    std::string path = dir.file("settings.json");
    put(path, "{}");
    Dynamic s = VuzUtils::loadSettings(path);
    ASSERT_TRUE(s.isObject());
    // The keys are compared as an ordered list, so moving a default breaks this as surely as
    // adding or dropping one.
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"app_id", "music_volume", "last_review_request_build_hash",
                                                  "session_count", "use_staging", "class_mode", "class_code",
                                                  "use_native_auth"}));
    EXPECT_EQ(s["app_id"].asString().size(), 36u);
    EXPECT_EQ(s["music_volume"].asInt(), 1);
    EXPECT_EQ(s["last_review_request_build_hash"].asString(), "");
    // class_code is filled in here because class_mode was not true in the file; the first case of
    // the next test shows the opposite.
    EXPECT_EQ(s["class_code"].asInt(), 0);
}

TEST_F(VuzFiles, SettingsCompletionKeepsValuesAndFillsNulls) {
    struct Case {
        const char* json;
        const char* key;
        Dynamic expected;  // undefined: the key stays absent
    };
    // A null counts as missing, so music_volume null reads as 1, while session_count 7 is of the
    // right kind and stays. With class_mode true no class_code is added. server_address is not
    // among the eight defaults, so the number 7 has nothing to be replaced by and the key is
    // dropped.
    const Case cases[] = {
        {R"({"class_mode":true})", "class_code", Dynamic::undefined()},
        {R"({"music_volume":null})", "music_volume", 1},
        {R"({"session_count":7})", "session_count", 7},
        {R"({"app_id":"abc"})", "app_id", "abc"},
        // A value of the wrong kind is replaced by the default.
        {R"({"session_count":"many"})", "session_count", 0},
        {R"({"use_staging":{"x":1}})", "use_staging", false},
        {R"({"server_address":7})", "server_address", Dynamic::undefined()},
    };
    for (const Case& c : cases) {
        std::string path = dir.file("settings.json");
        put(path, c.json);
        Dynamic s = VuzUtils::loadSettings(path);
        ASSERT_TRUE(s.isObject()) << c.json;
        if (c.expected.isUndefined()) EXPECT_FALSE(s.has(c.key)) << c.json;
        else EXPECT_EQ(s[c.key], c.expected) << c.json;
    }
}

TEST_F(VuzFiles, DamagedFilesAreKeptAsideAndGiveNoRecord) {
    // One text that is no JSON, two that are valid JSON but no object, and one a single byte over
    // the size limit. Only the last is expected to report tooLarge.
    const std::string cases[] = {"not json", "[1,2]", "\"text\"", std::string(VuzUtils::MAX_FILE_BYTES + 1, ' ')};
    for (const std::string& text : cases) {
        for (const char* name : {"settings.json", "user.json"}) {
            std::string path = dir.file(name);
            put(path, text);
            Dynamic record = std::string(name) == "settings.json" ? VuzUtils::loadSettings(path) : VuzUtils::loadUser(path);
            EXPECT_TRUE(record.isNull()) << name;
            // A file refused as a whole leaves its path free, unlike a partly read one, which
            // stays where it is.
            EXPECT_FALSE(File::exists(path)) << name;
            auto aside = VuzUtils::takeSetAside(path);
            ASSERT_TRUE(aside) << name;
            EXPECT_TRUE(File::read(aside->copy) == text) << name;  // compared, not printed: one is 16 MB
            EXPECT_EQ(aside->tooLarge, text.size() > VuzUtils::MAX_FILE_BYTES) << name;
        }
    }
}

// Any copy may hold a child's players: each damaged read keeps a new one, the first at ".bad" and
// each later one numbered on from the latest. The first and the latest five are kept, never moved
// or replaced, and bytes kept before are not kept again. A file whose usable players are read stays
// in use until the next save: read again unchanged, it is not copied again.
TEST_F(VuzFiles, TheFirstDamagedCopyAndTheLatestFiveAreKept) {
    // Nine damaged reads make ".bad" and then ".bad.1" to ".bad.8".
    const int damaged = 9;
    // The test's name and the comment above speak of five, so a change of the constant stops the
    // build here until they are brought into line.
    static_assert(VuzUtils::LATEST_COPIES_KEPT == 5);
    for (const char* name : {"settings.json", "user.json", "local_user.json"}) {
        const std::string path = dir.file(name);
        // The settings file and the two user files go through different loaders but must follow
        // the same rules for copies.
        auto load = [&] { return std::string(name) == "settings.json" ? VuzUtils::loadSettings(path) : VuzUtils::loadUser(path); };
        for (int i = 0; i < damaged; ++i) {
            // The bytes differ in each round, because bytes that are already kept would not get a
            // new copy.
            put(path, "damaged " + std::to_string(i));
            EXPECT_TRUE(load().isNull()) << name;
            auto aside = VuzUtils::takeSetAside(path);
            ASSERT_TRUE(aside) << name;
            const std::string copy = i == 0 ? path + ".bad" : path + ".bad." + std::to_string(i);
            EXPECT_EQ(aside->copy, copy) << name;
            // In round 0 the copy is itself the first, so firstCopy is empty; from round 1 on it
            // names ".bad" beside the newer copy.
            EXPECT_EQ(aside->firstCopy, i == 0 ? std::nullopt : std::optional<std::string>(path + ".bad")) << name;
        }
        EXPECT_EQ(File::read(path + ".bad").value_or(""), "damaged 0") << name;
        for (int i = 1; i < damaged; ++i) {
            const std::string copy = path + ".bad." + std::to_string(i);
            // With 9 reads and 5 kept the limit is 4: copies 1 to 3 are gone, 4 to 8 remain, and
            // ".bad" stays besides.
            if (i < damaged - VuzUtils::LATEST_COPIES_KEPT)
                EXPECT_FALSE(File::exists(copy)) << copy;
            else
                EXPECT_EQ(File::read(copy).value_or(""), "damaged " + std::to_string(i)) << copy;
        }
        // The bytes of a kept copy, damaged again: that copy answers, and nothing more is kept.
        for (int again : {0, damaged - 2}) {
            // Round 0 matches ".bad" and round 7 matches ".bad.7", which is neither the first nor
            // the newest, so the match has to be sought among all kept copies and not just at the
            // ends.
            put(path, "damaged " + std::to_string(again));
            EXPECT_TRUE(load().isNull()) << name;
            auto aside = VuzUtils::takeSetAside(path);
            ASSERT_TRUE(aside) << name;
            EXPECT_EQ(aside->copy, again == 0 ? path + ".bad" : path + ".bad." + std::to_string(again)) << name;
            EXPECT_FALSE(File::exists(path)) << name;
            // ".bad.9" is the next free number; its absence shows that the repeated bytes made no
            // copy.
            EXPECT_FALSE(File::exists(path + ".bad." + std::to_string(damaged))) << name;
        }
    }

    // This part builds on the loop above: user.json already has ".bad" and ".bad.4" to ".bad.8"
    // beside it, so the next new copy is numbered 9.
    const std::string path = dir.file("user.json");
    const std::string partly = R"({"players":[{"guid":"g","name":"Ann"},5]})";
    put(path, partly);
    // The entry 5 is left out and Ann stays. The first read makes ".bad.9"; the second and third
    // find the same bytes there and report that copy again, so no ".bad.10" appears.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(VuzUtils::loadUser(path).get("players").size(), 1u);
        auto aside = VuzUtils::takeSetAside(path);
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->copy, path + ".bad." + std::to_string(damaged)) << "read " << read;
        EXPECT_TRUE(aside->partlyRead);
    }
    EXPECT_EQ(File::read(path + ".bad." + std::to_string(damaged)).value_or(""), partly);
    EXPECT_FALSE(File::exists(path + ".bad." + std::to_string(damaged + 1)));
}

// A letter that is no UTF-8 in a name (or any text of a user file) costs that letter: it reads as
// U+FFFD and every player stays, the file as it was copied aside; a valid letter beside it, or an
// escaped backslash before "u", is left as it is.
TEST_F(VuzFiles, LettersThatAreNoUtf8AreReplacedAndEveryPlayerStays) {
    const std::string mark = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        const char* what;
        std::string name;  // as the file holds it, between the quotes
        std::string read;
    };
    // Invalid bytes are marked one by one: the two of the over-long form give two marks, the three
    // of the surrogate give three. The last two cases add \xFF so that there is something to mend,
    // while the valid escape beside it must come through. In the last one the file holds two
    // backslashes before "ud800", which JSON reads as one backslash and plain text, not as a
    // surrogate.
    const Case cases[] = {
        {"a byte of another encoding", "Zo\xEB", "Zo" + mark},
        {"a letter cut short", "Zo\xC3", "Zo" + mark},
        {"an over-long form", "a\xC0\xAF" "b", "a" + mark + mark + "b"},
        {"a surrogate written as UTF-8", "\xED\xA0\x80", mark + mark + mark},
        {"an escaped lone high surrogate", "\\ud800", mark},
        {"an escaped lone low surrogate", "x\\uDC00", "x" + mark},
        {"a high surrogate before another letter", "\\ud800\\u0041", mark + "A"},
        {"a valid pair beside a bad byte", "\\ud83d\\ude00\xFF", "\xF0\x9F\x98\x80" + mark},
        {"an escaped backslash before u beside a bad byte", "\\\\ud800\xFF", "\\ud800" + mark},
    };
    for (const Case& c : cases) {
        for (const char* file : {"user.json", "local_user.json"}) {
            const std::string path = dir.file(file);
            // The name goes in as raw bytes without any escaping, so the file holds just what the
            // case spells out, between the quotes that end and begin the two literals.
            const std::string json = R"({"guid":"u","players":[{"guid":"a","name":")" + c.name +
                                     R"("},{"guid":"b","name":"Bo"}]})";
            put(path, json);
            Dynamic user = VuzUtils::loadUser(path);
            ASSERT_EQ(user.get("players").size(), 2u) << c.what;
            EXPECT_EQ(user.get("players").get(0).get("name").asString(), c.read) << c.what;
            EXPECT_EQ(user.get("players").get(1).get("name").asString(), "Bo") << c.what;
            EXPECT_EQ(File::read(path).value_or(""), json) << c.what;  // still in use until the next save
            auto aside = VuzUtils::takeSetAside(path);
            ASSERT_TRUE(aside) << c.what;
            // mended tells of replaced letters, partlyRead of entries left out. Here letters are
            // lost but no player is, so just the first is set.
            EXPECT_TRUE(aside->mended && !aside->partlyRead) << c.what;
            EXPECT_EQ(File::read(aside->copy).value_or(""), json) << c.what;
            // The cases share two paths; removing the copy lets each case start with none kept.
            std::filesystem::remove(aside->copy);
        }
    }
    // A bad byte outside any text leaves no JSON however it is mended: the file is set aside whole.
    const std::string path = dir.file("user.json");
    // A replaced byte would still stand after the closing brace, where JSON allows nothing but
    // white space.
    put(path, "{\"players\":[]}\xFF");
    EXPECT_TRUE(VuzUtils::loadUser(path).isNull());
    auto aside = VuzUtils::takeSetAside(path);
    ASSERT_TRUE(aside);
    EXPECT_FALSE(aside->mended || aside->partlyRead);
    // Settings are not mended: their texts are addresses and ids, not names.
    const std::string settings = dir.file("settings.json");
    put(settings, "{\"server_address\":\"http://x\xFF\"}");
    EXPECT_TRUE(VuzUtils::loadSettings(settings).isNull());
}

TEST_F(VuzFiles, UserWithFieldsOfTheWrongKindIsKeptAside) {
    // One known field of the wrong kind refuses the whole record, unlike a bad entry inside
    // players, which costs that entry. The last string needs its length: built from the pointer
    // alone it would end at the NUL. The 22 bytes are 14 of JSON, the NUL and 7 of garbage.
    const std::string cases[] = {
        R"({"players":"x"})", R"({"user_token":5})", R"({"user_type":"2"})", R"({"groups":{}})",
        // Valid JSON, then a NUL byte and garbage.
        std::string("{\"players\":[]}\0garbage", 22),
    };
    for (const std::string& json : cases) {
        std::string path = dir.file("user.json");
        put(path, json);
        EXPECT_TRUE(VuzUtils::loadUser(path).isNull()) << json;
        EXPECT_EQ(keptCopy(path), json) << json;
    }
}

TEST_F(VuzFiles, PlayersThatAreNoPlayerRecordsAreLeftOutWithACopyKept) {
    // Each field is present and of an accepted kind, and current_game_id shows that null is
    // accepted there.
    const std::string good = R"({"guid":"g","name":"Ann","id":3,"saves":[],"current_game_id":null,"linked":false})";
    // Three entries that are no object, then three objects with a field of the wrong kind: guid
    // and name, saves, and an id given as text.
    const std::string bad[] = {"5", "null", R"("s")", R"({"guid":7,"name":[]})", R"({"saves":{}})", R"({"id":"7"})"};
    for (const std::string& entry : bad) {
        for (const char* name : {"user.json", "local_user.json"}) {
            std::string path = dir.file(name);
            // The bad entry comes first, so Ann moves from index 1 to index 0 once it is left out.
            std::string json = R"({"guid":"u","players":[)" + entry + "," + good + "]}";
            put(path, json);
            Dynamic user = VuzUtils::loadUser(path);
            ASSERT_EQ(user.get("players").size(), 1u) << json;
            EXPECT_EQ(user.get("players").get(0).get("name").asString(), "Ann") << json;
            EXPECT_EQ(File::read(path).value_or(""), json) << json;  // still in use until the next save
            EXPECT_EQ(keptCopy(path), json) << json;
        }
    }
    std::string path = dir.file("user.json");
    // Copies from the loop above are still on disk, yet nothing is reported: the answer is about
    // the latest read, and that one lost nothing.
    put(path, R"({"players":[)" + good + "]}");
    EXPECT_EQ(VuzUtils::loadUser(path).get("players").size(), 1u);
    EXPECT_FALSE(VuzUtils::takeSetAside(path)) << "nothing kept aside";
}

TEST_F(VuzFiles, MissingFilesWarnAndGiveNull) {
    std::string path = dir.file("none.json");
    EXPECT_TRUE(VuzUtils::loadSettings(path).isNull());
    EXPECT_TRUE(VuzUtils::loadUser(path).isNull());
    EXPECT_TRUE(logged("Warn: No file at " + path));
    // A missing file is not a damaged one, so there is nothing to keep a copy of.
    EXPECT_FALSE(File::exists(path + ".bad"));
}

TEST_F(VuzFiles, AFileThatCannotBeReadIsLeftAloneUntilItIsRead) {
    // A folder in the file's place, and a file whose reading fails part-way (the process's memory
    // read from its start fails as a disk's bad block does, EIO).
    for (bool folder : {true, false}) {
        std::string path = dir.file("user.json");
        if (folder) std::filesystem::create_directory(path);
        else std::filesystem::create_symlink("/proc/self/mem", path);
        EXPECT_TRUE(VuzUtils::loadUser(path).isNull()) << folder;
        EXPECT_TRUE(logged("Warn: Failed to read from " + path)) << folder;
        EXPECT_TRUE(VuzUtils::isUnreadable(path)) << folder;
        // As long as the path counts as unreadable, saving is refused, so contents that could not
        // be read are not replaced by a new record. saveSettings is refused too, although the
        // failed read was loadUser's: the mark belongs to the path, not to the kind of record.
        EXPECT_FALSE(VuzUtils::saveUser(Dynamic::object({{"guid", "g"}}), path)) << folder;
        EXPECT_FALSE(VuzUtils::saveSettings(Dynamic::object(), path)) << folder;
        VuzUtils::deleteFile(path);
        // deleteFile returns nothing, so its refusal is seen on disk: the folder is still a folder
        // in the first round, the link still a link in the second. is_symlink looks at the link
        // itself and does not follow it.
        EXPECT_EQ(std::filesystem::is_directory(path), folder);
        EXPECT_EQ(std::filesystem::is_symlink(path), !folder);
        EXPECT_FALSE(std::filesystem::exists(path + ".bad")) << folder;

        // Readable again: read, and written as any file.
        std::filesystem::remove(path);
        // With the folder or link out of the way, a successful load takes the mark off the path,
        // and saving there works again.
        put(path, R"({"guid":"g"})");
        EXPECT_EQ(VuzUtils::loadUser(path).get("guid").asString(), "g") << folder;
        EXPECT_FALSE(VuzUtils::isUnreadable(path)) << folder;
        EXPECT_TRUE(VuzUtils::saveUser(Dynamic::object({{"guid", "h"}}), path)) << folder;
        // The next round makes a link at this same path, and create_symlink fails on a name that
        // exists.
        std::filesystem::remove(path);
    }
}

TEST_F(VuzFiles, UserRoundTripsOwnerOnlyAndIsNeverLogged) {
    std::string path = dir.file("user.json");
    Dynamic user = Dynamic::object({{"guid", "g"}, {"user_token", "secret-token"}, {"players", Dynamic::array()}});
    ASSERT_TRUE(VuzUtils::saveUser(user, path));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner, nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(File::read(path).value_or(""), user.toJson());
    EXPECT_EQ(VuzUtils::loadUser(path), user);
    // The trailing comma makes this invalid JSON with a token inside, the case where an error
    // message might quote the text. The loop then goes through every line of the test, those of
    // the save included.
    put(path, R"({"user_token":"secret-token",)");
    VuzUtils::loadUser(path);
    for (const auto& l : lines) EXPECT_EQ(l.find("secret-token"), std::string::npos) << l;
}

TEST_F(VuzFiles, SavingNullTouchesNothing) {
    std::string path = dir.file("user.json");
    put(path, "{\"a\":1}");
    EXPECT_FALSE(VuzUtils::saveUser(Dynamic(), path));
    EXPECT_FALSE(VuzUtils::saveSettings(Dynamic(), path));
    // The saving line is logged even when the record is null and nothing gets written.
    EXPECT_TRUE(logged("[VUZ] Saving settings..."));
    EXPECT_EQ(File::read(path).value_or(""), "{\"a\":1}");
}

TEST_F(VuzFiles, FailedWriteIsLoggedAndAnsweredFalse) {
    // The parent directory does not exist, and saving does not create it.
    std::string path = dir.file("missing-dir/settings.json");
    EXPECT_FALSE(VuzUtils::saveSettings(Dynamic::object(), path));
    EXPECT_TRUE(logged("Warn: Failed to write to " + path));
}

TEST_F(VuzFiles, ServerChoiceAndStagingFlag) {
    struct Case {
        const char* json;
        std::string url;
        bool staging;
    };
    // A non-empty server_address decides the url whatever use_staging says, but the analytics flag
    // follows use_staging alone, as the fifth case shows. An empty address counts as none, and the
    // number 1 counts as true.
    const Case cases[] = {
        {"{}", WebApi2::PRODUCTION_URL, false},
        {R"({"use_staging":true})", WebApi2::STAGING_URL, true},
        {R"({"use_staging":1})", WebApi2::STAGING_URL, true},
        {R"({"server_address":"","use_staging":true})", WebApi2::STAGING_URL, true},
        {R"({"server_address":"http://127.0.0.1:3000","use_staging":true})", "http://127.0.0.1:3000", true},
        {R"({"server_address":"https://accounts.kq123.app"})", WebApi2::PRODUCTION_URL, false},
    };
    for (const Case& c : cases) {
        Dynamic s = Dynamic::parseJson(c.json);
        EXPECT_EQ(VuzUtils::getWebApiUrlForSettings(s), c.url) << c.json;
        EXPECT_EQ(VuzUtils::getAnalyticsIsStagingForSettings(s), c.staging) << c.json;
    }
    // Null settings are accepted and lead to production, as an empty object does.
    EXPECT_EQ(VuzUtils::getWebApiUrlForSettings(Dynamic()), WebApi2::PRODUCTION_URL);
}

TEST_F(VuzFiles, ClientConfiguration) {
    // The id is a number here and comes out as the text "42".
    Dynamic s = Dynamic::object({{"app_id", 42}});
    Dynamic plain = VuzUtils::getApiCfgForSettings(s, std::nullopt, std::nullopt);
    EXPECT_EQ(plain["baseURL"].asString(), WebApi2::PRODUCTION_URL);
    EXPECT_EQ(plain["appId"].asString(), "42");
    EXPECT_EQ(plain["platformId"].asString(), "ios");
    EXPECT_EQ(plain["urlArgs"].keys(), std::vector<std::string>{"platform_id"});
    // An address passed in goes before the one the settings would give, and a product adds
    // product_id to the url arguments, which otherwise hold just platform_id.
    Dynamic product = VuzUtils::getApiCfgForSettings(s, std::string("kq123"), std::string("https://x.test"));
    EXPECT_EQ(product["baseURL"].asString(), "https://x.test");
    EXPECT_EQ(product["urlArgs"]["product_id"].asString(), "kq123");
}

TEST_F(VuzFiles, ServicesUser) {
    auto api = qorkit::make<WebApi2>(Dynamic::object());
    kqcore::net::Analytics analytics;
    struct Case {
        const char* json;
        int id;
        const char* type;
    };
    // A missing id and an id that is no number both become 0. A missing user_type gives "other".
    const Case cases[] = {
        {R"({"guid":"g","id":12,"user_type":5,"user_token":"t"})", 12, "not_signed_in"},
        {R"({"guid":"g"})", 0, "other"},
        {R"({"user_type":1,"id":"x"})", 0, "teacher"},
    };
    // One api and one analytics object serve all cases. The first sets the token to "t", and the
    // second, having no user_token, has to clear it.
    for (const Case& c : cases) {
        Dynamic user = Dynamic::parseJson(c.json);
        VuzUtils::setServicesUser(user, api.get(), &analytics);
        EXPECT_EQ(analytics.userId, c.id) << c.json;
        EXPECT_EQ(analytics.accountType.value_or(""), c.type) << c.json;
        EXPECT_EQ(api->token, user.has("user_token") ? std::optional<std::string>("t") : std::nullopt);
    }
    VuzUtils::setServicesUser(Dynamic(), api.get(), &analytics);
    EXPECT_FALSE(api->token);
    // The type is the one left by the last case above, so a case added at the end changes what is
    // expected here.
    EXPECT_EQ(analytics.accountType.value_or(""), "teacher");  // a sign-out keeps the analytics identity
}

}  // namespace
