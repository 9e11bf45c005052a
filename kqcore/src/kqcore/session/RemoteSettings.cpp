#include "kqcore/session/RemoteSettings.h"

#include "kqcore/Log.h"

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace kqcore::session {

using qorkit::Dynamic;

namespace {

// Far more than four credentials need; a larger file is not a settings file.
constexpr off_t MAX_FILE_SIZE = 64 * 1024;

RemoteSettings::Text textOf(const Dynamic& record, const char* key) {
    Dynamic v = record.get(key);
    if (!v.isString() || v.asString().empty()) return std::nullopt;
    return v.asString();
}

void takeVariable(RemoteSettings::Text& field, const char* name) {
    const char* value = std::getenv(name);
    if (value && *value) field = std::string(value);
}

// Reads the opened file when it is a plain file of a settings file's size that only its owner may read.
bool readOwnerOnly(int fd, const std::string& path, std::string& text) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MAX_FILE_SIZE) return false;
    // Credentials readable by others are refused rather than used.
    if (info.st_mode & (S_IRWXG | S_IRWXO)) {
        Log::warn("Ignoring server settings " + path + ": it must be readable by its owner only (0600)");
        return false;
    }
    char buffer[4096];
    while (text.size() <= static_cast<std::size_t>(MAX_FILE_SIZE)) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return false;  // grew past the size checked
}

std::optional<RemoteSettings>& stored() {
    static std::optional<RemoteSettings> settings;
    static const bool hooked = qorkit::ResetHooks::add([] { stored().reset(); });
    (void)hooked;
    return settings;
}

}  // namespace

std::optional<RemoteSettings> RemoteSettings::fromFile(const std::string& path) {
    // The file opened is the file checked: a link (to a 0600 file anywhere) is not followed, and
    // nothing can be swapped in between the check and the read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) Log::warn("Ignoring server settings " + path + ": it is a symbolic link");
        return std::nullopt;
    }
    std::string text;
    bool usable = readOwnerOnly(fd, path, text);
    ::close(fd);
    if (!usable) return std::nullopt;
    Dynamic record;
    try {
        record = Dynamic::parseJson(text);
    } catch (const qorkit::Error&) {
        Log::warn("Ignoring server settings " + path + ": not JSON");
        return std::nullopt;
    }
    if (!record.isObject()) return std::nullopt;
    RemoteSettings settings;
    settings.stagingUsername = textOf(record, "staging_username");
    settings.stagingPassword = textOf(record, "staging_password");
    settings.adminUsername = textOf(record, "admin_username");
    settings.adminPassword = textOf(record, "admin_password");
    return settings;
}

RemoteSettings RemoteSettings::fromEnvironment() {
    RemoteSettings settings;
    if (const char* file = std::getenv(FILE_VAR); file && *file) {
        if (auto fromSettingsFile = fromFile(file)) settings = *fromSettingsFile;
    }
    takeVariable(settings.stagingUsername, STAGING_USERNAME_VAR);
    takeVariable(settings.stagingPassword, STAGING_PASSWORD_VAR);
    takeVariable(settings.adminUsername, ADMIN_USERNAME_VAR);
    takeVariable(settings.adminPassword, ADMIN_PASSWORD_VAR);
    return settings;
}

const RemoteSettings& RemoteSettings::current() {
    auto& settings = stored();
    if (!settings) settings = fromEnvironment();
    return *settings;
}

void RemoteSettings::setCurrent(const RemoteSettings& settings) { stored() = settings; }

void RemoteSettings::resetForTests() { stored().reset(); }

}  // namespace kqcore::session
