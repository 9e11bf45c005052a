/*
 * Lays out one card per game edition side by side under a title, each with a logo, a description,
 * a "More" button and a round choose button. All the buttons share one listener, and the id tells
 * both the kind of button and the edition's index.
 */
#include "vuz/ScreenChooseGame.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "vuz/Consts.h"
#include "vuz/KQ123Strings.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenChooseGame::_new(const Dynamic& style, const Listener& listener, const Dynamic& editions) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 1120, -1, false);
    panel->addText(KQ123Strings::TitleChooseGame, style["titleTextStyle"], 0.5);
    Ref<RefCounted> tick = assets::QORAssets::getGraphic(std::string(Consts::ICON_TICK_PATH));
    size_t n = editions.size();
    // Cards share the 1120 width with gaps of 20: three editions give (1120 - 40) / 3 = 360 each.
    // The check avoids dividing by zero when the list is empty.
    double w = n > 0 ? (1120 - 20 * (double(n) - 1)) / double(n) : 0;
    for (size_t i = 0; i < n; ++i) {
        Dynamic edition = editions.get(i);
        Ref<kqui::Panel> card = VuzUtils::createPanel(style, w, 925, false);
        card->set_edgePadding(10);
        card->addPadding(20);
        Dynamic logo = edition.get("logo_path");
        card->addImage(assets::QORAssets::getGraphic(logo.isString() ? std::optional(logo.asString()) : std::nullopt));
        // The longest description takes ten lines: it starts close under the logo and "More" stands
        // clear below it, the choose button at the card's foot.
        card->setNextComponentY(225);
        Dynamic info = edition.get("info");
        card->addText(info.isString() ? info.asString() : "", style["smallTextStyle"]);
        // A fixed height, whatever the length of the text, keeps the buttons level across the
        // cards.
        card->setNextComponentY(730);
        // The index is added to a start value, so the number of editions must stay below the
        // distance between the two start values or the ids would collide.
        card->addButton(kqui::ElementContent::fromString("More"), listener, BTN_ID_MORE_START + int(i), nullptr, 300);
        card->setNextComponentY(860);
        Ref<kqui::RoundButton> choose =
            card->addRoundButton(50, std::nullopt, tick, listener, BTN_ID_GAME_START + int(i));
        if (choose->iconVisual) choose->iconVisual->setColorInt24(0xFFFFFF, 1);
        card->addBackground();
        // With three cards of 360 the left edges are 0, 380 and 760, and the last card ends at
        // exactly 1120.
        card->setPosition(double(i) * (w + 20), 120);
        panel->addObject(card.get());
    }
    return panel;
}

}  // namespace vuz
