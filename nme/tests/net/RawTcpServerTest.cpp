/*
 * Checks how the raw test server finds the end of a request, using a bare socket client that
 * controls each byte and when it is sent. Each case sends a request in one or more pieces, reads
 * the answer until the server closes, and compares what the server recorded with the expected
 * text. A server that waited for a body it should not expect would give no answer before the
 * client's deadline.
 */
#include "kqtest/RawTcpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using kqtest::RawTcpServer;

namespace {

// Sends the pieces a moment apart (so a peer that stops reading early misses the later ones), then
// reads until the peer closes, within a few seconds.
std::string exchange(int port, const std::vector<std::string>& pieces) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // The marker differs from the expected answer, so a failed connection shows up as such in the
    // comparison.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return "<no connection>";
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Without MSG_NOSIGNAL, writing to a peer that has already closed would raise SIGPIPE and
        // end the whole test process.
        send(fd, pieces[i].data(), pieces[i].size(), MSG_NOSIGNAL);
    }
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    pollfd p{fd, POLLIN, 0};
    char buffer[256];
    while (std::chrono::steady_clock::now() < deadline) {
        // The short poll lets the loop look at the deadline every 20 ms instead of blocking in
        // recv.
        if (poll(&p, 1, 20) <= 0) continue;
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        // Zero means the peer closed and a negative value is an error; either ends the reading
        // with what has arrived so far.
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return answer;
}

TEST(RawTcpServer, ReadsTheBodyItsHeadDeclaresAndNeverTrustsTheRest) {
    const std::string ok = "HTTP/1.1 204 No Content\r\n\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::string request;  // as the peer keeps it
    };
    // Only a header line of that exact name, in any letter case, with a plain number counts as a
    // length. The second case declares 5 and sends "hello" 100 ms after the head, so the server
    // has to wait for it. In the other cases the request ends at the blank line.
    const std::vector<Case> cases = {
        {"header name in the request line",
         {"GET /https*/Content-Length: ) Re HTTP/1.1\r\nHost: a\r\n\r\n"},
         "GET /https*/Content-Length: ) Re HTTP/1.1\r\nHost: a\r\n\r\n"},
        {"any letter case, body sent later",
         {"POST / HTTP/1.1\r\ncontent-LENGTH:  5 \r\n\r\n", "hello"},
         "POST / HTTP/1.1\r\ncontent-LENGTH:  5 \r\n\r\nhello"},
        {"header name inside another header",
         {"GET / HTTP/1.1\r\nX-Content-Length: 9\r\n\r\n"},
         "GET / HTTP/1.1\r\nX-Content-Length: 9\r\n\r\n"},
        {"not a number", {"POST / HTTP/1.1\r\nContent-Length: 5x\r\n\r\n"}, "POST / HTTP/1.1\r\nContent-Length: 5x\r\n\r\n"},
        {"no value", {"POST / HTTP/1.1\r\nContent-Length:\r\n\r\n"}, "POST / HTTP/1.1\r\nContent-Length:\r\n\r\n"},
        {"negative", {"POST / HTTP/1.1\r\nContent-Length: -3\r\n\r\n"}, "POST / HTTP/1.1\r\nContent-Length: -3\r\n\r\n"},
        {"beyond any size",
         {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n"},
         "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawTcpServer server({ok});
        EXPECT_EQ(exchange(server.port(), c.pieces), ok) << "the peer gave no answer within 5 s";
        // Must stop the test on failure, since the next line indexes the first request.
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0], c.request);
    }
}

}  // namespace
