/*
 * Draws a disc with its shadow as the background and, once an icon is set, keeps a second visual
 * on top for it. Changing the icon, its padding or its scaling goes through _applyIconScale, which
 * works out the scale afresh from the asset's size.
 */
#include "kqcore/ui/RoundButton.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>

namespace kqcore::ui {

using qorkit::Ref;

Ref<Button::Draw> RoundButton::_background(double radius, bool outlined, uint32_t colour, uint32_t outlineColour) {
    Ref<Draw> drawing = qorkit::make<Draw>();
    // The shadow goes in first, so the face drawn afterwards covers all but its lower edge.
    drawing->fillColor(0x000000, 0.2);
    drawing->circle(0, SHADOW_OFFSET_Y, radius);
    createEmptyVisForStyle(outlined, colour, outlineColour, drawing);
    drawing->circle(0, 0, radius);
    return drawing;
}

void RoundButton::init(double radius, int style, const Ref<qorkit::RefCounted>& icon, uint32_t faceColour,
                       uint32_t selectedColour, uint32_t outlineColour) {
    // These are reset before set_icon below, which reads them and creates a new visual only while
    // iconVisual is null.
    iconPadding = 5;
    iconScaled = true;
    iconVisual = nullptr;
    Button::init();
    _normalBackground = _background(radius, style != 0, faceColour, outlineColour);
    addVisual(_normalBackground)->setCustomAnchor(0, 0);
    if (style == 1) _selectedBackground = _background(radius, true, selectedColour, outlineColour);
    if (icon) set_icon(icon);
}

Ref<qorkit::RefCounted> RoundButton::get_icon() const { return iconVisual ? iconVisual->asset : nullptr; }

const Ref<qorkit::RefCounted>& RoundButton::set_icon(const Ref<qorkit::RefCounted>& icon) {
    // The visual is created on first use and kept, so later calls only swap its asset, even for a
    // null icon.
    if (!iconVisual) iconVisual = addVisual(nullptr);
    iconVisual->setAsset(icon);
    if (icon) _applyIconScale();
    return iconVisual->asset;
}

double RoundButton::set_iconPadding(double value) {
    iconPadding = value;
    _applyIconScale();
    return value;
}

bool RoundButton::set_iconScaled(bool value) {
    iconScaled = value;
    _applyIconScale();
    return value;
}

void RoundButton::_applyIconScale() {
    if (!iconVisual || !iconVisual->asset) return;
    double scale = 1;
    const double diagonal = std::hypot(iconVisual->assetBounds.width, iconVisual->assetBounds.height);
    // Fitting the diagonal keeps the corners of the icon inside the disc: a 60 by 80 icon has a
    // diagonal of 100, so a disc 80 wide with padding 5 gives (80 - 10) / 100 = 0.7. An icon
    // without size keeps scale 1.
    if (iconScaled && visual && diagonal > 0) scale = (visual->bounds.width - 2 * iconPadding) / diagonal;
    iconVisual->setScale(scale, scale);
}

}  // namespace kqcore::ui
