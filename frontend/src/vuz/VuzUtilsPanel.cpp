// VuzUtils: the panels of the front-end screens and the check boxes read back by name.
#include "vuz/VuzUtils.h"

#include "kqui/Checkbox.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextFit.h"
#include "qorkit/text/QORTextUtils.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/ui/QORUIEvent.h"

namespace vuz {

using qorkit::Dynamic;
using qorkit::Ref;

// The font, text size and width are read from a text the panel itself creates, so the fit follows
// the panel's own text style. The width of followedBy is taken off first: with a text 500 wide and
// a suffix of 80, the name is fitted to 420.
std::string VuzUtils::fitNameToPanel(kqui::Panel& panel, const std::string& name, int lines, std::string_view followedBy) {
    Ref<qorkit::text::QORText> measure = panel.createText(name, nullptr, panel.get_columnWidth());
    const Ref<qorkit::text::IFont>& font = measure->get_font();
    // Without a font nothing can be measured, so the name comes back uncut.
    if (!font) return name;
    const double size = measure->get_textSize();
    const double width = measure->get_textWidth() - qorkit::text::QORTextUtils::getWidthForString(followedBy, *font, size);
    return qorkit::text::QORTextFit::fitLines(name, *font, size, width, lines);
}

Ref<kqui::Panel> VuzUtils::createPanel(const Dynamic& style, double width, std::optional<double> height, bool showLogo) {
    auto panel = qorkit::make<kqui::Panel>(width, height.value_or(-1));
    Ref<qorkit::RefCounted> logo = style.get("logoImg").asRef();
    if (showLogo && logo) {
        Ref<qorkit::QORObject> image = panel->addImage(logo);
        double h = image && image->visual ? image->visual->get_height() : 0;
        // The image goes up by half its height plus the padding, and the next component starts as
        // far down: for a height of 200 and a padding of 20, -120 and 120. An image without a
        // visual counts as height 0.
        if (image) image->move(0, -(h / 2 + panel->defaultBoxPadding));
        panel->setNextComponentY(h / 2 + panel->defaultBoxPadding);
        panel->addPadding(60);
    }
    applyFrontEndStyleToPanel(*panel, style);
    return panel;
}

void VuzUtils::applyFrontEndStyleToPanel(kqui::Panel& panel, const Dynamic& style) {
    panel.defaultButtonStyle = style.get("primaryButtonStyle");
    panel.defaultTextStyle = style.get("textStyle");
    panel.defaultTextFieldStyle = style.get("textFieldStyle");
    panel.defaultCheckboxSize = 60;
    panel.defaultTabStyle = style.get("tabStyle");
    panel.componentPadding = 60;
    panel.set_edgePadding(50);
}

// Walks from the target up through its parents. The nearest panel ends the walk unless outermost
// is set; then each later find replaces the earlier one, leaving the topmost. Null when there is
// no target or no panel above it.
kqui::Panel* VuzUtils::getEventPanel(const QORUIEvent& event, bool outermost) {
    kqui::Panel* found = nullptr;
    for (QORObject* o = event.target; o; o = o->parent) {
        if (auto* panel = dynamic_cast<kqui::Panel*>(o)) {
            found = panel;
            if (!outermost) break;
        }
    }
    return found;
}

// A missing name or an object that is no check box also gives false, so callers cannot tell those
// from an unticked box.
bool VuzUtils::getUIInputBool(QORObject* object, const std::string& name) {
    auto* box = dynamic_cast<kqui::Checkbox*>(getObjectByNameBottomUp(object, name));
    return box && box->selected;
}

bool VuzUtils::getEventBool(const QORUIEvent& event, const std::string& name) {
    return event.target && getUIInputBool(event.target->parent, name);
}

}  // namespace vuz
