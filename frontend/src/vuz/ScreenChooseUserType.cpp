/*
 * Builds the panel that asks an adult which kind of user they are. A table of choices drives the
 * loop, so the buttons differ in id, text and icon but share one listener, which tells them apart
 * by id. A link for people who already have an account goes to that same listener.
 */
#include "vuz/ScreenChooseUserType.h"

#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/QORTextVisual.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using qorkit::Dynamic;

namespace {
struct Choice {
    int id;
    const char* text;
    const char* image;
};
// Table order is the order in which the buttons are added, so moving a row moves its button.
constexpr Choice kChoices[] = {
    {ScreenChooseUserType::BTN_ID_TEACHER, "Teacher", "kqoog/assets/icon_teacher.png"},
    {ScreenChooseUserType::BTN_ID_PARENT, "Parent", "kqoog/assets/icon_parent.png"},
    {ScreenChooseUserType::BTN_ID_HOME_EDU, "Home educator", "kqoog/assets/icon_home_educator.png"},
    {ScreenChooseUserType::BTN_ID_OTHER, "Other", "kqoog/assets/icon_other.png"},
};
}  // namespace

qorkit::Ref<kqui::Panel> ScreenChooseUserType::_new(const Dynamic& style,
                                                    std::function<void(qorkit::ui::QORUIEvent*)> listener) {
    auto panel = VuzUtils::createPanel(style, 1120, std::nullopt, true);
    panel->addText("Let us know who you are!");
    panel->setColumnSize(0.5, 20);
    for (const Choice& c : kChoices) {
        Dynamic content = Dynamic::object({
            {"image", qorkit::assets::QORAssets::getGraphic(std::string(c.image))},
            {"text", c.text},
        });
        // The listener is copied here rather than moved, as later buttons and the link need it
        // too.
        auto button = panel->addButton(content, listener, c.id);
        if (c.id == BTN_ID_HOME_EDU && button && button->label) button->label->setPosition(40, 0);
    }
    // Ends the half-width columns, so that the link gets a full row.
    panel->setColumnSize(1);
    panel->addTextLink("Already have an account? <u>Log in</u>", listener, BTN_ID_HAVE_ACCOUNT);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
