// The record with which the application builds the front-end world: key names and the readers
// that apply its rules (every key optional; a value of another class counts as absent; numbers
// read as text where text is expected; any value read as a truth value where a flag is expected).
//
// Keys and what the application passes:
//   api (WebApi2), analytics (Analytics), version, classMode, gameIds (list of edition ids),
//   productId, gameName, delegate (an object implementing VuzDelegate), settings (the settings
//   record), settingsPath, localUserStashPath, anonSecretPath (the owner-only file of the
//   installation's anonymous-account secret), customCompareFunc (function of two saves answering
//   1, 2 or 0), exampleMusicPath, supportsLegacySaveMigration, supportsChangeStage, user,
//   logoPath, practiceMode, showSplash, background (a QORObject), startScreenHint, alertMessage (a
//   message for the user, shown over the first screen: an edition that cannot start yet).
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace vuz {

class VuzDelegate;

class FrontEndOptions {
public:
    using Dynamic = qorkit::Dynamic;

    static constexpr const char* API = "api";
    static constexpr const char* ANALYTICS = "analytics";
    static constexpr const char* VERSION = "version";
    static constexpr const char* CLASS_MODE = "classMode";
    static constexpr const char* GAME_IDS = "gameIds";
    static constexpr const char* PRODUCT_ID = "productId";
    static constexpr const char* GAME_NAME = "gameName";
    static constexpr const char* DELEGATE = "delegate";
    static constexpr const char* SETTINGS = "settings";
    static constexpr const char* SETTINGS_PATH = "settingsPath";
    static constexpr const char* ANON_SECRET_PATH = "anonSecretPath";
    static constexpr const char* LOCAL_USER_STASH_PATH = "localUserStashPath";
    static constexpr const char* CUSTOM_COMPARE_FUNC = "customCompareFunc";
    static constexpr const char* EXAMPLE_MUSIC_PATH = "exampleMusicPath";
    static constexpr const char* SUPPORTS_LEGACY_SAVE_MIGRATION = "supportsLegacySaveMigration";
    static constexpr const char* SUPPORTS_CHANGE_STAGE = "supportsChangeStage";
    static constexpr const char* USER = "user";
    static constexpr const char* LOGO_PATH = "logoPath";
    static constexpr const char* PRACTICE_MODE = "practiceMode";
    static constexpr const char* SHOW_SPLASH = "showSplash";
    static constexpr const char* BACKGROUND = "background";
    static constexpr const char* START_SCREEN_HINT = "startScreenHint";
    static constexpr const char* ALERT_MESSAGE = "alertMessage";

    // Text of a string or number value; nothing for anything else.
    static std::optional<std::string> text(const Dynamic& options, std::string_view key);
    // The runtime's truth value: false for missing, null, false, 0 (integer part) and "".
    static bool flag(const Dynamic& options, std::string_view key);
    static bool truthy(const Dynamic& value);
    // An object value, or undefined when the key holds no object record.
    static Dynamic record(const Dynamic& options, std::string_view key);
    // A function value, or undefined.
    static Dynamic function(const Dynamic& options, std::string_view key);
    // An object reference of the wanted class, or empty.
    template <class T>
    static qorkit::Ref<T> object(const Dynamic& options, std::string_view key) {
        return options.get(key).template asRef<T>();
    }
    static VuzDelegate* delegate(const Dynamic& options);
};

}  // namespace vuz
