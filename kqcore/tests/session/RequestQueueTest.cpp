// The older remote-session layer: error texts, the request time-out with renewals, the queue that
// reports each finished request once, the session's save path, and the server records whose
// credential comes from the server settings.
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Remote.h"
#include "kqcore/session/RemoteSettings.h"
#include "kqcore/session/Request.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"

#include "kqcore/Log.h"
#include "qorkit/runtime/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace kqcore::session;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

class RequestQueueTest : public ::testing::Test {
protected:
    void SetUp() override { qorkit::Clock::setCurrent(&clock); }
    void TearDown() override {
        qorkit::Clock::resetForTests();
        RemoteSettings::resetForTests();
        kqcore::Log::resetForTests();
    }
    // A request whose callbacks count into `reports` ("ok" or "fail").
    Ref<Request> counted(std::vector<std::string>& reports) {
        auto r = qorkit::make<Request>();
        r->onSuccess = [&reports](const Ref<Request>&) { reports.push_back("ok"); };
        r->onFail = [&reports](const Ref<Request>&) { reports.push_back("fail"); };
        return r;
    }
    qorkit::FakeClock clock;
};

TEST_F(RequestQueueTest, ErrorDescriptions) {
    struct Case {
        std::optional<SessionError> error;
        const char* text;
        int index;
    } cases[] = {
        {SessionError::None(), "Unknown", 0},         {SessionError::Unknown(), "Unknown", 1},
        {SessionError::NoConnection(), "NoConnection", 2}, {SessionError::Unauthorized(), "Unauthorized", 3},
        {SessionError::Timeout(), "Timeout", 4},      {SessionError::Remote(503), "Remote(503)", 5},
        {SessionError::Client(404), "Client(404)", 6}, {SessionError::Data(), "Data", 7},
        {SessionError::NotFound(), "NotFound", 8},    {SessionError::Redirect(301), "Redirect(301)", 9},
        {SessionError::Blocked(), "Blocked", 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Session::getDescriptionForError(c.error), c.text);
        EXPECT_EQ(c.error->index(), c.index) << c.text;
    }
    EXPECT_EQ(Session::getDescriptionForError(std::nullopt), "Unknown");
    EXPECT_EQ(SessionError::Timeout(), SessionError::Timeout());
    EXPECT_NE(SessionError::Remote(500), SessionError::Remote(503));
}

TEST_F(RequestQueueTest, WaitingRequestIsRenewedThreeTimesThenTimesOut) {
    auto r = qorkit::make<Request>();
    EXPECT_EQ(r->get_timeSinceDispatch(), 0);
    clock.stamp = 10.0;
    r->dispatch();
    struct Step {
        double at;
        int state, attempts;
    } steps[] = {{13.0, 1, 1}, {13.25, 1, 2}, {16.25, 1, 2}, {16.5, 1, 3}, {19.75, 1, 4}, {22.75, 1, 4}, {23.0, 3, 4}};
    for (const auto& s : steps) {
        clock.stamp = s.at;
        r->update();
        EXPECT_EQ(r->state, s.state) << s.at;
        EXPECT_EQ(r->_attempts, s.attempts) << s.at;
    }
    EXPECT_EQ(r->error, SessionError::Timeout());
    clock.stamp = 30;
    r->update();
    EXPECT_EQ(r->state, Request::STATE_FAILED);
    EXPECT_DOUBLE_EQ(r->get_timeSinceDispatch(), 30 - 19.75);
}

TEST_F(RequestQueueTest, AnswersAndFailures) {
    auto r = qorkit::make<Request>();
    r->setResponse(std::string(R"({"a":1})"), Dynamic());
    EXPECT_EQ(r->parsedResponse.get("a").asInt(), 1);
    r->setResponse(std::string("<html>"), Dynamic());
    EXPECT_EQ(r->response, "<html>");
    EXPECT_TRUE(r->parsedResponse.isNull());
    Dynamic given = Dynamic::object({{"b", 2}});
    r->setResponse(std::string("ignored"), given);
    EXPECT_TRUE(r->parsedResponse.sameAs(given));
    r->failed(std::nullopt);
    EXPECT_EQ(r->state, Request::STATE_FAILED);
    EXPECT_FALSE(r->error.has_value());
    r->onFail = [](const Ref<Request>&) {};
    r->init(Dynamic());
    EXPECT_FALSE(r->response.has_value());
    EXPECT_TRUE(r->parsedResponse.isNull());
    EXPECT_FALSE(r->onFail);
    EXPECT_EQ(r->state, Request::STATE_FAILED);
}

TEST_F(RequestQueueTest, QueueReportsEveryFinishedRequestOnceAsItLeaves) {
    auto remote = qorkit::make<Remote>();
    std::vector<std::string> reports;
    auto waiting = counted(reports), done = counted(reports), broken = counted(reports), idle = counted(reports);
    for (const auto& r : {waiting, done, broken}) remote->dispatchRequest(r);
    remote->insertRequest(idle);
    remote->insertRequest(done);
    EXPECT_EQ(remote->count(), 4);
    EXPECT_EQ(done->_attempts, 1);
    remote->dispatchRequest(done);  // already queued: one more attempt, no second entry
    EXPECT_EQ(done->_attempts, 2);
    EXPECT_EQ(remote->count(), 4);

    done->succeeded();
    broken->failed(SessionError::Remote(500));
    EXPECT_TRUE(reports.empty());  // reported at the next update, not at once
    remote->update();
    EXPECT_EQ(reports, (std::vector<std::string>{"ok", "fail", "fail"}));  // the idle one was never dispatched
    EXPECT_EQ(remote->count(), 1);
    EXPECT_TRUE(remote->_firstActiveRequest == waiting);
    EXPECT_FALSE(done->next);
    remote->update();
    EXPECT_EQ(reports.size(), 3u);

    // The last one times out after its renewals.
    for (int i = 1; i <= 5; ++i) {
        clock.stamp = 3.5 * i;
        remote->update();
    }
    EXPECT_EQ(reports.back(), "fail");
    EXPECT_EQ(reports.size(), 4u);
    EXPECT_EQ(remote->count(), 0);
}

TEST_F(RequestQueueTest, CallbacksMayQueueAndRetryWithoutLosingAnything) {
    auto remote = qorkit::make<Remote>();
    std::vector<std::string> reports;
    auto retried = counted(reports), added = counted(reports);
    int failures = 0;
    retried->onFail = [&](const Ref<Request>& r) {
        reports.push_back("retry");
        if (++failures == 1) remote->dispatchRequest(r);  // a retry keeps its place in the queue
        remote->insertRequest(added);
    };
    remote->dispatchRequest(retried);
    retried->failed(SessionError::NoConnection());
    remote->update();
    EXPECT_EQ(reports, (std::vector<std::string>{"retry"}));
    EXPECT_EQ(remote->count(), 2);  // the retry and the request its callback added, looked at next time
    added->dispatch();
    retried->succeeded();
    remote->update();
    EXPECT_EQ(reports, (std::vector<std::string>{"retry", "ok"}));
    EXPECT_EQ(remote->count(), 1);
}

TEST_F(RequestQueueTest, SaveReachesTheHandlerAndIsStampedOnlyWithAPlayerGuid) {
    auto session = qorkit::make<Session>();
    int handled = 0;
    session->onSave = [&](const Ref<Save>&, bool flag) {
        ++handled;
        EXPECT_TRUE(flag);
    };
    clock.setGameTime(42);
    auto player = qorkit::make<PlayerData>();
    auto save = qorkit::make<Save>();
    save->player = player.get();
    for (std::optional<std::string> guid : {std::optional<std::string>(), std::optional<std::string>("")}) {
        player->guid = guid;
        session->save(save, true);
        EXPECT_EQ(handled, 0);
        EXPECT_EQ(save->lastSavedAt, 0);
    }
    session->save(qorkit::make<Save>(), true);
    EXPECT_EQ(handled, 0);
    player->guid = "p-1";
    session->save(save, true);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(save->lastSavedAt, 42);
    // Without a remote, update and events do nothing; with one, update drives its queue.
    session->update();
    session->trackEvent("kq1", "critical_error", "Timeout");
    session->remote = qorkit::make<Remote>();
    std::vector<std::string> reports;
    auto r = counted(reports);
    session->remote->insertRequest(r);
    session->update();
    EXPECT_EQ(reports, (std::vector<std::string>{"fail"}));
}

TEST_F(RequestQueueTest, AddressesAndServerRecords) {
    EXPECT_EQ(Session::makeHTTPS("http://staging.example.org/path?q=1"), "https://staging.example.org/path?q=1");
    EXPECT_EQ(Session::makeHTTPS("example.org"), "https://example.org");
    EXPECT_EQ(Session::makeHTTPS("a//b//c"), "https://b//c");

    RemoteSettings settings;
    settings.stagingUsername = "abcde";
    settings.stagingPassword = "fghijkl";
    RemoteSettings::setCurrent(settings);
    Dynamic environments = Session::environments();
    ASSERT_EQ(environments.size(), 2u);
    EXPECT_EQ(environments[0].get("id").asString(), "production");
    EXPECT_FALSE(environments[0].has("password"));
    EXPECT_EQ(environments[1].get("niceName").asString(), "Staging");
    EXPECT_EQ(environments[1].get("username").asString(), "abcde");
    EXPECT_EQ(environments[1].get("password").asString(), "fghijkl");
    ASSERT_EQ(Session::domains().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(Session::domains()[i], environments[i].get("URL").asString());

    RemoteSettings::setCurrent(RemoteSettings());
    EXPECT_FALSE(Session::environments()[1].has("password"));
}

TEST_F(RequestQueueTest, ServerSettingsComeFromAPrivateFileAndTheEnvironment) {
    std::vector<std::string> logged;
    kqcore::Log::setSink([&](const std::string& line) { logged.push_back(line); });
    auto path = std::filesystem::temp_directory_path() / ("kq-server-settings-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(path);
        out << R"({"staging_username":"abcde","staging_password":"fghijkl","admin_username":"ops","admin_password":"s3cret"})";
    }
    ::chmod(path.c_str(), 0644);
    EXPECT_FALSE(RemoteSettings::fromFile(path.string()).has_value());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].find("fghijkl"), std::string::npos);

    ::chmod(path.c_str(), 0600);
    auto fromFile = RemoteSettings::fromFile(path.string());
    ASSERT_TRUE(fromFile.has_value());
    EXPECT_EQ(fromFile->stagingPassword, "fghijkl");
    EXPECT_EQ(fromFile->adminUsername, "ops");

    // A link, even to that private file, is not followed.
    auto link = path;
    link += ".link";
    std::filesystem::create_symlink(path, link);
    EXPECT_FALSE(RemoteSettings::fromFile(link.string()).has_value());
    EXPECT_NE(logged.back().find("symbolic link"), std::string::npos);
    std::filesystem::remove(link);
    logged.resize(1);

    ::setenv(RemoteSettings::FILE_VAR, path.c_str(), 1);
    ::setenv(RemoteSettings::ADMIN_PASSWORD_VAR, "from-env", 1);
    ::setenv(RemoteSettings::STAGING_USERNAME_VAR, "", 1);
    RemoteSettings::resetForTests();
    const RemoteSettings& current = RemoteSettings::current();
    EXPECT_EQ(current.adminPassword, "from-env");
    EXPECT_EQ(current.stagingUsername, "abcde");
    EXPECT_EQ(current.stagingPassword, "fghijkl");
    ::unsetenv(RemoteSettings::FILE_VAR);
    ::unsetenv(RemoteSettings::ADMIN_PASSWORD_VAR);
    ::unsetenv(RemoteSettings::STAGING_USERNAME_VAR);
    std::filesystem::remove(path);
    EXPECT_FALSE(RemoteSettings::fromFile(path.string()).has_value());
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
