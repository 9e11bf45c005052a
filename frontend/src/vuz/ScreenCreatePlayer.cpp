/*
 * Builds the panel for naming a new player, with one link below it whose wording and id depend on
 * whether an existing player can be added right away. The panel creates no player; Ok and the link
 * report to the listener.
 */
#include "vuz/ScreenCreatePlayer.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "kqui/TextField.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenCreatePlayer::_new(const Dynamic& style, const Listener& listener,
                                          std::optional<bool> canAddExistingPlayer) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addText("Create a player", style["titleTextStyle"]);
    Ref<kqui::TextField> name =
        panel->addTextField(kqui::ElementContent::fromString("Enter player's first name"), "", nullptr, TXT_ID_NAME);
    name->maxLength = 20;
    // Ties the field to the Ok button, which must therefore be added first.
    name->nextButton = panel->addButton(kqui::ElementContent::fromString("Ok"), listener, BTN_ID_OK).get();
    panel->addBackground();
    // An absent value counts as false and gives the sign-up link. The two links have different
    // ids, so the listener need not know which was shown.
    if (canAddExistingPlayer.value_or(false))
        panel->addTextLink("Got login details from school?\n<u>Add existing player</u>", listener, BTN_ID_HAVE_LOGIN,
                           style["smallTextStyle"]);
    else
        panel->addTextLink("To add an existing player <u>sign up or log in</u>", listener, BTN_ID_SIGN_UP_OR_LOGIN,
                           style["smallTextStyle"]);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
