// The lock is a record lock (fcntl), not flock: F_GETLK names its holder, and children the game
// spawns (xdg-open) never share it. Its descriptor is close-on-exec, so they do not keep it open.
#include "nme/app/DataFolderGuard.h"

#include "nme/utils/OneLine.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/Error.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nme::app {

namespace {

constexpr int SHOW_SIGNAL = SIGUSR1;
// A holder that ends between a failed lock and the question who holds it leaves the lock free:
// the start tries again, a few times.
constexpr int LOCK_ATTEMPTS = 5;

volatile std::sig_atomic_t showAsked = 0;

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

}  // namespace

DataFolderGuard::DataFolderGuard(const std::string& folder) {
    _fd = open((folder + "/" + LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0)
        throw qorkit::Error("cannot use the data folder " + utils::OneLine::quoted(folder) + ": " + std::strerror(errno));
    // Handled before the lock is held: a later start may ask the moment it is, and SIGUSR1's
    // default would end the game unsaved.
    struct sigaction action {};
    action.sa_handler = askShow;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SHOW_SIGNAL, &action, &_previousShow);
    for (int attempt = 0; attempt < LOCK_ATTEMPTS; ++attempt) {
        struct flock lock = wholeFile(F_WRLCK);
        if (fcntl(_fd, F_SETLK, &lock) == 0) {
            _held = true;
            return;
        }
        if (errno != EACCES && errno != EAGAIN) {
            utils::SystemLog::write("The data folder " + folder + " cannot be locked (" + std::strerror(errno) +
                                    "): a second game on it is not stopped");
            _held = true;
            return;
        }
        if (auto holder = _holderNow()) {
            _holder = *holder;
            return;
        }
    }
}

DataFolderGuard::~DataFolderGuard() {
    sigaction(SHOW_SIGNAL, &_previousShow, nullptr);
    close(_fd);
}

std::optional<pid_t> DataFolderGuard::_holderNow() const {
    struct flock lock = wholeFile(F_WRLCK);
    if (fcntl(_fd, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) return std::nullopt;
    return lock.l_pid > 0 ? lock.l_pid : 0;
}

bool DataFolderGuard::showHolder() const {
    if (_held || _holder <= 0) return false;
    const int process = openProcess(_holder);
    if (process < 0) return false;
    // The holder may have ended since and its number gone to another process: the lock still
    // naming it once the descriptor is open proves the descriptor is the game's.
    const bool sent = _holderNow() == _holder && signalProcess(process, SHOW_SIGNAL);
    close(process);
    return sent;
}

bool DataFolderGuard::takeShowRequest() {
    if (!showAsked) return false;
    showAsked = 0;
    return true;
}

}  // namespace nme::app
