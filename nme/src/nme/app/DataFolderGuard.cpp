// The folder's own lock is flock on a descriptor of the folder (Linux takes it on one opened
// read-only; a record lock would need the folder open for writing). The lock file's is a record
// lock (fcntl): F_GETLK names its holder, and children the game spawns (xdg-open) never share it.
// Both descriptors are close-on-exec, so those children do not keep them open.
#include "nme/app/DataFolderGuard.h"

#include "nme/utils/OneLine.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

namespace nme::app {

namespace {

constexpr int SHOW_SIGNAL = SIGUSR1;
// Between two looks at a folder whose holder is ending, or whose lock was free a moment ago.
constexpr auto RETRY_AFTER = std::chrono::milliseconds(20);
// What openLockFile answers for a lock file that is no plain file (a pipe, a device).
constexpr int NOT_A_FILE = -2;

volatile std::sig_atomic_t showAsked = 0;
// The holder's lock file and whether the game is ending, for markEnding in a signal handler.
std::atomic<int> heldLockFile{-1};
std::atomic<bool> ending{false};
DataFolderGuard* holding = nullptr;

void askShow(int) { showAsked = 1; }

// Through syscall(): Debian 12's <sys/pidfd.h> declares its wrappers without C linkage.
int openProcess(pid_t pid) { return int(syscall(SYS_pidfd_open, pid, 0)); }
bool signalProcess(int process, int signal) { return syscall(SYS_pidfd_send_signal, process, signal, nullptr, 0) == 0; }

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

bool lockAs(int fd, short type) {
    struct flock lock = wholeFile(type);
    return fcntl(fd, F_SETLK, &lock) == 0;
}

// A running holder write-locks its lock file; one that is ending holds a read lock instead.
short holderLock() { return ending ? F_RDLCK : F_WRLCK; }

bool sameFile(const struct stat& there, int fd) {
    struct stat open {};
    return fstat(fd, &open) == 0 && there.st_dev == open.st_dev && there.st_ino == open.st_ino;
}

// The folder's lock file, made when missing; -1 (errno set) or NOT_A_FILE when it cannot serve.
// Never through a link (O_NOFOLLOW): its target, anywhere, would be made and locked instead.
int openLockFile(int folder) {
    const int fd = openat(folder, DataFolderGuard::LOCK_FILE, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat file {};
    if (fd < 0 || (fstat(fd, &file) == 0 && S_ISREG(file.st_mode))) return fd;
    close(fd);
    return NOT_A_FILE;
}

// Whether the folder's lock file is still the one open as `fd` (not removed, not replaced).
bool stillTheLockFile(int folder, int fd) {
    struct stat there {};
    return fstatat(folder, DataFolderGuard::LOCK_FILE, &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(there, fd);
}

// The lock another process holds on the lock file open as `fd`, if any.
std::optional<struct flock> lockHolder(int fd) {
    struct flock lock = wholeFile(F_WRLCK);
    if (fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) return std::nullopt;
    return lock;
}

std::string lockFileProblem(const std::string& folder, int opened, int error) {
    const std::string file = "its lock file " + utils::OneLine::quoted(folder + "/" + DataFolderGuard::LOCK_FILE);
    if (opened == NOT_A_FILE) return file + " is not a plain file";
    if (error == ELOOP) return file + " is a symbolic link, which could lead out of the folder: remove it";
    std::string problem = file + " cannot be opened (" + std::strerror(error) + ")";
    if (error == EACCES || error == EPERM) problem += ": the game may be running on it for another user";
    return problem;
}

}  // namespace

DataFolderGuard::DataFolderGuard(const std::string& folder) : _folder(folder) {
    const std::string shown = utils::OneLine::quoted(folder);
    _folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderFd < 0) throw qorkit::Error("cannot use the data folder " + shown + ": " + std::strerror(errno));
    _lockFd = openLockFile(_folderFd);
    if (_lockFd < 0) {
        const std::string problem = lockFileProblem(folder, _lockFd, errno);
        close(_folderFd);
        throw qorkit::Error("cannot use the data folder " + shown + ": " + problem);
    }
    // Handled before the lock is held: a later start may ask the moment it is, and SIGUSR1's
    // default would end the game unsaved.
    struct sigaction action {};
    action.sa_handler = askShow;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SHOW_SIGNAL, &action, &_previousShow);
    // A holder that ends (or a lock taken and freed by other starts) between a failed lock and
    // the question who holds it leaves the lock free: the start tries again, until the deadline.
    const auto deadline = std::chrono::steady_clock::now() + WAIT_FOR_END;
    bool told = false;
    for (;;) {
        const Seen seen = _tryLock();
        if (seen == Seen::Held) {
            _held = true;
            holding = this;
            ending = false;
            heldLockFile = _lockFd;
            return;
        }
        if (seen == Seen::Running || std::chrono::steady_clock::now() >= deadline) {
            _holderEnding = seen == Seen::Ending;
            return;
        }
        if (seen == Seen::Ending && !told) {
            utils::SystemLog::write("The game on " + shown + " is ending: this start waits for its end (up to " +
                                    std::to_string(WAIT_FOR_END.count()) + " s)");
            told = true;
        }
        std::this_thread::sleep_for(RETRY_AFTER);
        // The holder takes a removed or replaced lock file again: the start looks at the new one.
        if (!stillTheLockFile(_folderFd, _lockFd)) {
            if (const int file = openLockFile(_folderFd); file >= 0) {
                close(_lockFd);
                _lockFd = file;
            }
        }
    }
}

DataFolderGuard::~DataFolderGuard() {
    if (holding == this) {
        holding = nullptr;
        heldLockFile = -1;
    }
    sigaction(SHOW_SIGNAL, &_previousShow, nullptr);
    close(_lockFd);
    close(_folderFd);
}

DataFolderGuard::Seen DataFolderGuard::_tryLock() {
    const std::string shown = utils::OneLine::quoted(_folder);
    if (_folderLocks && flock(_folderFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return _seenHolder();
        utils::SystemLog::write("The data folder " + shown + " cannot be locked itself (" + std::strerror(errno) +
                                "): only its lock file guards it");
        _folderLocks = false;
    }
    if (lockAs(_lockFd, F_WRLCK)) return Seen::Held;
    if (errno != EACCES && errno != EAGAIN) {
        utils::SystemLog::write("The lock file of the data folder " + shown + " cannot be locked (" +
                                std::strerror(errno) + (_folderLocks ? ")" : "): a second game on it is not stopped"));
        return Seen::Held;
    }
    // A game that locks the lock file alone holds it (an older one, or one on a file system
    // without locks on folders): the folder is let go again.
    if (_folderLocks) flock(_folderFd, LOCK_UN);
    return _seenHolder();
}

DataFolderGuard::Seen DataFolderGuard::_seenHolder() {
    // None while the lock file is free: its holder ended a moment ago, or has not yet taken a
    // removed or replaced lock file again.
    const auto lock = lockHolder(_lockFd);
    if (!lock) return Seen::NoHolder;
    _holder = lock->l_pid > 0 ? lock->l_pid : 0;
    return lock->l_type == F_RDLCK ? Seen::Ending : Seen::Running;
}

bool DataFolderGuard::showHolder() const {
    if (_held || _holder <= 0) return false;
    const int process = openProcess(_holder);
    if (process < 0) return false;
    // The holder may have ended since and its number gone to another process: the lock still
    // naming it once the descriptor is open proves the descriptor is the game's.
    const auto lock = lockHolder(_lockFd);
    const bool sent = lock && lock->l_pid == _holder && signalProcess(process, SHOW_SIGNAL);
    close(process);
    return sent;
}

bool DataFolderGuard::takeShowRequest() {
    if (!showAsked) return false;
    showAsked = 0;
    return true;
}

void DataFolderGuard::keepHeld(bool now) {
    if (!holding) return;
    if (now) holding->_nextCheck = {};
    holding->_keep();
}

std::string DataFolderGuard::heldPath(const std::string& folder) {
    if (!holding || folder != holding->_folder) return folder;
    return "/proc/self/fd/" + std::to_string(holding->_folderFd);
}

std::string DataFolderGuard::shownPath(const std::string& path) {
    if (!holding) return path;
    const std::string through = heldPath(holding->_folder);
    if (path.compare(0, through.size(), through) != 0) return path;
    return holding->_heldFolderNow() + path.substr(through.size());
}

std::optional<std::string> DataFolderGuard::displacedTo() {
    if (!holding || !holding->_displacedNow) return std::nullopt;
    return holding->_heldFolderNow();
}

std::string DataFolderGuard::_heldFolderNow() const {
    char where[4096];
    const std::string through = "/proc/self/fd/" + std::to_string(_folderFd);
    const ssize_t n = readlink(through.c_str(), where, sizeof where - 1);
    return n > 0 ? std::string(where, std::size_t(n)) : _folder;
}

void DataFolderGuard::_holdFolder(int folder) {
    // dup3 closes the old descriptor, and with it the lock on the folder given up.
    dup3(folder, _folderFd, O_CLOEXEC);
    close(folder);
}

void DataFolderGuard::_displaced() {
    struct stat held {};
    if (fstat(_folderFd, &held) == 0 && held.st_nlink == 0) {
        // The folder held was removed: nothing can be written in it. One made beside takes its
        // place, locked as the folder is, so that no game writes there either.
        std::string beside = _folder + ".kept-XXXXXX";
        const int folder = mkdtemp(beside.data()) ? open(beside.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        const int file = folder < 0 ? -1 : openLockFile(folder);
        if (file >= 0 && (!_folderLocks || flock(folder, LOCK_EX | LOCK_NB) == 0) && lockAs(file, holderLock())) {
            _holdFolder(folder);
            _replaceLockFile(file);
        } else {
            if (file >= 0) close(file);
            if (folder >= 0) close(folder);
        }
    }
    _displacedNow = true;
    utils::SystemLog::write("Another game now uses the data folder " + utils::OneLine::quoted(_folder) +
                            ": this game keeps its files in " + utils::OneLine::quoted(_heldFolderNow()) +
                            ", where nothing else writes, until it can take the folder again");
}

void DataFolderGuard::_keep() {
    const auto now = std::chrono::steady_clock::now();
    if (now < _nextCheck) return;
    _nextCheck = now + CHECK_EVERY;
    struct stat there {};
    if (stat(_folder.c_str(), &there) != 0) return;  // gone: nothing to lock until a folder is back
    const bool sameFolder = sameFile(there, _folderFd);
    if (sameFolder && stillTheLockFile(_folderFd, _lockFd)) return;
    // A replaced folder (a backup put in its place) is locked as a whole again; a second flock of
    // the same folder would fail against this process's own.
    const int folder = sameFolder ? _folderFd : open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int file = folder < 0 ? -1 : openLockFile(folder);
    const bool folderTaken = file >= 0 && (sameFolder || !_folderLocks || flock(folder, LOCK_EX | LOCK_NB) == 0);
    // Another game holds what is there now: its folder, or its lock file.
    const bool otherHolds = file >= 0 && (folderTaken ? lockHolder(file).has_value() : errno == EWOULDBLOCK);
    const bool taken = folderTaken && lockAs(file, holderLock());
    const std::string shown = utils::OneLine::quoted(_folder);
    if (!taken) {
        if (file >= 0) close(file);
        if (!sameFolder && folder >= 0) close(folder);
        if (!_keepFailed)
            utils::SystemLog::write("The data folder " + shown +
                                    " or its lock file was removed or replaced, and cannot be locked again: a game "
                                    "started on it now may run beside this one");
        _keepFailed = true;
        if (otherHolds && !sameFolder && !_displacedNow) _displaced();
        return;
    }
    if (!sameFolder) _holdFolder(folder);
    _replaceLockFile(file);
    _keepFailed = false;
    _displacedNow = false;
    utils::SystemLog::write("The data folder " + shown + " or its lock file was removed or replaced: locked again");
}

void DataFolderGuard::_replaceLockFile(int file) {
    heldLockFile = file;
    // markEnding may have turned the old lock meanwhile.
    if (ending) lockAs(file, F_RDLCK);
    close(_lockFd);
    _lockFd = file;
}

void DataFolderGuard::markEnding() {
    const int error = errno;
    ending = true;
    if (const int fd = heldLockFile; fd >= 0) lockAs(fd, F_RDLCK);
    errno = error;
}

void DataFolderGuard::markRunning() {
    ending = false;
    if (const int fd = heldLockFile; fd >= 0) lockAs(fd, F_WRLCK);
}

}  // namespace nme::app
