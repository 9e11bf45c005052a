/*
 * Builds a panel with an instruction, an e-mail field and a confirming button. The address is
 * neither read nor checked here; that is left to the listener, with TXT_EMAIL_ID naming the field.
 */
#include "vuz/ScreenResetPassword.h"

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

Ref<kqui::Panel> ScreenResetPassword::_new(const Dynamic& style, const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addText("Send a link to your email to reset your password");
    panel->addTextField(
        Dynamic::object({{"text", "Enter email"},
                         {"image", assets::QORAssets::getGraphic(std::string(Consts::ICON_EMAIL_PATH))}}),
        "", nullptr, TXT_EMAIL_ID);
    // No id is passed, so the listener gets addButton's default one.
    panel->addButton(kqui::ElementContent::fromString("Ok"), listener);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
