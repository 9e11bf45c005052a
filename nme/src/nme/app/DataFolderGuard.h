// One game per data folder. Two games on one folder would each write its user.json, and whichever
// wrote last would undo the other's progress without a word. The first start holds two locks for
// the whole run, and the kernel drops both with the process, so a game that was killed (with
// SIGKILL too) blocks nothing: a lock on the folder itself, which removing or replacing its files
// (rm, a backup copied back) cannot undo, and a POSIX record lock on the folder's lock file,
// through which a later start finds the holder (F_GETLK) and asks it, with SIGUSR1, to bring its
// window to the front. A holder that is ending turns its record lock into a read lock, and a later
// start waits for its end instead of showing a window about to close. The holder takes its lock
// file (or its folder) again when it was removed or replaced, so later starts still find it.
// Its files are reached through the folder it holds (heldPath), never by the folder's path: when a
// game started on a replacing folder holds that one, this game's writes stay in the folder it
// still holds (or, when that one was removed, in a folder made beside it) and nothing of the other
// game's is written over, until it can take the folder again.
#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <sys/types.h>

namespace nme::app {

class DataFolderGuard {
public:
    static constexpr const char* LOCK_FILE = "game.lock";
    // How long a start waits for the end of a game that is ending on its folder.
    static constexpr std::chrono::seconds WAIT_FOR_END{5};
    // How often the holder makes sure that its folder and lock file are still the ones it locked.
    static constexpr std::chrono::seconds CHECK_EVERY{1};

    // Locks `folder` for this process, or finds the game that holds it, waiting up to WAIT_FOR_END
    // (and saying so in the log) while that game is ending. Throws qorkit::Error "cannot use the
    // data folder FOLDER: REASON" when the folder or its lock file cannot be opened, or the lock
    // file is a link or not a plain file. A folder whose file system takes no locks is used
    // unguarded, and the log says so.
    explicit DataFolderGuard(const std::string& folder);
    ~DataFolderGuard();
    DataFolderGuard(const DataFolderGuard&) = delete;
    DataFolderGuard& operator=(const DataFolderGuard&) = delete;

    // Whether this process may run the folder's game; false when another game runs on it.
    bool held() const { return _held; }
    // When not held: the game on the folder was still ending when the wait ran out.
    bool holderEnding() const { return _holderEnding; }
    // Asks the game that holds the folder to bring its window to the front; false when it cannot
    // be reached (it ended meanwhile, or runs where its process cannot be seen).
    bool showHolder() const;

    // In the holder: whether a later start asked to see the window since the last call.
    static bool takeShowRequest();
    // In the holder, once a frame: takes the lock file, or the folder, again when it was removed
    // or replaced since it was locked (looked at every CHECK_EVERY, or at once when `now`, as
    // before a write).
    static void keepHeld(bool now = false);
    // The path through which this process reaches the files of `folder`: when it holds `folder`,
    // the folder it holds, through its descriptor (which keeps its number when another folder is
    // taken in its place); `folder` itself otherwise.
    static std::string heldPath(const std::string& folder);
    // `path` as the adult knows it: one under heldPath named by where that folder is now.
    static std::string shownPath(const std::string& path);
    // Another game holds the folder now at the data folder's path: where this game's files are
    // kept meanwhile. Empty while it holds the folder at that path.
    static std::optional<std::string> displacedTo();
    // In the holder, once the game is ending; safe in a signal handler.
    static void markEnding();
    // In the holder, when the game goes on after all (a quit it held).
    static void markRunning();

private:
    enum class Seen { Held, Running, Ending, NoHolder };
    Seen _tryLock();
    // Who holds the lock file, from the lock itself.
    Seen _seenHolder();
    void _keep();
    void _replaceLockFile(int file);
    // The folder `folder` (an open descriptor, locked) in place of the one held, under the same number.
    void _holdFolder(int folder);
    // Another game took the folder: the files stay in the one held, or one made beside when that
    // was removed.
    void _displaced();
    std::string _heldFolderNow() const;

    std::string _folder;
    int _folderFd = -1;
    int _lockFd = -1;
    bool _folderLocks = true;  // false on a file system without locks on folders
    bool _held = false;
    bool _holderEnding = false;
    pid_t _holder = 0;  // 0 for a holder whose process cannot be seen from here
    std::chrono::steady_clock::time_point _nextCheck;
    bool _keepFailed = false;  // said once in the log
    bool _displacedNow = false;
    struct sigaction _previousShow {};
};

}  // namespace nme::app
