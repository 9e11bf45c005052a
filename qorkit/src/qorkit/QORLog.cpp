// Log level and filter test.
#include "qorkit/QORLog.h"

namespace qorkit {

int& QORLog::_level() {
    static int level = -1;
    return level;
}

std::vector<std::string>& QORLog::_filters() {
    static std::vector<std::string> filters;
    return filters;
}

bool QORLog::shouldDisplayMessage(int level, const std::string& message) {
    // The configured level is read once and cached, with -1 marking it as unread, so after _reset
    // the next call reads it again.
    if (_level() == -1) _level() = getLogLevel();
    if (level > _level()) return false;
    if (_filters().empty()) return true;
    // Searching backwards from position 0 can match only at the start.
    for (const std::string& f : _filters())
        if (message.rfind(f, 0) == 0) return true;
    return false;
}

void QORLog::_reset() {
    _level() = -1;
    _filters().clear();
}

}  // namespace qorkit
