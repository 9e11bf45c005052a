#include "kqcore/session/RemoteSettings.h"

#include "kqcore/Log.h"

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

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

std::optional<RemoteSettings>& stored() {
    static std::optional<RemoteSettings> settings;
    static const bool hooked = qorkit::ResetHooks::add([] { stored().reset(); });
    (void)hooked;
    return settings;
}

}  // namespace

std::optional<RemoteSettings> RemoteSettings::fromFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MAX_FILE_SIZE)
        return std::nullopt;
    // Credentials readable by others are refused rather than used.
    if (info.st_mode & (S_IRWXG | S_IRWXO)) {
        Log::warn("Ignoring server settings " + path + ": it must be readable by its owner only (0600)");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    Dynamic record;
    try {
        record = Dynamic::parseJson(text.str());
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
