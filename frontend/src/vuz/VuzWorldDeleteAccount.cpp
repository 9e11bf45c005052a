// VuzWorld: deleting the account after a warning and the password.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqui/Panel.h"
#include "qorkit/QORGame.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/Consts.h"
#include "vuz/ScreenConfirmPassword.h"
#include "vuz/ScreenDeleteUser.h"
#include "vuz/ScreenDeleteUserConfirm.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using qorkit::Dynamic;

// Walks a user from the delete-account screen through a password prompt to a deletion request, and
// on success to a goodbye screen. The steps after the first are joined by listeners and callbacks
// that hold the world weakly, so a tap or reply that comes after the world is gone does nothing.
// The password prompt gets its action as a callback and knows nothing of deletion itself. On
// success the current user is dropped before the delegate signs out, and the goodbye screen leads
// on to the initial one.
void VuzWorld::transitionToDeleteUser() {
    _ui->transitionToScreen(ScreenDeleteUser::ID, ScreenDeleteUser::_new(_ui->style, _on(&VuzWorld::handleDeleteUserButton)), {}, {},
                            ScreenEntry::SCREEN_OPT_TRANSIENT);
}

void VuzWorld::handleDeleteUserButton(Event* event) {
    if (!event || !event->target) return;
    qorkit::Weak<VuzWorld> self(this);
    switch (event->target->index) {
        case ScreenDeleteUser::BTN_ID_TRANSFER_HELP: qorkit::QORGame::openURL(Consts::URL_TRANSFER_HELP); break;
        case ScreenDeleteUser::BTN_ID_DELETE:
            transitionToConfirmPassword(
                [self](const std::string& password) {
                    if (VuzWorld* w = self.get()) w->handleDeleteUser(password);
                },
                std::string("Delete my account"));
            break;
        case ScreenDeleteUser::BTN_ID_CANCEL: _ui->backButtonActivated(nullptr); break;
        default: break;
    }
}

// The listener keeps its own copy of onConfirm, since it runs long after this call has returned
// and the caller's function object may be gone by then.
void VuzWorld::transitionToConfirmPassword(std::function<void(const std::string&)> onConfirm, const Text& buttonLabel) {
    qorkit::Weak<VuzWorld> self(this);
    auto listener = [self, onConfirm](Event* e) {
        if (VuzWorld* w = self.get()) w->handleConfirmPasswordButton(e, onConfirm);
    };
    _ui->transitionToScreen(ScreenConfirmPassword::ID, ScreenConfirmPassword::_new(_ui->style, listener, buttonLabel));
}

void VuzWorld::handleConfirmPasswordButton(Event* event, const std::function<void(const std::string&)>& onConfirm) {
    if (!event || !event->target) return;
    if (event->target->index == ScreenConfirmPassword::BTN_ID_FORGOT_PASSWORD) {
        transitionToResetPassword(ScreenConfirmPassword::ID, false);
    } else if (event->target->index == ScreenConfirmPassword::BTN_ID_OK && onConfirm) {
        // A field that yields no text is passed on as an empty string, so onConfirm still runs;
        // handleDeleteUser sends the password on without looking at it.
        onConfirm(VuzUtils::getEventText(*event, ScreenConfirmPassword::TXT_ID_CONFIRM_PASSWORD).value_or(""));
    }
}

void VuzWorld::handleDeleteUser(const std::string& password) {
    // One request at a time, behind the overlay: repeated taps must not send repeated deletions.
    if (_deleteUserPending || !_api) return;
    // Both reply handlers clear this flag, so the user can try again after a failure. Without an
    // _api the method returns above and the flag is never left set.
    _deleteUserPending = true;
    _ui->presentLoading();
    qorkit::Weak<VuzWorld> self(this);
    auto deleted = [self] {
        VuzWorld* w = self.get();
        if (!w) return;
        w->_deleteUserPending = false;
        if (w->_analytics) w->_analytics->log("user_delete_success");
        w->_ui->dismissLoading();
        // The deleted account is not kept as the current user while the goodbye screen shows.
        w->setCurrentUser(Dynamic());
        if (w->delegate) w->delegate->vuzSignOut();
        w->transitionToDeleteUserConfirm();
    };
    _api->userDelete(
        password, [deleted](const Dynamic&) { deleted(); },
        [self](int, const Dynamic&) {
            VuzWorld* w = self.get();
            if (!w) return;
            w->_deleteUserPending = false;
            if (w->_analytics) w->_analytics->log("user_delete_fail");
            w->_ui->presentErrorAndDismissLoading(std::string("Unrecognised password"));
        });
}

void VuzWorld::transitionToDeleteUserConfirm() {
    // Emptied so that Back can't lead from the goodbye screen into screens of the deleted account.
    _ui->clearStack();
    qorkit::Weak<VuzWorld> self(this);
    // Whatever event the goodbye screen sends moves on to the initial screen. The stack is cleared
    // once more, so the goodbye screen doesn't stay beneath it.
    auto listener = [self](Event*) {
        VuzWorld* w = self.get();
        if (!w) return;
        w->_ui->clearStack();
        w->transitionToInitialScreen(std::nullopt);
    };
    _ui->transitionToScreen(ScreenDeleteUserConfirm::ID, ScreenDeleteUserConfirm::_new(_ui->style, listener));
}

}  // namespace vuz
