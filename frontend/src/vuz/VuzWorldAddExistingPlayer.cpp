// VuzWorld: adding a pupil's school player to the family's user.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqui/Panel.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/ErrorCode.h"
#include "vuz/ScreenAddExistingPlayer.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using kqcore::net::WebUtils;
using qorkit::Dynamic;

// Attaches a player who already has a school login to the current user. The screen's OK button
// carries name, password and class code to handleAddPlayer, which validates them and then either
// hands over to the player login or asks the service for a guardianship. The service's answer
// comes back through one of two callbacks: success stores the returned player and shows the list,
// failure only shows an error.
void VuzWorld::transitionToAddExistingPlayer() {
    _ui->transitionToScreen(ScreenAddExistingPlayer::ID,
                            ScreenAddExistingPlayer::_new(_ui->style, _on(&VuzWorld::handleAddExistingPlayerButton)));
}

void VuzWorld::handleAddExistingPlayerButton(Event* event) {
    if (!event || !event->target) return;
    if (event->target->index == ScreenAddExistingPlayer::BTN_ID_OK)
        handleAddPlayer(VuzUtils::getEventText(*event, ScreenAddExistingPlayer::TXT_ID_NAME),
                        VuzUtils::getEventText(*event, ScreenAddExistingPlayer::TXT_ID_PASSWORD),
                        VuzUtils::getEventText(*event, ScreenAddExistingPlayer::TXT_ID_CLASS_CODE));
    else if (event->target->index == ScreenAddExistingPlayer::BTN_ID_NO_SCHOOL_LOGIN)
        _ui->transitionBack(true);
}

void VuzWorld::handleAddPlayer(const Text& name, const Text& password, const Text& classCode) {
    // A true result means an error was shown, so nothing is sent for input that fails validation.
    int code = VuzUtils::validatePlayerSignInInfoAcceptable(name.value_or(""), password, classCode);
    if (_ui->presentErrorIfNeededAndDismissLoading(code)) return;
    if (!WebUtils::userIsLoggedInOrAnon(curUser)) {
        handlePlayerLogin(name, password, classCode, false);
        return;
    }
    // A name already on this user is turned down here, before the loading panel goes up and
    // without a request.
    if (WebUtils::userIsSecondaryGuardianOfPlayerWithName(curUser, name.value_or(""))) {
        _ui->presentErrorAndDismissLoading(std::string("You've already added a player with this name."));
        return;
    }
    _ui->presentLoading();
    // The reply can arrive after this world is gone, so the callbacks hold a weak reference and do
    // nothing then.
    qorkit::Weak<VuzWorld> self(this);
    // A class code that is absent or does not parse is sent as 0.
    _api->guardianshipCreate(
        name, password, classCode ? qorkit::parseInt(*classCode).value_or(0) : 0,
        [self](const Dynamic& answer) {
            if (VuzWorld* w = self.get()) w->handleGuardianshipCreateSuccess(answer);
        },
        [self](int status, const Dynamic& message) {
            if (VuzWorld* w = self.get()) w->handleGuardianshipCreateFail(status, message);
        });
}

void VuzWorld::handleGuardianshipCreateSuccess(const Dynamic& answer) {
    if (_analytics) _analytics->log("guardianship_create_success");
    _ui->dismissLoading();
    // The player has to be on curUser before the next line, which builds the list from it.
    addPlayerToCurrentUserAndSave(answer.get("player"));
    transitionToPlayerList(curUser);
}

void VuzWorld::handleGuardianshipCreateFail(int status, const Dynamic&) {
    // Status 422 gives ADD_PLAYER_FAILED; another status, such as 500, gives REQUEST_FAILED.
    _ui->presentErrorIfNeededAndDismissLoading(status == 422 ? ErrorCode::ADD_PLAYER_FAILED : ErrorCode::REQUEST_FAILED);
}

}  // namespace vuz
