/*
 * Builds the first panel a user meets, offering login, sign-up and, unless it is hidden, play
 * without an account. All of these share one listener and differ by id.
 */
#include "vuz/ScreenLanding.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "vuz/VuzUtils.h"

namespace vuz {

qorkit::Ref<kqui::Panel> ScreenLanding::_new(const qorkit::Dynamic& style,
                                             std::function<void(qorkit::ui::QORUIEvent*)> listener,
                                             bool hideNoAccount) {
    auto panel = VuzUtils::createPanel(style, 990, std::nullopt, true);
    // A negative padding takes space away, drawing the heading upwards.
    panel->addPadding(-30);
    panel->addText("Got an existing Wisp\nAcademy account?");
    panel->addButton(kqui::ElementContent::fromString("Login"), listener, BTN_ID_LOGIN, style.get("primaryButtonStyle"));
    panel->addDivider(nullptr, std::string("or"));
    panel->addButton(kqui::ElementContent::fromString("Sign up"), listener, BTN_ID_SIGN_UP,
                     style.get("tertiaryButtonStyle"));
    // With hideNoAccount set the link is never created, so its id cannot reach the listener from
    // this panel.
    if (!hideNoAccount)
        panel->addTextLink("I want to <u>play without an account</u>", listener, BTN_ID_PLAY_WITHOUT_ACCOUNT);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
