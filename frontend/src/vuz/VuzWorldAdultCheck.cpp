// VuzWorld: the adult check in front of every adult-only destination.
#include "vuz/VuzWorld.h"

#include "kqcore/Game.h"
#include "kqcore/net/Analytics.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/ScreenAdultCheck.h"
#include "vuz/VuzUtils.h"
#include "kqui/Panel.h"

#include <ctime>

namespace vuz {

// Puts a year-of-birth question in front of an action and runs that action only on a passing
// answer. The check closure goes to the screen, logs each attempt and returns the verdict, while
// the settings entry shows how a caller supplies its destination.
void VuzWorld::transitionToAdultCheck(std::function<void()> onPassed) {
    qorkit::Weak<VuzWorld> self(this);
    auto check = [self, onPassed](int year) {
        bool passed = VuzUtils::validateAdultForYearOfBirth(year, std::time(nullptr));
        VuzWorld* w = self.get();
        if (w && w->_analytics) w->_analytics->log(passed ? "parentgate_passed" : "parentgate_failed_attempt");
        // This runs even if the world is gone, so onPassed must do its own weak check, as
        // handleSettingsActivated does.
        if (passed && onPassed) onPassed();
        return passed;
    };
    _ui->transitionToScreen(ScreenAdultCheck::ID, ScreenAdultCheck::_new(_ui->style, _on(&VuzWorld::handleAdultCheckButton), check),
                            {}, {}, ScreenEntry::SCREEN_OPT_ADULT_BACKGROUND | ScreenEntry::SCREEN_OPT_TRANSIENT);
}

void VuzWorld::handleSettingsActivated(Event*) {
    qorkit::Weak<VuzWorld> self(this);
    transitionToAdultCheck([self] {
        VuzWorld* w = self.get();
        if (!w) return;
        if (w->_analytics) w->_analytics->log("settings_visit");
        w->transitionToSettings();
    });
}

void VuzWorld::handleAdultCheckButton(Event* event) {
    // Events from other buttons are ignored here; the year is judged by the check closure.
    if (!event || !VuzUtils::eventIsButton(*event, ScreenAdultCheck::BTN_ID_DEV)) return;
    kqcore::Game::debugEnabled() = true;
    updateDebugInfoLabel();
}

}  // namespace vuz
