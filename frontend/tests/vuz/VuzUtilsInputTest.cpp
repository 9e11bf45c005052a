/*
 * Builds a small tree of real panels, inputs and buttons in a running world and reads the inputs
 * back through an event. The event's target is a button in the inner panel while the named inputs
 * sit in the outer one, so each lookup has to climb through the parents. Nothing is pressed.
 */
#include "kqtest/RunningWorld.h"
#include "kqui/Checkbox.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "kqui/TextField.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/VuzUtils.h"

#include <gtest/gtest.h>

using qorkit::Dynamic;
using qorkit::Ref;
using vuz::VuzUtils;

namespace {

class Inputs : public kqtest::RunningWorld {};

TEST_F(Inputs, NamedInputsAreFoundFromTheButtonUpwards) {
    Dynamic style = VuzUtils::createDefaultStyle(std::nullopt, std::nullopt, std::nullopt);
    auto outer = VuzUtils::createPanel(style, 990);
    auto field = outer->addTextField(kqui::ElementContent::fromString("Name"), std::string("  Ann Lee  "), nullptr, "name");
    auto box = outer->addCheckbox(kqui::ElementContent::fromString("Agree"), true, nullptr, 0);
    box->name = "agree";
    auto inner = VuzUtils::createPanel(style, 500);
    // This link is what lets a search from the inner button reach the outer panel's inputs.
    outer->addPanelObject(*inner);
    auto button = inner->addButton(kqui::ElementContent::fromString("Ok"), nullptr, 7);
    auto other = outer->addButton(kqui::ElementContent::fromString("Other"), nullptr, 8);
    other->name = "other";

    qorkit::ui::QORUIEvent event;
    event.target = button.get();
    EXPECT_TRUE(VuzUtils::eventIsButton(event, 7));
    EXPECT_FALSE(VuzUtils::eventIsButton(event, 8));
    // The field holds two spaces at either end; the answer comes back trimmed.
    EXPECT_EQ(VuzUtils::getEventText(event, "name"), std::optional<std::string>("Ann Lee"));
    EXPECT_EQ(VuzUtils::getEventText(event, "other"), std::nullopt);  // a button, not a field
    EXPECT_EQ(VuzUtils::getEventText(event, "missing"), std::nullopt);
    EXPECT_TRUE(VuzUtils::getEventBool(event, "agree"));
    EXPECT_FALSE(VuzUtils::getEventBool(event, "name"));
    EXPECT_FALSE(VuzUtils::getEventBool(event, "missing"));
    // False gives the nearest panel above the button, true the outermost.
    EXPECT_EQ(VuzUtils::getEventPanel(event, false), inner.get());
    EXPECT_EQ(VuzUtils::getEventPanel(event, true), outer.get());
    (void)field;
}

}  // namespace
