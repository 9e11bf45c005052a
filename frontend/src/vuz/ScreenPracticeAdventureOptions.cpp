/*
 * Builds a panel with a title and three buttons that share the caller's listener, so the button id
 * is what tells the choices apart.
 */
#include "vuz/ScreenPracticeAdventureOptions.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "vuz/KQ123Strings.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenPracticeAdventureOptions::_new(const Dynamic& style, const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    // The title is closed off as the header before the padding and buttons are added, so these
    // calls must keep their order.
    panel->addText(KQ123Strings::TitleAdventureOptions, style["titleTextStyle"], 0.5);
    panel->endHeader();
    panel->addPadding();
    panel->addButton(kqui::ElementContent::fromString(KQ123Strings::BtnQuickPlay), listener, BTN_ID_QUICK_PLAY,
                     style["safeButtonStyle"]);
    panel->addButton(kqui::ElementContent::fromString(KQ123Strings::BtnChooseGPCs), listener, BTN_ID_CUSTOM);
    panel->addButton(kqui::ElementContent::fromString(KQ123Strings::BtnChooseGPCSet), listener, BTN_ID_SET);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
