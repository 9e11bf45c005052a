/*
 * Builds the panel on which the user types the password again before account deletion. It checks
 * nothing itself: the Ok button and the forgotten-password link both report to the listener under
 * their own ids.
 */
#include "vuz/ScreenConfirmPassword.h"

#include "kqui/Button.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "kqui/TextField.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenConfirmPassword::_new(const Dynamic& style, const Listener& listener,
                                             const std::optional<std::string>& buttonLabel) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addText("To delete your account, please re-enter your password");
    Ref<kqui::TextField> field = panel->addTextField(
        Dynamic::object({{"image", assets::QORAssets::getGraphic(std::string(Consts::ICON_PASSWORD_PATH))},
                         {"text", "Enter password"}}),
        "", nullptr, TXT_ID_CONFIRM_PASSWORD);
    // Masks the typed characters with asterisks on screen.
    field->set_hideChar(std::string("*"));
    panel->addTextLink("<u>Forgot your password?</u>", listener, BTN_ID_FORGOT_PASSWORD, style["smallTextStyle"], 0);
    // An absent label falls back to "Ok", while a present but empty string is used as it is.
    Ref<kqui::Button> ok = panel->addButton(kqui::ElementContent::fromString(buttonLabel.value_or("Ok")), listener,
                                            BTN_ID_OK, style["tertiaryButtonStyle"]);
    // nextButton takes a plain pointer to an existing button, so this link can be made just after
    // the button is added.
    field->nextButton = ok.get();
    panel->addBackground();
    return panel;
}

}  // namespace vuz
