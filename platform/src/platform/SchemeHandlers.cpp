#include "platform/SchemeHandlers.h"

#include "nme/utils/AsciiCase.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/runtime/StringUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

SchemeHandlers::Lookup& lookup() {
    static SchemeHandlers::Lookup l;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { lookup() = nullptr; });
    return l;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A folder list variable; unset or empty gives the default. Relative entries are ignored, as
// xdg-open ignores them.
std::vector<fs::path> folders(const std::string& home, const char* homeVar, const char* homeDefault,
                              const char* listVar, const char* listDefault) {
    std::vector<fs::path> out;
    std::string first = env(homeVar);
    if (first.empty() && !home.empty()) first = home + homeDefault;
    if (!first.empty() && first.front() == '/') out.emplace_back(first);
    std::string list = env(listVar);
    if (list.empty()) list = listDefault;
    for (const std::string& d : qorkit::StringUtils::split(list, ":"))
        if (!d.empty() && d.front() == '/') out.emplace_back(d);
    return out;
}

// The desktop ids a list file gives for the type, in the groups that name handlers.
std::vector<std::string> handlersIn(const fs::path& file, const std::string& type) {
    std::vector<std::string> ids;
    std::ifstream in(file);
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inGroup = line == "[Default Applications]" || line == "[Added Associations]" || line == "[MIME Cache]";
            continue;
        }
        auto eq = line.find('=');
        if (!inGroup || eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        if (nme::utils::AsciiCase::lower(key) != type) continue;
        for (std::string id : qorkit::StringUtils::split(line.substr(eq + 1), ";")) {
            while (!id.empty() && id.front() == ' ') id.erase(0, 1);
            // A desktop id is a file name: anything that could leave the folder is no handler.
            if (!id.empty() && id.find('/') == std::string::npos && id != "." && id != "..") ids.push_back(id);
        }
    }
    return ids;
}

bool desktopRegistered(const std::string& scheme) {
    const std::string home = env("HOME");
    const auto config = folders(home, "XDG_CONFIG_HOME", "/.config", "XDG_CONFIG_DIRS", "/etc/xdg");
    const auto data = folders(home, "XDG_DATA_HOME", "/.local/share", "XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    const std::string type = "x-scheme-handler/" + nme::utils::AsciiCase::lower(scheme);
    std::vector<fs::path> lists;
    for (const auto& d : config) lists.push_back(d / "mimeapps.list");
    for (const auto& d : data) {
        lists.push_back(d / "applications" / "mimeapps.list");
        lists.push_back(d / "applications" / "mimeinfo.cache");
    }
    std::error_code ec;
    for (const auto& list : lists)
        for (const std::string& id : handlersIn(list, type))
            for (const auto& d : data)
                if (fs::is_regular_file(d / "applications" / id, ec)) return true;
    return false;
}

}  // namespace

bool SchemeHandlers::registered(const std::string& scheme) {
    return lookup() ? lookup()(scheme) : desktopRegistered(scheme);
}

void SchemeHandlers::setLookup(Lookup l) { lookup() = std::move(l); }

}  // namespace platform
