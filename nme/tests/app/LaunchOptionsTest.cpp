// Command-line options of a run, including the refused ones.
#include "nme/app/LaunchOptions.h"

#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

using nme::app::LaunchOptions;

TEST(LaunchOptions, ReadsEveryOption) {
    auto o = LaunchOptions::parse({"--headless", "--frames", "12", "--screenshot", "last.png", "--screenshots",
                                   "2:4:shot-%03d.png", "--replay", "in.txt", "--bundle", "/b", "--docs", "/d",
                                   "--open-url", "kq123://open?x=1", "--other"},
                                  true);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "last.png");
    EXPECT_EQ(o.replay, "in.txt");
    EXPECT_EQ(o.bundle, "/b");
    EXPECT_EQ(o.docs, "/d");
    EXPECT_EQ(o.openUrl, "kq123://open?x=1");
    EXPECT_EQ(o.rest, std::vector<std::string>{"--other"});
    EXPECT_EQ(o.screenshotFor(1), "");
    EXPECT_EQ(o.screenshotFor(2), "shot-002.png");
    EXPECT_EQ(o.screenshotFor(4), "shot-004.png");
    EXPECT_EQ(o.screenshotFor(5), "");
    EXPECT_EQ(o.screenshotFor(12), "last.png");
}

TEST(LaunchOptions, HeadlessWithoutADisplayAndOneFrameForALoneScreenshot) {
    EXPECT_FALSE(LaunchOptions::parse({}, true).headless);
    EXPECT_TRUE(LaunchOptions::parse({}, false).headless);
    auto o = LaunchOptions::parse({"--screenshot", "a.png"}, true);
    EXPECT_EQ(o.frames, 1);
    EXPECT_EQ(o.screenshotFor(1), "a.png");
}

TEST(LaunchOptions, RejectsBadArguments) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},                          // missing value
        {"--frames", "ten"},                   // not a number
        {"--frames", "-3"},                    // negative
        {"--screenshots", "1:5"},              // no pattern
        {"--screenshots", "0:5:a%d.png"},      // frames count from 1
        {"--screenshots", "5:2:a%d.png"},      // empty range
        {"--screenshots", "1:5:a.png"},        // no frame number in the name
        {"--screenshots", "1:5:%d-%d.png"},    // two numbers
        {"--screenshots", "1:5:%s%d.png"},     // anything but %d is refused, never formatted
    };
    for (const auto& args : bad) {
        EXPECT_THROW(LaunchOptions::parse(args, true), qorkit::Error) << args.back();
    }
}
