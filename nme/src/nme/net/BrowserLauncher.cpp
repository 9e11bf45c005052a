/*
 * Checks an address against a short list of schemes, then runs xdg-open on it and waits for its
 * exit status on a detached thread. A bad exit is posted to the main thread queue, where it is
 * logged and onFailed runs. The function-local static in spawner() holds a replacement launcher;
 * while it is empty, open uses spawnDetached.
 */
#include "nme/net/BrowserLauncher.h"

#include "nme/utils/AsciiCase.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

extern char** environ;

namespace nme::net {

namespace {
const char* const kSchemes[] = {"http", "https", "mailto"};

bool spawnDetached(const std::vector<std::string>& args, BrowserLauncher::Ended ended) {
    std::vector<char*> argv;
    // The pointers borrow from args, which outlives the spawn call; nothing needs them once it
    // returns.
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reaped whenever it ends; its status tells whether a browser took the address.
    std::thread([pid, ended = std::move(ended)] {
        int status = 0;
        const bool reaped = waitpid(pid, &status, 0) == pid;
        // A program killed by a signal counts as a failure, as does a non-zero exit.
        if (ended) ended(reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return true;
}

BrowserLauncher::Spawner& spawner() {
    static BrowserLauncher::Spawner s;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { spawner() = nullptr; });
    return s;
}
}  // namespace

bool BrowserLauncher::isAllowed(const std::string& url) {
    if (url.size() > 8192) return false;
    // Spaces, control characters and DEL are refused anywhere in the address; bytes from 0x80 up
    // pass.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return false;
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = utils::AsciiCase::lower(url.substr(0, colon));
    return std::any_of(std::begin(kSchemes), std::end(kSchemes), [&](const char* s) { return scheme == s; });
}

bool BrowserLauncher::open(const std::string& url, std::function<void()> onFailed) {
    if (!isAllowed(url)) {
        utils::SystemLog::write("[nme] refused to open an address with a scheme that is not allowed");
        return false;
    }
    std::vector<std::string> argv = {"xdg-open", url};
    Ended ended = [onFailed = std::move(onFailed)](bool succeeded) {
        if (succeeded) return;
        // With spawnDetached this runs on the waiting thread, so it only posts.
        qorkit::MainThreadQueue::instance().post([onFailed] {
            utils::SystemLog::write("[nme] the browser opener could not open the address");
            if (onFailed) onFailed();
        });
    };
    return spawner() ? spawner()(argv, std::move(ended)) : spawnDetached(argv, std::move(ended));
}

void BrowserLauncher::setSpawner(Spawner s) { spawner() = std::move(s); }

}  // namespace nme::net
