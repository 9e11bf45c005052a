#include "platform/AppLinkSocket.h"
#include "platform/PlatformLog.h"

#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
constexpr int kClientWaitMs = 3000;

// A directory only this user can enter: owned by us, no access for group or others, not a link.
bool privateDirectory(const std::string& dir) {
    struct stat st {};
    return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

bool sameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid();
}

bool address(const std::string& path, sockaddr_un& out) {
    out = sockaddr_un{};
    out.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof out.sun_path) return false;
    std::memcpy(out.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Connects without waiting: a listener that accepts nothing (say a test program between frames)
// fills its queue, and a blocking connect would then wait for it for ever. `busy` tells such a
// live listener from a dead one.
int connectTo(const std::string& path, bool* busy = nullptr) {
    if (busy) *busy = false;
    sockaddr_un a;
    if (!address(path, a)) return -1;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (busy) *busy = errno == EAGAIN;
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

std::string AppLinkSocket::defaultPath() {
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && run[0] == '/' && privateDirectory(run))
        return std::string(run) + "/kq123.sock";
    std::string dir = "/tmp/kq123-" + std::to_string(getuid());
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "";
    return privateDirectory(dir) ? dir + "/kq123.sock" : "";
}

AppLinkSocket::AppLinkSocket(std::string path) : _path(std::move(path)) {}

AppLinkSocket::~AppLinkSocket() {
    if (_pumpId) qorkit::MainThreadQueue::instance().removePump(_pumpId);
    for (auto& c : _connections) close(c.fd);
    if (_fd >= 0) {
        close(_fd);
        unlink(_path.c_str());
    }
}

bool AppLinkSocket::acceptable(const std::string& url) {
    return !url.empty() && url.size() <= kMaxUrlLength &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

bool AppLinkSocket::listen(Handler handler) {
    if (_fd >= 0) return false;
    sockaddr_un a;
    if (!address(_path, a)) return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (errno != EADDRINUSE) {
            close(fd);
            return false;
        }
        bool busy = false;
        if (int other = connectTo(_path, &busy); other >= 0 || busy) {  // a live instance owns it
            if (other >= 0) close(other);
            close(fd);
            return false;
        }
        unlink(_path.c_str());  // left behind by an instance that ended without cleaning up
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd);
            return false;
        }
    }
    chmod(_path.c_str(), 0600);
    if (::listen(fd, 8) != 0) {
        close(fd);
        unlink(_path.c_str());
        return false;
    }
    _fd = fd;
    _handler = std::move(handler);
    _pumpId = qorkit::MainThreadQueue::instance().addPump([this] { pump(); });
    return true;
}

void AppLinkSocket::pump() {
    const double now = qorkit::Clock::current().realTime();
    for (int c; (c = accept4(_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        if (!sameUser(c)) {
            platformLog("app link from another user refused");
            close(c);
            continue;
        }
        // Each idle connection holds a descriptor until it times out: the oldest makes room, so a
        // flood of silent ones cannot exhaust them and a new sender is still heard.
        if (_connections.size() >= kMaxConnections) {
            close(_connections.front().fd);
            _connections.erase(_connections.begin());
        }
        _connections.push_back({c, {}, now});
    }
    std::vector<std::string> arrived;
    for (auto& c : _connections) {
        char buf[1024];
        ssize_t n = 0;
        bool ended = false;
        while (c.buffer.size() <= kMaxUrlLength && (n = read(c.fd, buf, sizeof buf)) > 0) {
            c.buffer.append(buf, static_cast<std::size_t>(n));
            c.heardAt = now;
        }
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) ended = true;
        auto newline = c.buffer.find('\n');
        if (newline != std::string::npos) {
            std::string url = c.buffer.substr(0, newline);
            if (acceptable(url)) {
                arrived.push_back(url);
                // The sender may already have hung up: that must not raise SIGPIPE here.
                (void)!send(c.fd, "ok\n", 3, MSG_NOSIGNAL);
            }
            ended = true;
        }
        if (c.buffer.size() > kMaxUrlLength + 1 || now - c.heardAt > kIdleSeconds) ended = true;
        if (ended) {
            close(c.fd);
            c.fd = -1;
        }
    }
    std::erase_if(_connections, [](const Connection& c) { return c.fd < 0; });
    for (auto& url : arrived)
        if (_handler) _handler(url);
}

bool AppLinkSocket::forwardToRunningInstance(const std::string& url, const std::string& path) {
    if (!acceptable(url)) return false;
    int fd = connectTo(path);
    if (fd < 0) return false;
    bool ok = sameUser(fd);
    std::string message = url + "\n";
    for (std::size_t at = 0; ok && at < message.size();) {
        ssize_t n = send(fd, message.data() + at, message.size() - at, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<std::size_t>(n);
    }
    char reply[3] = {};
    std::size_t got = 0;
    while (ok && got < sizeof reply) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kClientWaitMs) <= 0) break;
        ssize_t n = read(fd, reply + got, sizeof reply - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    return ok && got == sizeof reply && std::memcmp(reply, "ok\n", 3) == 0;
}

}  // namespace platform
