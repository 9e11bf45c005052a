// Delivers app links to the running game: a per-user Unix-domain socket in $XDG_RUNTIME_DIR (or
// a 0700 directory /tmp/kq123-<uid>) on which the game listens, and to which a second process
// (`kq123 --open-url URL`) forwards its address. Both ends check that the other runs as the same
// user (SO_PEERCRED). Addresses reach the handler on the main thread, from a frame pump.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class AppLinkSocket {
public:
    using Handler = std::function<void(const std::string& url)>;
    static constexpr std::size_t kMaxUrlLength = 8192;
    // Connections held open at once; a new one past this closes the oldest.
    static constexpr std::size_t kMaxConnections = 8;
    // A connection that sends nothing for this many seconds (real time) is closed.
    static constexpr double kIdleSeconds = 3;

    // Empty when no safe per-user directory can be found or made.
    static std::string defaultPath();

    explicit AppLinkSocket(std::string path = defaultPath());
    ~AppLinkSocket();
    AppLinkSocket(const AppLinkSocket&) = delete;
    AppLinkSocket& operator=(const AppLinkSocket&) = delete;

    // False when another instance already listens on the path, or the socket cannot be made.
    bool listen(Handler handler);
    bool listening() const { return _fd >= 0; }

    // Sends the address to the instance listening on `path`; true once it confirmed receipt.
    static bool forwardToRunningInstance(const std::string& url, const std::string& path = defaultPath());

    // Accepts and reads what arrived; the frame pump calls it.
    void pump();

private:
    struct Connection {
        int fd;
        std::string buffer;
        double heardAt;  // real time of its opening or its last bytes
    };
    static bool acceptable(const std::string& url);

    std::string _path;
    int _fd = -1;
    Handler _handler;
    std::vector<Connection> _connections;
    unsigned _pumpId = 0;
};

}  // namespace platform
