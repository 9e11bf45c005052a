/*
 * Draws a pill with its shadow as the button's background and lays a text visual over it. The
 * style decides about the outline, the selected background and the label colour. The label and
 * colour accessors go straight to the text visual, so they need init to have run.
 */
#include "kqcore/ui/RectButton.h"

#include "kqcore/Content.h"
#include "kqcore/ui/UIConsts.h"

#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextVisual.h"

namespace kqcore::ui {

using qorkit::Ref;

Ref<Button::Draw> RectButton::_background(double width, double height, bool outlined, uint32_t colour,
                                          uint32_t outlineColour) {
    Ref<Draw> drawing = qorkit::make<Draw>();
    drawing->fillColor(0x000000, 0.2);
    // The shadow is drawn first so that the face covers all but its lower edge. A corner radius of
    // half the height gives the round ends: 30 for a height of 60.
    drawing->rectangle(0, SHADOW_OFFSET_Y, width, height, height / 2);
    createEmptyVisForStyle(outlined, colour, outlineColour, drawing);
    drawing->rectangle(0, 0, width, height, height / 2);
    return drawing;
}

void RectButton::init(double width, double height, int style, uint32_t faceColour, uint32_t selectedColour,
                      uint32_t outlineColour, const std::string& label, int textSize) {
    _text = nullptr;
    Button::init();
    _normalBackground = _background(width, height, style != 0, faceColour, outlineColour);
    addVisual(_normalBackground);
    uint32_t labelColour = 0xFFFFFF;
    // Style 1 alone gets a selected background; other non-zero styles only get the outline.
    if (style == 1) {
        _selectedBackground = _background(width, height, true, selectedColour, outlineColour);
        // An outline colour with a zero top byte counts as not set: 0xFFCC0000 colours the label,
        // while 0x00CC0000 gives the default blue.
        labelColour = (outlineColour >> 24) == 0 ? 0x5EA6C8 : outlineColour;
    }
    Ref<qorkit::text::QORTextVisual> text = qorkit::make<qorkit::text::QORTextVisual>();
    // _text does not own the visual; the local reference keeps it alive until add hands it to the
    // button.
    _text = text.get();
    _text->set_textWidth(static_cast<int>(width));
    _text->set_textSize(textSize);
    _text->set_textColor(static_cast<int>(labelColour));
    _text->set_textAlign(2);
    _text->set_font(Content::primaryFont());
    _text->setPosition(0, -4);
    _text->set_text(label);
    add(text);
}

std::optional<std::string> RectButton::get_label() const { return _text->text; }

std::optional<std::string> RectButton::set_label(const std::optional<std::string>& label) {
    return _text->set_text(label);
}

int RectButton::get_textColor() const { return _text->textColor; }

int RectButton::set_textColor(int colour) { return _text->set_textColor(colour); }

}  // namespace kqcore::ui
