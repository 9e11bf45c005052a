// Golden pictures of one panel with every element kind, styled as the front end styles its panels,
// at the front end's three panel widths.
#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqtest/GameStepper.h"
#include "kqtest/GoldenImage.h"
#include "kqui/Checkbox.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "kqui/Slider.h"
#include "kqui/TextField.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qorkit;
using kqui::ElementContent;
using kqui::Panel;

namespace {

// One height serves the three widths. The narrowest panel wraps its text most, so check the fit
// there first when adding an element.
constexpr int kStageHeight = 1720;

// The front end's panel styling: its text sizes and colours, 120-high buttons, a 60 checkbox.
// A value made from an object reference, copied out of a braced list, makes GCC 12's optimiser
// take its text alternative for possibly unset (a false report).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void styleLikeTheFrontEnd(Panel& p) {
    // The font is read from the shared content slot, so that slot must be filled before a panel is
    // styled.
    Dynamic font(kqcore::Content::primaryFont());
    p.defaultTextStyle = Dynamic::object({{"font", font}, {"textSize", 48}, {"textColor", 0xFF404040u}, {"textAlign", 2}});
    p.defaultTextFieldStyle = p.defaultTextStyle;
    p.defaultButtonStyle = Dynamic::object(
        {{"font", font}, {"textSize", 48}, {"textColor", -1}, {"fillColor", 0xFFEF6596u}, {"height", 120}});
    p.defaultTabStyle = Dynamic::object({{"font", font}, {"textSize", 64}, {"fillColor", 0xFF7E64ABu}, {"type", 1}});
    p.defaultCheckboxSize = 60;
    p.componentPadding = 40;
    // The edge padding goes through its setter because the content width depends on it: at 990
    // wide, 990 - 2 * 50 = 890. It has to be set before elements are added, since they are placed
    // by that width.
    p.set_edgePadding(50);
}
#pragma GCC diagnostic pop

// The order of the calls is the order of the rows, so moving or adding one shifts what lies below
// it and changes the three pictures.
Ref<Panel> everyElement(double width) {
    Ref<Panel> p = make<Panel>(width);
    styleLikeTheFrontEnd(*p);
    // Tabs must be the first element, because a panel that already has content takes none. No
    // pages are given, so the rows that follow start below the header.
    p->addTabs({ElementContent::fromString("Home"), ElementContent::fromString("School")}, {});
    p->addText("Sign in", Dynamic::object({{"textSize", 64}, {"textAlign", 0}}));
    p->addText("Type your e-mail address and password, or make a new account for your family.");
    auto email = p->addTextField(
        Dynamic::object({{"text", "E-mail address"}, {"image", assets::QORAssets::getGraphic(std::string("kqoog/assets/icon_email.png"))}}),
        std::nullopt);
    auto password = p->addTextField(ElementContent::fromString("Password"), std::string("secret"));
    password->set_password(true);
    email->nextField = password;
    p->addCheckbox(ElementContent::fromString("Keep me signed in"), true, nullptr, 0,
                   Dynamic::object({{"fillColor", 0xFF7E64ABu}}));
    p->addSlider()->set_value(0.3);
    p->addDivider(nullptr, std::string("or"));
    // Two buttons now share a row. A column is half the content width less the gap of 20: at 990
    // wide, 890 * 0.5 - 20 = 425.
    p->setColumnSize(0.5, 20);
    p->addButton(ElementContent::fromString("Sign in"));
    p->addButton(ElementContent::fromString("Join"), nullptr, 1,
                 Dynamic::object({{"font", Dynamic(kqcore::Content::primaryFont())}, {"textSize", 48}, {"textColor", -1},
                                  {"fillColor", 0xFFF7941Du}, {"height", 120}}));
    // Zero goes back to one column of the full content width on a new row; without it the next
    // button would still be half wide.
    p->setColumnSize(0);
    p->addButton(Dynamic::object({{"text", "Play"}, {"image", assets::QORAssets::getGraphic(std::string("kqoog/assets/icon_tick.png"))}}));
    p->addRoundButton(60, std::string("kqcore/assets/ui/images/icon-arrow-left.svg"));
    p->addTextLink("Forgotten your password?", nullptr, 0, Dynamic::object({{"textColor", 0xFF00AAD1u}, {"textSize", 40}}));
    p->addImage(assets::QORAssets::getGraphic(std::string("kqcore/assets/objects/star.png")));
    // The card is sized from the rows placed so far, so it has to come last to lie behind them
    // all.
    p->addBackground();
    return p;
}

}  // namespace

TEST(PanelGolden, EveryElementAtTheFrontEndWidths) {
    for (double width : {990.0, 1120.0, 1300.0}) {
        // Global state left by an earlier test or by the previous width is cleared before anything
        // new is made.
        ResetHooks::resetAll();
        // The stage is 100 wider than the panel, which sits at x = 50 and so has 50 units of sky
        // on either side.
        kqtest::GameStepper stepper(int(width) + 100, kStageHeight);
        auto game = make<QORGame>();  // the game's platform bridge is what reads the bundle
        kqcore::Content::primaryFont() = make<text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        kqcore::Content::readableFont() = make<text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
        // The format is chosen before the audio starts, so that sounds are looked up in it from
        // the beginning.
        assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Audio::init();
        auto world = make<QORWorld>();
        game->set_world(world);
        // The front end's sky behind the white cards.
        auto sky = make<QORObject>(Ref<RefCounted>(make<sys::flash::Draw>(0xFF7ECFE0u)));
        // The rectangle is drawn after the visual was made around an empty drawing, so the
        // visual's bounds are refreshed before its anchor is set.
        cast<sys::flash::Draw>(sky->visual->asset)->rectangle(0, 0, width + 100, kStageHeight);
        sky->visual->updateBounds();
        sky->visual->setAnchorDefault();
        world->add(sky.get());
        Ref<Panel> p = everyElement(width);
        p->setPosition(50, 40);
        world->add(p.get());
        // The panel starts at y = 40. One that reached past the stage would be cut off in the
        // picture, so this reports the cause beside a mere mismatch.
        EXPECT_LT(p->get_height() + 40, kStageHeight) << width;
        stepper.frames(3);
        const std::string name = "panel_" + std::to_string(int(width)) + ".png";
        // A mismatch does not end the loop, so the other widths are still compared and the cleanup
        // below still runs.
        EXPECT_TRUE(kqtest::matchesGolden(*stepper.host().captureFrame(), std::filesystem::path(KQ_TEST_DIR) / "golden" / name))
            << width;
        // The world goes first, while its game is still there, and then the game. The fonts and
        // assets are held in statics that outlive both, so they are reset by hand before the next
        // width loads its own.
        world->dispose();
        world.reset();
        game.reset();
        kqcore::Content::resetForTests();
        assets::QORAssets::_resetForTests();
    }
    // Tests that run later in the same process start from cleared state too.
    ResetHooks::resetAll();
}
