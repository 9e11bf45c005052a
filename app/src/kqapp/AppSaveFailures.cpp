// Application object: writes of the local files that fail. The adult hears of it at the front end,
// again where it matters (a player made since, or a minute after the alert went), and a quit that
// would lose what was played is held once, in a window, to say so.
#include "kqapp/App.h"

#include "kqapp/DelegateLink.h"

#include "kqcore/Log.h"
#include "qorkit/QORWorld.h"
#include "vuz/FrontEndController.h"
#include "vuz/VuzUtils.h"
#include "vuz/VuzWorld.h"

#include <algorithm>

namespace kqapp {

using vuz::VuzUtils;

std::vector<std::string> App::unsavedFiles() const {
    std::vector<std::string> files;
    if (_saveFailing) files.push_back(USER_FILE);
    if (!_settingsPath.empty() && VuzUtils::writeFailed(_settingsPath)) files.push_back(SETTINGS_FILE);
    return files;
}

void App::_noteWrites() {
    // The front end writes the settings itself, and nothing else would try them again.
    if (VuzUtils::writeFailed(_settingsPath)) VuzUtils::saveSettings(_settings, _settingsPath);
    const bool wasFailing = _writesFailed;
    _writesFailed = !unsavedFiles().empty();
    if (!_writesFailed) {
        _quitHeld = false;
        _saveAlertGoneAt.reset();
        return;
    }
    _tellSaveFailure(!wasFailing);
}

std::set<std::string> App::_playerGuids() const {
    std::set<std::string> guids;
    Dynamic players = _curUser.get("players");
    for (std::size_t i = 0; i < players.size(); ++i)
        if (Dynamic guid = players.get(i).get("guid"); guid.isString()) guids.insert(guid.asString());
    return guids;
}

void App::_tellSaveFailure(bool firstOfRun) {
    const std::set<std::string> players = _playerGuids();
    const bool playerMade = !std::includes(_playersToldOf.begin(), _playersToldOf.end(), players.begin(), players.end());
    const bool longAfter = _saveAlertGoneAt && get_realTime() - *_saveAlertGoneAt >= SAVE_ALERT_AGAIN_AFTER;
    if (_saveAlertOut || !(firstOfRun || playerMade || longAfter)) return;
    _untoldNotices.push_back(SAVE_FAILED_MESSAGE);
    _saveAlertOut = true;
    _saveAlertShown = false;
    _playersToldOf = players;
}

void App::_saveAlertGone() {
    _saveAlertOut = false;
    _saveAlertShown = false;
    _saveAlertWorld = qorkit::Weak<qorkit::QORWorld>();
    _saveAlertGoneAt = get_realTime();
}

void App::_watchSaveAlert() {
    if (_saveAlertOut && _saveAlertShown && _saveAlertWorld.get() != world.get()) _saveAlertGone();
    // A settings write of the front end's own that failed, or succeeded again.
    if (_writesFailed != !unsavedFiles().empty()) _noteWrites();
}

bool App::holdQuit() {
    // The deactivation before this tried every failed write again.
    if (unsavedFiles().empty() || _quitHeld) return false;
    _quitHeld = true;
    Log::error("[APP] The game is not ended: its last save failed");
    // Only the front end can say so.
    if (!dynamic_cast<vuz::VuzWorld*>(world.get())) transitionToFrontEnd();
    // This says it all: a failure still waiting to be told is not told before it.
    std::erase(_untoldNotices, std::string(SAVE_FAILED_MESSAGE));
    _untoldNotices.push_back(QUIT_UNSAVED_MESSAGE);
    _saveAlertOut = true;
    _saveAlertShown = false;
    return true;
}

}  // namespace kqapp
