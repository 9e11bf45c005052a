/*
 * Checks the rules for what people type at sign-up and sign-in, mostly as tables of input and
 * expected answer. The simple checks answer true or false; the combined ones return an ErrorCode,
 * and getMessageForError turns a code into the text to show. Missing values are passed as nullopt
 * and must be answered like any other input.
 */
#include "vuz/ErrorCode.h"
#include "vuz/VuzUtils.h"

#include <gtest/gtest.h>

#include <ctime>

using qorkit::Dynamic;
using vuz::ErrorCode;
using vuz::VuzUtils;
using Text = std::optional<std::string>;

namespace {

TEST(VuzValidation, Email) {
    // Two letters after the last dot are enough and one is not. A second @ does not refuse the
    // address.
    const std::pair<Text, bool> cases[] = {
        {"a@b.cd", true}, {"a@b.c", false}, {"a b@c.de", false}, {"ab.cd", false},
        {"", false},      {std::nullopt, false}, {"a@b@c.de", true},
    };
    for (const auto& [email, ok] : cases) EXPECT_EQ(VuzUtils::validateEmail(email), ok) << email.value_or("null");
}

TEST(VuzValidation, AccountPassword) {
    // "abcd efg1" is long enough and has a digit, so the space alone refuses it. A digit is
    // required but a letter is not: "12345678" passes.
    const std::pair<Text, bool> cases[] = {
        {"abcdefg1", true}, {"abcdefgh", false}, {"abcd efg1", false}, {"abc1", false},
        {"12345678", true}, {std::nullopt, false}, {"1abcdefg", true},
    };
    for (const auto& [pw, ok] : cases) EXPECT_EQ(VuzUtils::validateUserPassword(pw), ok) << pw.value_or("null");
}

TEST(VuzValidation, ClassCodeAndPlayerPassword) {
    EXPECT_TRUE(VuzUtils::validateClassCodeStr("0123"));
    EXPECT_FALSE(VuzUtils::validateClassCodeStr("12a"));
    EXPECT_FALSE(VuzUtils::validateClassCodeStr(""));
    EXPECT_FALSE(VuzUtils::validateClassCodeStr(std::nullopt));
    // One character is enough for a player's password, where an account's "abc1" is too short.
    EXPECT_TRUE(VuzUtils::validatePlayerPassword("x"));
    EXPECT_FALSE(VuzUtils::validatePlayerPassword("a b"));
    EXPECT_FALSE(VuzUtils::validatePlayerPassword(""));
    EXPECT_FALSE(VuzUtils::validatePlayerPassword(std::nullopt));
}

TEST(VuzValidation, PlayerNameAcceptable) {
    // Entries without a name or with a null one must not disturb the comparison, and a number is
    // compared as its text, so 42 takes the name "42".
    Dynamic players = Dynamic::parseJson(R"([{"name":"Zoe"},{"other":1},{"name":null},{"name":42}])");
    // Length counts characters, not bytes: two accented letters in four bytes pass, as do 20
    // letters, while 1 or 21 are refused. The taken check ignores case, so "zoe" clashes with
    // "Zoe". The multiplication sign lies among the accented Latin letters in Unicode and is
    // refused all the same.
    const std::pair<std::string, int> cases[] = {
        {"A", ErrorCode::PLAYER_NAME_LENGTH},
        {"Ab", ErrorCode::NONE},
        {std::string(20, 'a'), ErrorCode::NONE},
        {std::string(21, 'a'), ErrorCode::PLAYER_NAME_LENGTH},
        {"Zo\xC3\xAB", ErrorCode::NONE},             // e with diaeresis
        {"O'Neil-Smith", ErrorCode::NONE},
        {"Ab\xC3\x97" "c", ErrorCode::PLAYER_NAME_CHARACTERS},  // multiplication sign
        {"A.b", ErrorCode::PLAYER_NAME_CHARACTERS},
        {"Al Bo", ErrorCode::PLAYER_NAME_CHARACTERS},
        {"zoe", ErrorCode::PLAYER_NAME_TAKEN},
        {"42", ErrorCode::PLAYER_NAME_TAKEN},
        {"\xC3\xA9\xC3\xA9", ErrorCode::NONE},      // two characters, four bytes
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(VuzUtils::validatePlayerNameAcceptable(name, players), code) << name;
    // An empty name passes this check by itself; the length rule belongs to
    // validatePlayerNameAcceptable.
    EXPECT_TRUE(VuzUtils::validatePlayerName(""));
    EXPECT_TRUE(VuzUtils::validatePlayerNameUnique("zoe", Dynamic()));
}

TEST(VuzValidation, PlayerSignIn) {
    struct Case {
        std::string name;
        Text password;
        Text classCode;
        int code;
    };
    // Without a class code, empty or null, no password is needed. A password of spaces alone is
    // accepted, while one with a space between letters is not.
    const Case cases[] = {
        {"Sam", std::nullopt, "", ErrorCode::NONE},
        {"Sam", std::nullopt, std::nullopt, ErrorCode::NONE},
        {"Sam", "pw", "12a", ErrorCode::CLASS_CODE_NOT_NUMBER},
        {"Sam", "a b", "12", ErrorCode::PASSWORD_RULE},
        {"Sam", "   ", "12", ErrorCode::NONE},
        {"Sam!", "pw", "12", ErrorCode::PLAYER_NAME_CHARACTERS},
        {"Sam", "pw", "12", ErrorCode::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VuzUtils::validatePlayerSignInInfoAcceptable(c.name, c.password, c.classCode), c.code) << c.name;
}

TEST(VuzValidation, AdultGate) {
    // tm_year counts from 1900 and tm_mon from 0, so this is noon on 15 June 2026. The middle of
    // the year keeps the date far from a change of year.
    std::tm t {};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 15;
    t.tm_hour = 12;
    std::time_t now = std::mktime(&t);
    // Only the year counts, and both ends are included. With a minimum of 18 and a span of 3, for
    // example, the years 2006 to 2008 would pass.
    int last = 2026 - VuzUtils::MIN_ADULT_AGE;
    int first = 2026 - (VuzUtils::MIN_ADULT_AGE + VuzUtils::ADULT_AGE_SPAN - 1);
    EXPECT_TRUE(VuzUtils::validateAdultForYearOfBirth(last, now));
    EXPECT_FALSE(VuzUtils::validateAdultForYearOfBirth(last + 1, now));
    EXPECT_TRUE(VuzUtils::validateAdultForYearOfBirth(first, now));
    EXPECT_FALSE(VuzUtils::validateAdultForYearOfBirth(first - 1, now));
    EXPECT_FALSE(VuzUtils::validateAdultForYearOfBirth(2030, now));
}

TEST(VuzValidation, Messages) {
    EXPECT_FALSE(VuzUtils::getMessageForError(0));
    EXPECT_FALSE(VuzUtils::getMessageForError(3));
    // Several codes can share one message; 0 and 3 have none.
    EXPECT_EQ(VuzUtils::getMessageForError(2), VuzUtils::getMessageForError(10));
    EXPECT_EQ(*VuzUtils::getMessageForError(90), "You must accept our User Agreement and Privacy Policy to sign up");
    EXPECT_EQ(*VuzUtils::getMessageForError(61), "Player names can only be up to 20 characters long.");
}

}  // namespace
