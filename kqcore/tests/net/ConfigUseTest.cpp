// The service's configuration applied to the analytics client, the identifier it is asked for
// with, and a fetched configuration used end to end against the fake service.
#include "FakeAccountService.h"
#include "MainThreadPump.h"

#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"

#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

using kqcore::Log;
using kqcore::net::Analytics;
using kqcore::net::WebApi2;
using kqcore::net::WebUtils;
using qorkit::Dynamic;
using Urls = std::vector<std::optional<std::string>>;

namespace {

// The tests hand a configuration to one Analytics object and then read its public fields. Both
// that object and the list of log lines are new for each test.
class ConfigUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to reset it before lines is destroyed.
        Log::setSink([this](const std::string& line) { lines.push_back(line); });
        analytics->urls = {std::string("https://old.example/events")};
        analytics->verbose = true;
    }
    void TearDown() override { Log::resetForTests(); }
    // A null json stands for having no configuration at all and is passed on as a null Dynamic.
    void apply(const std::optional<std::string>& appId, const char* json) {
        WebUtils::updateAnalyticsForAppIdAndConfig(analytics.get(), appId, json ? Dynamic::parseJson(json) : Dynamic());
    }

    qorkit::Ref<Analytics> analytics = qorkit::make<Analytics>();
    std::vector<std::string> lines;
};

TEST_F(ConfigUseTest, OnlyTheValidPartsOfAConfigurationReachAnalytics) {
    struct Case {
        const char* config;
        bool verbose;
        Urls urls;
        int splitGroup;
        // The expected lines are the complete log output of the case, so a value that was refused
        // must also leave no line. In the first case six addresses come in and three remain, in
        // their original order: the text without a scheme, the number and the null are dropped.
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"verbose_log_proportion":1,"split_test_group":3,
             "analytics_url":["https://a.example/events","kq-log://b.example/e","no scheme",5,null,"https://c.example/x"]})",
         true, {"https://a.example/events", "kq-log://b.example/e", "https://c.example/x"}, 3,
         {"Analytics urls updated https://a.example/events,kq-log://b.example/e,https://c.example/x",
          "Split test group is 3"}},
        // Nothing valid: verbose is switched off, addresses and group stay.
        {R"({"verbose_log_proportion":"all","split_test_group":2.5,"analytics_url":"https://a.example/events"})", false,
         {"https://old.example/events"}, 1, {}},
        {R"({"analytics_url":[7,"ftp"],"split_test_group":"4"})", false, {"https://old.example/events"}, 1, {}},
        // The group the client already has writes no line.
        {R"({"split_test_group":1.0})", false, {"https://old.example/events"}, 1, {}},
        {nullptr, false, {"https://old.example/events"}, 1, {}},
    };
    // The address, group and verbose flag are put back for each case, because the client is shared
    // and an accepted value would carry over into the next one.
    for (const auto& c : cases) {
        analytics->urls = {std::string("https://old.example/events")};
        analytics->splitGroup = 1;
        analytics->verbose = true;
        lines.clear();
        apply("install-1", c.config);
        std::string name = c.config ? c.config : "(none)";
        EXPECT_EQ(analytics->verbose, c.verbose) << name;
        EXPECT_EQ(analytics->urls, c.urls) << name;
        // A group has to be a whole number: 2.5 and the string "4" are both refused and leave the
        // group at 1.
        EXPECT_EQ(analytics->splitGroup, c.splitGroup) << name;
        EXPECT_EQ(analytics->appId, "install-1") << name;
        EXPECT_EQ(lines, c.lines) << name;
    }
}

TEST_F(ConfigUseTest, VerboseLoggingFollowsTheInstallationsSegment) {
    // "abc" falls in bucket 0.6354 of the segment hash; proportion 0 takes only bucket 0.
    struct Case {
        std::optional<std::string> appId;
        // The bucket itself is included: 0.6354 switches verbose on for "abc" and 0.6353 does not.
        // An installation without an id is in no segment and stays off even at 1, and so does a
        // configuration without a proportion.
        const char* config;
        bool verbose;
    } cases[] = {
        {"abc", R"({"verbose_log_proportion":1})", true},      {"abc", R"({"verbose_log_proportion":0.6354})", true},
        {"abc", R"({"verbose_log_proportion":0.6353})", false}, {"abc", R"({"verbose_log_proportion":0})", false},
        {std::nullopt, R"({"verbose_log_proportion":1})", false}, {"abc", R"({})", false},
    };
    for (const auto& c : cases) {
        // Starts from the opposite of the expected value, so a call that leaves the flag untouched
        // fails the case.
        analytics->verbose = !c.verbose;
        apply(c.appId, c.config);
        EXPECT_EQ(analytics->verbose, c.verbose) << c.appId.value_or("(none)") << " " << c.config;
    }
    // Without an app id the client keeps its own.
    analytics->appId = "kept";
    apply(std::nullopt, "{}");
    EXPECT_EQ(analytics->appId, "kept");
    // A null client is accepted; the call only has to return.
    WebUtils::updateAnalyticsForAppIdAndConfig(nullptr, "abc", Dynamic::parseJson("{}"));
}

TEST_F(ConfigUseTest, IdentifierForTheConfigurationRequest) {
    struct Case {
        std::optional<std::string> token;
        // A forced number wins over the token and the app id. The fraction is dropped, so 10.7
        // counts as 10 and still gives an identifier, while 0, 11 and 1e12 lie outside the range
        // and give none. Without a forced number, a token means that no identifier is sent, and
        // the app id is used when there is neither.
        std::optional<double> forced;
        std::optional<std::string> expected;
    } cases[] = {
        {"T", 3, "jjjj"}, {std::nullopt, 3, "jjjj"}, {std::nullopt, 10.7, "nnnn"}, {std::nullopt, 11, std::nullopt},
        {std::nullopt, 0, std::nullopt}, {std::nullopt, 1e12, std::nullopt}, {"T", std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, "install-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebUtils::getIdentifierForConfig("install-1", c.token, c.forced), c.expected)
            << c.token.value_or("-") << " " << c.forced.value_or(-1);
}

TEST_F(ConfigUseTest, FetchedConfigurationIsUsedOnlyWhenItIsValid) {
    // Only this test of the class uses HTTP, so it sets up and cleans away the network state
    // itself and not in the fixture.
    kqcore::session::Http::resetForTests();
    platform::NativeBridge::resetForTests();
    platform::NativeHttp::setTransport(nullptr);
    kqtest::FakeAccountService service;
    auto client = qorkit::make<WebApi2>(Dynamic::object({{"baseURL", service.baseUrl()}, {"appId", "install-1"}, {"platformId", "ios"}}));
    struct Case {
        const char* served;
        // In the second case only min_version is bad. The address and group beside it are well
        // formed, yet neither may be used, because the configuration is accepted or refused as a
        // whole.
        bool valid;
        Urls urls;
    } cases[] = {
        {R"({"versions":{"min_version":"1.0","recommended_version":"5.3.4","store_link":"https://store.example/kq"},
             "analytics_url":["https://new.example/events"],"split_test_group":4})", true, {"https://new.example/events"}},
        {R"({"versions":{"min_version":"one"},"analytics_url":["https://evil.example/events"],"split_test_group":9})",
         false, {"https://old.example/events"}},
    };
    for (const auto& c : cases) {
        analytics->urls = {std::string("https://old.example/events")};
        analytics->splitGroup = 1;
        service.setConfig(Dynamic::parseJson(c.served));
        Dynamic config;
        int calls = 0;
        // With no token and no forced number this gives the app id, which the service must then
        // receive as the identifier.
        auto identifier = WebUtils::getIdentifierForConfig(client->appId, client->token, std::nullopt);
        client->configGet(std::string("P"), std::string("5.3.4"), identifier, [&](const Dynamic& r) {
            ++calls;
            config = r;
        }, [&](int, const Dynamic&) { ++calls; });
        kqtest::pumpUntil([&] { return calls > 0; });
        ASSERT_EQ(calls, 1);
        EXPECT_EQ(service.lastBody("/api/v2/app/config").get("identifier").asString(), "install-1");
        // The front end keeps and applies a configuration only once it has passed the checks.
        ASSERT_EQ(WebUtils::validateConfig(config), c.valid) << c.served;
        // The update takes over each valid field by itself, so the check of the whole has to come
        // first. Without it, the refused configuration's address would replace the old one.
        if (c.valid) WebUtils::updateAnalyticsForAppIdAndConfig(analytics.get(), client->appId, config);
        EXPECT_EQ(analytics->urls, c.urls) << c.served;
        EXPECT_EQ(analytics->splitGroup, c.valid ? 4 : 1) << c.served;
    }
    // TearDown resets only the log, so HTTP and the main-thread queue are cleared here for the
    // tests that follow.
    kqcore::session::Http::resetForTests();
    qorkit::MainThreadQueue::resetForTests();
}

}  // namespace
