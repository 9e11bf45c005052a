/*
 * Builds the menu of actions for one player, headed by the player's name. The buttons report to
 * the listener by id, and nothing about the player is changed here.
 */
#include "vuz/ScreenEditPlayer.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenEditPlayer::_new(const Dynamic& style, const Listener& listener, const Dynamic& player,
                                        std::optional<bool> showChangeStage) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    Dynamic name = player.get("name");
    // Fitting needs the panel, so it must exist first. A name that is missing or not a string
    // gives an empty heading.
    panel->addText(VuzUtils::fitNameToPanel(*panel, name.isString() ? name.asString() : "", NAME_LINES));
    panel->endHeader();
    panel->addPadding();
    panel->componentPadding = 40;
    Dynamic tertiary = style["tertiaryButtonStyle"];
    panel->addButton(kqui::ElementContent::fromString("Change name"), listener, BTN_ID_CHANGE_NAME, tertiary);
    // An absent flag hides the stage button; the ids of the others stay the same either way.
    if (showChangeStage.value_or(false))
        panel->addButton(kqui::ElementContent::fromString("Change stage"), listener, BTN_ID_CHANGE_STAGE, tertiary);
    panel->addButton(kqui::ElementContent::fromString("Delete"), listener, BTN_ID_DELETE, tertiary);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
