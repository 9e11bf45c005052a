/*
 * Builds the update prompt in one of two forms, chosen by the forced flag, which changes both the
 * message and the set of buttons. All presses go to one listener, which can tell the buttons apart
 * by id.
 */
#include "vuz/ScreenUpdatePrompt.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

namespace vuz {

qorkit::Ref<kqui::Panel> ScreenUpdatePrompt::_new(const qorkit::Dynamic& style, bool forced,
                                                  std::function<void(qorkit::ui::QORUIEvent*)> listener) {
    auto panel = VuzUtils::createPanel(style, 990);
    // The panel is given the screen's ID as its name, so it can be recognised by it.
    panel->name = ID;
    panel->componentPadding = 40;
    panel->addImage(qorkit::assets::QORAssets::getGraphic(std::string("kqoog/assets/icon_warning.png")));
    panel->addText("Update available", style.get("titleTextStyle"), 0.5);
    panel->addText(forced ? "To play please update to the latest version of the game."
                          : "For the best experience we recommend updating to the latest version of the game.");
    panel->addButton(kqui::ElementContent::fromString("Update"), listener, BTN_ID_UPDATE, style.get("safeButtonStyle"));
    // When forced, no skip button is made, so BTN_ID_UPDATE is the only id this panel's buttons
    // can report.
    if (!forced)
        panel->addButton(kqui::ElementContent::fromString("Skip"), listener, BTN_ID_SKIP, style.get("dangerButtonStyle"));
    panel->addBackground(Consts::POP_UP_PANEL_ALPHA);
    return panel;
}

}  // namespace vuz
