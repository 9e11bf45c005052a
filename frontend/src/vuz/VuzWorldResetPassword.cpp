// VuzWorld: asking for a password reset e-mail and returning to the screen it was asked from.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqui/Panel.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/ErrorCode.h"
#include "vuz/ScreenEmailSent.h"
#include "vuz/ScreenResetPassword.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using qorkit::Dynamic;

// Carries a reset request from the address form through the server call to the confirmation
// screen. The source string travels through each listener and the success callback, because it is
// the id of the screen to return to at the end. Callbacks hold the world weakly, so a late reply
// does nothing once it is gone. Resending from the confirmation opens the form again with the same
// source and the reuse option.
void VuzWorld::transitionToResetPassword(const std::string& source, bool replace) {
    if (_analytics) _analytics->log("password_reset_visit");
    qorkit::Weak<VuzWorld> self(this);
    auto listener = [self, source](Event* e) {
        if (VuzWorld* w = self.get()) w->handleResetPasswordButton(e, source);
    };
    _ui->transitionToScreen(ScreenResetPassword::ID, ScreenResetPassword::_new(_ui->style, listener), {}, {},
                            replace ? ScreenEntry::SCREEN_OPT_REUSE : 0);
}

void VuzWorld::handleResetPasswordButton(Event* event, const std::string& source) {
    Text address = event ? VuzUtils::getEventText(*event, ScreenResetPassword::TXT_EMAIL_ID) : std::nullopt;
    // Checked before the loading display goes up, so a refused address costs no request and leaves
    // the form ready for another try.
    if (!VuzUtils::validateEmail(address)) {
        _ui->presentErrorAndDismissLoading(VuzUtils::getMessageForError(ErrorCode::EMAIL_INVALID));
        return;
    }
    // From here on each reply has to take the loading display down: the success handler calls
    // dismissLoading, the failure handler does it along with its error.
    _ui->presentLoading();
    qorkit::Weak<VuzWorld> self(this);
    _api->userResetPassword(
        address,
        [self, source](const Dynamic& data) {
            if (VuzWorld* w = self.get()) w->handleResetPasswordSuccess(data, source);
        },
        [self](int status, const Dynamic& message) {
            if (VuzWorld* w = self.get()) w->handleResetPasswordFail(status, message);
        });
}

void VuzWorld::handleResetPasswordSuccess(const Dynamic&, const std::string& source) {
    if (_analytics) _analytics->log("password_reset_success");
    _ui->dismissLoading();
    transitionToEmailSent(source);
}

void VuzWorld::handleResetPasswordFail(int status, const Dynamic&) {
    if (_analytics) _analytics->log("password_reset_fail");
    // A 404 means that the address belongs to no account; other statuses share one general
    // message.
    _ui->presentErrorIfNeededAndDismissLoading(status == 404 ? ErrorCode::EMAIL_UNKNOWN : ErrorCode::REQUEST_FAILED);
}

void VuzWorld::transitionToEmailSent(const std::string& source) {
    // A request that came from "login" passes no label for the back button, leaving that choice to
    // the screen; other sources get "Go back".
    Text backLabel = source == "login" ? std::nullopt : std::optional<std::string>("Go back");
    qorkit::Weak<VuzWorld> self(this);
    auto listener = [self, source](Event* e) {
        if (VuzWorld* w = self.get()) w->handleEmailSentButton(e, source);
    };
    _ui->transitionToScreen(ScreenEmailSent::ID, ScreenEmailSent::_new(_ui->style, listener, backLabel), {}, {},
                            ScreenEntry::SCREEN_OPT_TRANSIENT);
}

void VuzWorld::handleEmailSentButton(Event* event, const std::string& source) {
    if (!event || !event->target) return;
    // Works only while source is a screen id, since it is handed straight to the screen stack.
    if (event->target->index == ScreenEmailSent::BTN_ID_BACK_TO_SOURCE) _ui->transitionBackToScreenId(source);
    else if (event->target->index == ScreenEmailSent::BTN_ID_RESEND) transitionToResetPassword(source, true);
}

}  // namespace vuz
