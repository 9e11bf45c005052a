/*
 * Drives web login sessions through their whole life, first with a scripted fake and then with the
 * browser-backed session, and checks how and when the completion is called. A session is created,
 * started with an address and a callback scheme, and ends by a callback address, a cancel or a
 * failure, at most once. Ends that come from a script, a cancel or a missing handler wait in the
 * main-thread queue, so the tests call runFrame() to receive them; an address accepted by
 * offerUrl() ends its session directly. The fake, the scheme lookup, the spawner and the log sink
 * are static, so each test puts back what it replaced.
 */
#include "nme/net/BrowserLauncher.h"
#include "nme/utils/SystemLog.h"
#include "platform/BrowserWebAuthSession.h"
#include "platform/FakeWebAuthSession.h"
#include "platform/SchemeHandlers.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts and keeps what a completion receives. The returned function holds a pointer to this
// object, so it must stay in place and outlive the session's last call. The code starts at -1 so
// that a success, 0, cannot be mistaken for a completion that never ran.
struct Ended {
    int calls = 0;
    int code = -1;
    std::optional<std::string> data;
    WebAuthSession::Completion completion() {
        return [this](int c, const std::optional<std::string>& d) { ++calls; code = c; data = d; };
    }
};

}  // namespace

TEST(FakeWebAuthSession, ReturnsTheScriptedCallbackAndCancel) {
    // Scripted results are used up in the order they were added, one per start(): the first
    // session gets the callback, the second the cancel, the third the failure, and the fourth
    // stays open.
    FakeWebAuthSession::install();
    FakeWebAuthSession::scriptCallback("kwq123://done?user_token=T&intent=logged_in_user");
    FakeWebAuthSession::scriptCancel();
    FakeWebAuthSession::scriptFailure(3);
    FakeWebAuthSession::scriptStayOpen();

    Ended a, b, c, d;
    auto first = WebAuthSession::create();
    first->start("https://accounts.example/account?intent=login", "kwq123", a.completion());
    auto second = WebAuthSession::create();
    second->start("https://accounts.example/account?intent=signup", "kwq123", b.completion());
    auto third = WebAuthSession::create();
    third->start("https://accounts.example/account", "kwq123", c.completion());
    auto fourth = WebAuthSession::create();
    fourth->start("https://accounts.example/account", "kwq123", d.completion());
    EXPECT_EQ(a.calls + b.calls + c.calls + d.calls, 0);  // nothing from inside start()

    qorkit::MainThreadQueue::instance().runFrame();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.data, "kwq123://done?user_token=T&intent=logged_in_user");
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(b.code, WebAuthSession::kCancelled);
    EXPECT_FALSE(b.data);
    EXPECT_EQ(c.code, WebAuthSession::kFailed);
    // The number given to scriptFailure travels as text in the data, while the code is the general
    // kFailed.
    EXPECT_EQ(c.data, "3");
    EXPECT_EQ(d.calls, 0);

    // The open session ends through its own cancel(), again on the next runFrame() and not inside
    // the call.
    fourth->cancel();
    first->cancel();  // already ended: nothing more
    qorkit::MainThreadQueue::instance().runFrame();
    EXPECT_EQ(d.calls, 1);
    EXPECT_EQ(d.code, WebAuthSession::kCancelled);
    EXPECT_EQ(a.calls, 1);
    // An ASSERT, because the next check indexes the list and must not run on a shorter one.
    ASSERT_EQ(FakeWebAuthSession::started().size(), 4u);
    EXPECT_EQ(FakeWebAuthSession::started()[1].url, "https://accounts.example/account?intent=signup");
    FakeWebAuthSession::uninstall();
}

TEST(BrowserWebAuthSession, OpensTheBrowserAndTakesItsCallbackWithoutLoggingTokens) {
    SchemeHandlers::setLookup([](const std::string& scheme) { return scheme == "kwq123"; });
    std::vector<std::string> opened, log;
    // Stands in for starting a process, so no real browser opens. It keeps argv[1], the address.
    // This function and the sink below hold references to local vectors, so both have to be
    // removed before the test returns.
    nme::net::BrowserLauncher::setSpawner([&](const std::vector<std::string>& argv, auto) { opened.push_back(argv.at(1)); return true; });
    nme::utils::SystemLog::setSink([&](const std::string& l) { log.push_back(l); });

    Ended login;
    auto session = WebAuthSession::create();
    session->start("https://accounts.example/account?intent=login&protocol=kwq123", "kwq123", login.completion());
    EXPECT_EQ(opened, std::vector<std::string>{"https://accounts.example/account?intent=login&protocol=kwq123"});
    EXPECT_FALSE(BrowserWebAuthSession::offerUrl("https://universal.example/link"));  // not its scheme
    // The scheme is in capitals although the session was started with kwq123: it still matches,
    // and the data handed on keeps the original spelling.
    std::string callback = "KWQ123://auth?user_token=SECRET-USER&player_token=SECRET-PLAYER";
    EXPECT_TRUE(BrowserWebAuthSession::offerUrl(callback));
    // No runFrame() came before this check: the completion has already run inside offerUrl().
    EXPECT_EQ(login.calls, 1);
    EXPECT_EQ(login.code, 0);
    EXPECT_EQ(login.data, callback);
    EXPECT_FALSE(BrowserWebAuthSession::offerUrl(callback));  // it ended: nobody takes it now
    session->cancel();
    // Gives a wrongly queued cancel the chance to show itself as a second call.
    qorkit::MainThreadQueue::instance().runFrame();
    EXPECT_EQ(login.calls, 1);

    Ended cancelled;
    auto other = WebAuthSession::create();
    other->start("https://accounts.example/account", "kwq123", cancelled.completion());
    other->cancel();
    EXPECT_EQ(cancelled.calls, 0);
    qorkit::MainThreadQueue::instance().runFrame();
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_EQ(cancelled.code, WebAuthSession::kCancelled);

    // Without any log line the loop below would pass without having checked anything. Both token
    // values contain SECRET, so one search covers them.
    ASSERT_FALSE(log.empty());
    for (auto& line : log) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    nme::utils::SystemLog::setSink({});
    nme::net::BrowserLauncher::setSpawner({});
    SchemeHandlers::setLookup({});
}

// Without a program for the callback scheme the page's answer could never come back: the browser
// is not opened, and the session ends at once (on a later main-thread turn) with kNoHandler.
TEST(BrowserWebAuthSession, WithoutAHandlerForItsSchemeTheBrowserIsNotOpened) {
    std::vector<std::string> opened;
    nme::net::BrowserLauncher::setSpawner([&](const std::vector<std::string>& argv, auto) { opened.push_back(argv.at(1)); return true; });
    // Knows a different scheme, so the lookup works but has no program for kwq123.
    SchemeHandlers::setLookup([](const std::string& scheme) { return scheme == "other"; });
    Ended login;
    auto session = WebAuthSession::create();
    session->start("https://accounts.example/account?intent=login&protocol=kwq123", "KWQ123", login.completion());
    EXPECT_EQ(login.calls, 0);
    qorkit::MainThreadQueue::instance().runFrame();
    EXPECT_EQ(login.calls, 1);
    EXPECT_EQ(login.code, WebAuthSession::kNoHandler);
    EXPECT_TRUE(opened.empty());
    // The session has ended with kNoHandler, so even an address of its own scheme finds nobody to
    // take it.
    EXPECT_FALSE(BrowserWebAuthSession::offerUrl("kwq123://auth?user_token=t"));
    nme::net::BrowserLauncher::setSpawner({});
    SchemeHandlers::setLookup({});
}

// A value runs from the first = to the next & or #, so t=x=y becomes t=*** with the second =
// hidden as well. A name without = stays as it is, a fragment is replaced whole, and an address
// without a query is unchanged.
TEST(WebAuthSession, RedactedAddressesKeepOnlyNames) {
    struct Case { const char* url; const char* logged; };
    Case cases[] = {
        {"kwq123://auth?user_token=abc&intent=login", "kwq123://auth?user_token=***&intent=***"},
        {"kwq123://auth?flag&x=1#frag", "kwq123://auth?flag&x=***#***"},
        {"https://host/path", "https://host/path"},
        {"kwq123://a?t=x=y", "kwq123://a?t=***"},
    };
    for (auto& c : cases) EXPECT_EQ(WebAuthSession::redacted(c.url), c.logged) << c.url;
}
