// The framework's and the platform's log line (what the device's system log is on a phone):
// standard error by default; tests install a sink to read what was written.
#pragma once

#include <functional>
#include <string>

namespace nme::utils {

class SystemLog {
public:
    using Sink = std::function<void(const std::string&)>;

    static void write(const std::string& line);
    // An empty sink restores standard error.
    static void setSink(Sink sink);
};

}  // namespace nme::utils
