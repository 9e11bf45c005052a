/*
 * Builds the settings panel in which class mode is switched on and a numeric class code is typed.
 * The checkbox drives the text field through a toggle handler, so a code can be edited just while
 * the mode is on. Nothing is saved here; the Ok button reports to the listener.
 */
#include "vuz/ScreenClassModeSettings.h"

#include "kqui/Checkbox.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "kqui/TextField.h"
#include "qorkit/runtime/Regex.h"
#include "vuz/VuzUtils.h"

#include <memory>
#include <string>

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenClassModeSettings::_new(const Dynamic& style, bool classMode, int classCode,
                                               const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addText("Class Mode Settings", style["titleTextStyle"]);
    panel->endHeader();
    panel->addPadding();
    panel->componentPadding = 40;
    // addCheckbox is given no id, so the name has to be set right before it.
    panel->nextName(CHK_ID_CLASS_MODE);
    Ref<kqui::Checkbox> box = panel->addCheckbox(kqui::ElementContent::fromString("Class mode enabled"), classMode);
    // Codes below 1 count as unset: 0 gives an empty field, 42 gives "42".
    Ref<kqui::TextField> field = panel->addTextField(kqui::ElementContent::fromString("Class code"),
                                                     classCode >= 1 ? std::to_string(classCode) : "", nullptr,
                                                     TXT_ID_CLASS_CODE);
    field->set_editable(classMode);
    field->allowed = std::make_shared<Regex>("[0-9]+");
    // The handler lives with the checkbox, so it holds the field weakly and does not extend its
    // life.
    Weak<kqui::TextField> fieldWeak(field);
    box->get_onToggle().connect([fieldWeak](kqui::Checkbox*, bool on) {
        Ref<kqui::TextField> f = fieldWeak.lock();
        if (!f) return;
        f->set_editable(on);
        // Switching off drops the typed code; switching on again starts from an empty field.
        if (!on) f->set_text(std::string());
    });
    panel->addButton(kqui::ElementContent::fromString("Ok"), listener, BTN_ID_OK, style["tertiaryButtonStyle"]);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
