// A pill-shaped button of the game kit with a drop shadow and a centred text label.
#pragma once

#include "kqcore/ui/Button.h"

#include <optional>
#include <string>

namespace qorkit::text {
class QORTextVisual;
}

namespace kqcore::ui {

class RectButton : public Button {
public:
    static constexpr double SHADOW_OFFSET_Y = 8;

    using Button::init;
    virtual void init(double width, double height, int style, uint32_t faceColour, uint32_t selectedColour,
                      uint32_t outlineColour, const std::string& label, int textSize = 25);

    qorkit::text::QORTextVisual* _text = nullptr;  // held by the component chain

    std::optional<std::string> get_label() const;
    std::optional<std::string> set_label(const std::optional<std::string>& label);
    int get_textColor() const;
    int set_textColor(int colour);

private:
    static qorkit::Ref<Draw> _background(double width, double height, bool outlined, uint32_t colour,
                                         uint32_t outlineColour);
};

}  // namespace kqcore::ui
