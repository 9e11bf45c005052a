// One game per data folder. Two games on one folder would each write its user.json, and whichever
// wrote last would undo the other's progress without a word. The first start holds a POSIX record
// lock on the folder's lock file for the whole run; the kernel drops it with the process, so a
// game that was killed (with SIGKILL too) blocks nothing. A later start finds the holder through
// the lock itself (F_GETLK) and asks it, with SIGUSR1, to bring its window to the front.
#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <sys/types.h>

namespace nme::app {

class DataFolderGuard {
public:
    static constexpr const char* LOCK_FILE = "game.lock";

    // Locks `folder` for this process, or finds the process that holds it. Throws qorkit::Error
    // "cannot use the data folder FOLDER: REASON" when its lock file cannot be opened. A folder
    // whose file system takes no locks is used unguarded, and the log says so.
    explicit DataFolderGuard(const std::string& folder);
    ~DataFolderGuard();
    DataFolderGuard(const DataFolderGuard&) = delete;
    DataFolderGuard& operator=(const DataFolderGuard&) = delete;

    // Whether this process may run the folder's game; false when another game runs on it.
    bool held() const { return _held; }
    // Asks the game that holds the folder to bring its window to the front; false when it cannot
    // be reached (it ended meanwhile, or runs where its process cannot be seen).
    bool showHolder() const;

    // In the holder: whether a later start asked to see the window since the last call.
    static bool takeShowRequest();

private:
    // Empty while the lock is free; 0 for a holder whose process cannot be seen from here.
    std::optional<pid_t> _holderNow() const;

    int _fd = -1;
    bool _held = false;
    pid_t _holder = 0;
    struct sigaction _previousShow {};
};

}  // namespace nme::app
