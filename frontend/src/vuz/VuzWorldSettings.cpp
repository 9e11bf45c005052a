// VuzWorld: the settings screen, the about screen and the developer screen.
#include "vuz/VuzWorld.h"

#include "kqcore/BuildInfo.h"
#include "kqcore/DeviceInfo.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqui/Checkbox.h"
#include "kqui/Panel.h"
#include "kqui/Slider.h"
#include "nme/media/Sound.h"
#include "platform/NativeBridge.h"
#include "qorkit/QORGame.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/ui/QORTextField.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/Consts.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/ScreenAbout.h"
#include "vuz/ScreenDeveloper.h"
#include "vuz/ScreenSettings.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using kqcore::net::RecordValue;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

// Builds the settings, about and developer screens and takes over what was changed on them when
// they are dismissed. Volume goes straight into the stored settings and the running game. A
// different server is handled in stages: the old values are put back, the account's changes are
// sent, and only then are the user dropped and the new address used. The dismissal handlers read
// the controls from the screen entry, so they depend on its object still being there.
void VuzWorld::transitionToSettings(std::optional<bool> backToExisting) {
    Dynamic players = curUser.get("players");
    Dynamic options = Dynamic::object({
        {"includeSignOut", !_classMode && WebUtils::userOrAnyPlayerIsLoggedIn(curUser)},
        {"exampleMusic", _exampleMusic},
        {"musicVolume", _settings.has("music_volume") ? _settings.get("music_volume") : Dynamic(1)},
        {"musicMaxVolume", 0.4},
        {"includesClassMode", _classModeAvailable},
        {"includePlayerControls", curUser.isObject() && players.size() > 0 && !_classMode &&
                                      !WebUtils::userIsNotLoggedInAndHasPlayerLoggedIn(curUser)},
    });
    qorkit::Weak<VuzWorld> self(this);
    // Coming back to settings adds the reuse option to the adult background; an unset argument
    // counts as false.
    int opts = backToExisting.value_or(false) ? ScreenEntry::SCREEN_OPT_REUSE | ScreenEntry::SCREEN_OPT_ADULT_BACKGROUND
                                              : ScreenEntry::SCREEN_OPT_ADULT_BACKGROUND;
    _ui->transitionToScreen(ScreenSettings::ID, ScreenSettings::_new(_ui->style, _on(&VuzWorld::handleSettingsButton), options),
                            {}, {}, opts, nullptr, [self](ScreenEntry& e, bool removed) {
                                VuzWorld* w = self.get();
                                return !w || w->handleSettingsDismissed(e, removed);
                            });
}

void VuzWorld::handleSettingsButton(Event* event) {
    if (!event || !event->target) return;
    qorkit::Weak<VuzWorld> self(this);
    switch (event->target->index) {
        case ScreenSettings::BTN_ID_EDIT:
            // The edit list opens from the callback, after the sync has ended. Its result is
            // ignored, so a failed sync leads there too.
            syncUser(curUser, [self](const Dynamic&, bool) {
                if (VuzWorld* w = self.get()) w->transitionToEditPlayerList();
            });
            break;
        case ScreenSettings::BTN_ID_SIGN_OUT:
            if (_analytics) _analytics->log("settings_logout");
            handleSignOut(nullptr);
            break;
        case ScreenSettings::BTN_ID_ABOUT: transitionToAbout(); break;
        case ScreenSettings::BTN_ID_HELP:
            if (_analytics) _analytics->log("settings_help");
            qorkit::QORGame::openURL(Consts::URL_HELP);
            break;
        case ScreenSettings::BTN_ID_DELETE_USER:
            if (_analytics) _analytics->log("settings_delete_account");
            transitionToDeleteUser();
            break;
        case ScreenSettings::BTN_ID_CLASS_MODE: transitionToClassModeSettings(); break;
        default: break;
    }
}

// Returns false only when the whole stack has been cleared and the first screen built again;
// otherwise true, also when the screen is merely covered.
bool VuzWorld::handleSettingsDismissed(ScreenEntry& entry, bool removed) {
    // Kept also when a screen only covers the settings: coming back from it builds the settings
    // panel anew from the stored volume, which would otherwise lose the one just set.
    auto* slider = dynamic_cast<kqui::Slider*>(VuzUtils::getObjectByNameBottomUp(entry.obj.get(), ScreenSettings::SLD_ID_MUSIC_VOL));
    if (slider && _settings.isObject()) {
        _settings.set("music_volume", slider->value);
        // The game's volume is read back from the settings, so the running value and the stored
        // one come from the same place.
        kqcore::Game::musicVolume() = RecordValue::number(_settings.get("music_volume")).value_or(0);
        if (_settingsPath) VuzUtils::saveSettings(_settings, *_settingsPath);
        // Limited to a real removal outside class mode; covering the settings with another screen
        // stores the volume but asks for no review.
        if (removed && !_classMode) tryReviewRequest();
    }
    if (!removed) return true;
    if (_settingsChangeRequiresResetToInitial) {
        // Cleared before the stack, so that if this handler runs again during the reset it does
        // not start a second one.
        _settingsChangeRequiresResetToInitial = false;
        _ui->clearStack();
        // Counts as a new session: session_count goes up by one more, while the launch flag stays
        // set, so outside class mode the user lands past the launch screen.
        transitionToInitialScreenAndStartSession(std::nullopt);
        return false;
    }
    return true;
}

void VuzWorld::transitionToAbout() {
    if (_analytics) _analytics->log("settings_about");
    auto proxy = platform::NativeBridge::getProxyHost();
    auto appId = RecordValue::textOf(_settings, "app_id");
    Dynamic info = Dynamic::object({
        {"proxyPort", platform::NativeBridge::getProxyPort()},
        {"gitHash", kqcore::BuildInfo::gitHash},
        {"proxy", proxy ? Dynamic(*proxy) : Dynamic()},
        {"buildDate", kqcore::BuildInfo::date},
        {"deviceModel", kqcore::DeviceInfo::get_model()},
        {"appId", appId ? Dynamic(*appId) : Dynamic()},
        {"userId", curUser.isObject() ? curUser.get("id") : Dynamic(0)},
        {"deviceManufacturer", kqcore::DeviceInfo::get_manufacturer()},
        {"isDebug", kqcore::BuildInfo::debug},
        {"version", kqcore::BuildInfo::get_version()},
    });
    _ui->transitionToScreen(ScreenAbout::ID, ScreenAbout::_new(_ui->style, _on(&VuzWorld::handleAboutButton),
                                                               kqcore::Game::debugEnabled(), info));
}

void VuzWorld::handleAboutButton(Event* event) {
    if (event && VuzUtils::eventIsButton(*event, ScreenAbout::BTN_ID_DEVELOPER)) transitionToDeveloper();
}

void VuzWorld::transitionToDeveloper() {
    qorkit::Weak<VuzWorld> self(this);
    _ui->transitionToScreen(ScreenDeveloper::ID, ScreenDeveloper::_new(_ui->style, _on(&VuzWorld::handleDeveloperButton), _settings),
                            {}, {}, ScreenEntry::SCREEN_OPT_NO_FOCUS, nullptr, [self](ScreenEntry& e, bool removed) {
                                VuzWorld* w = self.get();
                                return !w || w->handleDeveloperDismissed(e, removed);
                            });
}

// Any button on the developer screen acts as the back button. The fields are read in
// handleDeveloperDismissed, so leaving by either way applies them.
void VuzWorld::handleDeveloperButton(Event*) { _ui->backButtonActivated(nullptr); }

// Collects the edits into _settings and saves them, but splits off a change of server, which has
// to wait for the account's changes. Controls that cannot be found are skipped and their settings
// stay as they were. Each path returns true.
bool VuzWorld::handleDeveloperDismissed(ScreenEntry& entry, bool) {
    qorkit::QORObject* root = entry.obj.get();
    bool changed = false;
    // Taken before any field is read, as these values are needed to undo the server keys further
    // down.
    const ServerSettings serverBefore{{"use_staging", _settings.get("use_staging")},
                                      {"server_address", _settings.get("server_address")}};
    if (auto* field = dynamic_cast<qorkit::ui::QORTextField*>(VuzUtils::getObjectByNameBottomUp(root, ScreenDeveloper::TXT_TEST_GROUP))) {
        // Spaces around the number are ignored, so " 7 " gives 7. Text that yields no number
        // clears the forced group.
        auto group = qorkit::parseInt(qorkit::StringUtils::trim(field->get_text().value_or("")));
        Dynamic value = group ? Dynamic(*group) : Dynamic();
        if (!RecordValue::valuesEqual(value, _settings.get("force_test_group"))) {
            _settings.set("force_test_group", value);
            changed = true;
        }
    }
    if (auto* box = dynamic_cast<kqui::Checkbox*>(VuzUtils::getObjectByNameBottomUp(root, ScreenDeveloper::CHK_ID_USE_STAGING))) {
        // Compared by truthiness, so a setting that was never stored equals an unticked box and
        // causes no save.
        if (box->selected != FrontEndOptions::truthy(_settings.get("use_staging"))) {
            _settings.set("use_staging", box->selected);
            changed = true;
        }
    }
    if (auto* field = dynamic_cast<qorkit::ui::QORTextField*>(VuzUtils::getObjectByNameBottomUp(root, ScreenDeveloper::TXT_SERVER_ADDRESS))) {
        auto text = field->get_text();
        if (text && *text != RecordValue::textOf(_settings, "server_address")) {
            std::string address = qorkit::StringUtils::trim(*text);
            // An emptied field withdraws the custom address, and the URL is then worked out
            // without it.
            if (address.empty()) {
                _settings.set("server_address", Dynamic());
                changed = true;
            } else {
                // A typed host gets the encrypted scheme; plain HTTP is taken only for this machine.
                if (address.find("://") == std::string::npos) address = "https://" + address;
                bool web = qorkit::StringUtils::startsWith(address, "https://") || qorkit::StringUtils::startsWith(address, "http://");
                // Both tests must pass. Another scheme keeps its own "://", gets no prefix and
                // fails the first test; a refused address leaves the stored one and the changed
                // flag alone.
                if (web && kqcore::net::WebApi2::isAllowedBaseUrl(address)) {
                    _settings.set("server_address", address);
                    changed = true;
                } else {
                    kqcore::Log::warn("[VUZ] Server address refused: only https, or plain HTTP on this machine");
                }
            }
        }
    }
    if (!changed) return true;
    // Worked out from the edited settings, so this is the server they would lead to. Two different
    // settings can give the same URL, and then no switch is needed.
    std::string url = VuzUtils::getWebApiUrlForSettings(_settings);
    ServerSettings chosen;
    // With no _api there is no server in use to protect, so chosen stays empty and the edits are
    // saved as they stand.
    if (_api && url != _api->baseUrl) {
        // The settings name the server in use until the change is made.
        for (const auto& [key, was] : serverBefore) {
            // The new value is noted before the old one goes back. If use_staging was absent and
            // has just been ticked, chosen holds true and the key is removed again.
            chosen.emplace_back(key, _settings.get(key));
            _setOrRemove(key, was);
        }
    }
    // A changed test group is saved here in any case; the server keys in the file are still the
    // old ones if a switch is pending.
    if (_settingsPath) VuzUtils::saveSettings(_settings, *_settingsPath);
    updateDebugInfoLabel();
    if (chosen.empty()) return true;
    // The change drops the user: an account's record goes to its account first, from the server
    // it came from.
    qorkit::Weak<VuzWorld> self(this);
    // The values are captured by copy because the continuation may run after this method has
    // returned. If it does not run, the settings still name the old server.
    _sendAccountChangesThen(UNSENT_PROGRESS_SERVER_MESSAGE, UNSENT_PROGRESS_CHANGE_SERVER, [self, chosen, url] {
        if (VuzWorld* w = self.get()) w->_changeServer(chosen, url);
    });
    return true;
}

// Drops the user first, while baseUrl still names the old server, then writes the chosen keys and
// switches the address. Settings are saved last, so the file names the new server only once the
// switch has been made.
void VuzWorld::_changeServer(const ServerSettings& chosen, const std::string& url) {
    // The server stays while the user it would drop cannot be kept.
    if (!_api || !_dropUserKeepingLocalPlayers()) return;
    for (const auto& [key, value] : chosen) _setOrRemove(key, value);
    _api->baseUrl = url;
    // Derived from the settings, so it has to follow the loop that writes the new keys.
    if (_analytics) _analytics->staging = VuzUtils::getAnalyticsIsStagingForSettings(_settings);
    if (_settingsPath) VuzUtils::saveSettings(_settings, *_settingsPath);
    updateDebugInfoLabel();
}

// An undefined value stands for an absent key. Removing the key restores that state exactly
// instead of storing an empty entry.
void VuzWorld::_setOrRemove(const std::string& key, const Dynamic& value) {
    if (value.isUndefined()) _settings.remove(key);
    else _settings.set(key, value);
}

// Stashing comes first because it reads curUser, which the next step replaces. When it fails, the
// user is told, stays current, and false makes _changeServer stop before it alters anything.
bool VuzWorld::_dropUserKeepingLocalPlayers() {
    if (!stashUserIfAppropriate(curUser, _localUserStashPath)) {
        _tellLocalPlayersNotSetAside();
        return false;
    }
    setCurrentUser(Dynamic());
    return true;
}

}  // namespace vuz
