// Names and arguments put into one-line messages: a line break never splits the line, and the
// name shown still tells the exact one.
#include "nme/utils/OneLine.h"

#include <gtest/gtest.h>

using nme::utils::OneLine;

TEST(OneLine, QuotesOnlyTextThatHoldsControlCharacters) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"/home/ann/.local/share/kq123", "/home/ann/.local/share/kq123"},
        {"with space/and \"quotes\" \\ é", "with space/and \"quotes\" \\ é"},  // one line already
        {"", ""},
        {"a\nb", "\"a\\nb\""},
        {"tab\there\r", "\"tab\\there\\r\""},
        {"x\"y\\z\n", "\"x\\\"y\\\\z\\n\""},  // quoted: the quote and backslash are escaped too
        {std::string("esc\x1b" "del\x7f" "nul", 11) + '\0', "\"esc\\x1bdel\\x7fnul\\x00\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneLine::quoted(c.text), c.shown) << c.text;
        EXPECT_EQ(OneLine::quoted(c.text).find('\n'), std::string::npos);
    }
}

TEST(OneLine, JoinsTheLinesOfAMessage) {
    EXPECT_EQ(OneLine::joined("cannot load\nkq1/map.json:\tbounds"), "cannot load kq1/map.json: bounds");
}
