/*
 * Checks the visual that draws a text and the object that wraps it: how setters correct bad
 * values, when the drawing is rebuilt, and how line height and tint are derived. A drawing exists
 * only while both a font and a text are set, and each change updates the line metrics and bounds
 * along with it. Bitmap fonts keep one node and refill it, while outline fonts replace their
 * drawing.
 */
#include "BitmapFontFixture.h"
#include "TrueTypeFixture.h"

#include "qorkit/sys/flash/Draw.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"

#include <gtest/gtest.h>

using namespace qorkit;
using namespace qorkit::text;

namespace {

class TextVisual : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::serveBitmapFont();
        bitmapFont = make<QORBitmapFont>(std::string("fonts/fixture.fnt"));
        // Built from bytes in memory, so this font does not depend on the served assets.
        outlineFont = make<Font>(fixtures::TrueTypeBuilder::standard().build());
    }
    void TearDown() override { assets::QORAssets::_resetForTests(); }

    Ref<IFont> bitmapFont;
    Ref<IFont> outlineFont;
};

TEST_F(TextVisual, SettersClampAndRedraw) {
    Ref<QORTextVisual> v = make<QORTextVisual>();
    // Sizes of zero or less give 30, which stays in force for the widths checked below.
    EXPECT_EQ(v->set_textSize(0), 30);
    EXPECT_EQ(v->set_textSize(-5), 30);
    EXPECT_EQ(v->set_textWidth(-10), 0);
    // Line height comes from the font, so without one it is 0.
    EXPECT_EQ(v->get_lineHeight(), 0);
    // No text: no asset, also once a font arrives.
    v->set_font(bitmapFont);
    EXPECT_FALSE(v->asset);
    v->set_text(std::string("lo\nol"));
    EXPECT_EQ(v->lineMetrics.size(), 2u);
    Ref<RefCounted> mesh = v->asset;
    ASSERT_TRUE(cast<sys::flash::Node>(mesh));
    // The wider line is "ol", 14 + 10 = 24 units at the design size 20, which makes 36 at size 30.
    EXPECT_EQ(v->bounds.width, 24 * 30 / 20.0);
    // The bitmap mesh is refilled in place and its bounds follow.
    v->set_text(std::string("l"));
    EXPECT_EQ(v->asset, mesh);
    EXPECT_EQ(v->lineMetrics.size(), 1u);
    EXPECT_EQ(v->bounds.width, 15);
    // Its node is named by what it says, for listings of the screen.
    EXPECT_EQ(v->node->get_name(), "text l");
    // Null text removes the drawing even though the font stays set.
    v->set_text(std::nullopt);
    EXPECT_FALSE(v->asset);
    // An outline font gets a new drawing on each redraw.
    v->setContents(std::string("lo"), outlineFont, 0);
    // Holding the first drawing keeps its address from being used again, so the comparison after
    // the change of alignment is sound.
    Ref<RefCounted> first = v->asset;
    ASSERT_TRUE(cast<sys::flash::Draw>(first));
    v->set_textAlign(1);
    EXPECT_NE(v->asset, first);
    EXPECT_TRUE(cast<sys::flash::Draw>(v->asset));
    EXPECT_EQ(v->node->get_name(), "text lo");
}

TEST_F(TextVisual, LineHeightFollowsTheTextSize) {
    fixtures::serveAssets({{"f/big.fnt", fixtures::bytesOf("info size=32\ncommon lineHeight=40\n")}});
    Ref<QORTextVisual> v = make<QORTextVisual>();
    v->set_font(make<QORBitmapFont>(std::string("f/big.fnt")));
    v->set_textSize(16);
    // The font's line height of 40 at size 32 scales to 40 × 16 / 32 = 20.
    EXPECT_EQ(v->get_lineHeight(), 20);
    v->set_font(outlineFont);
    // For the outline font the result equals the text size.
    EXPECT_EQ(v->get_lineHeight(), 16);
}

TEST_F(TextVisual, TextObjectTintsOnlyWhenAColourIsGiven) {
    struct Case {
        std::optional<int> colour;
        uint32_t tint;
    };
    // A plain RGB colour gets full alpha. Both values with bits above the low 24 leave the tint at
    // 0, the same as giving no colour.
    const Case cases[] = {{std::nullopt, 0}, {0xFF0000, 0xFFFF0000}, {0x1E00FF00, 0}, {0x1EFFFFFF, 0}};
    for (const Case& c : cases) {
        Ref<QORText> t = c.colour ? make<QORText>(std::string("lol"), bitmapFont, 20.0, 0, *c.colour)
                                  : make<QORText>(std::string("lol"), bitmapFont);
        EXPECT_EQ(t->textVisual->_color, c.tint) << std::hex << c.colour.value_or(-1);
        EXPECT_EQ(t->visual, t->textVisual.get());
    }
    // Size 0 becomes 30, a scale of 1.5. The text breaks at its space to fit 30, though each "lo"
    // is 33 wide, since words are not split; "ll" is exactly 30 and stays on one line.
    Ref<QORText> t = make<QORText>(std::string("lo lo"), bitmapFont, 0.0, 30);
    EXPECT_EQ(t->get_textSize(), 30);
    EXPECT_EQ(t->get_textWidth(), 30);
    EXPECT_EQ(t->textVisual->lineMetrics.size(), 2u);
    EXPECT_EQ(t->get_lineHeight(), 36);
    t->set_text(std::string("ll"));
    EXPECT_EQ(t->get_text(), "ll");
    EXPECT_EQ(t->textVisual->lineMetrics.size(), 1u);
}

}  // namespace
