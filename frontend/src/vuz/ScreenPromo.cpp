/*
 * Turns a list of items into pressable cards in a two-column panel, leaving out the item whose id
 * equals productId. Each card is built around its image: the image is sized first, and the backing
 * and the description are placed from its measured width and height.
 */
#include "vuz/ScreenPromo.h"

#include "kqui/Button.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenPromo::_new(const Dynamic& style, const Dynamic& items,
                                   const std::optional<std::string>& productId, const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 1300, -1, false);
    panel->setColumnSize(0.5);
    panel->componentPadding = 20;
    // The column size must be set before this width is read.
    double imageWidth = panel->get_columnWidth() - 60;
    for (size_t i = 0; i < items.size(); ++i) {
        Dynamic item = items.get(i);
        Dynamic id = item.get("id");
        // Skipping doesn't renumber the rest: with item 2 left out of four, the buttons report 10,
        // 11 and 13. Without a productId no item is skipped.
        if (productId && id.isString() && id.asString() == *productId) continue;
        Ref<kqui::Button> button = make<kqui::Button>();
        Dynamic path = item.get("imgPath");
        display::QORVisual* image =
            button->addVisual(assets::QORAssets::getGraphic(path.isString() ? std::optional(path.asString()) : std::nullopt));
        image->setSize(imageWidth, 99999, true);
        double W = image->get_width(), H = image->get_height();
        button->index = BTN_ID_FIRST_ITEM + int(i);
        button->set_zIndex(10);
        if (listener) button->get_onActivate().connect(listener);

        Ref<sys::flash::Draw> card = make<sys::flash::Draw>(0xFFFFFFu);
        // For a 500 by 300 image the backing is 540 by 520. Anchored at its top edge at y = -170,
        // it leaves 20 units around the image's top and sides and 200 below for the text.
        card->fillColor(0xFFFFFF, double(0xAA) / 255).rectangle(0, 0, W + 40, H + 40 + 180, 20);
        display::QORVisual* cardVis = button->addVisual(card);
        cardVis->setAnchor(0.5, 0);
        cardVis->setPosition(0, -20 - H / 2);
        // The backing is added after the image, so it needs a lower z index to lie behind it.
        cardVis->set_zIndex(-1);

        Dynamic desc = item.get("desc");
        Ref<text::QORText> label = panel->createText(desc.isString() ? desc.asString() : "", style["smallTextStyle"]);
        button->addObject(label.get());
        // The wrapping width has to be set before the lines are counted below.
        label->set_textWidth(int(W));
        auto* tv = dynamic_cast<text::QORTextVisual*>(label->visual);
        double L = tv ? tv->get_lineHeight() : 0;
        double n = tv ? double(tv->lineMetrics.size()) : 1;
        if (label->visual) label->visual->setAnchor(0.5, 1);
        // The label is anchored at its bottom, so half the text height is added to keep its middle
        // at H / 2 + 90. With H = 300 and two lines of 30, the bottom is at 270 and the text is
        // centred on 240.
        label->setPosition(0, H / 2 + 90 + L * n / 2);
        panel->addObjectToPanel(*button);
    }
    return panel;
}

}  // namespace vuz
