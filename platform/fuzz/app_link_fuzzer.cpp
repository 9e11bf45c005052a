// App-link messages from outside bytes, sent over the game's own per-user socket: the listener reads
// them as the frame pump does and offers each accepted address to the web-login sessions.
#include "platform/AppLinkSocket.h"
#include "platform/BrowserWebAuthSession.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
int connectTo(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/kq_fuzz_applink_" + std::to_string(getpid()) + ".sock";
    static platform::AppLinkSocket* listener = [] {
        unlink(path.c_str());
        auto* socket = new platform::AppLinkSocket(path);
        socket->listen([](const std::string& url) { (void)platform::BrowserWebAuthSession::offerUrl(url); });
        return socket;
    }();
    int fd = connectTo(path);
    if (fd < 0) return 0;
    for (size_t at = 0; at < size;) {
        ssize_t n = send(fd, data + at, size - at, MSG_NOSIGNAL);
        if (n <= 0) break;
        at += static_cast<size_t>(n);
        listener->pump();
    }
    shutdown(fd, SHUT_WR);
    for (int i = 0; i < 3; ++i) listener->pump();
    close(fd);
    listener->pump();
    return 0;
}
