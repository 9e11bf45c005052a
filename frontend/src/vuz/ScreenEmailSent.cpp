/*
 * Builds the notice that a password reset link was sent. It sends no mail: the back button and the
 * resend link report to the listener, which does the work.
 */
#include "vuz/ScreenEmailSent.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenEmailSent::_new(const Dynamic& style, const Listener& listener,
                                       const std::optional<std::string>& backButtonText) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addText("Email has been sent", style["titleTextStyle"], 0.5);
    panel->addText("Please check your inbox and click on the received link to reset password");
    panel->addImage(assets::QORAssets::getGraphic(std::string(Consts::ICON_EMAIL_SENT_PATH)));
    // The caller can name the place the flow goes back to; without a text the button reads "Back
    // to login".
    panel->addButton(kqui::ElementContent::fromString(backButtonText.value_or("Back to login")), listener,
                     BTN_ID_BACK_TO_SOURCE);
    // Has its own id, so the listener can tell a resend from going back.
    panel->addTextLink("Didn't receive the link? <u>resend</u>", listener, BTN_ID_RESEND, style["smallTextStyle"]);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
