/*
 * Builds a one-field form that starts with the player's current name and has an Ok button
 * reporting to the listener. The field is linked to that button.
 */
#include "vuz/ScreenChangePlayerName.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "kqui/TextField.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenChangePlayerName::_new(const Dynamic& style, const Listener& listener, const Dynamic& player) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    Dynamic name = player.get("name");
    // The field is only created here; it joins the panel after its length limit and starting text
    // are set.
    Ref<kqui::TextField> field = panel->createTextField(kqui::ElementContent::fromString("Enter player's first name"),
                                                        "", nullptr, TXT_ID_NAME);
    field->maxLength = 20;
    // A missing name, or one that is not a string, leaves the field empty.
    field->set_text(name.isString() ? name.asString() : std::string());
    panel->addPanelObject(*field);
    field->nextButton = panel->addButton(kqui::ElementContent::fromString("Ok"), listener, BTN_ID_OK).get();
    panel->addBackground();
    return panel;
}

}  // namespace vuz
