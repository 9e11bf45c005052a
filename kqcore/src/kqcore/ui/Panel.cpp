/*
 * Stacks components by keeping one running value, _lastBottom, the y at which the next component
 * starts. The add methods build a component, optionally raise _lastBottom by a gap, and hand it to
 * _place, which centres it, attaches it and moves _lastBottom to its lower edge. Since nothing is
 * laid out again, the order of calls is the order on screen, and a component must have its final
 * size before it is placed. addBackground reads the same running value to find the height of the
 * form.
 */
#include "kqcore/ui/Panel.h"

#include "kqcore/Content.h"
#include "kqcore/ui/Checkbox.h"
#include "kqcore/ui/RectButton.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/Slider.h"
#include "kqcore/ui/TextField.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"

#include <algorithm>
#include <cmath>

namespace kqcore::ui {

using qorkit::QORObject;
using qorkit::Ref;

void Panel::init(double width, std::optional<double> height, std::optional<int> edgePadding,
                 std::optional<int> componentPadding) {
    _width = width;
    // -1 marks a height that was not given; addBackground then derives it from the content.
    _height = height.value_or(-1);
    _edgePadding = edgePadding.value_or(DEFAULT_EDGE_PADDING);
    _componentPadding = componentPadding.value_or(DEFAULT_COMPONENT_PADDING);
    // The first component starts at the edge padding, as no gap is added while _componentCount is
    // 0.
    _lastBottom = _edgePadding;
    _componentCount = 0;
    QORObject::init(Ref<qorkit::RefCounted>());
}

// Works from the component's bounds rather than its origin, so centred and corner-anchored objects
// line up alike. In a panel 400 wide with _lastBottom 15, bounds of -40, -40, 80, 80 give the
// position 200, 55 and a new _lastBottom of 95; the next padded component then starts at 110 with
// the default gap.
void Panel::_place(QORObject& component, bool padded) {
    if (padded && _componentCount > 0) _lastBottom += _componentPadding;
    ++_componentCount;
    component.getBounds(_lastBounds, true);
    component.set_zIndex(1);
    component.setPosition((_width - _lastBounds.width) * 0.5 - _lastBounds.x, _lastBottom - _lastBounds.y);
    _lastBottom += _lastBounds.height;
    add(&component);
}

Ref<RectButton> Panel::addButton(const std::string& label, Callback onActivate, int index) {
    return addColoredButton(label, defaultButtonStyle, defaultButtonFillColor, 0, defaultButtonOutlineColor,
                            std::move(onActivate), index);
}

Ref<RectButton> Panel::addColoredButton(const std::string& label, int style, uint32_t fillColour,
                                        uint32_t selectedColour, uint32_t outlineColour, Callback onActivate,
                                        int index) {
    // The button fills the width between the edge paddings, and its height follows the font: 30 +
    // 30 = 60 with the defaults.
    Ref<RectButton> b = qorkit::make<RectButton>(_width - 2 * _edgePadding, double(defaultFontSize + defaultBoxPadding),
                                                 style, fillColour, selectedColour, outlineColour, label,
                                                 defaultFontSize);
    insertButton(b, std::move(onActivate), index);
    return b;
}

Ref<RoundButton> Panel::addRoundButton(const std::string& iconPath, Callback onActivate, int index) {
    Ref<RoundButton> b = qorkit::make<RoundButton>(40.0, 1, qorkit::assets::QORAssets::getGraphic(iconPath));
    insertButton(b, std::move(onActivate), index);
    return b;
}

void Panel::insertButton(const Ref<Button>& button, Callback onActivate, int index) {
    _place(*button, true);
    button->index = index;
    // An empty callback is left out, so a button may be added without a handler.
    if (onActivate) button->get_onActivate().connect(std::move(onActivate));
}

Ref<qorkit::text::QORText> Panel::addText(const std::string& text, std::optional<int> size,
                                          std::optional<int> alignment) {
    // The gap is added here, so _place is told not to add it a second time.
    if (_componentCount > 0) _lastBottom += _componentPadding;
    Ref<qorkit::text::QORText> t = createText(text, size, alignment);
    _place(*t, false);
    return t;
}

Ref<qorkit::text::QORText> Panel::createText(const std::string& text, std::optional<int> size,
                                             std::optional<int> alignment, bool noWrap) {
    // A missing size, or one of 1 or less, selects the default font size.
    const int textSize = !size || *size <= 1 ? defaultFontSize : *size;
    const int wrap = noWrap ? 0 : static_cast<int>(_width) - 30;
    // The mask drops the top byte of the colour, leaving the plain RGB value.
    return qorkit::make<qorkit::text::QORText>(std::optional<std::string>(text), Content::primaryFont(), double(textSize),
                                               wrap, static_cast<int>(defaultTextColour & 0xFFFFFF), alignment.value_or(2));
}

Ref<QORObject> Panel::addPanelObject(const Ref<QORObject>& object) {
    _place(*object, true);
    return object;
}

Ref<QORObject> Panel::addImage(const Ref<qorkit::RefCounted>& graphic) {
    return addPanelObject(qorkit::make<QORObject>(graphic));
}

Ref<TextField> Panel::addTextField(const std::optional<std::string>& label, const std::string& text) {
    if (label) {
        addText(*label);
        // A field sits closer to its label than to other components: half the padding, rounded, so
        // 15 gives 8.
        _lastBottom += std::floor(_componentPadding * 0.5 + 0.5);
    } else if (_componentCount > 0) {
        _lastBottom += _componentPadding;
    }
    Ref<TextField> field = qorkit::make<TextField>(static_cast<int>(_width) - 2 * _edgePadding,
                                                   defaultFontSize + defaultBoxPadding, defaultFontSize);
    field->set_text(text);
    _place(*field, false);
    return field;
}

Ref<Checkbox> Panel::addCheckbox(const std::string& label, bool selected, std::function<void(Checkbox*, bool)> onToggle,
                                 int index) {
    Ref<Checkbox> box = qorkit::make<Checkbox>(double(defaultCheckboxSize));
    if (onToggle) box->get_onToggle().connect(std::move(onToggle));
    // The label is created without wrapping and attached to the box before _place, so it is
    // already there when the bounds are measured.
    Ref<qorkit::text::QORText> text = createText(label, std::nullopt, 0, true);
    box->add(text);
    const double textHeight = text->textVisual ? text->textVisual->get_height() : 0;
    // Puts the label 10 points right of the box and centres it vertically: with box size 40, a
    // label 24 high gets y = 8.
    text->setPosition(defaultCheckboxSize + 10, (defaultCheckboxSize - textHeight) * 0.5);
    box->set_selected(selected);
    box->index = index;
    // No gap is added for a checkbox; call addComponentPadding first where one is wanted.
    _place(*box, false);
    return box;
}

Ref<Slider> Panel::addSlider(std::function<void(Slider*)> onChange) {
    Ref<Slider> slider = qorkit::make<Slider>(_width - 2 * _componentPadding);
    if (onChange) slider->onChange.connect(std::move(onChange));
    _place(*slider, false);
    return slider;
}

void Panel::addObjectBelowLast(const Ref<QORObject>& object) { _place(*object, false); }

void Panel::addComponentPadding() {
    if (_componentCount > 0) _lastBottom += _componentPadding;
}

// Takes the gap off in advance, because the next padded add puts it back: y = 200 with padding 15
// stores 185, and the component starts at 200. One added without padding starts at 185.
void Panel::setNextComponentY(double y) { _lastBottom = _componentCount > 0 ? y - _componentPadding : y; }

void Panel::addBackground(std::optional<double> alpha, uint32_t colour) {
    // Opacity is rounded to a whole byte and limited to 0..255: 0.5 becomes 128, and a missing
    // value becomes 204, which is 0.8.
    const int alphaByte = alpha ? std::clamp(static_cast<int>(std::floor(*alpha * 255 + 0.5)), 0, 255) : 204;
    // Without a fixed height the box ends one edge padding below the last component, so call this
    // after all components have been added.
    const double height = _height == -1 ? _lastBottom + _edgePadding : _height;
    // Colour 0 stands for white. Black needs a non-zero top byte, such as 0xFF000000, which the
    // mask reduces to 0.
    Ref<qorkit::sys::flash::Draw> box =
        qorkit::make<qorkit::sys::flash::Draw>(colour == 0 ? 0xFFFFFFu : (colour & 0xFFFFFF));
    box->fillColor(colour == 0 ? 0xFFFFFFu : (colour & 0xFFFFFF), alphaByte / 255.0);
    box->rectangle(0, 0, _width, height, 15);
    addVisual(box);
    // Components are positioned from the panel's top left corner, so the box has to start there
    // too.
    visual->setAnchor(0, 0);
}

}  // namespace kqcore::ui
