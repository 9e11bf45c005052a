// What the command line asks of a run: headless mode, how many frames, which frames to write
// as PNG, an input script to replay, and the bundle, documents and URL arguments of the app.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nme::app {

struct LaunchOptions {
    bool headless = false;
    bool windowed = false;          // ignore a full-screen request of the stage
    std::optional<long> frames;     // stop after this many frames
    std::string screenshot;         // written after the last frame
    long shotsFirst = 0;            // frame range written with a printf-style pattern
    long shotsLast = -1;
    std::string shotsPattern;
    std::string replay;
    std::string bundle;
    std::string docs;
    std::string openUrl;
    std::optional<long> seed;       // the random numbers' seed, so that a replay plays the same game
    std::string probe;              // where what the screen shows is listed, for tests driving a window
    bool plainRender = false;       // draw every frame the plain way, to compare the fast way with
    bool help = false;              // --help or -h: print the usage and end
    std::string unknown;            // the first argument not recognised: print the usage and fail

    // Throws qorkit::Error naming a bad value. Headless is also chosen when no display exists.
    static LaunchOptions parse(const std::vector<std::string>& args, bool displayAvailable);
    static LaunchOptions parse(int argc, char** argv, bool displayAvailable);

    // What a run does with --help or an unknown option: the usage on stdout and exit code 0, or the
    // complaint and the usage on stderr and exit code 2. Nothing for a run that goes ahead.
    std::optional<int> answerUsage(const std::string& program) const;
    static std::string usage(const std::string& program);

    // Throws qorkit::Error when the bundle folder (given, or the default one) holds no asset
    // bundle, or the documents path exists and is not a folder.
    void checkPaths(const std::string& bundleRoot) const;

    // The file a frame (counted from 1) is written to, or empty when none.
    std::string screenshotFor(long frame) const;
    // After a run of `framesRun` frames: which of the asked-for screenshots were not written (the
    // run ended before their frames), as one sentence, or empty when every one was.
    std::string unwrittenScreenshots(long framesRun) const;
};

}  // namespace nme::app
