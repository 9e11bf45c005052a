/*
 * Drives web login attempts against a fake browser session and checks the address they open, the
 * answers they deliver and the returned addresses they refuse. A case scripts the fake first,
 * since constructing an attempt starts the session at once, and then runs the main-thread queue so
 * that answers can reach the callback. The parsing cases skip all this and call the static parser
 * with a result code and an optional address. WebAuth, the queue and the fake hold state outside
 * the fixture, so they are reset around each case.
 */
#include "kqcore/session/WebAuth.h"

#include "kqcore/Log.h"

#include "platform/FakeWebAuthSession.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <vector>

using kqcore::session::WebAuth;
using platform::FakeWebAuthSession;
using qorkit::Dynamic;

namespace {

class WebAuthTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebAuth::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
        FakeWebAuthSession::install();
    }
    // Some cases end with an attempt still waiting. By now the locals of the test body are gone,
    // so a late callback would write into a destroyed answers vector; clearing the attempt and the
    // queue prevents that.
    void TearDown() override {
        FakeWebAuthSession::uninstall();
        WebAuth::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
    }
    // Three frames leave room for queued work that queues more work, and for an unwanted second
    // answer to show itself.
    void pump() {
        for (int i = 0; i < 3; ++i) qorkit::MainThreadQueue::instance().runFrame();
    }
    // The callback stores answers through the raw pointer, so the vector must outlive the attempt
    // and any frames pumped later. The fake must be scripted before this call.
    qorkit::Ref<WebAuth> attempt(std::vector<Dynamic>* answers) {
        return qorkit::make<WebAuth>(WebAuth::createLoginCfg("kq123"), "https://accounts.example",
                                     [answers](const Dynamic& r) { answers->push_back(r); });
    }
};

TEST_F(WebAuthTest, AccountPageAddressFromTheConfiguration) {
    std::vector<Dynamic> answers;
    FakeWebAuthSession::scriptStayOpen();
    attempt(&answers);
    ASSERT_EQ(FakeWebAuthSession::started().size(), 1u);
    EXPECT_EQ(FakeWebAuthSession::started()[0].url,
              "https://accounts.example/account?intent=login&split_group=0&protocol=kwq123&product_id=kq123&platform=ios&version=5.3.4");
    EXPECT_EQ(FakeWebAuthSession::started()[0].callbackScheme, "kwq123");
    // The scheme is not formed by one plain prefix: kq123 gives kwq123, while kq1 keeps its whole
    // id and gives kwqkq1.
    EXPECT_EQ(WebAuth::createLoginCfg("kq1").get("protocol").asString(), "kwqkq1");
    Dynamic signUp = WebAuth::createSignUpCfg("kq123", 2, std::nullopt);
    EXPECT_EQ(signUp.get("user_type").asInt(), 2);
    // A guid of nullopt leaves the key out altogether instead of sending it empty.
    EXPECT_FALSE(signUp.has("user_guid"));
}

TEST_F(WebAuthTest, StartLogsTheAddressWithoutItsValues) {
    std::vector<std::string> lines;
    // The sink captures lines by reference and stays set beyond this scope unless removed, so it
    // is taken off again before lines is destroyed.
    kqcore::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    FakeWebAuthSession::scriptStayOpen();
    std::vector<Dynamic> answers;
    qorkit::make<WebAuth>(WebAuth::createSignUpCfg("kq123", 2, std::string("GUID-SECRET")), "https://accounts.example",
                          [&](const Dynamic& r) { answers.push_back(r); });
    kqcore::Log::setSink(nullptr);
    ASSERT_EQ(FakeWebAuthSession::started().size(), 1u);
    EXPECT_NE(FakeWebAuthSession::started()[0].url.find("user_guid=GUID-SECRET"), std::string::npos);
    // Without this flag the loop would also pass when nothing was logged. The expected text masks
    // the intent as well, not just the guid.
    bool logged = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("GUID-SECRET"), std::string::npos) << line;
        logged |= line.find("[WebAuth] Loading url: https://accounts.example/account?intent=***&") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(WebAuthTest, ParsingReturnedAddresses) {
    // Code 0 has the address parsed. The other codes lead straight to an error: 1 gives error 2, 2
    // gives error 1 even though text comes with it, 3 gives 3 and 4 gives 4. A refused or absent
    // address under code 0 is error 1 as well.
    struct Case {
        int code;
        std::optional<std::string> url;
        // Null marks the row whose JSON would be too long to write out: a token of 4096 characters
        // is accepted and its length checked instead. The row with 4097 is refused, which fixes
        // the limit.
        const char* expected;
    } cases[] = {
        {0, "kwq123://done?user_token=T&intent=logged_in_user&junk&a=b=c", R"({"user_token":"T","intent":"logged_in_user"})"},
        {0, "kwq123://done?player_token=P", R"({"player_token":"P"})"},
        {0, "kwq123://done?intent=x", R"({"error":1})"},
        {0, "kwq123://done?user_token=T\r\nX-Evil:1", R"({"error":1})"},
        {0, "kwq123://done?user_token=T&player_token=P\x01", R"({"error":1})"},
        {0, "kwq123://done", R"({"error":1})"},
        // One value for each key, no fragment, a token a header can carry.
        {0, "kwq123://done?user_token=abc&user_token=evil", R"({"error":1})"},
        {0, "kwq123://done?intent=a&user_token=T&intent=b", R"({"error":1})"},
        // A key counts as given whatever its value holds, and in any spelling that decodes to it.
        {0, "kwq123://done?user_token=A=B&user_token=C", R"({"error":1})"},
        {0, "kwq123://done?user_token=C&user_token=A=B", R"({"error":1})"},
        {0, "kwq123://done?user_token=&user_token=C", R"({"error":1})"},
        {0, "kwq123://done?user_token&user_token=C", R"({"error":1})"},
        {0, "kwq123://done?intent=a=b&user_token=T&intent=logged_in_user", R"({"error":1})"},
        {0, "kwq123://done?user%5Ftoken=A&user_token=C", R"({"error":1})"},
        {0, "kwq123://done?user_token=C&%75ser%5ftoken=A", R"({"error":1})"},
        // No part between two "&" names no key.
        {0, "kwq123://done?user_token=T&&intent=x&", R"({"user_token":"T","intent":"x"})"},
        {0, "kwq123://done?user_token=abc#evil", R"({"error":1})"},
        {0, "kwq123://done#?user_token=abc", R"({"error":1})"},
        {0, "kwq123://done?user_token=" + std::string(4097, 'a'), R"({"error":1})"},
        {0, "kwq123://done?user_token=a\xe2\x80\xa8" "b", R"({"error":1})"},
        {0, "kwq123://done?user_token=a b", R"({"error":1})"},
        {0, "kwq123://done?user_token=", R"({"error":1})"},
        {0, "kwq123://done?player_token=", R"({"error":1})"},
        {0, "kwq123://done?user_token=T&player_token=", R"({"error":1})"},
        {0, "kwq123://done?user_token=a?user_token=b", R"({"error":1})"},
        {0, "kwq123://done?user_token=a?", R"({"error":1})"},
        {0, "kwq123://done?user_token=" + std::string(4096, 'a'), nullptr},
        {0, std::nullopt, R"({"error":1})"},
        {1, std::nullopt, R"({"error":2})"},
        {2, "-3", R"({"error":1})"},
        {3, std::nullopt, R"({"error":3})"},
        {4, std::nullopt, R"({"error":4})"},
    };
    for (const auto& c : cases) {
        // In the first row junk has no "=" and a=b=c has two, so both drop out without spoiling
        // the result. A user or player token has to be there, though: intent=x alone gives error
        // 1.
        Dynamic result = WebAuth::parseResponseUrl(c.code, c.url);
        if (c.expected) EXPECT_EQ(result.toJson(), c.expected) << c.url.value_or("-");
        else EXPECT_EQ(result.get("user_token").asString().size(), 4096u);
    }
}

// A key that a lenient reader of the address takes for one the game reads (case folded, decoded
// with "+" as a space, spaces and control characters at either end dropped) leaves it open which
// value the service meant, beside the key or alone: refused. Any other unknown key is passed on,
// and values are never folded.
TEST_F(WebAuthTest, LookAlikesOfTheKeysTheGameReadsAreRefused) {
    // error is among the guarded keys too, so ERROR=1 refuses an address whose token is fine.
    // %69ntent decodes to exactly intent and stands alone, yet is refused: a key the game reads
    // has to be spelled plainly. The last two rows write one letter as an encoded non-ASCII
    // character, so folding ASCII case alone would miss them.
    const char* refused[] = {
        "kwq123://done?user_token=T&User_Token=E",
        "kwq123://done?USER_TOKEN=E&user_token=T",
        "kwq123://done?user_token=T&user_token%00=E",
        "kwq123://done?user_token%20=E&user_token=T",
        "kwq123://done?user_token=T&user_token+=E",
        "kwq123://done?user_token=T&user_token%20+%00=E",
        "kwq123://done?user_token=T&+user_token=E",
        "kwq123://done?user_token=T&%00user_token=E",
        "kwq123://done?user_token=T&user_token%09%0d%0A=E",
        "kwq123://done?user_token=T&user_token%7F=E",
        "kwq123://done?user_token=T&%55SER_TOKEN=E",
        "kwq123://done?player_token=P&Player_Token=E",
        "kwq123://done?user_token=T&Player_Token=P",
        "kwq123://done?user_token=T&Intent=logged_in_player&intent=logged_in_user",
        "kwq123://done?user_token=T&intent=logged_in_user&INTENT%00",
        "kwq123://done?user_token=T&ERROR=1",
        "kwq123://done?%69ntent=logged_in_user&user_token=T",
        "kwq123://done?user_token=T&%C4%B1ntent=logged_in_player",
        "kwq123://done?u%C5%BFer_token=E&user_token=T",
    };
    for (const char* url : refused) EXPECT_EQ(WebAuth::parseResponseUrl(0, std::string(url)).toJson(), R"({"error":1})") << url;

    // Unknown keys come back as spelled: Foo, foo and FOO%00 stay three entries, and %00 is not
    // decoded. Folding serves the comparison with the known keys, not the building of the answer,
    // so unknown keys that fold alike do not clash.
    struct Taken {
        const char* url;
        const char* expected;
    } taken[] = {
        {"kwq123://done?user_token=T&Foo=1&foo=2&FOO%00=3", R"({"user_token":"T","Foo":"1","foo":"2","FOO%00":"3"})"},
        // An encoded "+" is a plus, not a space; a longer or shorter name is another key.
        {"kwq123://done?user_token=T&user_token%2B=x", R"({"user_token":"T","user_token%2B":"x"})"},
        {"kwq123://done?user_token=T&user_tokens=x&usertoken=y&user-token=z",
         R"({"user_token":"T","user_tokens":"x","usertoken":"y","user-token":"z"})"},
        {"kwq123://done?user_token=T&intent=Logged_In_User%00", R"({"user_token":"T","intent":"Logged_In_User%00"})"},
    };
    for (const Taken& t : taken) EXPECT_EQ(WebAuth::parseResponseUrl(0, std::string(t.url)).toJson(), t.expected) << t.url;
}

TEST_F(WebAuthTest, CallbackAndCancelEachAnswerOnce) {
    std::vector<Dynamic> answers;
    FakeWebAuthSession::scriptCallback("kwq123://done?user_token=T");
    attempt(&answers);
    pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].get("user_token").asString(), "T");
    FakeWebAuthSession::scriptCancel();
    attempt(&answers);
    pump();
    // Both attempts write into the same vector, so a size of 2 also shows that the first did not
    // answer again. A cancel arrives as error 2, the number the parser gives for code 1.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].get("error").asInt(), 2);
}

TEST_F(WebAuthTest, AppLinkEndsTheWaitingAttemptAndTheCancelledSheetStaysSilent) {
    std::vector<Dynamic> answers;
    FakeWebAuthSession::scriptStayOpen();
    auto login = attempt(&answers);
    // An address on another host is ignored, not answered with an error, so the attempt stays open
    // and the proper link after it can still succeed.
    login->handleResponse(0, std::string("https://elsewhere.example/?user_token=stolen"));
    EXPECT_TRUE(answers.empty());
    login->handleResponse(0, std::string("https://accounts.example/app?user_token=L"));
    // Pumping also gives the sheet that the link closed its chance to report; one answer in total
    // means no cancel error came through.
    pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].get("user_token").asString(), "L");
    // The attempt has had its answer, so even a well-formed response is dropped.
    login->handleResponse(0, std::string("kwq123://done?user_token=again"));
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(WebAuthTest, ASecondAttemptCancelsTheFirstWhoseAnswerNeverArrives) {
    std::vector<Dynamic> first, second;
    // The fake uses its scripts in the order given: the first attempt stays open and the second
    // gets the callback. Swapped, the callback would go to the wrong attempt.
    FakeWebAuthSession::scriptStayOpen();
    FakeWebAuthSession::scriptCallback("kwq123://done?user_token=second");
    attempt(&first);
    attempt(&second);
    pump();
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].get("user_token").asString(), "second");
}

}  // namespace
