#include "nme/filesystem/SystemPath.h"
#include "qorkit/runtime/ResetHooks.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace nme::filesystem {

namespace {
std::string& overridePath() {
    static std::string path;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { overridePath().clear(); });
    return path;
}

std::string home() {
    const char* h = std::getenv("HOME");
    if (h && h[0] == '/') return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "";
}
}  // namespace

std::string SystemPath::defaultDocumentsDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kq123";
    std::string h = home();
    return h.empty() ? "" : h + "/.local/share/kq123";
}

std::string SystemPath::documentsDirectory() {
    std::string dir = overridePath().empty() ? defaultDocumentsDirectory() : overridePath();
    if (dir.empty()) return "";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return "";
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    }
    return dir;
}

void SystemPath::setDocumentsDirectory(const std::string& path) { overridePath() = path; }

}  // namespace nme::filesystem
