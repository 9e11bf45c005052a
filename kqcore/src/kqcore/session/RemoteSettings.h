// Credentials of the product's servers (the staging web server's basic-auth user and password, the
// account service's admin-settings user and password). They are settings, never part of the
// program: read from a settings file that only its owner may read, then from the environment,
// whose values win. Nothing here writes them to the log.
#pragma once

#include <optional>
#include <string>

namespace kqcore::session {

class RemoteSettings {
public:
    using Text = std::optional<std::string>;

    // Environment variables of the four values, and the one naming the settings file.
    static constexpr const char* STAGING_USERNAME_VAR = "KQ123_STAGING_USERNAME";
    static constexpr const char* STAGING_PASSWORD_VAR = "KQ123_STAGING_PASSWORD";
    static constexpr const char* ADMIN_USERNAME_VAR = "KQ123_ADMIN_USERNAME";
    static constexpr const char* ADMIN_PASSWORD_VAR = "KQ123_ADMIN_PASSWORD";
    static constexpr const char* FILE_VAR = "KQ123_SERVER_SETTINGS";

    // A JSON object with the keys "staging_username", "staging_password", "admin_username" and
    // "admin_password". Nothing when the file is missing, unreadable, not such an object, or
    // readable by anyone but its owner (a warning names the file, never its contents).
    static std::optional<RemoteSettings> fromFile(const std::string& path);
    // The file named by FILE_VAR (when set), then each variable that is set and not empty.
    static RemoteSettings fromEnvironment();

    // The settings in use: loaded from the environment on first use unless a test set others.
    static const RemoteSettings& current();
    static void setCurrent(const RemoteSettings& settings);
    static void resetForTests();

    Text stagingUsername;
    Text stagingPassword;
    Text adminUsername;
    Text adminPassword;
};

}  // namespace kqcore::session
