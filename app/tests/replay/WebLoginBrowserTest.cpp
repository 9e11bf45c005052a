// The web login in a real browser, on a desktop made in the test's own XDG folders: the program's
// login button opens the account page through xdg-open; the desktop's browser is headless Chromium
// driven over its DevTools protocol (browser_login.py), which fills and sends the fake service's
// login form; the page's redirect to the callback scheme goes to xdg-open, which finds the
// registered desktop entry and runs "kq123 --open-url LINK"; that hands the link to the running
// program, which ends logged in with the service's user and players. Skipped, saying why, where
// Chromium cannot run.
#include "ReplayFixture.h"

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace replaytest {

namespace {

namespace fs = std::filesystem;
using qorkit::Dynamic;

// The command's exit status and output.
std::pair<int, std::string> runCommand(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Every process started with this environment entry (the handler's kq123 too, should one stay up
// when no game took its link).
void endProcessesWith(const std::string& entry) {
    for (const auto& proc : fs::directory_iterator("/proc")) {
        const std::string name = proc.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos || std::stoi(name) == getpid()) continue;
        std::ifstream in(proc.path() / "environ", std::ios::binary);
        const std::string env((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (env.find(std::string(1, '\0') + entry + '\0') != std::string::npos || env.rfind(entry + '\0', 0) == 0)
            kill(std::stoi(name), SIGKILL);
    }
}

class WebLoginBrowser : public ReplayFixture {
protected:
    void TearDown() override {
        if (!runtime.empty()) {
            endProcessesWith("XDG_RUNTIME_DIR=" + runtime.string());
            fs::remove_all(runtime);
        }
        for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    // Sets (or, with no value, removes) a variable for this test and the programs it starts.
    void env(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    fs::path runtime;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(WebLoginBrowser, TheBrowsersLoginReachesTheRunningGameThroughTheRegisteredHandler) {
    const std::string driver = std::string(KQ_TEST_DIR) + "/browser_login.py";
    auto [checked, version] = runCommand("python3 " + quoted(driver) + " --check");
    if (checked == 77) GTEST_SKIP() << version;
    ASSERT_EQ(checked, 0) << version;
    for (const char* tool : {"xdg-open", "xdg-mime", "update-desktop-database", "gio"})
        ASSERT_EQ(runCommand(std::string("command -v ") + tool).first, 0) << tool << " is missing: bash tools/install-deps.sh installs it";

    Dynamic account = service.addUser("dad@kq.io", "secret123");
    service.addPlayer(account.get("guid").asString(), "Ava");
    service.addPlayer(account.get("guid").asString(), "Ben");

    // A desktop of the test's own: the entry installed and registered in its data and config
    // folders, the browser the game's xdg-open starts, and the socket folder game and handler share.
    // A socket path must fit in 108 bytes: the test's folder is too deep for it.
    char runtimeTemplate[] = "/tmp/kq-web-login-XXXXXX";
    ASSERT_TRUE(mkdtemp(runtimeTemplate));
    runtime = runtimeTemplate;
    env("XDG_RUNTIME_DIR", runtime.string());
    env("XDG_DATA_HOME", (dir / "data").string());
    env("XDG_CONFIG_HOME", (dir / "config").string());
    env("XDG_DATA_DIRS", (dir / "no-system-data").string());
    env("XDG_CONFIG_DIRS", (dir / "no-system-config").string());
    // A GNOME session's xdg-open hands every link to gio, which finds the scheme's handler in the
    // MIME lists (xdg-open's own fallback takes a scheme with digits, as "kwq123", for a file name).
    // Nothing here draws on the display it names.
    for (const char* desktop : {"DISPLAY", "DESKTOP_SESSION", "KDE_FULL_SESSION", "BROWSER"}) env(desktop, std::nullopt);
    env("WAYLAND_DISPLAY", "kq-test-no-display");
    env("XDG_CURRENT_DESKTOP", "GNOME");
    env("KQ_WEB_LOGIN_FIELDS", R"({"email":"dad@kq.io","password":"secret123"})");
    env("KQ_WEB_LOGIN_SHOT", (dir / "web-login-page.png").string());
    env("KQ_WEB_LOGIN_LOG", (dir / "browser.log").string());
    const fs::path entry = dir / "data" / "applications" / "app.kq123.kq123.desktop";
    auto [registered, said] = runCommand("bash " + quoted(std::string(KQ_SOURCE_DIR) + "/tools/desktop/install-entry.sh") + " " +
                                         quoted(std::string(KQ_SOURCE_DIR) + "/assets-src/desktop/app.kq123.kq123.desktop.in") +
                                         " " + quoted(entry.string()) + " " + quoted(KQ123_PATH) + " register");
    ASSERT_EQ(registered, 0) << said;
    // The desktop's web browser: the driver, the handler of http links.
    std::ofstream(dir / "data" / "applications" / "kq-test-browser.desktop")
        << "[Desktop Entry]\nType=Application\nName=Test browser\nExec=python3 \"" << driver
        << "\" %u\nMimeType=x-scheme-handler/http;\n";
    std::ofstream(dir / "config" / "mimeapps.list", std::ios::app) << "x-scheme-handler/http=kq-test-browser.desktop\n";

    // Long enough for any machine; the run is ended once the login is seen.
    pid_t game = start("web_login.txt", 60 * 600);
    const std::string loggedIn = "[VUZ] Current user is now " + account.get("guid").asString();
    auto players = [&] {
        Dynamic user = readDocument("user.json");
        std::string names;
        if (user.isObject() && user.get("players").isArray())
            for (std::size_t i = 0; i < user.get("players").size(); ++i) names += user.get("players").get(i).get("name").asString() + " ";
        return names;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        done = fileText(dir / "run1.out").find(loggedIn) != std::string::npos && players() == "Ava Ben ";
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    kill(game, SIGTERM);
    Outcome outcome = finish(game);
    ASSERT_TRUE(done) << "not logged in with Ava and Ben within 3 minutes; browser log:\n"
                      << fileText(dir / "browser.log") << "\nprogram:\n" << outcome.out.substr(outcome.out.size() > 20000 ? outcome.out.size() - 20000 : 0);
    expectCleanExit(outcome);
    EXPECT_TRUE(shotWritten("web-login-page.png"));
    const std::string log = fileText(dir / "browser.log");
    EXPECT_NE(log.find("xdg-open ended with 0"), std::string::npos) << log;
    // The page was asked for with the login's parameters, and the token never reached a log.
    bool asked = false;
    for (const auto& line : service.requestLog()) asked |= line == "GET /account";
    EXPECT_TRUE(asked);
    const std::string token = account.get("user_token").asString();
    EXPECT_EQ(outcome.out.find(token), std::string::npos);
    EXPECT_EQ(outcome.err.find(token), std::string::npos);
    EXPECT_EQ(log.find(token), std::string::npos);

    // Started again, the program shows the service's players.
    Outcome again = run("web_login_again.txt", 600);
    expectCleanExit(again);
    EXPECT_TRUE(shotWritten("web-login-player-list.png"));
}

}  // namespace

}  // namespace replaytest
