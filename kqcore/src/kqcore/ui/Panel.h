// A simple form: texts, images, buttons, text fields, checkboxes and sliders stacked from top to
// bottom, each centred horizontally with fixed paddings, over an optional rounded background.
// Each add places its component once, below the previous one; there is no relayout.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qorkit::text {
class QORText;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace kqcore::ui {

class Button;
class Checkbox;
class RectButton;
class RoundButton;
class Slider;
class TextField;

class Panel : public qorkit::QORObject {
public:
    using Callback = std::function<void(qorkit::ui::QORUIEvent*)>;
    // Used by init when no edge padding is passed.
    static constexpr int DEFAULT_EDGE_PADDING = 15;
    static constexpr int DEFAULT_COMPONENT_PADDING = 15;

    using qorkit::QORObject::init;
    // Call before the first add: it sets the width used for centring and resets the running
    // position and the component count.
    virtual void init(double width, std::optional<double> height = std::nullopt,
                      std::optional<int> edgePadding = std::nullopt, std::optional<int> componentPadding = std::nullopt);

    // The default* fields are read at the moment a component is created, so changing one affects
    // later adds only.
    int defaultButtonStyle = 0;
    uint32_t defaultButtonFillColor = 0xFF5EA6C8;
    uint32_t defaultButtonOutlineColor = 0;
    uint32_t defaultTextColour = 0xFF5EA6C8;
    double _width = 0;
    // -1 means that the height follows the content when the background is added.
    double _height = -1;
    // The y at which the next component starts, before any gap; it moves down with each component
    // placed.
    double _lastBottom = 0;
    // Scratch space for _place, holding the bounds of the component placed last.
    qorkit::geom::QORRect _lastBounds;
    // While this is 0 the automatic gaps are left out.
    int _componentCount = 0;
    int _edgePadding = DEFAULT_EDGE_PADDING;
    int _componentPadding = DEFAULT_COMPONENT_PADDING;
    int defaultFontSize = 30;
    // Added to the font size to get the height of rectangular buttons and text fields.
    int defaultBoxPadding = 30;
    int defaultCheckboxSize = 40;

    qorkit::Ref<RectButton> addButton(const std::string& label, Callback onActivate = nullptr, int index = 0);
    qorkit::Ref<RectButton> addColoredButton(const std::string& label, int style, uint32_t fillColour,
                                             uint32_t selectedColour = 0, uint32_t outlineColour = 0,
                                             Callback onActivate = nullptr, int index = 0);
    qorkit::Ref<RoundButton> addRoundButton(const std::string& iconPath, Callback onActivate = nullptr, int index = 0);
    // Places a ready-made button with a gap, then sets its index and its handler.
    void insertButton(const qorkit::Ref<Button>& button, Callback onActivate = nullptr, int index = 0);
    qorkit::Ref<qorkit::text::QORText> addText(const std::string& text, std::optional<int> size = std::nullopt,
                                               std::optional<int> alignment = std::nullopt);
    // Only builds the text; the caller has to place it.
    qorkit::Ref<qorkit::text::QORText> createText(const std::string& text, std::optional<int> size = std::nullopt,
                                                  std::optional<int> alignment = std::nullopt, bool noWrap = false);
    // Adds the gap first, unlike addObjectBelowLast.
    qorkit::Ref<qorkit::QORObject> addPanelObject(const qorkit::Ref<qorkit::QORObject>& object);
    qorkit::Ref<qorkit::QORObject> addImage(const qorkit::Ref<qorkit::RefCounted>& graphic);
    // Without a label the field gets the normal gap above it.
    qorkit::Ref<TextField> addTextField(const std::optional<std::string>& label, const std::string& text);
    qorkit::Ref<Checkbox> addCheckbox(const std::string& label, bool selected,
                                      std::function<void(Checkbox*, bool)> onToggle = nullptr, int index = 0);
    qorkit::Ref<Slider> addSlider(std::function<void(Slider*)> onChange = nullptr);
    // Puts the object directly against the lower edge of the previous one.
    void addObjectBelowLast(const qorkit::Ref<qorkit::QORObject>& object);
    void addComponentPadding();
    // Applies even before the first component, unlike addComponentPadding.
    void addPadding(int pixels) { _lastBottom += pixels; }
    void setNextComponentY(double y);
    // With an automatic height, call this last.
    void addBackground(std::optional<double> alpha = std::nullopt, uint32_t colour = 0);

private:
    // Places a component below the last one; `padded` adds the gap first.
    void _place(qorkit::QORObject& component, bool padded);
};

}  // namespace kqcore::ui
