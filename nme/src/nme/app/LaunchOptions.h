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
    std::vector<std::string> rest;  // arguments not recognised here, in order

    // Throws qorkit::Error naming the bad argument. Headless is also chosen when no display exists.
    static LaunchOptions parse(const std::vector<std::string>& args, bool displayAvailable);
    static LaunchOptions parse(int argc, char** argv, bool displayAvailable);

    // The file a frame (counted from 1) is written to, or empty when none.
    std::string screenshotFor(long frame) const;
};

}  // namespace nme::app
