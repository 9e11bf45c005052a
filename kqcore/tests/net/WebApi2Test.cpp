#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"

#include "platform/FakeHttpTransport.h"
#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kqcore::net::Analytics;
using kqcore::net::WebApi2;
using platform::FakeHttpTransport;
using platform::HttpTransport;
using qorkit::Dynamic;

namespace {

const char* BASE = "http://127.0.0.1:9";

class WebApi2Test : public ::testing::Test {
protected:
    void SetUp() override {
        kqcore::session::Http::resetForTests();
        platform::NativeBridge::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
        platform::NativeHttp::setTransport(transport);
        qorkit::Clock::setCurrent(&clock);
        api = qorkit::make<WebApi2>(Dynamic::object({{"baseURL", std::string(BASE) + "/"},
                                                     {"appId", "kq123"},
                                                     {"platformId", "ios"},
                                                     {"urlArgs", Dynamic::object({{"platform_id", "ios"}, {"product_id", "P"}})}}));
    }
    void TearDown() override {
        platform::NativeHttp::setTransport(nullptr);
        qorkit::Clock::resetForTests();
        kqcore::session::Http::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
    }
    void pump() {
        for (int i = 0; i < 3; ++i) qorkit::MainThreadQueue::instance().runFrame();
    }
    std::string header(const HttpTransport::Request& r, const std::string& name) {
        for (const auto& [k, v] : r.headers)
            if (k == name) return v;
        return "(absent)";
    }
    const HttpTransport::Request& last() { return transport->requests().back(); }

    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    qorkit::FakeClock clock;
    qorkit::Ref<WebApi2> api;
};

TEST_F(WebApi2Test, RequestShapeOfEachKindOfCall) {
    api->token = "T";
    struct Case {
        std::function<void()> call;
        const char* path;
        const char* method;
        const char* overrideHeader;
        const char* authorization;
    } cases[] = {
        {[&] { api->userLogin("a@b", "pw", nullptr, nullptr); }, "/api/v2/app/users/login", "POST", "(absent)", "(absent)"},
        {[&] { api->userAutoLogin(nullptr, nullptr); }, "/api/v2/app/users/auto_login", "GET", "(absent)", "Bearer T"},
        {[&] { api->userEmailCheck("a@b", nullptr, nullptr); }, "/api/v2/app/users/email_check", "POST", "GET", "(absent)"},
        {[&] { api->userDelete("pw", nullptr, nullptr); }, "/api/v2/app/users", "POST", "DELETE", "Bearer T"},
        {[&] { api->playerGet("g/1", nullptr, nullptr); }, "/api/v2/app/players/g%2F1", "GET", "GET", "Bearer T"},
        {[&] { api->saveGet("g", "kq1", nullptr, nullptr); }, "/api/v2/app/players/g/saves/kq1", "GET", "(absent)", "Bearer T"},
        {[&] { api->saveUpdateV1("g", "kq1", Dynamic::object(), nullptr, nullptr); }, "/api/app/players/g/kq1", "POST", "PUT", "(absent)"},
        {[&] { api->settingGet("k", "admin", "secret", nullptr, nullptr); }, "/api/admin/settings/k", "GET", "(absent)",
         "Basic YWRtaW46c2VjcmV0"},
    };
    for (const auto& c : cases) {
        c.call();
        std::string expectedUrl = std::string(BASE) + c.path + "?platform_id=ios&product_id=P";
        EXPECT_EQ(last().url, expectedUrl);
        EXPECT_EQ(last().method, c.method) << c.path;
        EXPECT_EQ(header(last(), "X-Http-Method-Override"), c.overrideHeader) << c.path;
        EXPECT_EQ(header(last(), "Authorization"), c.authorization) << c.path;
        EXPECT_EQ(header(last(), "Content-Type"), "application/json") << c.path;
    }
}

TEST_F(WebApi2Test, BodiesCarryWhatWasGiven) {
    api->userCreate("a@b", "pw", std::nullopt, std::nullopt, 2, "guid-1", true, Dynamic::object({{"platformId", nullptr}}),
                    nullptr, nullptr);
    Dynamic body = Dynamic::parseJson(*last().body);
    EXPECT_EQ(body.get("user").get("guid").asString(), "guid-1");
    EXPECT_FALSE(body.get("user").has("platform_id"));
    EXPECT_TRUE(body.get("user").get("first_name").isNull());
    api->playerLogin("sam", "pw", 0, nullptr, nullptr);
    EXPECT_FALSE(Dynamic::parseJson(*last().body).get("player").has("class_code"));
    api->guardianshipCreate("sam", "pw", 0, nullptr, nullptr);
    EXPECT_EQ(Dynamic::parseJson(*last().body).get("guardianship").get("class_code").asString(), "0");
    api->playerCreate("sam", "g", std::nullopt, nullptr, nullptr);
    Dynamic create = Dynamic::parseJson(*last().body);
    EXPECT_EQ(create.get("app_id").asString(), "kq123");
    EXPECT_FALSE(create.get("player").has("current_game_id"));
    api->settingUpdate("k", 3, "admin", "secret", nullptr, nullptr);
    EXPECT_NE(last().url.find("value=3"), std::string::npos);
    EXPECT_EQ(api->urlArgs.size(), 2u);
    api->configGet(std::nullopt, "5.3.4", std::nullopt, nullptr, nullptr);
    EXPECT_EQ(*last().body, R"({"app_version":"5.3.4","platform_id":"ios"})");
}

// GCC 12's optimiser takes the table's optional texts for possibly unset where it destroys them
// (a false report).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST_F(WebApi2Test, CompletionRules) {
    std::string url = std::string(BASE) + "/api/v2/app/users/login?platform_id=ios&product_id=P";
    struct Case {
        HttpTransport::Response answer;
        const char* outcome;
        std::optional<std::string> token;
    } cases[] = {
        {{200, std::string(R"({"user_token":"abc"})"), 0}, "ok", "abc"},
        {{299, std::string(R"({"user_token":"abc","players":[{"player_token":"p"}]})"), 0}, "ok", "abc"},
        // Answers of another shape end the call on its error side and leave the token.
        {{200, std::string(R"({"user_token":42})"), 0}, "error 600 The answer's user_token is not a text", "keep"},
        {{299, std::string(R"({"id":1})"), 0}, "error 600 The answer holds no user_token", "keep"},
        {{200, std::string("{}"), 0}, "error 600 The answer holds no user_token", "keep"},
        {{200, std::string(R"({"user_token":""})"), 0}, "error 600 The answer holds no user_token", "keep"},
        {{200, std::string(R"([{"user_token":"abc"}])"), 0}, "error 600 The answer is not a record", "keep"},
        {{200, std::string("42"), 0}, "error 600 The answer is not a record", "keep"},
        {{200, std::string(R"("abc")"), 0}, "error 600 The answer is not a record", "keep"},
        {{200, std::string(R"({"user_token":"abc","players":{}})"), 0}, "error 600 The answer's players is not a list", "keep"},
        {{200, std::string(R"({"user_token":"abc","players":[7]})"), 0}, "error 600 The answer's players holds an entry that is not a record", "keep"},
        {{200, std::string(R"({"user_token":"abc","players":[{"saves":"x"}]})"), 0}, "error 600 The answer's saves is not a list", "keep"},
        {{200, std::string("not json"), 0}, "error 600 Failed to parse JSON", "keep"},
        {{200, std::string("null"), 0}, "error 600 Empty JSON answer", "keep"},
        {{200, std::string(R"({"user_token":"abc\r\nX-Evil: 1"})"), 0}, "error 600 Token in the answer holds a control character", "keep"},
        {{200, std::string(R"({"user_token":"abc","player_token":"p\n"})"), 0}, "error 600 Token in the answer holds a control character", "keep"},
        {{200, std::string(R"({"players":[{"player_token":"ok"},{"player_token":"p\u0000"}]})"), 0}, "error 600 Token in the answer holds a control character", "keep"},
        {{401, std::string(R"({"errors":[]})"), 0}, R"(error 401 {"errors":[]})", "keep"},
        {{300, std::string("moved"), 0}, "error 600 The service redirected the call elsewhere; the redirect was not followed", "keep"},
        {{307, std::nullopt, 0}, "error 600 The service redirected the call elsewhere; the redirect was not followed", "keep"},
        {{0, std::nullopt, 2}, "error 0 2", "keep"},
    };
    for (const auto& c : cases) {
        transport->answer(url, c.answer);
        api->token = "keep";
        std::string outcome;
        api->userLogin("a@b", "pw", [&](const Dynamic&) { outcome = "ok"; },
                       [&](int status, const Dynamic& error) { outcome = "error " + std::to_string(status) + " " + error.toString(); });
        pump();
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(api->token, c.token) << c.outcome;
    }
}
#pragma GCC diagnostic pop

// The calls that fetch one player or one save hand on only a record of that kind.
TEST_F(WebApi2Test, FetchedPlayersAndSavesMustBeRecordsOfTheirKind) {
    const std::string query = "?platform_id=ios&product_id=P";
    const std::string playerUrl = std::string(BASE) + "/api/v2/app/players/g" + query;
    const std::string saveUrl = std::string(BASE) + "/api/v2/app/players/g/saves/kq1" + query;
    struct Case {
        bool save;
        const char* answer;
        const char* outcome;
    } cases[] = {
        {false, R"({"guid":"g","name":"Sam","saves":[]})", "ok"},
        {false, "{}", "error 600 The answer holds no guid"},
        {false, R"({"guid":7})", "error 600 The answer holds no guid"},
        {false, R"({"guid":"g","name":["Sam"]})", "error 600 The answer's name is not a text"},
        {false, R"({"guid":"g","saves":{}})", "error 600 The answer's saves is not a list"},
        {true, R"({"game_id":"kq1","raw_data":"{}","progress":2,"data_type_version":1})", "ok"},
        {true, "{}", "error 600 The answer holds no game_id"},
        {true, R"({"game_id":3})", "error 600 The answer holds no game_id"},
        {true, R"({"game_id":"kq1","raw_data":[]})", "error 600 The answer's raw_data is not a text"},
        {true, R"({"game_id":"kq1","progress":"most"})", "error 600 The answer's progress is not a number"},
    };
    for (const auto& c : cases) {
        transport->answer(c.save ? saveUrl : playerUrl, {200, std::string(c.answer), 0});
        std::string outcome;
        auto ok = [&](const Dynamic&) { outcome = "ok"; };
        auto failed = [&](int status, const Dynamic& error) {
            outcome = "error " + std::to_string(status) + " " + error.toString();
        };
        if (c.save)
            api->saveGet("g", "kq1", ok, failed);
        else
            api->playerGet("g", ok, failed);
        pump();
        EXPECT_EQ(outcome, c.outcome) << c.answer;
    }
}

TEST_F(WebApi2Test, RawAnswersSucceedEvenWhenEmpty) {
    // The calls whose answers nobody reads: an empty body after a 2xx is a success.
    std::string url = std::string(BASE) + "/api/v2/app/users/reset_password?platform_id=ios&product_id=P";
    for (const std::optional<std::string>& body : {std::optional<std::string>(""), std::optional<std::string>()}) {
        transport->answer(url, {200, body, 0});
        std::string outcome;
        api->userResetPassword("a@b", [&](const Dynamic& answer) { outcome = "ok " + answer.toString(); },
                               [&](int status, const Dynamic&) { outcome = "error " + std::to_string(status); });
        pump();
        EXPECT_EQ(outcome, "ok ");
    }
}

TEST_F(WebApi2Test, FailedStatusIsLoggedToAnalytics) {
    auto analytics = qorkit::make<Analytics>();
    analytics->urls = {std::string("http://127.0.0.1:9/events-log-v2")};
    api->analytics = analytics;
    std::string url = std::string(BASE) + "/api/v2/app/users/u1?platform_id=ios&product_id=P";
    transport->answer(url, {404, std::string(R"({"request_path":"/x","errors":[{"detail":"gone"}]})"), 0});
    Dynamic error;
    api->userGet("u1", nullptr, [&](int, const Dynamic& e) { error = e; });
    pump();
    ASSERT_TRUE(error.isObject());
    EXPECT_EQ(error.get("request_path").asString(), "/x");
    const auto& posted = transport->requests().back();
    EXPECT_EQ(posted.url, "http://127.0.0.1:9/events-log-v2");
    Dynamic event = Dynamic::parseJson(*posted.body);
    EXPECT_EQ(event.get("name").asString(), "api_error");
    Dynamic data = Dynamic::parseJson(event.get("data").asString());
    EXPECT_EQ(data.get("status_code").asInt(), 404);
    EXPECT_EQ(data.get("response").get("request_path").asString(), "/x");
}

TEST_F(WebApi2Test, AnalyticsFailsOverToTheNextEndpoint) {
    auto analytics = qorkit::make<Analytics>();
    analytics->urls = {std::string("http://127.0.0.1:9/a"), std::string("http://127.0.0.1:9/b")};
    analytics->staging = true;
    transport->answer("http://127.0.0.1:9/b", {500, std::string(""), 0});
    analytics->log("first", "id", Dynamic::object({{"k", 1}}));
    pump();
    analytics->log("second");
    pump();
    ASSERT_EQ(transport->requests().size(), 3u);
    EXPECT_EQ(transport->requests()[0].url, "http://127.0.0.1:9/a");
    EXPECT_EQ(transport->requests()[1].url, "http://127.0.0.1:9/b");
    EXPECT_EQ(transport->requests()[1].body, transport->requests()[0].body);
    EXPECT_EQ(transport->requests()[2].url, "http://127.0.0.1:9/b");
    Dynamic first = Dynamic::parseJson(*transport->requests()[0].body);
    EXPECT_EQ(first.get("data").asString(), R"({"k":1})");
    EXPECT_EQ(first.get("event_index").asInt(), 0);
    EXPECT_EQ(Dynamic::parseJson(*transport->requests()[2].body).get("event_index").asInt(), 1);
    EXPECT_EQ(header(transport->requests()[0], "x-staging"), "1");
}

TEST_F(WebApi2Test, AnalyticsSessionAndVerboseEvents) {
    auto analytics = qorkit::make<Analytics>();
    EXPECT_EQ(analytics->executionSessionId.size(), 33u);
    analytics->urls = {std::string("http://127.0.0.1:9/a")};
    analytics->log("skipped", std::nullopt, Dynamic(), true, true);
    clock.setGameTime(12.5);
    analytics->log("counted");
    Dynamic event = Dynamic::parseJson(*transport->requests().back().body);
    EXPECT_EQ(event.get("event_index").asInt(), 0);
    EXPECT_EQ(event.get("session_time").asInt(), 13);
    analytics->startSession();
    analytics->props = Dynamic::object({{"name", "renamed"}});
    analytics->log("after");
    event = Dynamic::parseJson(*transport->requests().back().body);
    EXPECT_EQ(event.get("event_index").asInt(), 1);
    EXPECT_EQ(event.get("session_time").asInt(), 0);
    EXPECT_EQ(event.get("name").asString(), "renamed");
    EXPECT_EQ(Analytics::getAnalyticsUserTypeForId(6), "other");
}

TEST_F(WebApi2Test, PlainHttpOnlyForThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://accounts.example", true},   {"http://localhost:3000", true},  {"http://127.0.0.1:9", true},
        {"http://[::1]:3000/", true},          {"http://accounts.example", false}, {"http://127.evil.example", false},
        {"http://localhost.example:3000", false}, {"http://10.0.0.5:3000", false},
        // Schemes in capitals are the same schemes; an address without one would go over plain HTTP.
        {"HTTP://accounts.example", false},      {"Http://localhost:3000", true}, {"HTTPS://accounts.example", true},
        {"accounts.example", false},             {"accounts.example:443/api", false},
        // What stands before an "@" is credentials, not the host.
        {"http://[::1]@accounts.example/", false}, {"http://localhost:1@accounts.example", false},
        {"http://[::1]", true},                   {"http://localhost?next=accounts.example", true},
        {"", true},  // no address: nothing is sent
    };
    for (const auto& c : cases) EXPECT_EQ(WebApi2::isAllowedBaseUrl(c.url), c.allowed) << c.url;
    auto remote = qorkit::make<WebApi2>(Dynamic::object({{"baseURL", "http://accounts.example/"}}));
    EXPECT_EQ(remote->baseUrl, WebApi2::PRODUCTION_URL);
    EXPECT_EQ(api->baseUrl, BASE);
}

}  // namespace
