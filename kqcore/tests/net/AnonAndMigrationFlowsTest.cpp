// Anonymous users and the migration of users and players marked by the older program, against the
// fake account service over real HTTP: each flow ends in one callback whatever the service
// answers, and a failure changes nothing on the device.
#include "FakeAccountService.h"
#include "MainThreadPump.h"

#include "kqcore/net/AnonSecret.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"

#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using kqcore::net::AnonSecret;
using kqcore::net::WebApi2;
using kqcore::net::WebUtils;
using kqtest::FakeAccountService;
using kqtest::pumpUntil;
using qorkit::Dynamic;
using F = FakeAccountService::Failure;

namespace {

// Each client here is made with this id. The anonymous e-mail address is built from it, so the
// tests can work the address out for themselves.
const char* APP_ID = "5b0c7e9e-2f4d-4c1a-9a57-0d3f1c2b8e61";
const char* MIGRATE = "[USER/MIGRATE] ";

// Each test has its own service, client and list of log lines. Answers arrive through the
// main-thread queue, so a test pumps until its callback has run before it reads the outcome.
class AnonAndMigrationFlowsTest : public ::testing::Test {
protected:
    // The service is a member and already running here, so its address can go into the client.
    // Static HTTP and bridge state is reset first, and the null transport takes off one that an
    // earlier test may have set.
    void SetUp() override {
        kqcore::session::Http::resetForTests();
        platform::NativeBridge::resetForTests();
        platform::NativeHttp::setTransport(nullptr);
        client = makeClient(service.baseUrl());
    }
    // A callback still waiting in the queue would refer to locals of a finished test, so the queue
    // is emptied as well.
    void TearDown() override {
        kqcore::session::Http::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
    }
    // The address is a parameter so that a test can also make a client for a port where nothing
    // answers.
    static qorkit::Ref<WebApi2> makeClient(const std::string& base) {
        return qorkit::make<WebApi2>(Dynamic::object({{"baseURL", base}, {"appId", APP_ID}, {"platformId", "ios"}}));
    }
    // Keeps the lines in order for exact comparison and checks on the way that each one uses the
    // default colour.
    WebUtils::LogFunction log() {
        return [this](const std::string& line, uint32_t colour) {
            lines.push_back(line);
            EXPECT_EQ(colour, WebUtils::DEFAULT_LOG_COL);
        };
    }
    bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    // Counts the callbacks of one anonymous-user call.
    struct Outcome {
        // The status starts at -1 because 0 is a real result: it is what an unreachable service
        // gives.
        int successes = 0, errors = 0, status = -1;
        Dynamic result;
        int calls() const { return successes + errors; }
    };
    // The Outcome is captured by reference and must outlive the call. Tests therefore wait for
    // calls() to rise above 0 before it goes out of scope.
    WebUtils::ResultCallback succeeded(Outcome& o) {
        return [&o](const Dynamic& r) {
            ++o.successes;
            o.result = r;
        };
    }
    WebUtils::ErrorCallback failed(Outcome& o) {
        return [&o](int status, const Dynamic&) {
            ++o.errors;
            o.status = status;
        };
    }

    // A local player marked as signed in by the older program, with a save the service may know.
    static Dynamic legacyPlayer(const std::string& guid) {
        Dynamic player = WebUtils::createPlayer("Pip", Dynamic());
        // The guid from createPlayer is replaced so that the test decides whether the service
        // knows this player.
        player.set("guid", guid);
        WebUtils::setObjectIsLegacyLoggedIn(player, true);
        // Dynamic objects and arrays are shared, so pushing through get() changes the player's own
        // saves. The pair "kq1" and 7 is the one the migration test also stores on the service,
        // which lets the local save be matched with the remote one.
        player.get("saves").push(WebUtils::createSave("kq1", 7, "{\"stars\":3}"));
        return player;
    }

    struct Migration {
        int calls = 0;
        bool ok = false;
    };
    void migrate(const Dynamic& user, Migration& m) {
        // The flag passed to the callback is the result of the whole migration: true once no
        // marked player is left to try again, false when at least one could not be settled.
        WebUtils::tryMigrateLegacyLoggedInUser(client, user, Dynamic(), [&m](const Dynamic&, bool ok) {
            ++m.calls;
            m.ok = ok;
        }, log());
        pumpUntil([&] { return m.calls > 0; });
    }

    FakeAccountService service;
    qorkit::Ref<WebApi2> client;
    std::vector<std::string> lines;
};

TEST_F(AnonAndMigrationFlowsTest, AnonymousUserIsCreatedWithAPasswordFromTheInstallationsSecret) {
    const std::string secret = AnonSecret::generate();
    Outcome created;
    WebUtils::createAnonUser(client, APP_ID, secret, std::string("device-user-guid"), succeeded(created),
                             failed(created), log());
    pumpUntil([&] { return created.calls() > 0; });
    ASSERT_EQ(created.successes, 1);
    EXPECT_EQ(created.calls(), 1);
    // On success the client itself takes over the new user's token, ready for later calls.
    EXPECT_EQ(client->token, created.result.get("user_token").asString());

    // Reads back what the service received, so the checks below cover the request as sent and not
    // the local objects.
    Dynamic sent = service.lastBody("/api/v2/app/users").get("user");
    std::string email = std::string(APP_ID) + "@" + WebUtils::ANONYMOUS_EMAIL_DOMAIN;
    std::string password = sent.get("password").asString();
    EXPECT_EQ(sent.get("email").asString(), email);
    EXPECT_EQ(sent.get("user_type").asInt(), 5);
    EXPECT_EQ(sent.get("guid").asString(), "device-user-guid");
    EXPECT_FALSE(sent.get("marketing_opt_in").asBool());
    // The form the service has always received: 32 lower-case hex digits.
    EXPECT_EQ(password.size(), 32u);
    EXPECT_TRUE(std::all_of(password.begin(), password.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
    // The password depends on the secret alone, so the device can work it out again later. The
    // secret itself must not appear anywhere in the request.
    EXPECT_EQ(password, WebUtils::getPasswordForAnonymousUserWithAppID(secret));
    EXPECT_EQ(sent.toJson().find(secret), std::string::npos);
    // The list is compared as a whole, so an extra line, such as one with the password in it,
    // would fail the test.
    EXPECT_EQ(lines, (std::vector<std::string>{"[ANON] Creating user: " + email, "[ANON] Create success"}));

    // Whoever knows the app id (it goes out with every analytics event) cannot log in with it.
    Outcome guessed;
    client->userLogin(email, WebUtils::getPasswordForAnonymousUserWithAppID(APP_ID), succeeded(guessed),
                      failed(guessed));
    pumpUntil([&] { return guessed.calls() > 0; });
    EXPECT_EQ(guessed.successes, 0);
    EXPECT_EQ(guessed.status, 401);
    // The account's own password does.
    Outcome owner;
    client->userLogin(email, password, succeeded(owner), failed(owner));
    pumpUntil([&] { return owner.calls() > 0; });
    EXPECT_EQ(owner.successes, 1);
}

TEST_F(AnonAndMigrationFlowsTest, TheOlderProgramsAnonymousAccountStillLogsIn) {
    const std::string email = WebUtils::getEmailForAnonymousUserWithAppID(APP_ID);
    // The older account's password comes from the app id and not from an installation secret. It
    // goes through the same function with a different input.
    Dynamic existing = service.addUser(email, WebUtils::getPasswordForAnonymousUserWithAppID(APP_ID), 5);
    Outcome loggedIn;
    // No e-mail or password is passed in: both are worked out from the client's appId. The guid
    // given here shows up in the log line checked below.
    WebUtils::logInAnonUser(client, std::string("device-user-guid"), succeeded(loggedIn), failed(loggedIn), log(), nullptr);
    pumpUntil([&] { return loggedIn.calls() > 0; });
    ASSERT_EQ(loggedIn.successes, 1);
    EXPECT_EQ(loggedIn.calls(), 1);
    Dynamic login = service.lastBody("/api/v2/app/users/login").get("user");
    EXPECT_EQ(login.get("email").asString(), email);
    EXPECT_EQ(login.get("password").asString(), WebUtils::getPasswordForAnonymousUserWithAppID(APP_ID));
    EXPECT_EQ(login.get("app_id").asString(), APP_ID);
    EXPECT_EQ(loggedIn.result.get("guid").toString(), existing.get("guid").toString());
    EXPECT_EQ(client->token, loggedIn.result.get("user_token").asString());
    EXPECT_TRUE(logged("[USER/ANON] Log in legacy user device-user-guid"));
    EXPECT_TRUE(logged("[USER/ANON] Successfully logged in user " + loggedIn.result.get("id").toString()));
    // Neither the password nor the token may reach the log, whichever line it is. The token can be
    // dereferenced here because the comparison above has shown what it holds.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(login.get("password").asString()), std::string::npos) << line;
        EXPECT_EQ(line.find(*client->token), std::string::npos) << line;
    }
}

TEST_F(AnonAndMigrationFlowsTest, AnonymousFlowsEndOnceAndKeepNoTokenWhenTheServiceFails) {
    // The account exists with the right password, so a failed login below comes from the failure
    // that was set and not from unknown credentials.
    service.addUser(WebUtils::getEmailForAnonymousUserWithAppID(APP_ID),
                    WebUtils::getPasswordForAnonymousUserWithAppID(APP_ID), 5);
    for (F failure : {F::EmptyBody, F::NotJson, F::JsonNull, F::ErrorWithPath, F::ErrorWithoutPath, F::Status500}) {
        service.setFailure("/api/v2/app/users", failure);
        service.setFailure("/api/v2/app/users/login", failure);
        // A known token is put in place first, so that a failing call which overwrites or clears
        // it is noticed.
        client->token = "kept";
        lines.clear();
        Outcome created, loggedIn;
        WebUtils::createAnonUser(client, APP_ID, "secret", std::nullopt, succeeded(created), failed(created), log());
        // Both calls are in flight together, hence the wait for both outcomes before anything is
        // checked.
        WebUtils::logInAnonUser(client, std::nullopt, succeeded(loggedIn), failed(loggedIn), log(), nullptr);
        pumpUntil([&] { return created.calls() > 0 && loggedIn.calls() > 0; });
        // An HTTP 500 is passed on as it is and the two error replies give 422. An empty body,
        // text that is not JSON and a JSON null all give 600, the code for a reply that cannot be
        // used.
        int expected = failure == F::Status500 ? 500 : failure == F::ErrorWithPath || failure == F::ErrorWithoutPath ? 422 : 600;
        EXPECT_EQ(created.errors, 1) << static_cast<int>(failure);
        EXPECT_EQ(loggedIn.errors, 1) << static_cast<int>(failure);
        // With one error each, a total of 2 means that neither call also reported a success.
        EXPECT_EQ(created.calls() + loggedIn.calls(), 2) << static_cast<int>(failure);
        EXPECT_EQ(loggedIn.status, expected) << static_cast<int>(failure);
        EXPECT_EQ(client->token, "kept") << static_cast<int>(failure);
        EXPECT_TRUE(logged("[ANON] Create fail"));
        EXPECT_TRUE(logged("[USER/ANON] Failed to log in user with code " + std::to_string(expected)));
    }

    // No service at all: status 0, once.
    auto unreachable = makeClient("http://127.0.0.1:1");
    Outcome created, loggedIn;
    // The log function is optional, and so is the guid: null and nullopt are passed for them here.
    WebUtils::createAnonUser(unreachable, APP_ID, "secret", std::nullopt, succeeded(created), failed(created), nullptr);
    WebUtils::logInAnonUser(unreachable, std::nullopt, succeeded(loggedIn), failed(loggedIn), nullptr, nullptr);
    pumpUntil([&] { return created.calls() > 0 && loggedIn.calls() > 0; });
    EXPECT_EQ(created.errors + loggedIn.errors, 2);
    EXPECT_EQ(created.calls() + loggedIn.calls(), 2);
    EXPECT_EQ(loggedIn.status, 0);
    EXPECT_FALSE(unreachable->token.has_value());
}

TEST_F(AnonAndMigrationFlowsTest, MigratedPlayersTakeOverTheirTokenAndSaveIdsAndUnknownOnesStayLocal) {
    Dynamic remoteUser = service.addUser("parent@example.org", "pw");
    // The service knows this player and one save of his; the second player below is unknown to it.
    // The two take different paths through the same migration.
    Dynamic known = service.addPlayer(remoteUser.get("guid").asString(), "Pip");
    Dynamic remoteSave = service.addSave(known.get("guid").asString(), "kq1", 7, "{}");

    Dynamic user = WebUtils::createUser();
    WebUtils::setObjectIsLegacyLoggedIn(user, true);
    Dynamic first = legacyPlayer(known.get("guid").asString());
    Dynamic second = legacyPlayer("unknown-to-the-service");
    // An outdated token on the unknown player, there to show that migration removes it.
    second.set("player_token", "old-token");
    // This player has no marker, so it must be left out: the log counts 2 players, and only two
    // requests are made.
    Dynamic unmarked = WebUtils::createPlayer("Ivy", user.get("guid"));
    for (const Dynamic& p : {first, second, unmarked}) user.get("players").push(p);

    Migration m;
    migrate(user, m);
    EXPECT_EQ(m.calls, 1);
    EXPECT_TRUE(m.ok);
    // The user's own marker goes only when all marked players are settled. Being unknown to the
    // service counts as settled, so m.ok is true and the second player loses its marker too.
    EXPECT_FALSE(user.has(WebUtils::LEGACY_LOGGED_IN_KEY));
    EXPECT_FALSE(first.has(WebUtils::LEGACY_LOGGED_IN_KEY));
    // The known player gets the token the service holds for it, and its save takes over the remote
    // save's id.
    EXPECT_EQ(first.get("player_token").asString(), service.player(known.get("guid").asString()).get("player_token").asString());
    EXPECT_EQ(first.get("saves")[0].get("id").asInt(), remoteSave.get("id").asInt());
    EXPECT_FALSE(second.has(WebUtils::LEGACY_LOGGED_IN_KEY));
    // The unknown player loses its old token but keeps its save, so no progress on the device is
    // lost.
    EXPECT_TRUE(second.get("player_token").isNull());
    EXPECT_EQ(second.get("saves").size(), 1u);
    EXPECT_EQ(lines, (std::vector<std::string>{std::string(MIGRATE) + "Migrating 2 players",
                                               std::string(MIGRATE) + "All migrations complete"}));
    // One older player call per marked player, nothing else; the two are in flight together, so
    // they may reach the service in either order.
    std::vector<std::string> requests = service.requestLog();
    std::sort(requests.begin(), requests.end());
    std::vector<std::string> expected{"GET /api/app/players/" + known.get("guid").asString(),
                                      "GET /api/app/players/unknown-to-the-service"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(requests, expected);
}

TEST_F(AnonAndMigrationFlowsTest, UserWithoutMarkedPlayersIsDoneWithoutAnyRequest) {
    Dynamic user = WebUtils::createUser();
    WebUtils::setObjectIsLegacyLoggedIn(user, true);
    user.get("players").push(WebUtils::createPlayer("Ivy", user.get("guid")));
    Migration m;
    // The marker on the user alone calls for no request. With no marked players, it is simply
    // removed and the callback reports success.
    migrate(user, m);
    EXPECT_EQ(m.calls, 1);
    EXPECT_TRUE(m.ok);
    EXPECT_FALSE(user.has(WebUtils::LEGACY_LOGGED_IN_KEY));
    EXPECT_TRUE(service.requestLog().empty());

    Migration none;
    // A null user also counts as done. The callback runs before the call returns, which is why
    // nothing is pumped before the checks.
    WebUtils::tryMigrateLegacyLoggedInUser(client, Dynamic(), Dynamic(), [&](const Dynamic&, bool ok) {
        ++none.calls;
        none.ok = ok;
    }, nullptr);
    EXPECT_EQ(none.calls, 1);
    EXPECT_TRUE(none.ok);
}

TEST_F(AnonAndMigrationFlowsTest, FailedMigrationKeepsEveryMarkerForTheNextStart) {
    Dynamic remoteUser = service.addUser("parent@example.org", "pw");
    std::string good = service.addPlayer(remoteUser.get("guid").asString(), "Pip").get("guid").asString();
    std::string bad = service.addPlayer(remoteUser.get("guid").asString(), "Ivy").get("guid").asString();
    // A fresh user is built in each round, because the round before has already taken the marker
    // off its good player.
    for (F failure : {F::Status500, F::EmptyBody, F::NotJson, F::JsonNull, F::ErrorWithPath, F::ErrorWithoutPath}) {
        // The failure is set for one player's path only, so each round mixes one migration that
        // succeeds with one that fails.
        service.setFailure("/api/app/players/" + bad, failure);
        Dynamic user = WebUtils::createUser();
        WebUtils::setObjectIsLegacyLoggedIn(user, true);
        Dynamic goodPlayer = legacyPlayer(good), badPlayer = legacyPlayer(bad);
        badPlayer.set("player_token", "old-token");
        user.get("players").push(goodPlayer);
        user.get("players").push(badPlayer);
        // The whole player is kept as JSON, so a change to its token, marker or saves would show
        // after the failed migration.
        std::string badBefore = badPlayer.toJson();
        lines.clear();
        Migration m;
        migrate(user, m);
        EXPECT_EQ(m.calls, 1) << static_cast<int>(failure);
        EXPECT_FALSE(m.ok) << static_cast<int>(failure);
        // The user stays marked as long as one player is, so that the next start tries again. The
        // good player has lost its marker and is not asked for a second time.
        EXPECT_TRUE(WebUtils::getObjectIsLegacyLoggedIn(user)) << static_cast<int>(failure);
        EXPECT_EQ(badPlayer.toJson(), badBefore) << static_cast<int>(failure);
        EXPECT_FALSE(goodPlayer.has(WebUtils::LEGACY_LOGGED_IN_KEY)) << static_cast<int>(failure);
        EXPECT_TRUE(logged(std::string(MIGRATE) + "Some migrations didn't complete"));
    }
}

TEST_F(AnonAndMigrationFlowsTest, SlowServiceStillEndsTheMigrationOnce) {
    Dynamic remoteUser = service.addUser("parent@example.org", "pw");
    std::string guid = service.addPlayer(remoteUser.get("guid").asString(), "Pip").get("guid").asString();
    // The answer comes late but is a good one, so the migration must wait for it and then end as
    // usual, with one callback and a token for the player.
    service.setFailure("/api/app/players/" + guid, F::Slow);
    // The user carries no marker here; a marked player is enough for the migration to run.
    Dynamic user = WebUtils::createUser();
    Dynamic player = legacyPlayer(guid);
    user.get("players").push(player);
    Migration m;
    migrate(user, m);
    EXPECT_EQ(m.calls, 1);
    EXPECT_TRUE(m.ok);
    EXPECT_TRUE(player.get("player_token").isString());

    // Unreachable service: the player keeps its marker.
    Dynamic again = legacyPlayer(guid);
    int calls = 0;
    // Starts as true, so that the false expected below can only come from the callback.
    bool ok = true;
    // The migration of a single player is called directly here, without a user around it and
    // without a log function.
    WebUtils::tryMigrateLegacyLoggedInPlayer(makeClient("http://127.0.0.1:1"), Dynamic(), again, Dynamic(),
                                             [&](const Dynamic&, bool done) {
                                                 ++calls;
                                                 ok = done;
                                             });
    pumpUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(WebUtils::getObjectIsLegacyLoggedIn(again));
}

}  // namespace
