// Whether a log message of a level passes the configured level and message-prefix filters.
#pragma once

#include <string>
#include <vector>

namespace qorkit {

class QORLog {
public:
    static int& _level();                        // -1 until first read
    static std::vector<std::string>& _filters();  // empty: every message

    static int getLogLevel() { return 0; }
    // Levels above the configured one fail; with filters, the message must start with one.
    static bool shouldDisplayMessage(int level, const std::string& message);
    static void _reset();
};

}  // namespace qorkit
