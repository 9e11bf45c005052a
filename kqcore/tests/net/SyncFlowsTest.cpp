// The account client and the synchronisation flows against a fake account service on 127.0.0.1,
// through the real libcurl transport and the main-thread pump.
#include "FakeAccountService.h"
#include "MainThreadPump.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"

#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using kqcore::net::Analytics;
using kqcore::net::WebApi2;
using kqcore::net::WebUtils;
using kqtest::FakeAccountService;
using qorkit::Dynamic;

namespace {

struct Completion {
    int calls = 0;
    Dynamic record;
    bool ok = false;
};

class SyncFlowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kqcore::session::Http::resetForTests();
        platform::NativeBridge::resetForTests();
        platform::NativeHttp::setTransport(nullptr);
        client = qorkit::make<WebApi2>(Dynamic::object({{"baseURL", service.baseUrl()}, {"appId", "kq123"}, {"platformId", "ios"}}));
    }
    void TearDown() override {
        kqcore::session::Http::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
    }
    template <class F>
    void pumpUntil(F done) {
        kqtest::pumpUntil(done);
    }
    WebUtils::LogFunction logInto(std::vector<std::string>* lines) {
        return [lines](const std::string& line, uint32_t) { lines->push_back(line); };
    }
    // Signs in as the given user and returns the local copy of the user record.
    Dynamic login(const std::string& email, const std::string& password) {
        Dynamic result;
        client->userLogin(email, password, [&](const Dynamic& u) { result = u; }, nullptr);
        pumpUntil([&] { return !result.isNull(); });
        return result;
    }
    // Runs a user sync to its end; a second completion, if any, would be counted too.
    Completion syncUser(const Dynamic& local, std::vector<std::string>* lines = nullptr, const Dynamic& gameIds = Dynamic()) {
        Completion done;
        WebUtils::syncUser(client, local, gameIds, nullptr, 0, [&done](const Dynamic& u, bool ok) {
            ++done.calls;
            done.record = u;
            done.ok = ok;
        }, lines ? logInto(lines) : nullptr, nullptr);
        pumpUntil([&] { return done.calls > 0; });
        return done;
    }
    bool contains(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    FakeAccountService service;
    qorkit::Ref<WebApi2> client;
};

TEST_F(SyncFlowsTest, SignInThenSyncSendsLocalChangesAndContinuesWithTheServiceCopy) {
    Dynamic remote = service.addUser("parent@example.org", "pw");
    Dynamic player = service.addPlayer(remote.get("guid").asString(), "Sam");
    service.addSave(player.get("guid").asString(), "kq1", 3, "{}");

    Dynamic local = login("parent@example.org", "pw");
    ASSERT_TRUE(client->get_loggedIn());
    EXPECT_EQ(*client->token, remote.get("user_token").asString());
    Dynamic localPlayer = local.get("players")[0];
    localPlayer.set("name", "Samantha");
    localPlayer.set("updated_at", "2031-01-01T00:00:00.000Z");
    localPlayer.get("saves").push(WebUtils::createSave("kq2", 4, "{\"gpc\":1}"));

    std::vector<std::string> lines;
    Completion done = syncUser(local, &lines);

    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.ok);
    EXPECT_TRUE(contains(lines, "[USER] Update complete"));
    Dynamic onService = service.player(player.get("guid").asString());
    EXPECT_EQ(onService.get("name").asString(), "Samantha");
    EXPECT_EQ(onService.get("saves").size(), 2u);
    EXPECT_EQ(done.record.get("players")[0].get("saves").size(), 2u);
}

TEST_F(SyncFlowsTest, AnonymousUserKeepsItsRecordWithTheServiceIdsCopiedIn) {
    Dynamic remote = service.addUser("anon@example.org", "pw", 5);
    Dynamic local = login("anon@example.org", "pw");
    Dynamic newPlayer = WebUtils::createPlayer("Ada", local.get("guid"));
    newPlayer.get("saves").push(WebUtils::createSave("kq1", 1, "{}"));
    WebUtils::addPlayerToUser(local, newPlayer);

    std::vector<std::string> lines;
    Completion done = syncUser(local, &lines);

    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.ok);
    EXPECT_TRUE(done.record.sameAs(local));
    EXPECT_TRUE(contains(lines, "[USER/ANON] Update complete, copying ids"));
    EXPECT_TRUE(WebUtils::playerHasDatabaseId(newPlayer));
    EXPECT_TRUE(WebUtils::saveHasDatabaseId(newPlayer.get("saves")[0]));
}

TEST_F(SyncFlowsTest, RejectedTokenLeavesTheUserAsItWas) {
    service.addUser("parent@example.org", "pw");
    Dynamic local = login("parent@example.org", "pw");
    local.set("user_token", "stale");
    std::string before = local.toJson();
    std::vector<std::string> lines;
    Completion done = syncUser(local, &lines);
    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(done.ok);
    EXPECT_TRUE(contains(lines, "[USER] Token invalid, ignoring"));
    EXPECT_EQ(done.record.toJson(), before);
}

TEST_F(SyncFlowsTest, SaveUnknownToTheServiceIsCreatedInstead) {
    Dynamic remote = service.addUser("parent@example.org", "pw");
    service.addPlayer(remote.get("guid").asString(), "Sam");
    Dynamic local = login("parent@example.org", "pw");
    Dynamic player = local.get("players")[0];
    Dynamic save = WebUtils::createSave("kq3", 9, "{\"stars\":4}");
    save.set("id", 424242);
    save.set("data_type_version", 0);

    Completion done;
    std::vector<std::string> lines;
    WebUtils::updateSave(client, local, player, save, Dynamic(), [&](const Dynamic&, const Dynamic&, const Dynamic&, bool ok) {
        ++done.calls;
        done.ok = ok;
    }, logInto(&lines), nullptr);
    pumpUntil([&] { return done.calls > 0; });

    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.ok);
    EXPECT_TRUE(contains(lines, "[SAVE] Save failed to update (404)"));
    EXPECT_TRUE(contains(lines, "[SAVE] Save created"));
    EXPECT_NE(save.get("id").asInt(), 424242);
    Dynamic onService = service.player(player.get("guid").asString()).get("saves")[0];
    EXPECT_EQ(onService.get("id").asInt(), save.get("id").asInt());
    EXPECT_EQ(onService.get("data_type_version").asInt(), 1);
}

TEST_F(SyncFlowsTest, EveryFlowCompletesOnceWhateverTheServiceAnswers) {
    using F = FakeAccountService::Failure;
    Dynamic remote = service.addUser("parent@example.org", "pw");
    Dynamic player = service.addPlayer(remote.get("guid").asString(), "Sam");
    std::string userPath = "/api/v2/app/users/" + remote.get("guid").asString();
    std::string savePath = "/api/v2/app/players/" + player.get("guid").asString() + "/saves";
    for (F failure : {F::EmptyBody, F::NotJson, F::JsonNull, F::ErrorWithPath, F::ErrorWithoutPath, F::Status500}) {
        service.setFailure(userPath, failure);
        service.setFailure(savePath, failure);
        Dynamic local = login("parent@example.org", "pw");
        Completion user, save;
        WebUtils::syncUser(client, local, Dynamic(), nullptr, 0, [&](const Dynamic&, bool ok) {
            ++user.calls;
            user.ok = ok;
        }, nullptr, nullptr);
        Dynamic localPlayer = local.get("players")[0];
        Dynamic newSave = WebUtils::createSave("kq1", 2, "{\"kept\":true}");
        WebUtils::updateSave(client, local, localPlayer, newSave, Dynamic(),
                             [&](const Dynamic&, const Dynamic&, const Dynamic&, bool ok) {
                                 ++save.calls;
                                 save.ok = ok;
                             }, nullptr, nullptr);
        pumpUntil([&] { return user.calls > 0 && save.calls > 0; });
        EXPECT_EQ(user.calls, 1) << static_cast<int>(failure);
        EXPECT_FALSE(user.ok) << static_cast<int>(failure);
        EXPECT_EQ(save.calls, 1) << static_cast<int>(failure);
        EXPECT_FALSE(save.ok) << static_cast<int>(failure);
        // Nothing played is lost on the device: the save stays in the player's saves.
        EXPECT_TRUE(localPlayer.get("saves")[0].sameAs(newSave)) << static_cast<int>(failure);
    }
}

TEST_F(SyncFlowsTest, PlayerLoggedInWithItsOwnTokenIsSyncedOnItsOwn) {
    Dynamic remote = service.addUser("teacher@example.org", "pw", 1);
    Dynamic player = service.addPlayer(remote.get("guid").asString(), "Kim");
    Dynamic localPlayer;
    client->playerLogin("Kim", "pw", 12, [&](const Dynamic& p) { localPlayer = p; }, nullptr);
    pumpUntil([&] { return !localPlayer.isNull(); });
    ASSERT_TRUE(localPlayer.isObject());
    Dynamic local = WebUtils::createUser();
    local.get("players").push(localPlayer);
    localPlayer.set("current_game_id", "kq2");
    localPlayer.set("current_game_id_changed_at", "2031-01-01T00:00:00.000Z");

    Completion done = syncUser(local);
    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.ok);
    EXPECT_EQ(service.player(player.get("guid").asString()).get("current_game_id").asString(), "kq2");
    EXPECT_EQ(local.get("players")[0].get("current_game_id").asString(), "kq2");
}

// A save of a game outside the game ids (a later version's edition, say) is not the sync's to
// judge: it is never sent, and when the service's copy of the user or player is gone on with, the
// device's save goes on in it as it is, unless the service holds one of its own for that game.
TEST_F(SyncFlowsTest, SavesOfOtherGamesAreNotSentAndStayOnTheDeviceAsTheyAre) {
    const Dynamic gameIds = Dynamic::array({"kq1", "kq2", "kq3"});
    const std::string laterSave = R"({"game_id":"kq9","progress":3,"raw_data":"{}","starship":{"fuel":0.75}})";
    auto savesOf = [](const Dynamic& player, const char* gameId) {
        std::vector<Dynamic> found;
        Dynamic saves = player.get("saves");
        for (std::size_t i = 0; i < saves.size(); ++i)
            if (saves[i].get("game_id").isString() && saves[i].get("game_id").asString() == gameId) found.push_back(saves[i]);
        return found;
    };
    struct Case {
        const char* name;
        bool localChange;  // the sync sends an update first
        bool serviceHasOne;
    };
    const Case cases[] = {{"nothing to send", false, false}, {"a change sent", true, false}, {"the service's own", false, true}};
    for (const Case& c : cases) {
        const std::string email = std::string("parent-") + std::to_string(&c - cases) + "@example.org";
        Dynamic remote = service.addUser(email, "pw");
        const std::string guid = service.addPlayer(remote.get("guid").asString(), "Sam").get("guid").asString();
        service.addSave(guid, "kq1", 3, "{}");
        if (c.serviceHasOne) service.addSave(guid, "kq9", 5, R"({"theirs":1})");
        Dynamic local = login(email, "pw");
        Dynamic player = local.get("players")[0];
        if (c.serviceHasOne) WebUtils::removeSaveFromPlayer(player, savesOf(player, "kq9").at(0));
        player.get("saves").push(Dynamic::parseJson(laterSave));
        if (c.localChange) {
            player.set("name", "Samantha");
            player.set("updated_at", "2031-01-01T00:00:00.000Z");
        }

        Completion done = syncUser(local, nullptr, gameIds);
        ASSERT_TRUE(done.ok) << c.name;
        std::vector<Dynamic> kept = savesOf(done.record.get("players")[0], "kq9");
        ASSERT_EQ(kept.size(), 1u) << c.name;
        if (c.serviceHasOne) {
            EXPECT_EQ(kept[0].get("raw_data").asString(), R"({"theirs":1})") << c.name;
        } else {
            EXPECT_EQ(kept[0].toJson(), laterSave) << c.name;
        }
        std::vector<Dynamic> onService = savesOf(service.player(guid), "kq9");
        ASSERT_EQ(onService.size(), c.serviceHasOne ? 1u : 0u) << c.name;
        if (c.serviceHasOne) {
            EXPECT_EQ(onService[0].get("raw_data").asString(), R"({"theirs":1})") << c.name;
        }
        EXPECT_EQ(service.player(guid).get("name").asString(), c.localChange ? "Samantha" : "Sam") << c.name;
    }

    // A player logged in with its own token is replaced by the service's copy the same way.
    Dynamic teacher = service.addUser("teacher@example.org", "pw", 1);
    const std::string kim = service.addPlayer(teacher.get("guid").asString(), "Kim").get("guid").asString();
    Dynamic pupil;
    client->playerLogin("Kim", "pw", 12, [&](const Dynamic& p) { pupil = p; }, nullptr);
    pumpUntil([&] { return !pupil.isNull(); });
    ASSERT_TRUE(pupil.isObject());
    pupil.get("saves").push(Dynamic::parseJson(laterSave));
    Dynamic local = WebUtils::createUser();
    local.get("players").push(pupil);
    ASSERT_TRUE(syncUser(local, nullptr, gameIds).ok);
    EXPECT_FALSE(local.get("players")[0].sameAs(pupil));  // the service's copy
    std::vector<Dynamic> kept = savesOf(local.get("players")[0], "kq9");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].toJson(), laterSave);
    EXPECT_TRUE(savesOf(service.player(kim), "kq9").empty());
}

TEST_F(SyncFlowsTest, AnalyticsFailsOverFromAClosedPortToTheNextEndpoint) {
    auto analytics = qorkit::make<Analytics>();
    analytics->urls = {std::string("http://127.0.0.1:1/events-log-v2"), service.baseUrl() + "/events-log-v2"};
    analytics->log("session_oogstart");
    pumpUntil([&] { return !service.analyticsEvents().empty(); });
    ASSERT_EQ(service.analyticsEvents().size(), 1u);
    EXPECT_EQ(service.analyticsEvents()[0].get("name").asString(), "session_oogstart");
    EXPECT_EQ(analytics->_urlIdx, 1);
}

TEST_F(SyncFlowsTest, AdminSettingsNeedTheBasicCredentials) {
    service.setAdminCredentials("ops", "s3cret");
    int status = -1;
    Dynamic answer;
    client->settingUpdate("welcome", 3, "ops", "s3cret", [&](const Dynamic& a) { answer = a; status = 200; },
                          [&](int s, const Dynamic&) { status = s; });
    pumpUntil([&] { return status != -1; });
    EXPECT_EQ(status, 200);
    EXPECT_EQ(answer.get("value").asString(), "3");
    status = -1;
    client->settingGet("welcome", "ops", "wrong", nullptr, [&](int s, const Dynamic&) { status = s; });
    pumpUntil([&] { return status != -1; });
    EXPECT_EQ(status, 401);
}

}  // namespace
