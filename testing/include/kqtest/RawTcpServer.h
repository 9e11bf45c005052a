// A raw TCP server for tests of clients facing a hostile peer, on 127.0.0.1 only with an ephemeral
// port. Each connection gets the scripted bytes as they stand (broken HTTP included) after its
// request has been read, then is closed, or held open until the server stops (an answer that
// never ends). Every request received is kept, raw.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kqtest {

class RawTcpServer {
public:
    struct Answer {
        std::string bytes;
        bool holdOpen = false;
    };

    explicit RawTcpServer(Answer answer) : _answer(std::move(answer)) {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(_listener, 16) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("RawTcpServer: cannot listen on 127.0.0.1");
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { _serve(); });
    }

    ~RawTcpServer() {
        _stopping = true;
        _thread.join();
        for (int fd : _held) close(fd);
        close(_listener);
    }

    RawTcpServer(const RawTcpServer&) = delete;
    RawTcpServer& operator=(const RawTcpServer&) = delete;

    // The bytes later connections get (a fuzzer serves each input this way on one server).
    void setAnswer(Answer answer) {
        std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }

    int port() const { return _port; }
    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    std::vector<std::string> requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

    // The body length a request's head declares: the Content-Length header, only at a line's start
    // and in any case. Whatever a client sends, the peer must not throw: a missing, malformed or
    // absurd value means no body.
    static std::size_t declaredBodyLength(std::string_view head) {
        constexpr std::string_view name = "content-length:";
        constexpr std::size_t largest = 64u << 20;
        const auto sameLetter = [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        };
        for (std::size_t line = head.find("\r\n"); line != std::string_view::npos; line = head.find("\r\n", line)) {
            line += 2;
            const std::string_view field = head.substr(line, head.find("\r\n", line) - line);
            if (field.size() < name.size() || !std::equal(name.begin(), name.end(), field.begin(), sameLetter))
                continue;
            std::string_view value = field.substr(name.size());
            const auto blank = [](char c) { return c == ' ' || c == '\t'; };
            while (!value.empty() && blank(value.front())) value.remove_prefix(1);
            while (!value.empty() && blank(value.back())) value.remove_suffix(1);
            std::size_t length = 0;
            const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error != std::errc{} || last != value.data() + value.size() || length > largest) return 0;
            return length;
        }
        return 0;
    }

private:
    bool _readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        while (!_stopping) {
            if (poll(&p, 1, 10) > 0) return true;
        }
        return false;
    }

    // Headers, then as many body bytes as Content-Length says (or whatever came within a moment).
    std::string _readRequest(int fd) const {
        std::string text;
        char buffer[4096];
        std::size_t wanted = std::string::npos;
        while (text.size() < wanted && _readable(fd)) {
            ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            auto end = text.find("\r\n\r\n");
            if (end == std::string::npos || wanted != std::string::npos) continue;
            wanted = end + 4 + declaredBodyLength(std::string_view(text).substr(0, end + 2));
        }
        return text;
    }

    void _serve() {
        while (_readable(_listener)) {
            int fd = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::string request = _readRequest(fd);
            Answer answer;
            {
                std::lock_guard lock(_mutex);
                _requests.push_back(request);
                answer = _answer;
            }
            std::size_t sent = 0;
            while (sent < answer.bytes.size()) {
                ssize_t n = send(fd, answer.bytes.data() + sent, answer.bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            if (answer.holdOpen) _held.push_back(fd);
            else close(fd);
        }
    }

    Answer _answer;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::vector<int> _held;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
};

}  // namespace kqtest
