// Process entry of kq123: logs the launch, reads the launch options (headless, frame count,
// screenshots, input replay, bundle and documents directories, a URL to open), makes sure of the
// data folder and that no other game runs on it, runs the application main (stage, then the App)
// and the event loop. Its complaints name the program, as command-line tools do: a bad argument
// (or a path it names that cannot serve) exits 2, an error that escapes the run, a data folder
// that cannot be used, or a fault that stopped the game at its error screen, exits 1, and
// screenshots the run ended too soon for are listed, and a run whose last save failed says so and
// exits 1. A start on a data folder that a running game
// uses brings that game's window to the front instead, and exits 0; one while that game is ending
// waits for its end. The engine's platform adapter
// listens for app links (web-login callbacks first, then the game's handleAppLink).
#include "kqapp/App.h"
#include "kqapp/ApplicationMain.h"
#include "kqcore/Chapter.h"
#include "kqcore/session/Save.h"
#include "nme/app/Application.h"
#include "nme/app/DataFolderGuard.h"
#include "nme/app/Lib.h"
#include "nme/app/StageHost.h"
#include "nme/app/Window.h"
#include "nme/assets/Assets.h"
#include "nme/filesystem/SystemPath.h"
#include "nme/utils/OneLine.h"
#include "nme/utils/SystemLog.h"
#include "platform/AppLinkSocket.h"
#include "qorkit/runtime/Random.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* PROGRAM = "kq123";

void complain(const std::string& text) { std::fprintf(stderr, "%s: %s\n", PROGRAM, text.c_str()); }

// A standard descriptor the game was started without (`kq123 >&-`, a launcher that closed them) is
// the first number the next open takes: the lock file, a save's temporary file, a library's
// configuration file or a socket would become "standard error", and log lines would be written
// into it. /dev/null takes each such number first, before anything else in the process opens a
// file: run from the executable's pre-initialisers, which the loader calls before the constructors
// of every library (the layers' shared libraries too, where they are built as such).
void fillClosedStandardDescriptors(int, char**, char**) {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) open("/dev/null", O_RDWR);
}
[[gnu::section(".preinit_array"), gnu::used]] void (*fillClosedStandardDescriptorsFirst)(int, char**, char**) =
    fillClosedStandardDescriptors;

// A closed output (`kq123 | head`, a launcher whose log pipe went) must not end the game unsaved:
// its writes fail instead. A handler that does nothing rather than SIG_IGN, which the programs the
// game starts (xdg-open, a browser) would inherit.
void ignoreClosedOutput() {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

// A run whose last save failed says so, naming the folder and the files, and fails: what was
// played since the last write that succeeded is not kept.
bool saidUnsaved(const std::string& folder) {
    const auto& app = kqapp::App::instance();
    const std::vector<std::string> files = app ? app->unsavedFiles() : std::vector<std::string>();
    if (files.empty()) return false;
    std::string names;
    for (const std::string& file : files) names += (names.empty() ? "" : " and ") + file;
    complain("progress could not be saved in " + nme::utils::OneLine::quoted(folder) + " (" + names +
             " could not be written; is its storage full?)");
    return true;
}

// Worlds let go of their objects when disposed (a running script holds its own object), so the
// worlds go before the App: what is still alive after that is a real leak.
void closeGame() {
    if (auto& app = kqapp::App::instance()) app->loadChapter(nullptr, nullptr);
    kqapp::App::instance().reset();
    nme::Lib::close();
}

}  // namespace

int main(int argc, char** argv) {
    ignoreClosedOutput();
    nme::utils::SystemLog::write(std::string("Launching ") + kqapp::ApplicationMain::IDENTIFIER);
    nme::app::LaunchOptions options;
    try {
        options = nme::app::LaunchOptions::parse(argc, argv, !nme::app::Window::noDisplay());
    } catch (const std::exception& e) {
        complain(e.what());
        return 2;
    }
    if (auto code = options.answerUsage(PROGRAM)) return *code;
    // A second start with a link hands it to the game already running, and ends.
    if (!options.openUrl.empty()) {
        if (platform::AppLinkSocket::forwardToRunningInstance(options.openUrl)) return 0;
        // Links answer a web login, which only a running game can be waiting for.
        nme::utils::SystemLog::write("No running game took the link; starting without it");
    }
    try {
        if (!options.bundle.empty()) nme::assets::Assets::setRoot(options.bundle);
        if (!options.docs.empty()) nme::filesystem::SystemPath::setDocumentsDirectory(options.docs);
        options.checkPaths(nme::assets::Assets::root());
    } catch (const std::exception& e) {
        complain(e.what());
        return 2;
    }
    // Settled before anything in the folder is read or written: no file may go anywhere else.
    std::optional<nme::app::DataFolderGuard> guard;
    std::string folder;
    try {
        folder = nme::filesystem::SystemPath::usableDocumentsDirectory();
        guard.emplace(folder);
    } catch (const std::exception& e) {
        complain(e.what());
        // A folder named on the command line is a bad argument.
        return options.docs.empty() ? 1 : 2;
    }
    if (!guard->held()) {
        const std::string shown = nme::utils::OneLine::quoted(folder);
        if (guard->holderEnding()) {
            complain("the game on " + shown + " is still ending; start it again when it has ended");
            return 1;
        }
        complain("already running on " + shown +
                 (guard->showHolder() ? "; its window is brought to the front" : "; switch to its window"));
        return 0;
    }
    try {
        nme::app::Application::setOptions(options);
        static std::optional<qorkit::MersenneRandom> seeded;
        if (options.seed) {
            seeded.emplace(static_cast<std::uint32_t>(*options.seed));
            qorkit::Random::setCurrent(&*seeded);
        }
        kqapp::ApplicationMain::main();
        int code = nme::app::Application::run();
        if (nme::app::StageHost* host = nme::app::Application::host()) {
            const std::string unwritten = options.unwrittenScreenshots(host->frameCount());
            if (!unwritten.empty()) complain(unwritten);
        }
        // A run that ended at the error screen failed, however it was closed.
        const auto& app = kqapp::App::instance();
        const std::string fault = app && app->get_stopped() ? app->get_stopReason() : std::string();
        if (saidUnsaved(folder)) code = 1;
        closeGame();
        if (!fault.empty()) {
            complain("the game stopped: " + nme::utils::OneLine::joined(fault));
            return 1;
        }
        return code;
    } catch (const std::exception& e) {
        complain(e.what());
        saidUnsaved(folder);
        // Closed on this path too, so that what the leak checker finds at exit is a real leak.
        try {
            closeGame();
        } catch (const std::exception& closing) {
            complain(closing.what());
        }
        return 1;
    }
}
