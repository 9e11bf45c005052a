// The application as the framework sees it: package data, the fixed orientation, the launch
// options, and the event loop that runs the stage made by Lib::create.
#pragma once

#include "nme/app/LaunchOptions.h"

#include <string>

namespace nme::app {

class StageHost;

class Application {
public:
    static constexpr int OrientationPortraitAny = 7;
    static constexpr int OrientationLandscapeAny = 8;
    static constexpr int OrientationAny = 9;

    static void setPackage(const std::string& company, const std::string& file, const std::string& identifier,
                           const std::string& version);
    static const std::string& company();
    static const std::string& packageFile();
    static const std::string& identifier();
    static const std::string& version();

    // Stored only: the window here is always landscape.
    static void setFixedOrientation(int orientation);
    static int getFixedOrientation();

    // Read by Lib::create; set them first.
    static void setOptions(const LaunchOptions& options);
    static const LaunchOptions& options();

    // Runs frames until the window closes, the frame limit is reached or exit() is called;
    // returns the exit code. Without a stage it returns at once.
    static int run();
    static void exit();
    // Whether what the stage shows may be drawn less often while nobody touches it (see StageHost).
    static void setIdleDrawingAllowed(bool allowed);

    // The running stage's host, or null.
    static StageHost* host();
    static void _setHost(StageHost* host);

    // Class-level state back to its start (tests).
    static void resetForTests();
};

}  // namespace nme::app
