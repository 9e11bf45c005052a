/*
 * Builds the sign-up form: two linked text fields, two checkboxes that start unticked, a button
 * and a log-in link. The button, the log-in link and the legal link in the first checkbox all
 * report to the same listener, under different ids. Entered values are not read here; the fields
 * and boxes get names for that purpose.
 */
#include "vuz/ScreenSignUp.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "qorkit/ui/QORUIEvent.h"
#include "kqui/Checkbox.h"
#include "kqui/TextField.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenSignUp::_new(const Dynamic& style, const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addText("Sign up", style["titleTextStyle"]);
    panel->componentPadding = 40;
    auto icon = [](const char* path) { return assets::QORAssets::getGraphic(std::string(path)); };
    Ref<kqui::TextField> email = panel->addTextField(
        Dynamic::object({{"text", "Enter email"}, {"image", icon(Consts::ICON_EMAIL_PATH)}}), "", nullptr, TXT_ID_EMAIL);
    Ref<kqui::TextField> password = panel->addTextField(
        Dynamic::object({{"text", "Choose password"}, {"image", icon(Consts::ICON_PASSWORD_PATH)}}), "", nullptr,
        TXT_ID_PASSWORD);
    password->set_password(true);
    // Linking the fields needs both objects, which is why their references are kept.
    email->nextField = password;
    // Tapping the label opens the legal page (through the world) instead of ticking the box.
    Dynamic link = [listener](const std::vector<Dynamic>& args) -> Dynamic {
        if (listener && !args.empty()) listener(args[0].asRef<ui::QORUIEvent>().get());
        return nullptr;
    };
    // Names the checkbox added next; the order of these pairs matters.
    panel->nextName(CHK_ID_TERMS);
    panel->addCheckbox(Dynamic::object({{"text", "I accept the <u>User Agreement and Privacy Policy</u>"},
                                        {"link", link},
                                        {"link_index", BTN_ID_LINK_TERMS}}),
                       false, nullptr, 0, nullptr, style["smallTextStyle"]);
    panel->nextName(CHK_ID_MAILING_LIST);
    panel->addCheckbox(kqui::ElementContent::fromString("I want to know about new games, resources and developments"),
                       false, nullptr, 0, nullptr, style["smallTextStyle"]);
    panel->addButton(kqui::ElementContent::fromString("Sign up"), listener, BTN_ID_OK, style["tertiaryButtonStyle"]);
    panel->addPadding(30);
    panel->addTextLink("Already have an account? <u>Log in</u>", listener, BTN_ID_HAVE_ACCOUNT);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
