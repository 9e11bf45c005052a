// Sizes and drawings of the rectangular and round buttons.
#include "WidgetWorld.h"

#include "kqcore/monster/MonsterPartData.h"
#include "kqui/PartBubble.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORTextUtils.h"
#include "qorkit/text/QORTextVisual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace qorkit;
using kqtest::DrawnShape;
using kqui::RectButton;
using kqui::RoundButton;

namespace {

// Builds buttons directly, without adding them to the world, and compares their measurements and
// drawings with tables of expected numbers. Expected sizes are worked out from the readable font
// through lineHeight and textWidth, so they follow the font's metrics. Backgrounds are read back
// as lists of shapes from the visual's asset, in drawing order, with colour and alpha held apart.
// Icons and labels are checked through their transforms, which count from the button's centre.
class ButtonKinds : public kqtest::WidgetWorld {
protected:
    // The font reports its line height at its own native size, so it is scaled to the size asked
    // for: a height of 48 at native size 40 gives 36 at size 30.
    double lineHeight(double size = 30) {
        auto& f = *kqcore::Content::readableFont();
        return f.get_lineHeight() * (size / f.get_size());
    }
    double textWidth(const std::string& text, double size = 30) {
        return text::QORTextUtils::getWidthForString(text, *kqcore::Content::readableFont(), size);
    }
    // A missing text or a null image leaves its key out of the object altogether, which is how the
    // icon-only case is made.
    static Dynamic content(std::optional<std::string> text, Ref<RefCounted> image = {}) {
        Dynamic c = Dynamic::object();
        if (text) c.set("text", *text);
        if (image) c.set("image", image);
        return c;
    }
};

// A width or height of -1 asks the button to compute it. With a line height of 36 and a text 60
// wide, the text-only button is 18 + 60 = 78 wide and 36 * 1.5 = 54 high.
TEST_F(ButtonKinds, RectButtonSizesFromItsContent) {
    Ref<RefCounted> tall = make<sys::flash::Bitmap>(40, 100, true, 0xFF00FF00);
    Ref<RefCounted> small = make<sys::flash::Bitmap>(20, 20, true, 0xFF00FF00);
    const double h0 = lineHeight(), wText = textWidth("Play");
    struct Case {
        const char* name;
        Dynamic content;
        double width, height;
        double expectWidth, expectHeight;
        double labelX, iconX, iconHeight;  // iconX / iconHeight unused without an image
    };
    // An icon's x is its centre: half its width in from the left edge, plus 5. For the 20-wide
    // icon on a 300-wide button that is 10 - 150 + 5 = -135. In the last case the 40 x 100 image
    // is scaled to height 80 - 10 = 70, so it is 28 wide. The button takes that width, the label
    // moves by half of it, 14, and the icon's centre lands at 5.
    const Case cases[] = {
        {"text only", content("Play"), -1, -1, h0 * 0.5 + wText, h0 * 1.5, 0, 0, 0},
        {"given width: label not shifted, image 5 in", content("Play", small), 300, -1, 300, h0 * 1.5, 0,
         10 - 150 + 5, 20},
        {"computed width: label shifted past the image", content("Play", small), -1, -1, h0 * 0.5 + wText + 20, h0 * 1.5,
         10, 10 - (h0 * 0.5 + wText + 20) * 0.5 + 5, 20},
        {"tall image shrinks to the height less 10", content(std::nullopt, tall), -1, 80, 0.4 * 70, 80, 14,
         14 - 14 + 5, 70},
    };
    for (const Case& c : cases) {
        Ref<RectButton> b = make<RectButton>(c.content, nullptr, c.width, c.height);
        ASSERT_TRUE(b->visual) << c.name;
        EXPECT_NEAR(b->visual->get_width(), c.expectWidth, 1e-6) << c.name;
        EXPECT_NEAR(b->visual->get_height(), c.expectHeight, 1e-6) << c.name;
        // The label is laid out across the button's full width, cut down to a whole number: 78.6
        // becomes 78.
        EXPECT_EQ(b->label->textWidth, int(std::trunc(c.expectWidth))) << c.name;
        EXPECT_NEAR(b->label->_transform->get_position().x, c.labelX, 1e-6) << c.name;
        // The text-only case has no icon visual, so its zero placeholders are not compared.
        if (b->iconVis) {
            EXPECT_NEAR(b->iconVis->_transform->get_position().x, c.iconX, 1e-6) << c.name;
            EXPECT_NEAR(b->iconVis->get_height(), c.iconHeight, 1e-6) << c.name;
        }
        // A pill: its shape is the button's whole rectangle, centred on the origin.
        auto shapes = kqtest::shapesOf(b->visual->asset.get());
        ASSERT_EQ(shapes.size(), 1u) << c.name;
        EXPECT_EQ(shapes[0].color, 0xFFFFFFu) << c.name;
        EXPECT_NEAR(b->visual->bounds.x, -c.expectWidth * 0.5, 1e-6) << c.name;
    }
}

// With a label 100 wide the bar is 140 wide, 20 beyond the label on each side, and starts at (300
// - 140) / 2 = 80. These shape positions count from the drawing's left edge and top, so y = h - 12
// puts the 12-high bar flush with the bottom.
TEST_F(ButtonKinds, TabButtonHasAnInvisibleAreaAndACentredBar) {
    const Dynamic style = Dynamic::object({{"type", RectButton::TYPE_ID_TAB}, {"fillColor", 0xFF7E64ABu}});
    Ref<RectButton> b = make<RectButton>(content("Letters"), style, 300);
    const double h = lineHeight(), labelWidth = b->label->get_width();
    auto shapes = kqtest::shapesOf(b->visual->asset.get());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].alpha, 0);
    EXPECT_NEAR(shapes[0].width, 300, 1e-6);
    EXPECT_NEAR(shapes[0].height, h, 1e-6);  // no padding for tabs
    EXPECT_EQ(shapes[1].color, 0x7E64ABu);
    EXPECT_EQ(shapes[1].alpha, 1);
    EXPECT_NEAR(shapes[1].width, labelWidth + 40, 1e-6);
    EXPECT_NEAR(shapes[1].x, (300 - labelWidth - 40) * 0.5, 1e-6);
    EXPECT_NEAR(shapes[1].y, h - 12, 1e-6);
    EXPECT_NEAR(shapes[1].height, 12, 1e-6);
}

// The background keeps the width computed for the first text, while the label is centred again on
// the origin for the new one.
TEST_F(ButtonKinds, SetTextKeepsTheButtonSize) {
    Ref<RectButton> b = make<RectButton>(content("Go"), nullptr);
    const double w = b->visual->get_width();
    b->setText(std::string("A much longer label"));
    EXPECT_EQ(b->label->text, "A much longer label");
    EXPECT_EQ(b->visual->get_width(), w);
    EXPECT_NEAR(b->label->bounds.x + b->label->bounds.width * 0.5, 0, 1e-6);
}

TEST_F(ButtonKinds, RoundButtonCircles) {
    struct Case {
        const char* name;
        Dynamic style;
        // The order matters: the ring's disc comes first and the fill covers its middle.
        std::vector<DrawnShape> shapes;  // colour, alpha, bounds of each circle
    };
    // The outline straddles the radius. With radius 40 and width 4 the lower disc has radius 42
    // (84 across) and the fill radius 38 (76 across), leaving 4 of ring visible. Without an
    // outline colour the fill keeps the full radius of 40.
    const Case cases[] = {
        {"default: a white disc", nullptr, {{0xFFFFFF, 1, -40, -40, 80, 80}}},
        {"ring under a fill",
         Dynamic::object({{"outlineColor", 0x80000000u}, {"outlineWidth", 4}, {"fillColor", 0xFF4B88A7u}}),
         {{0x000000, 128 / 255.0, -42, -42, 84, 84}, {0x4B88A7, 1, -38, -38, 76, 76}}},
        {"width without colour: no ring", Dynamic::object({{"outlineWidth", 4}, {"fillColor", 0xFF4B88A7u}}),
         {{0x4B88A7, 1, -40, -40, 80, 80}}},
    };
    for (const Case& c : cases) {
        Ref<RoundButton> b = make<RoundButton>(40.0, Ref<RefCounted>(), c.style);
        auto shapes = kqtest::shapesOf(b->visual->asset.get());
        // Stops here when the counts differ, since the loop indexes both lists by the same i.
        ASSERT_EQ(shapes.size(), c.shapes.size()) << c.name;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            EXPECT_EQ(shapes[i].color, c.shapes[i].color) << c.name << " " << i;
            EXPECT_NEAR(shapes[i].alpha, c.shapes[i].alpha, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(shapes[i].x, c.shapes[i].x, 0.05) << c.name << " " << i;
            EXPECT_NEAR(shapes[i].width, c.shapes[i].width, 0.1) << c.name << " " << i;
        }
        EXPECT_NEAR(b->visual->bounds.x, c.shapes[0].x, 0.05) << c.name << ": centred on the origin";
    }
}

TEST_F(ButtonKinds, RoundButtonIconFitsItsDiagonalAndStatesSwapTheBackground) {
    Ref<RoundButton> b = make<RoundButton>(40.0, Ref<RefCounted>(make<sys::flash::Bitmap>(100, 100, true, 0xFF0000FF)));
    ASSERT_TRUE(b->iconVisual);
    // The icon is fitted by its diagonal, so its corners stay inside the circle. A 100 x 100
    // picture has a diagonal of about 141.4; fitted to 70 it gets a scale of about 0.495.
    EXPECT_NEAR(b->iconVisual->get_scaleFactor(), 70 / std::sqrt(20000.0), 1e-3);
    b->set_iconPadding(10);
    // Padding counts on both sides, 80 - 2 * 10 = 60, and a change rescales the existing icon at
    // once.
    EXPECT_NEAR(b->iconVisual->get_scaleFactor(), 60 / std::sqrt(20000.0), 1e-3);

    Ref<RefCounted> first = b->visual->asset;
    b->addBackgroundState(1, Dynamic::object({{"fillColor", 0xFFFFFF00u}}));
    b->addBackgroundState(-1, Dynamic::object({{"fillColor", 0xFFFF0000u}}));
    // The background made by the constructor is not counted among the added states, and negative
    // state numbers are accepted as keys.
    EXPECT_EQ(b->_backgroundStates->size(), 2u);
    b->set_state(1);
    EXPECT_EQ(kqtest::shapesOf(b->visual->asset.get()).at(0).color, 0xFFFF00u);
    b->set_state(2);  // nothing registered: the background stays, the state changes
    EXPECT_EQ(b->state, 2);
    EXPECT_EQ(kqtest::shapesOf(b->visual->asset.get()).at(0).color, 0xFFFF00u);
    b->set_state(0);
    // State 0 brings back the same drawing object, not an equal one drawn anew.
    EXPECT_EQ(b->visual->asset, first);
}

TEST_F(ButtonKinds, PartBubbleWithoutAPictureShowsTheNoPartPicture) {
    auto record = make<kqcore::monster::MonsterPartData>(Dynamic::parseJson(R"({"id":"p","part":"face","assets":"x"})"));
    Ref<kqui::PartBubble> b = make<kqui::PartBubble>(50.0, record);
    EXPECT_EQ(b->data, record);
    ASSERT_TRUE(b->get_icon());
    // The "none" picture, on a node of the bubble's own: another bubble without one shows it too.
    auto drawing = [](const Ref<RefCounted>& asset) {
        // Two nodes with the same picture are different objects, so they are compared by item
        // count and bounds. An asset that is not a node gives a count of zero.
        auto* node = dynamic_cast<sys::flash::Node*>(asset.get());
        nme::geom::Rectangle r;
        if (node) node->get_graphics().bounds(r);
        return std::make_tuple(node ? node->get_graphics().items().size() : 0u, r.x, r.y, r.width, r.height);
    };
    const auto none = drawing(assets::QORAssets::getGraphic(std::string(kqui::PartBubble::PART_NONE), "customisation"));
    // Without this check two empty drawings would compare equal below and prove nothing.
    EXPECT_GT(std::get<0>(none), 0u);
    EXPECT_EQ(drawing(b->get_icon()), none);
    EXPECT_NE(make<kqui::PartBubble>(50.0, record)->get_icon(), b->get_icon());
    auto shapes = kqtest::shapesOf(b->visual->asset.get());
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].color, 0x4B88A7u);
}

}  // namespace
