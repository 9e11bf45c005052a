/*
 * Builds the panel that sells the benefits of an account, laid out as three columns of icon over
 * text, with a button that reports to the listener.
 */
#include "vuz/ScreenJoin.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/VuzUtils.h"

namespace vuz {

namespace {
struct Benefit {
    const char* image;
    const char* text;
};
constexpr Benefit kBenefits[] = {
    {"kqoog/assets/icon_join_upload.png", "Safely store your game progress in the cloud"},
    {"kqoog/assets/icon_join_sync.png", "Continue your saved game on any device"},
    {"kqoog/assets/icon_join_players.png", "Use the same players in all Wisp Academy games"},
};
}  // namespace

qorkit::Ref<kqui::Panel> ScreenJoin::_new(const qorkit::Dynamic& style,
                                          std::function<void(qorkit::ui::QORUIEvent*)> listener) {
    auto panel = VuzUtils::createPanel(style, 1120);
    panel->addText("Why create a Wisp Academy account?", style.get("titleTextStyle"), 0.5);
    panel->setColumnSize(0.33, 20);
    // All the icons go in before the texts, so that they fill the first row and each text lands
    // under its own icon. A single loop would mix icons and texts in one row.
    for (const Benefit& b : kBenefits) panel->addImage(qorkit::assets::QORAssets::getGraphic(std::string(b.image)));
    for (const Benefit& b : kBenefits) panel->addText(b.text, style.get("smallTextStyle"));
    panel->setColumnSize(0);
    panel->addPadding();
    // This is the last use of the listener, so it can be moved.
    panel->addButton(kqui::ElementContent::fromString("Get started"), std::move(listener), BTN_ID_GET_STARTED,
                     style.get("tertiaryButtonStyle"));
    panel->addBackground(1.0);
    return panel;
}

}  // namespace vuz
