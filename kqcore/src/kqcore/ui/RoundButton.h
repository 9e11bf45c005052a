// A round button of the game kit: a disc with a drop shadow, in the plain or outlined style, with an
// optional icon scaled so that its diagonal fits across the disc less a padding.
#pragma once

#include "kqcore/ui/Button.h"

namespace qorkit::display {
class QORVisual;
}

namespace kqcore::ui {

class RoundButton : public Button {
public:
    static constexpr double SHADOW_OFFSET_Y = 8;

    using Button::init;
    // Style 0 plain, 1 outlined with a selected background, other values outlined only.
    virtual void init(double radius, int style = 0, const qorkit::Ref<qorkit::RefCounted>& icon = nullptr,
                      uint32_t faceColour = 0, uint32_t selectedColour = 0, uint32_t outlineColour = 0);

    qorkit::display::QORVisual* iconVisual = nullptr;  // held by the component chain
    bool iconScaled = true;
    double iconPadding = 5;

    qorkit::Ref<qorkit::RefCounted> get_icon() const;
    const qorkit::Ref<qorkit::RefCounted>& set_icon(const qorkit::Ref<qorkit::RefCounted>& icon);
    double set_iconPadding(double value);
    bool set_iconScaled(bool value);

private:
    void _applyIconScale();
    static qorkit::Ref<Draw> _background(double radius, bool outlined, uint32_t colour, uint32_t outlineColour);
};

}  // namespace kqcore::ui
