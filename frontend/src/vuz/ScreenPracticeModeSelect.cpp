/*
 * Builds a panel with a line of text and two buttons that share one listener; their ids, 43 and
 * 44, keep the choices apart.
 */
#include "vuz/ScreenPracticeModeSelect.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "vuz/KQ123Strings.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenPracticeModeSelect::_new(const Dynamic& style, const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 1120, -1, false);
    panel->addText(KQ123Strings::InfoPracticeMode);
    panel->addButton(kqui::ElementContent::fromString(KQ123Strings::Btn10MinuteAdventure), listener,
                     BTN_ID_10_MINUTE_ADVENTURE);
    // Only this button names a style; the one above leaves it to addButton's default.
    panel->addButton(kqui::ElementContent::fromString(KQ123Strings::BtnSingleMinigame), listener,
                     BTN_ID_SINGLE_MINIGAME, style["tertiaryButtonStyle"]);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
