/*
 * Builds the loading panel from an icon, one text and a background, and names it with the screen
 * id.
 */
#include "vuz/ScreenLoading.h"

#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

namespace vuz {

qorkit::Ref<kqui::Panel> ScreenLoading::_new(const qorkit::Dynamic& style, const std::optional<std::string>& text,
                                             const qorkit::Ref<qorkit::RefCounted>& icon) {
    auto panel = VuzUtils::createPanel(style, 500);
    panel->name = ID;
    // A null icon falls back to the stock one. For the text only nullopt gives "Loading"; an empty
    // string stays empty.
    panel->addImage(icon ? icon : qorkit::assets::QORAssets::getGraphic(std::string(ICON_PATH)));
    panel->addText(text.value_or("Loading"));
    panel->addBackground(Consts::POP_UP_PANEL_ALPHA);
    return panel;
}

}  // namespace vuz
