/*
 * Builds the developer panel from a settings object and keeps the staging checkbox and the server
 * address in step. Ticking the box writes the staging address into the field, and typing in the
 * field updates the box. Both handlers hold the controls weakly, and the test group stands apart
 * from this link.
 */
#include "vuz/ScreenDeveloper.h"

#include "kqui/Checkbox.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "qorkit/ui/QORUIEvent.h"
#include "kqui/TextField.h"
#include "qorkit/runtime/Regex.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "kqcore/net/WebApi2.h"
#include "vuz/VuzUtils.h"

#include <memory>

using namespace qorkit;

namespace vuz {

namespace {
// A missing or null setting becomes an empty string; other values are turned into text, so the
// number 7 shows as "7".
std::string textOf(const Dynamic& settings, const char* key) {
    Dynamic v = settings.get(key);
    return v.isNullOrUndefined() ? std::string() : v.toString();
}
// Booleans count as they are and numbers count when not zero. Everything else is false, including
// the string "true".
bool truthy(const Dynamic& v) { return v.isBool() ? v.asBool() : v.isNumber() && v.asFloat() != 0; }
}  // namespace

Ref<kqui::Panel> ScreenDeveloper::_new(const Dynamic& style, const Listener& listener, const Dynamic& settings) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 1300, -1, false);
    panel->componentPadding = 30;
    panel->addText("Top Secret Developer Area", style["titleTextStyle"]);
    panel->endHeader();
    panel->addPadding();

    // Created here but not yet placed, because the checkbox handler needs the field while the
    // field is to come after the test group.
    Ref<kqui::TextField> server = panel->createTextField(kqui::ElementContent::fromString("Set server address"),
                                                         textOf(settings, "server_address"), nullptr,
                                                         TXT_SERVER_ADDRESS);
    Weak<kqui::TextField> serverWeak(server);
    const std::string staging = kqcore::net::WebApi2::STAGING_URL;
    panel->nextName(CHK_ID_USE_STAGING);
    Ref<kqui::Checkbox> box = panel->addCheckbox(
        kqui::ElementContent::fromString("Use staging server"), truthy(settings.get("use_staging")),
        [serverWeak, staging](kqui::Checkbox*, bool checked) {
            // Unticking empties the field whatever address it held.
            if (Ref<kqui::TextField> f = serverWeak.lock()) f->set_text(checked ? staging : std::string());
        });

    Ref<kqui::TextField> group = panel->addTextField(kqui::ElementContent::fromString("Set test group"),
                                                     textOf(settings, "force_test_group"), nullptr, TXT_TEST_GROUP);
    // Digits, at most two of them, so values run from 0 to 99.
    group->allowed = std::make_shared<Regex>("[0-9]+");
    group->maxLength = 2;
    // Places the address field made earlier, below the test group.
    panel->addPanelObject(*server);

    if (ui::QORUIEventListener* input = &server->get_listener()) {
        Weak<kqui::Checkbox> boxWeak(box);
        input->onKeyDown.connect([serverWeak, boxWeak, staging](ui::QORUIKeyEvent*) {
            Ref<kqui::TextField> f = serverWeak.lock();
            Ref<kqui::Checkbox> b = boxWeak.lock();
            if (!f || !b) return;
            // The match is exact: one extra character or a different case counts as not staging.
            bool isStaging = f->get_text().value_or("") == staging;
            // The box is touched just when its state has to change, not on each key press.
            if (b->selected != isStaging) b->set_selected(isStaging);
        });
    }
    panel->addButton(kqui::ElementContent::fromString("Ok"), listener);
    panel->addBackground();
    return panel;
}

}  // namespace vuz
