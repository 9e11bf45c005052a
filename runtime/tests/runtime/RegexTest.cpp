/*
 * Runs patterns through construction, match and then matched for the first group, and checks that
 * an invalid pattern throws an error that quotes it.
 */
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Regex.h"

#include <gtest/gtest.h>

using qorkit::Regex;

TEST(Regex, MatchesWithCapturesAndOptions) {
    // The (é+) row needs whole code points: taken byte by byte, the + would repeat only the last
    // byte of é and "éé" would not match.
    struct Case {
        const char* pattern;
        const char* options;
        const char* text;
        bool matches;
        // nullptr expects nullopt: either the pattern has no group, or the group took no part, as
        // (a) in (a)|(b) on "b".
        const char* group1;
    } cases[] = {
        {"([0-9\\-]+)T([0-9:]+)", "", "at 2020-01-02T03:04:05.000Z", true, "2020-01-02"},
        {"^\\s*[a-zA-Z0-9-]+://\\S+\\s*$", "", " https://x.org ", true, nullptr},
        {"^\\s*[a-zA-Z0-9-]+://\\S+\\s*$", "", "https://x .org", false, nullptr},
        {"^(d)ave$", "i", "DAVE", true, "D"},
        {"^(é+)$", "", "éé", true, "éé"},
        {"(a)|(b)", "", "b", true, nullptr},
    };
    for (const auto& c : cases) {
        Regex re(c.pattern, c.options);
        EXPECT_EQ(re.match(c.text), c.matches) << c.pattern << " on " << c.text;
        if (c.matches) {
            EXPECT_EQ(re.matched(1), c.group1 ? std::optional<std::string>(c.group1) : std::nullopt) << c.pattern;
        }
    }
}

TEST(Regex, BadPatternIsAClearError) {
    try {
        Regex re("(unclosed");
        FAIL();
    } catch (const qorkit::Error& e) {
        EXPECT_NE(std::string(e.what()).find("(unclosed"), std::string::npos);
    }
}
