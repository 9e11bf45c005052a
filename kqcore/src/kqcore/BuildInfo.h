// What this build is: its date and source revision (set by the build), whether it is a debug
// build, the narration language of a localised build, and the package version and identifier the
// application gives at start-up.
#pragma once

#include <optional>
#include <string>

namespace kqcore {

class BuildInfo {
public:
    static const char* const date;
    static const std::optional<std::string> language;
    static const bool debug;
    static const char* const gitHash;

    static std::string get_version();
    static std::string get_packageName();
    // Called once by the application's start-up with its package data.
    static void setPackage(std::string version, std::string packageName);
};

}  // namespace kqcore
