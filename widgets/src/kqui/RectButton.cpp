// Sizing and drawing of the rectangular button from its content and style.
#include "kqui/RectButton.h"

#include "kqcore/Content.h"
#include "kqui/Style.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextUtils.h"
#include "qorkit/text/QORTextVisual.h"

#include <cmath>

namespace kqui {

using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;

// Builds a button's background drawing, label and optional image in init, working out a size
// passed as -1 from the font, the text and the image. Height is settled first, since the default
// padding and the image's size limit depend on it; width then follows from padding, text and
// image. The style's type picks between a tab with a bar along its bottom and a pill. setText
// changes the label that init makes, so init has to run first.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RectButton>("kqui.RectButton", "kqui.Button")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              auto at = [&](std::size_t i) { return i < a.size() ? a[i] : Dynamic(); };
                              auto size = [&](std::size_t i) { return at(i).isNumber() ? at(i).asFloat() : -1.0; };
                              return Ref<qorkit::RefCounted>(make<RectButton>(at(0), at(1), size(2), size(3)));
                          }));

RectButton::RectButton() = default;
RectButton::~RectButton() = default;

void RectButton::init(const Dynamic& content, const Dynamic& style, double width, double height) {
    label.reset();
    iconVis.reset();
    Button::init();

    const int type = int(Style::number(style, "type", TYPE_ID_NORMAL));
    Ref<qorkit::text::IFont> font = Style::font(style);
    if (!font) font = kqcore::Content::readableFont();
    const double textSize = Style::number(style, "textSize", 30);

    std::optional<std::string> text;
    double h = height;
    if (!content.isNullOrUndefined()) {
        if (Style::has(content, "text")) text = content.get("text").toString();
        if (Style::has(content, "image")) iconVis = make<qorkit::display::QORVisual>(content.get("image").asRef());
        if (height == -1) h = font ? font->get_lineHeight() * (textSize / font->get_size()) : 0;
    }
    // Without a padding field a normal button pads by half its height. A computed line height of
    // 30 gives 15, so h ends as 45; a given height is not changed, and the padding then counts in
    // a computed width alone.
    const double padding = Style::has(style, "padding") ? Style::number(style, "padding", 0)
                                                         : (type == TYPE_ID_NORMAL ? h * 0.5 : 0);
    if (height == -1) h += padding;
    // Has to come before the width is summed, so that the button is measured with the shrunken
    // image. At h 45 an image taller than 35 is brought down to 35.
    if (iconVis && iconVis->get_height() + 10 > h) iconVis->setSize(9999999, h - 10, true);

    double w = width;
    if (width == -1) {
        w = text && font ? padding + qorkit::text::QORTextUtils::getWidthForString(*text, *font, textSize) : 0;
        if (iconVis) w += iconVis->get_width();
    }

    Ref<qorkit::sys::flash::Draw> d = createDrawForStyle(style);
    label = make<qorkit::text::QORTextVisual>();
    label->setContents(text, font, 0);
    label->set_textWidth(int(std::trunc(w)));
    label->set_textColor(int(Style::color(style, "textColor", 0xFF00AAD1)));
    label->set_textSize(textSize);
    label->setAnchor(0.5, 0.5);

    if (type == TYPE_ID_TAB) {
        const double labelWidth = label->get_width();
        const double imageShare = iconVis ? iconVis->get_width() + 20 : 0;
        // For a label 100 wide and an image 30 wide, imageShare is 50 and the bar is 190. The
        // label's centre moves right by 25 and the image's left edge lands at -75, so the pair
        // spans -75 to 75 with a gap of 20.
        const double barWidth = labelWidth + imageShare + 40;
        d->fillColor(0xFFFFFF, 0).rectangle(0, 0, w, h, 0);
        d->fillColor(Style::color(style, "fillColor", 0xFF7E64AB), 1).rectangle((w - barWidth) * 0.5, h - 12, barWidth, 12);
        label->setPosition(imageShare * 0.5, 0);
        if (iconVis) {
            iconVis->setAnchor(0, 0);
            iconVis->setPosition(-(labelWidth + 20) * 0.5 - iconVis->get_width() * 0.5, -iconVis->get_height() * 0.5);
        }
    } else {
        d->rectangle(0, 0, w, h, h * 0.5 - 0.01);
        if (iconVis) {
            // Puts the image's left edge 5 inside the button's left edge. The label makes room by
            // half the image width when the width was computed; at a given width it stays in the
            // middle.
            iconVis->setPosition(iconVis->get_width() * 0.5 - w * 0.5 + 5, 0);
            if (width == -1) label->setPosition(iconVis->get_width() * 0.5, 0);
        }
    }
    addVisual(d);
    add(label.get());
    if (iconVis) add(iconVis.get());
}

void RectButton::setText(const std::optional<std::string>& text) {
    label->set_text(text);
    label->setAnchor(0.5, 0.5);
}

}  // namespace kqui
