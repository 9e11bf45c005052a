/*
 * Chooses the app's data directory, creates it when it is missing and answers its path. A path
 * that was set wins over the one from the environment, and the choice is made afresh at each
 * request, so a later change of either is followed. Both lookups share the same choice and
 * creation; they differ in how a failure is told, by an empty string or by an exception with the
 * reason.
 */
#include "nme/filesystem/SystemPath.h"
#include "nme/utils/OneLine.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace nme::filesystem {

namespace {
// An empty string means that no directory was set; the reset hook returns to that state.
std::string& overridePath() {
    static std::string path;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { overridePath().clear(); });
    return path;
}

std::string home() {
    const char* h = std::getenv("HOME");
    if (h && h[0] == '/') return h;
    // The account entry is held to the same rule as HOME: a relative path would depend on the
    // working directory.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
    return "";
}

std::string chosenDirectory() { return overridePath().empty() ? SystemPath::defaultDocumentsDirectory() : overridePath(); }

// Empty once `dir` is a directory, made (0700) when missing; else why it is not.
std::string makeDirectory(const std::string& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return "";
    std::filesystem::create_directories(dir, ec);
    // mkdir met an entry that is_directory could not follow: a link that leads nowhere.
    if (ec == std::errc::file_exists) return "it runs through a link to nothing";
    if (ec) return ec.message();
    // Reached only when the directory was not there before, so an existing one keeps its mode.
    // Parents made on the way are not changed here.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    return "";
}
}  // namespace

std::string SystemPath::defaultDocumentsDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME=/data gives /data/kq123; failing that, HOME=/home/me gives
    // /home/me/.local/share/kq123.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kq123";
    std::string h = home();
    return h.empty() ? "" : h + "/.local/share/kq123";
}

std::string SystemPath::documentsDirectory() {
    std::string dir = chosenDirectory();
    // makeDirectory() answers a reason, so a non-empty string is the failure.
    if (dir.empty() || !makeDirectory(dir).empty()) return "";
    return dir;
}

std::string SystemPath::usableDocumentsDirectory() {
    std::string dir = chosenDirectory();
    if (dir.empty())
        throw qorkit::Error("cannot use the data folder ~/.local/share/kq123: HOME names no home folder, nor does the "
                            "user's account entry");
    std::string reason = makeDirectory(dir);
    // An existing directory may still refuse its user, so access is asked for separately. errno is
    // read at once, before another call can change it.
    if (reason.empty() && access(dir.c_str(), R_OK | W_OK | X_OK) != 0) reason = std::strerror(errno);
    if (!reason.empty())
        throw qorkit::Error("cannot use the data folder " + utils::OneLine::quoted(dir) + ": " + reason);
    return dir;
}

void SystemPath::setDocumentsDirectory(const std::string& path) { overridePath() = path; }

}  // namespace nme::filesystem
