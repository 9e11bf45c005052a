/*
 * Builds the warning shown before an account is deleted. It deletes nothing: the help link, the
 * delete button and the cancel button all call one listener, which tells them apart by id.
 */
#include "vuz/ScreenDeleteUser.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenDeleteUser::_new(const Dynamic& style, const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addImage(assets::QORAssets::getGraphic(std::string(Consts::ICON_WARNING_PATH)));
    // The whole warning is one text link; the tags just underline the part that reads as the link.
    panel->addTextLink("Deleting your account means also deleting all the players on your account. They will lose all "
                       "their monsters and game progress. You cannot undo this. Find out how to <u>transfer players "
                       "to another account</u> before deleting yours.",
                       listener, BTN_ID_TRANSFER_HELP);
    // Set before the buttons are added, so that the new spacing is in force for them.
    panel->componentPadding = 40;
    // The danger and safe styles set the two choices apart, since both buttons are built the same
    // way.
    panel->addButton(kqui::ElementContent::fromString("Yes, I'm sure. Delete my account"), listener, BTN_ID_DELETE,
                     style["dangerButtonStyle"]);
    panel->addButton(kqui::ElementContent::fromString("No, I've changed my mind"), listener, BTN_ID_CANCEL,
                     style["safeButtonStyle"]);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
