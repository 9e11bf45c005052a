/*
 * Builds the form for adding a player that already exists: three text fields, an Ok button and a
 * link for those without school login details. The button and the link report to the same listener
 * under different ids. The fields are given ids of their own and are chained so that entry moves
 * from one to the next. The finished panel is returned and no state is held here.
 */
#include "vuz/ScreenAddExistingPlayer.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "kqui/TextField.h"
#include "qorkit/assets/QORAssets.h"
#include "vuz/Consts.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

namespace {
// Pairs an icon with a prompt in one record, the form in which the fields below take their
// content.
Dynamic content(const char* image, const char* text) {
    return Dynamic::object({{"image", assets::QORAssets::getGraphic(std::string(image))}, {"text", text}});
}
}  // namespace

Ref<kqui::Panel> ScreenAddExistingPlayer::_new(const Dynamic& style, const Listener& listener) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->addText("Add existing player", style["titleTextStyle"]);
    Ref<kqui::TextField> name =
        panel->addTextField(content(Consts::ICON_PLAYER_NAME_PATH, "Player name"), "", nullptr, TXT_ID_NAME);
    // An adult types the pupil's player password here, next to the pupil: it is hidden like an account
    // password, with the field's show/hide toggle.
    Ref<kqui::TextField> password =
        panel->addTextField(content(Consts::ICON_PASSWORD_PATH, "Player password"), "", nullptr, TXT_ID_PASSWORD);
    password->set_password(true);
    name->nextField = password;
    Ref<kqui::TextField> classCode =
        panel->addTextField(content(Consts::ICON_CLASS_CODE_PATH, "Class code"), "", nullptr, TXT_ID_CLASS_CODE);
    // The chain runs name, password, class code, so it must follow the order in which the fields
    // are added.
    password->nextField = classCode;
    panel->addButton(kqui::ElementContent::fromString("Ok"), listener, BTN_ID_OK);
    panel->addBackground();
    panel->addTextLink("Don't have school login details?\n<u>Create a player</u>", listener, BTN_ID_NO_SCHOOL_LOGIN,
                       style["smallTextStyle"]);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
