// VuzWorld: switching the device into and out of class mode, with its class code.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqui/Checkbox.h"
#include "kqui/Panel.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/ScreenClassModeSettings.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using qorkit::Dynamic;

void VuzWorld::transitionToClassModeSettings() {
    int code = 0;
    Dynamic stored = _settings.get("class_code");
    if (_classMode && !stored.isNullOrUndefined()) {
        if (stored.isBool()) code = stored.asBool() ? 1 : 0;
        else if (auto n = kqcore::net::RecordValue::number(stored); n && *n > -2147483649.0 && *n < 2147483648.0)
            code = static_cast<int>(*n);
    }
    qorkit::Weak<VuzWorld> self(this);
    _ui->transitionToScreen(ScreenClassModeSettings::ID,
                            ScreenClassModeSettings::_new(_ui->style, _classMode, code, _on(&VuzWorld::handleClassModeSettingsButton)),
                            {}, {}, ScreenEntry::SCREEN_OPT_TRANSIENT, nullptr, [self](ScreenEntry& e, bool removed) {
                                VuzWorld* w = self.get();
                                return !w || w->handleClassModeSettingsDismissed(e, removed);
                            });
}

void VuzWorld::handleClassModeSettingsButton(Event* event) {
    if (!event || !VuzUtils::eventIsButton(*event, ScreenClassModeSettings::BTN_ID_OK)) return;
    handleClassModeFinalise(event->target);
    transitionToSettings(true);
}

bool VuzWorld::handleClassModeSettingsDismissed(ScreenEntry& entry, bool) {
    handleClassModeFinalise(entry.obj.get());
    return true;
}

void VuzWorld::handleClassModeFinalise(qorkit::QORObject* object) {
    auto text = VuzUtils::getUIInputText(object, ScreenClassModeSettings::TXT_ID_CLASS_CODE);
    _settings.set("class_code", text ? qorkit::parseInt(*text).value_or(0) : 0);
    bool was = FrontEndOptions::truthy(_settings.get("class_mode"));
    bool now = VuzUtils::getUIInputBool(object, ScreenClassModeSettings::CHK_ID_CLASS_MODE);
    // Leaving class mode signs its user out; a purely local user's players are kept in the stash
    // first, and class mode stays on while they cannot be (its box ticked again, so that the
    // screen's dismissal, which finalises too, asks nothing more).
    if (was && !now && !stashUserIfAppropriate(curUser, _localUserStashPath)) {
        _tellLocalPlayersNotSetAside();
        now = true;
        if (auto* box = dynamic_cast<kqui::Checkbox*>(VuzUtils::getObjectByNameBottomUp(object, ScreenClassModeSettings::CHK_ID_CLASS_MODE)))
            box->set_selected(true);
    }
    _settings.set("class_mode", now);
    _classMode = now;
    if (_settingsPath) VuzUtils::saveSettings(_settings, *_settingsPath);
    _settingsChangeRequiresResetToInitial = true;
    if (now == was) return;
    if (now) {
        if (_analytics) _analytics->log("class_mode_enabled");
        return;
    }
    // The signed-out user's file goes (a purely local user's players are in the stash now).
    curUser = Dynamic();
    if (delegate) delegate->vuzSignOut();
    if (_analytics) _analytics->log("class_mode_disabled");
}

}  // namespace vuz
