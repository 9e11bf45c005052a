// The game's log: one line a call on the standard output, with the level prefixes "Warn: " and
// "Error: ", silenced below `supressLevel`. Tests can capture the lines with setSink. The
// information line takes an ARGB colour, as its callers pass one; a plain text console shows none.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kqcore {

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Spelled as the game names it.
    static int supressLevel;

    static void info(const std::string& value, std::optional<uint32_t> colour = std::nullopt);
    static void warn(const std::string& value);
    static void error(const std::string& value);
    static void log(const std::string& value, int level = 0);
    static void debug(const std::string& value);
    static void assertTrue(const std::string& value, bool flag = true);

    // Where lines go instead of the standard output; an empty sink restores it.
    static void setSink(Sink sink);
    static void resetForTests();

private:
    static void _write(const std::string& line);
};

}  // namespace kqcore
