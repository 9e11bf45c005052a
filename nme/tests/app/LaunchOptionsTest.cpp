// Command-line options of a run, including the refused ones.
#include "nme/app/LaunchOptions.h"

#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using nme::app::LaunchOptions;

// The second argument of parse tells whether there is a display, so with true passed here headless
// can come from the option alone. All options go through one call, which also shows that none
// takes its neighbour for its own value.
TEST(LaunchOptions, ReadsEveryOption) {
    auto o = LaunchOptions::parse({"--headless", "--frames", "12", "--screenshot", "last.png", "--screenshots",
                                   "2:4:shot-%03d.png", "--replay", "in.txt", "--bundle", "/b", "--docs", "/d",
                                   "--open-url", "kq123://open?x=1", "--seed", "42", "--probe", "shown.txt", "--plain-render", "--other"},
                                  true);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "last.png");
    EXPECT_EQ(o.replay, "in.txt");
    EXPECT_EQ(o.bundle, "/b");
    EXPECT_EQ(o.docs, "/d");
    EXPECT_EQ(o.openUrl, "kq123://open?x=1");
    EXPECT_EQ(o.seed, 42);
    EXPECT_EQ(o.probe, "shown.txt");
    EXPECT_TRUE(o.plainRender);
    EXPECT_FALSE(LaunchOptions::parse({"--headless"}, true).plainRender);
    EXPECT_FALSE(LaunchOptions::parse({"--headless"}, true).seed);
    // An argument parse does not know is kept here instead of thrown on; answerUsage later turns
    // it into an exit code.
    EXPECT_EQ(o.unknown, "--other");
    // The range 2:4 includes both ends: frames 1 and 5 give an empty name, 2 and 4 fill %03d as
    // 002 and 004. Frame 12 lies outside the range but is the last one by --frames, so it takes
    // the --screenshot name.
    EXPECT_EQ(o.screenshotFor(1), "");
    EXPECT_EQ(o.screenshotFor(2), "shot-002.png");
    EXPECT_EQ(o.screenshotFor(4), "shot-004.png");
    EXPECT_EQ(o.screenshotFor(5), "");
    EXPECT_EQ(o.screenshotFor(12), "last.png");
}

TEST(LaunchOptions, HeadlessWithoutADisplayAndOneFrameForALoneScreenshot) {
    EXPECT_FALSE(LaunchOptions::parse({}, true).headless);
    // Without a display the run becomes headless even though the option is missing.
    EXPECT_TRUE(LaunchOptions::parse({}, false).headless);
    auto o = LaunchOptions::parse({"--screenshot", "a.png"}, true);
    // No --frames was given, so the lone screenshot sets the limit to 1. That makes frame 1 the
    // last frame, the one --screenshot is written for.
    EXPECT_EQ(o.frames, 1);
    EXPECT_EQ(o.screenshotFor(1), "a.png");
}

TEST(LaunchOptions, ALastOpenUrlWithoutALinkIsAPlainStart) {
    // The desktop entry runs "kq123 --open-url %u"; the menu drops the %u.
    auto o = LaunchOptions::parse({"--headless", "--open-url"}, true);
    // Both stay empty: a missing value is accepted for this option in the last place, while
    // --frames without one is refused in the next test.
    EXPECT_TRUE(o.openUrl.empty());
    EXPECT_TRUE(o.unknown.empty());
    EXPECT_TRUE(o.headless);
}

// Known options with unusable values throw out of parse itself, unlike unknown options, which
// parse only records.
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
        {"--docs", ""},                        // an empty name would mean the default folder
        {"--bundle", ""},                      // or the default bundle
        {"--screenshot", ""},                  // or no screenshot, and no end to a headless run
        {"--replay", ""},
        {"--probe", ""},
    };
    for (const auto& args : bad) {
        // The label is the refused value, or the option itself where the value is missing.
        EXPECT_THROW(LaunchOptions::parse(args, true), qorkit::Error) << args.back();
    }
}

// answerUsage gives the exit code of a run that should end now: 0 with the usage on stdout when
// help was asked for, 2 with it on stderr for an unknown argument. An empty optional means the run
// goes on.
TEST(LaunchOptions, HelpAndUnknownOptionsEndTheRunWithTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> code;
        bool onStderr;
    };
    const Case cases[] = {
        {{"--help"}, 0, false},
        {{"-h", "--headless"}, 0, false},
        {{"--headless", "--bogus"}, 2, true},
        {{"stray", "--help"}, 2, true},  // an unknown argument wins over --help
        {{"--headless", "--frames", "3"}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        auto code = LaunchOptions::parse(c.args, true).answerUsage("kq123");
        // Fetching the text also ends the capture. Both streams are released before the checks, so
        // a failure message reaches the real output and does not end up in the text under test.
        std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << c.args.front();
        // A run that goes on must print nothing, and there is no usage to search.
        if (!c.code) {
            EXPECT_TRUE(out.empty() && err.empty());
            continue;
        }
        const std::string& usage = c.onStderr ? err : out;
        EXPECT_TRUE((c.onStderr ? out : err).empty());
        // The space after "--screenshot " matters: without it the entry for --screenshots would
        // satisfy the search too.
        for (const char* option : {"--headless", "--windowed", "--frames", "--screenshot ", "--screenshots", "--replay",
                                   "--bundle", "--docs", "--seed", "--plain-render", "--open-url", "--help"})
            EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(LaunchOptions, PathChecksRefuseAFolderWithoutABundleAndADocsFile) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(KQ_BUILD_DIR) / "launch-options-paths";
    // Leftovers of an earlier run are cleared first; a "new-docs" folder that already existed
    // would spoil the first check below.
    fs::remove_all(dir);
    // The kqcore folder is what sets this directory apart from "empty", which is refused as a
    // bundle below.
    fs::create_directories(dir / "bundle" / "kqcore");
    fs::create_directories(dir / "empty");
    std::ofstream(dir / "file") << "x";
    const auto docs = [](const fs::path& p) { return LaunchOptions::parse({"--docs", p.string()}, true); };
    // A docs folder may be missing or may exist already; a plain file in its place is refused.
    EXPECT_NO_THROW(docs(dir / "new-docs").checkPaths((dir / "bundle").string()));
    EXPECT_NO_THROW(docs(dir / "empty").checkPaths((dir / "bundle").string()));
    EXPECT_THROW(docs(dir / "file").checkPaths((dir / "bundle").string()), qorkit::Error);
    // Default options name no docs folder, so these two failures can come from the bundle path
    // alone.
    EXPECT_THROW(LaunchOptions{}.checkPaths((dir / "empty").string()), qorkit::Error);
    EXPECT_THROW(LaunchOptions{}.checkPaths((dir / "missing").string()), qorkit::Error);
}

// The first frame named is the later of the range's start and framesRun + 1: 1:9 after 3 frames
// gives 4 to 9, but 5:9 after 2 frames gives 5 to 9. The wording follows the count (frame or
// frames, was or were), and a run that wrote all it was asked for, or was asked for nothing, gives
// an empty string.
TEST(LaunchOptions, ScreenshotsARunEndedTooSoonForAreNamed) {
    struct Case {
        std::vector<std::string> args;
        long framesRun;
        std::string said;
    };
    const Case cases[] = {
        {{"--frames", "3", "--screenshots", "1:9:s%d.png"}, 3,
         "frames 4 to 9 of --screenshots were not written: the run ended after 3 frames"},
        {{"--screenshots", "5:9:s%d.png"}, 2, "frames 5 to 9 of --screenshots were not written: the run ended after 2 frames"},
        {{"--screenshots", "1:9:s%d.png"}, 8, "frame 9 of --screenshots was not written: the run ended after 8 frames"},
        {{"--screenshots", "1:9:s%d.png"}, 9, ""},
        {{"--frames", "5", "--screenshot", "a.png"}, 1, "--screenshot a.png was not written: the run ended after 1 frame"},
        {{"--frames", "5", "--screenshot", "a.png", "--screenshots", "5:5:s%d.png"}, 4,
         "frame 5 of --screenshots and --screenshot a.png were not written: the run ended after 4 frames"},
        {{"--frames", "5", "--screenshot", "a.png"}, 5, ""},
        {{"--headless"}, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LaunchOptions::parse(c.args, true).unwrittenScreenshots(c.framesRun), c.said);
}
