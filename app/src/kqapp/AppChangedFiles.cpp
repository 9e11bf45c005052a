// Application object: local files another hand changed while the game ran (a backup put back, the
// folder swapped for a copy) are never written over unseen, and a data folder another game took
// is told.
#include "kqapp/App.h"

#include "kqapp/FoundUserMerge.h"

#include "kqcore/Log.h"
#include "nme/app/DataFolderGuard.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/LocalFileWatch.h"
#include "vuz/VuzUtils.h"
#include "vuz/VuzWorld.h"

namespace kqapp {

using kqcore::Log;
using vuz::LocalFileWatch;
using vuz::VuzUtils;

namespace {
// How often the files are looked at while nothing is written.
constexpr double kLookEvery = 1;

std::string withPaths(const char* message, const std::string& first, const std::string& second) {
    std::string text = message;
    text.replace(text.find("%s"), 2, first);
    text.replace(text.find("%s"), 2, second);
    return text;
}
}  // namespace

std::string App::_shown(const std::string& path) { return nme::app::DataFolderGuard::shownPath(path); }

bool App::_takeInChangedUser() {
    if (!LocalFileWatch::changedUnseen(_userPath) || VuzUtils::isUnreadable(_userPath)) return false;
    Log::info("[APP] " + _shown(_userPath) + " was changed by another hand since the game read or wrote it");
    // Read as at a start: one damaged is set aside and told as ever, and nothing is taken from it.
    Dynamic found = VuzUtils::loadUser(_userPath);
    bool taken = false;
    if (found.isObject()) {
        Dynamic gameIds = Dynamic::array();
        for (const std::string& id : GAME_IDS()) gameIds.push(id);
        // Without a user of its own (signed out) the game takes nothing, but the file is kept.
        taken = !_curUser.isObject() ||
                FoundUserMerge::takeIn(_curUser, found, gameIds, [this](const Dynamic& a, const Dynamic& b) {
                    return vuzSaveIsMoreAdvancedThanOther(a, b);
                });
    }
    _noteFileTroubles();
    if (!taken) return false;
    // What it held is the game's now; the file as it was goes beside, as a damaged one's copy.
    const auto copy = VuzUtils::keepFoundCopy(_userPath);
    _untoldNotices.push_back(withPaths(USER_CHANGED_MESSAGE, _shown(_userPath), copy ? _shown(*copy) : "(no copy)"));
    _showUserAnew();
    return true;
}

void App::_showUserAnew() {
    auto* frontEnd = dynamic_cast<vuz::VuzWorld*>(world.get());
    if (!frontEnd || !_curUser.isObject()) return;
    frontEnd->curUser = _curUser;
    frontEnd->refreshPlayerList(_curUser);
}

void App::_watchLocalFiles(double dt) {
    _sinceFilesLooked += dt;
    if (_sinceFilesLooked < kLookEvery) return;
    _sinceFilesLooked = 0;
    const auto displaced = nme::app::DataFolderGuard::displacedTo();
    if (displaced && displaced != _displacedTold) {
        // Its progress goes where it is told to be (a folder made beside holds nothing yet).
        Log::error("[APP] Another game uses the data folder; this game's files are kept in " + *displaced);
        if (_curUser.isObject()) vuzSetUserAndSave(_curUser);
        VuzUtils::saveSettings(_settings, _settingsPath);
        const std::string folder = _api ? _api->docsDirectory : std::string();
        _untoldNotices.push_back(withPaths(FOLDER_IN_USE_MESSAGE, folder, *displaced));
    }
    _displacedTold = displaced;
    const bool classMode = vuz::FrontEndOptions::truthy(_settings.get("class_mode"));
    // A file still being copied is left until the copy has ended.
    if (!classMode && _curUser.isObject() && LocalFileWatch::changedAndSettled(_userPath) && _takeInChangedUser())
        vuzSetUserAndSave(_curUser);
    // Settings show nothing: one changed is taken in at the game's next write of them.
    if (auto copy = VuzUtils::takeChangedSettingsCopy(_settingsPath))
        _untoldNotices.push_back(withPaths(SETTINGS_CHANGED_MESSAGE, _shown(_settingsPath), _shown(*copy)));
}

}  // namespace kqapp
