// VuzWorld: the account service's configuration, the version check and update prompt, the app id.
#include "vuz/VuzWorld.h"

#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "qorkit/QORGame.h"
#include "qorkit/ui/QORUIEvent.h"
#include "kqui/Panel.h"
#include "vuz/ScreenUpdatePrompt.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using kqcore::Log;
using kqcore::net::RecordValue;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

namespace {
// The update prompt's entity name and button ids.
constexpr const char* UPDATE_PROMPT_ID = "update_prompt";
constexpr int UPDATE_PROMPT_UPDATE = 1;
constexpr int UPDATE_PROMPT_SKIP = 2;
}  // namespace

// Pushes the stored settings out to their users: the version check, analytics and the API client.
// It is called again whenever the config or the app id changes, so it must stay repeatable.
void VuzWorld::tryApplySettings(const Dynamic& settings) {
    if (!settings.isObject()) return;
    Dynamic config = settings.get("config");
    Dynamic versions = config.get("versions");
    if (versions.isObject())
        checkAppVersion(_version, RecordValue::textOf(versions, "min_version"),
                        RecordValue::textOf(versions, "recommended_version"), RecordValue::textOf(versions, "store_link"));
    WebUtils::updateAnalyticsForAppIdAndConfig(_analytics.get(), RecordValue::textOf(settings, "app_id"), config);
    // Without an app id in the settings the client keeps the one it has.
    if (_api && RecordValue::isSet(settings, "app_id")) _api->appId = RecordValue::textOf(settings, "app_id");
}

// Changes the settings in memory only; unlike handleConfigUpdate it neither validates, saves nor
// applies the config.
void VuzWorld::setConfig(const Dynamic& config) {
    if (_settings.isObject()) _settings.set("config", config);
}

void VuzWorld::tryUpdateConfig(const Dynamic& fallbackConfig) {
    Log::info("Refreshing config...");
    if (!_api) return;
    auto group = RecordValue::number(_settings.get("force_test_group"));
    // The config is requested for an identifier worked out from the app id, the token and the
    // optional forced test group.
    Text identifier = WebUtils::getIdentifierForConfig(RecordValue::textOf(_settings, "app_id"), _api->token, group);
    qorkit::Weak<VuzWorld> self(this);
    _api->configGet(
        _productId, _version, identifier,
        [self](const Dynamic& config) {
            if (VuzWorld* w = self.get()) w->handleConfigUpdate(config);
        },
        [self, fallbackConfig](int, const Dynamic&) {
            // A failed request feeds the fallback through the same path, so it is validated, saved
            // and applied like a fetched config.
            if (VuzWorld* w = self.get()) w->handleConfigUpdate(fallbackConfig);
        });
}

void VuzWorld::handleConfigUpdate(const Dynamic& config) {
    // An invalid config leaves the stored one in place.
    if (!WebUtils::validateConfig(config)) return;
    if (_settings.isObject()) {
        _settings.set("config", config);
        if (_settingsPath) VuzUtils::saveSettings(_settings, *_settingsPath);
    }
    // The whole settings object is passed, not just the config, because the app id is read from it
    // too.
    tryApplySettings(_settings);
}

void VuzWorld::checkAppVersion(const Text& version, const Text& minVersion, const Text& recommendedVersion,
                               const Text& storeLink) {
    // A missing version counts as 1.0.0, so absent limits never prompt an app at 1.0.0 or above.
    std::string v = version.value_or("1.0.0");
    std::string min = minVersion.value_or("1.0.0");
    std::string rec = recommendedVersion.value_or("1.0.0");
    int r = WebUtils::compareVersionNumbers(v, rec);
    int m = WebUtils::compareVersionNumbers(v, min);
    Log::info("Min version is: " + min + ", recommended is: " + rec + " comp is " + std::to_string(r));
    if (!_ui) return;
    qorkit::QORObject* existing = _ui->getModalWithName(UPDATE_PROMPT_ID);
    // Being below either limit prompts, but only the minimum forces. Version 1.2.0 with minimum
    // 1.1.0 and recommended 1.3.0 gets an optional prompt; with minimum 1.2.1 it gets a forced
    // one.
    if (r < 0 || m < 0) {
        // A prompt already on screen is kept, so repeated config refreshes don't stack a second
        // one.
        if (!existing) presentUpdatePrompt(m < 0, storeLink);
    } else if (existing) {
        // The limits may have dropped since the prompt was shown, in which case it is taken away.
        _ui->dismissModal(existing);
    }
}

void VuzWorld::presentUpdatePrompt(bool forced, const Text& storeLink) {
    qorkit::Weak<VuzWorld> self(this);
    auto screen = ScreenUpdatePrompt::_new(_ui->style, forced, [self, forced, storeLink](Event* e) {
        if (VuzWorld* w = self.get()) w->handleUpdatePromptButton(e, forced, storeLink);
    });
    _ui->presentModal(screen, TransitionOptions::TRANSITION_SLIDE);
}

void VuzWorld::handleUpdatePromptButton(Event* event, bool forced, const Text& storeLink) {
    if (!event) return;
    if (VuzUtils::eventIsButton(*event, UPDATE_PROMPT_SKIP)) {
        _ui->dismissModal();
    } else if (VuzUtils::eventIsButton(*event, UPDATE_PROMPT_UPDATE)) {
        // The framework's launcher opens only https addresses, and never through a shell.
        if (storeLink) qorkit::QORGame::openURL(*storeLink);
        // A forced prompt stays up after the store has been opened.
        if (!forced) _ui->dismissModal();
    }
}

void VuzWorld::changeAppId(const std::string& appId) {
    // Only the first eight characters reach the log: a 12-character id is cut and given dots, one
    // of eight or fewer is shown whole.
    std::string masked = appId.size() > 8 ? appId.substr(0, 8) + "..." : appId;
    Log::info("[USER/ANON] App ID conflict. Changing: " + _maskedAppId() + " -> " + masked);
    if (_analytics) _analytics->log("app_id_changed", appId);
    if (_settings.isObject()) {
        // The id must be stored before tryApplySettings, which reads it from the settings to
        // update analytics and the API client.
        _settings.set("app_id", appId);
        tryApplySettings(_settings);
        if (_settingsPath) VuzUtils::saveSettings(_settings, *_settingsPath);
    }
    // The delegate is told last, and also when there are no settings to update.
    if (delegate) delegate->vuzChangeAppId(appId);
}

}  // namespace vuz
