/*
 * Checks the nested style record that createDefaultStyle builds and the way resolveStyle lays one
 * record over another. Some entries of the default style are the same object under two names, so
 * the tests tell identity from equality.
 */
#include "vuz/VuzUtils.h"

#include <gtest/gtest.h>

using qorkit::Dynamic;
using vuz::VuzUtils;

namespace {

TEST(VuzStyle, BaseFontSizeReachesBodyAndButtonsOnly) {
    struct Case {
        std::optional<double> base;
        double body;
    };
    // No size, zero and a negative one all fall back to 48, while 52 is used as given. The sizes
    // after the button loop must stay the same in each round.
    for (const Case& c : {Case{std::nullopt, 48}, Case{0, 48}, Case{-3, 48}, Case{52, 52}}) {
        Dynamic s = VuzUtils::createDefaultStyle(c.base, std::nullopt, std::nullopt);
        EXPECT_EQ(s["textStyle"]["textSize"].asFloat(), c.body);
        for (const char* b : {"primaryButtonStyle", "secondaryButtonStyle", "tertiaryButtonStyle", "safeButtonStyle",
                              "dangerButtonStyle", "subtleButtonStyle", "paleButtonStyle"}) {
            EXPECT_EQ(s[b]["textSize"].asFloat(), c.body) << b;
            EXPECT_EQ(s[b]["height"].asFloat(), 120) << b;
        }
        EXPECT_EQ(s["smallTextStyle"]["textSize"].asFloat(), 40);
        EXPECT_EQ(s["titleTextStyle"]["textSize"].asFloat(), 64);
        EXPECT_EQ(s["smallTitleTextStyle"]["textSize"].asFloat(), 56);
        EXPECT_EQ(s["tabStyle"]["textSize"].asFloat(), 64);
    }
}

TEST(VuzStyle, SharedAndIndependentRecords) {
    Dynamic s = VuzUtils::createDefaultStyle(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(s.size(), 16u);
    // sameAs asks whether two names hold one object, so a change through either shows in both. The
    // pale style equals the subtle one but can be changed alone.
    EXPECT_TRUE(s["textFieldStyle"].sameAs(s["textStyle"]));
    EXPECT_TRUE(s["defaultRectButtonStyle"].sameAs(s["primaryButtonStyle"]));
    EXPECT_FALSE(s["paleButtonStyle"].sameAs(s["subtleButtonStyle"]));
    EXPECT_EQ(s["paleButtonStyle"], s["subtleButtonStyle"]);
    EXPECT_EQ(s["primaryButtonStyle"]["fillColor"].asInt64(), 0xffef6596);
    EXPECT_EQ(s["subtleButtonStyle"]["textColor"].asInt64(), 0xff404040);
    EXPECT_EQ(s["tabStyle"]["type"].asInt(), 1);
    EXPECT_TRUE(s["logoImg"].isNull());
}

TEST(VuzStyle, ResolveStyleMergesWithoutChangingEither) {
    Dynamic base = Dynamic::object({{"a", 1}, {"b", 2}});
    Dynamic over = Dynamic::object({{"b", 3}, {"c", 4}});
    // Both records have b, and the second one's 3 wins.
    Dynamic r = VuzUtils::resolveStyle(base, over);
    EXPECT_EQ(r, Dynamic::parseJson(R"({"a":1,"b":3,"c":4})"));
    EXPECT_EQ(base.size(), 2u);
    EXPECT_EQ(over.size(), 2u);
}

}  // namespace
