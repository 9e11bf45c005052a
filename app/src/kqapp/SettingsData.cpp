/*
 * Reads the settings record from a dynamic value and writes it back as one. The music setting can
 * be read in two stored forms, a switch or a volume, and archive writes the volume.
 */
#include "kqapp/SettingsData.h"

#include "kqapp/App.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/support/QORDynamicData.h"

#include <algorithm>

namespace kqapp {

using qorkit::Dynamic;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SettingsData>("kqapp.SettingsData", kqcore::data::BaseData::kClassName)
                          .factory()
                          .dynamicFactory());

void SettingsData::init(const Dynamic& data) {
    BaseData::init(data);
    // Comes after BaseData::init, so that an id read from the record is kept.
    if (!appId) appId = generateUID();
}

void SettingsData::unarchive(const Dynamic& data) {
    qorkit::support::QORDynamicData d(data);
    schoolMode = d.getBool("school_mode", false, false);
    userId = d.getInt("user_id", false, -1);
    appId = d.getString("app_id", false);
    serverEnv = d.getString("server_env", false);
    lastReviewRequestBuildDate = d.getString("last_review_request_build_date", false);
    sessionCount = d.getInt("session_count", false, 0);
    // When this key is present it wins over music_volume: true gives a volume of 1 and false gives
    // 0. Otherwise the volume is held to 0..1, so a stored 1.7 becomes 1.
    if (d.exists("music_enabled")) {
        musicEnabled = d.getBool("music_enabled", false, true);
        musicVolume = musicEnabled ? 1 : 0;
    } else {
        musicVolume = std::clamp(d.getFloat("music_volume", false, 1), 0.0, 1.0);
    }
    // Where the app does not support a custom keyboard, the stored choice is ignored and the field
    // keeps its value.
    if (App::getSupportsCustomKeyboard()) useCustomKeyboard = d.getBool("use_custom_keyboard", false, false);
    Dynamic stored = d.get("events", false, Dynamic::object());
    // A stored value of another type is replaced by an empty object, so events is an object after
    // loading.
    events = stored.isObject() ? stored : Dynamic::object();
}

Dynamic SettingsData::archive() const {
    auto text = [](const std::optional<std::string>& v) { return v ? Dynamic(*v) : Dynamic(); };
    return Dynamic::object({{"server_env", text(serverEnv)},
                            {"app_id", text(appId)},
                            {"events", events},
                            {"last_review_request_build_date", text(lastReviewRequestBuildDate)},
                            {"music_volume", musicVolume},
                            {"school_mode", schoolMode},
                            {"session_count", sessionCount},
                            {"use_custom_keyboard", useCustomKeyboard},
                            {"user_id", userId}});
}

}  // namespace kqapp
