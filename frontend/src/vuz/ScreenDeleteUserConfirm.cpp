/*
 * Builds the farewell panel, whose single button reports to the listener.
 */
#include "vuz/ScreenDeleteUserConfirm.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

// Performs no deletion and checks no result. The text states that the account is already gone, so
// show this panel after the deletion has succeeded, not while a request is still running.
Ref<kqui::Panel> ScreenDeleteUserConfirm::_new(const Dynamic& style, const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addImage(assets::QORAssets::getGraphic(std::string(Consts::ICON_GOODBYE_PATH)));
    panel->addText("You'll be missed", style["titleTextStyle"], 0.5);
    panel->addText("We have now permanently deleted your user account. You are always welcome to join the KWQ family "
                   "again.");
    panel->addButton(kqui::ElementContent::fromString("Ok"), listener, BTN_ID_OK, style["safeButtonStyle"]);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
