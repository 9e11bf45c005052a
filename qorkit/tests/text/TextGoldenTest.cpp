#include "BitmapFontFixture.h"
#include "TrueTypeFixture.h"

#include "kqtest/GoldenImage.h"
#include "kqtest/HeadlessStage.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/DisplayListContext.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextVisual.h"

#include <filesystem>

using namespace qorkit;
using namespace qorkit::text;

namespace {

// Text visuals drawn the engine's way: a render list, the display-list context, the renderer.
class TextGolden : public kqtest::HeadlessStage {
protected:
    void SetUp() override {
        stageWidth = 240;
        stageHeight = 200;
        kqtest::HeadlessStage::SetUp();
        fixtures::serveBitmapFont();
        context = make<sys::flash::DisplayListContext>(&root());
        context->resize(stageWidth, stageHeight);
        list = make<display::rendering::QORRenderList>();
    }
    void TearDown() override {
        list->dispose();
        context = nullptr;
        assets::QORAssets::_resetForTests();
        kqtest::HeadlessStage::TearDown();
    }

    Ref<QORTextVisual> show(const Ref<IFont>& font, const std::string& text, double size, int width, int align,
                            double x, double y) {
        Ref<QORTextVisual> v = make<QORTextVisual>();
        v->set_anchor(0);
        v->set_textSize(size);
        v->set_textAlign(align);
        v->setContents(text, font, width);
        v->setPosition(x, y);
        list->add(v.get());
        visuals.push_back(v);
        return v;
    }

    Ref<sys::flash::DisplayListContext> context;
    Ref<display::rendering::QORRenderList> list;
    std::vector<Ref<QORTextVisual>> visuals;
};

TEST_F(TextGolden, WrappedAlignedMarkedUpTextInBothFontKinds) {
    Ref<IFont> bitmapFont = make<QORBitmapFont>(std::string("fonts/fixture.fnt"));
    Ref<IFont> outlineFont = make<Font>(fixtures::TrueTypeBuilder::standard().build());
    const std::string text = "lol lo <u>ol lo</u>. lööl <b>o</b>";
    // Bitmap font, centred in 110 units, the underline running over the line break; then at 1.5
    // times its size, right-aligned. Underlines are white and take the tint like the glyphs.
    show(bitmapFont, text, 20, 110, 2, 4, 4)->set_textColor(0x2040A0);
    show(bitmapFont, "<u>lool</u> lo\nlöl", 30, 110, 1, 4, 84)->set_textColor(0xC02020);
    // Outline font with its hole and composite glyphs, right-aligned and centred, tinted.
    show(outlineFont, text, 24, 110, 1, 124, 4)->set_textColor(0x208040);
    show(outlineFont, "lool lo\nlöl", 32, 110, 2, 124, 84)->set_textColor(0x303030);
    Ref<QORCamera> camera = make<QORCamera>(stageWidth, stageHeight);
    list->sort();
    context->draw(*list, *camera, 0xFFF4F0E8);
    EXPECT_TRUE(kqtest::matchesGolden(*frame(), std::filesystem::path(KQ_TEST_DIR) / "golden" / "text_layout.png"));
}

}  // namespace
