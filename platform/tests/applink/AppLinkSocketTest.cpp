#include "nme/utils/SystemLog.h"
#include "platform/AppLinkSocket.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

using platform::AppLinkSocket;
namespace fs = std::filesystem;

namespace {

class AppLink : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kq-link-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
        path = dir + "/kq123.sock";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs forwardToRunningInstance in a second process while this one pumps frames.
    bool forwardFromChild(const std::string& url, const std::vector<std::string>& received, std::size_t expect) {
        pid_t child = fork();
        if (child == 0) _exit(AppLinkSocket::forwardToRunningInstance(url, path) ? 0 : 1);
        int status = 0;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            qorkit::MainThreadQueue::instance().runFrame();
            if (waitpid(child, &status, WNOHANG) == child) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        qorkit::MainThreadQueue::instance().runFrame();
        EXPECT_EQ(received.size(), expect);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string dir, path;
};

TEST_F(AppLink, SecondProcessForwardsItsUrlToTheFirst) {
    AppLinkSocket socket(path);
    std::vector<std::string> received;
    std::thread::id on;
    ASSERT_TRUE(socket.listen([&](const std::string& url) { received.push_back(url); on = std::this_thread::get_id(); }));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    std::string link = "kwq123://auth?user_token=T0K3N&intent=logged_in_user";
    EXPECT_TRUE(forwardFromChild(link, received, 1));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], link);
    EXPECT_EQ(on, std::this_thread::get_id());

    EXPECT_FALSE(forwardFromChild("https://x.example/\nsecond line", received, 1));
    EXPECT_FALSE(forwardFromChild(std::string(AppLinkSocket::kMaxUrlLength + 1, 'a'), received, 1));
}

TEST_F(AppLink, SenderThatHangsUpBeforeTheReplyIsStillHeard) {
    AppLinkSocket socket(path);
    std::vector<std::string> received;
    ASSERT_TRUE(socket.listen([&](const std::string& url) { received.push_back(url); }));
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, path.c_str());
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const char msg[] = "kwq123://open\n";
    ASSERT_EQ(write(fd, msg, sizeof msg - 1), ssize_t(sizeof msg - 1));
    close(fd);
    // Answering a closed peer must not end this process.
    qorkit::MainThreadQueue::instance().runFrame();
    EXPECT_EQ(received, std::vector<std::string>{"kwq123://open"});
}

TEST_F(AppLink, IdleConnectionsPastTheCapCloseTheOldest) {
    AppLinkSocket socket(path);
    std::vector<std::string> received;
    ASSERT_TRUE(socket.listen([&](const std::string& url) { received.push_back(url); }));
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, path.c_str());
    // Accepted a few at a time, as the listen backlog holds only so many.
    std::vector<int> idle;
    const std::size_t extra = 4;
    while (idle.size() < AppLinkSocket::kMaxConnections + extra) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        idle.push_back(fd);
        if (idle.size() % 4 == 0) qorkit::MainThreadQueue::instance().runFrame();
    }
    qorkit::MainThreadQueue::instance().runFrame();
    for (std::size_t i = 0; i < idle.size(); ++i) {
        pollfd p{idle[i], POLLIN, 0};
        bool closedByServer = poll(&p, 1, 0) == 1 && (p.revents & (POLLIN | POLLHUP));
        EXPECT_EQ(closedByServer, i < extra) << "connection " << i;
    }
    EXPECT_TRUE(forwardFromChild("kwq123://open", received, 1));
    for (int fd : idle) close(fd);
}

TEST_F(AppLink, AConnectionThatStaysSilentIsClosedAfterAFewSeconds) {
    qorkit::FakeClock clock;
    qorkit::Clock::setCurrent(&clock);
    AppLinkSocket socket(path);
    ASSERT_TRUE(socket.listen([](const std::string&) {}));
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, path.c_str());
    int quiet = ::socket(AF_UNIX, SOCK_STREAM, 0), talking = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(connect(quiet, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(connect(talking, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    auto closedByServer = [](int fd) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 0) == 1 && (p.revents & (POLLIN | POLLHUP));
    };
    struct Step {
        double advance;
        bool sendSome;
        bool quietClosed, talkingClosed;
    } steps[] = {
        {0, false, false, false},
        {AppLinkSocket::kIdleSeconds - 0.5, true, false, false},  // the talking one is heard
        {1, false, true, false},                                // the quiet one's time is up
        {AppLinkSocket::kIdleSeconds + 0.5, false, true, true},
    };
    for (const Step& s : steps) {
        clock.advance(s.advance);
        if (s.sendSome) {
            ASSERT_EQ(send(talking, "kwq", 3, MSG_NOSIGNAL), 3);
        }
        qorkit::MainThreadQueue::instance().runFrame();
        EXPECT_EQ(closedByServer(quiet), s.quietClosed) << s.advance;
        EXPECT_EQ(closedByServer(talking), s.talkingClosed) << s.advance;
    }
    close(quiet);
    close(talking);
    qorkit::Clock::setCurrent(nullptr);
}

TEST_F(AppLink, OneListenerPerPathAndStaleSocketsAreReplaced) {
    EXPECT_FALSE(AppLinkSocket::forwardToRunningInstance("https://x.example/", path));  // nobody listens
    {
        AppLinkSocket first(path);
        ASSERT_TRUE(first.listen([](const std::string&) {}));
        AppLinkSocket second(path);
        EXPECT_FALSE(second.listen([](const std::string&) {}));
        EXPECT_TRUE(fs::exists(path));  // the refused second one left the first's socket alone
    }
    EXPECT_FALSE(fs::exists(path));

    // A socket file whose owner died without removing it.
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    close(fd);
    AppLinkSocket fresh(path);
    EXPECT_TRUE(fresh.listen([](const std::string&) {}));
}

// A listener that accepts nothing fills its queue; the next program to start must neither wait
// for it for ever nor take its socket, and a link for it is refused at once.
TEST_F(AppLink, AListenerWithAFullQueueIsLeftAloneWithoutWaiting) {
    int owner = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, path.c_str());
    ASSERT_EQ(bind(owner, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(owner, 1), 0);
    std::vector<int> waiting;
    for (int i = 0; i < 64; ++i) {
        int c = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(c);
            break;
        }
        waiting.push_back(c);
    }
    ASSERT_LT(waiting.size(), 64u) << "the queue never filled";
    auto start = std::chrono::steady_clock::now();
    AppLinkSocket late(path);
    EXPECT_FALSE(late.listen([](const std::string&) {}));
    EXPECT_FALSE(AppLinkSocket::forwardToRunningInstance("https://x.example/", path));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(fs::exists(path)) << "the owner keeps its socket";
    for (int c : waiting) close(c);
    close(owner);
}

TEST(AppLinkPath, PerUserDirectory) {
    std::string p = AppLinkSocket::defaultPath();
    ASSERT_FALSE(p.empty());
    struct stat st {};
    std::string d = p.substr(0, p.rfind('/'));
    ASSERT_EQ(lstat(d.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, getuid());
    EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST_F(AppLink, ConnectionsFromAnotherUserAreRefused) {
    if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    AppLinkSocket socket(path);
    std::vector<std::string> received;
    ASSERT_TRUE(socket.listen([&](const std::string& url) { received.push_back(url); }));
    // Open the way on purpose so that only the peer check stands between the other user and us.
    chmod(dir.c_str(), 0755);
    chmod(path.c_str(), 0666);
    std::vector<std::string> log;
    nme::utils::SystemLog::setSink([&](const std::string& l) { log.push_back(l); });
    pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strcpy(a.sun_path, path.c_str());
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) _exit(3);
        const char msg[] = "kwq123://auth?user_token=forged\n";
        _exit(write(fd, msg, sizeof msg - 1) > 0 ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    for (int i = 0; i < 20; ++i) qorkit::MainThreadQueue::instance().runFrame();
    nme::utils::SystemLog::setSink({});
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(log, std::vector<std::string>{"[platform] app link from another user refused"});
}

}  // namespace
