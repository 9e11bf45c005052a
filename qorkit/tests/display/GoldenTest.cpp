/*
 * Renders visuals through a render list and a DisplayListContext on a headless stage, then
 * compares the frame with stored pictures or single pixels. A test puts assets in visuals with
 * show(), moves them on by update() where they animate, and calls render(), which sorts, draws and
 * captures. List, context and visuals belong to the fixture, and QORAssets is reset around each
 * test because its reader and caches are static. Some tests call the context directly, to check
 * its stage colour and what a flush leaves behind.
 */
#include "ClipFixtures.h"

#include "kqtest/GoldenImage.h"
#include "kqtest/HeadlessStage.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/display/QORAtlas.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/DisplayListContext.h"

#include <filesystem>

using namespace qorkit;
using namespace qorkit::display;
using qorkit::display::rendering::QORRenderList;
using qorkit::sys::flash::Bitmap;
using qorkit::sys::flash::DisplayListContext;

namespace {

// Reference pictures are found from the test directory given at build time, so the working
// directory does not matter.
std::filesystem::path golden(const char* name) { return std::filesystem::path(KQ_TEST_DIR) / "golden" / name; }

// Draws through the engine's path: visuals in a render list, the display-list context on the stage's
// root sprite, the renderer.
class EngineGolden : public kqtest::HeadlessStage {
protected:
    // The base class goes first because the context is built on the root sprite, which belongs to
    // the stage.
    void SetUp() override {
        kqtest::HeadlessStage::SetUp();
        assets::QORAssets::_resetForTests();
        context = make<DisplayListContext>(&root());
        context->resize(stageWidth, stageHeight);
        list = make<QORRenderList>();
    }
    // Takes things down in the reverse order: the list and the context go while the stage they
    // draw on still exists.
    void TearDown() override {
        list->dispose();
        context = nullptr;
        assets::QORAssets::_resetForTests();
        kqtest::HeadlessStage::TearDown();
    }

    // Also keeps the visual in visuals, in the order shown, so that a test can pick one by index
    // later, as visuals[1] is below.
    Ref<QORVisual> show(const Ref<RefCounted>& asset, double x, double y, double scale = 1) {
        Ref<QORVisual> v = make<QORVisual>(asset);
        v->setPosition(x, y);
        v->setScale(scale, scale);
        list->add(v.get());
        visuals.push_back(v);
        return v;
    }

    // Sorts first, since the context draws the list in the order it finds it. The caller gets the
    // captured stage, with clearColor wherever nothing covers it.
    Ref<nme::display::BitmapData> render(QORCamera& camera, uint32_t clearColor) {
        list->sort();
        context->draw(*list, camera, clearColor);
        return frame();
    }

    Ref<DisplayListContext> context;
    Ref<QORRenderList> list;
    std::vector<Ref<QORVisual>> visuals;
};

// Four 16 × 16 frames in a row: a square, a diamond, a bar and a cross, each its own colour, kept
// off the frame edges so smoothing does not bleed one frame into the next.
std::vector<uint8_t> spriteSheet() {
    return fixtures::png(64, 16, [](int x, int y) -> uint32_t {
        // f is the cell and lx the column inside it: x = 40 gives cell 2, column 8. dx and dy are
        // distances from the cell's centre at (8, 8), which the diamond and the cross are shaped
        // by.
        const int f = x / 16, lx = x % 16;
        const int dx = std::abs(lx - 8), dy = std::abs(y - 8);
        switch (f) {
            case 0: return lx >= 2 && lx < 14 && y >= 2 && y < 14 ? 0xFFE03030 : 0;
            case 1: return dx + dy < 7 ? 0xFF30C030 : 0;
            case 2: return y >= 5 && y < 11 && lx >= 2 && lx < 14 ? 0xFF3030E0 : 0;
            default: return (dx < 2 || dy < 2) && dx < 7 && dy < 7 ? 0xFFE0A020 : 0;
        }
    });
}

TEST_F(EngineGolden, SpriteAnimationFrame) {
    const std::vector<uint8_t> sheet = spriteSheet();
    assets::QORAssets::setByteReader([sheet](const std::string& p) -> std::optional<std::vector<uint8_t>> {
        // The atlas names its image "sheet.png", which is looked up beside the atlas's own path,
        // gfx/sheet.json. A request for another path finds nothing.
        if (p == "gfx/sheet.png") return sheet;
        return std::nullopt;
    });
    Ref<QORAtlasData> data = QORAtlasData::fromTexturePackerJSON(Dynamic::parseJson(R"({"meta": {"image": "sheet.png"},
        "frames": [
          {"filename": "hero/walk_1", "frame": {"x": 0, "y": 0, "w": 16, "h": 16}, "spriteSourceSize": {"x": 0, "y": 0}},
          {"filename": "hero/walk_2", "frame": {"x": 16, "y": 0, "w": 16, "h": 16}, "spriteSourceSize": {"x": 0, "y": 0}},
          {"filename": "hero/jump_1", "frame": {"x": 32, "y": 0, "w": 16, "h": 16}, "spriteSourceSize": {"x": 0, "y": 2}},
          {"filename": "hero/jump_2", "frame": {"x": 48, "y": 0, "w": 16, "h": 16}, "spriteSourceSize": {"x": 0, "y": 0}}]})"),
        "gfx/sheet.json");
    Ref<QORAtlas> atlas = make<QORAtlas>(data);
    // Three sprites come from one atlas, and each must keep its own animation, frame and colour.
    Ref<QORSprite> walking = atlas->getSprite("hero");
    Ref<QORSprite> jumping = atlas->getSprite("hero");
    Ref<QORSprite> tinted = atlas->getSprite("hero");
    ASSERT_TRUE(walking && jumping && tinted);
    Ref<QORVisual> a = show(walking, 30, 60, 3);
    Ref<QORVisual> b = show(jumping, 80, 60, 3);
    Ref<QORVisual> c = show(tinted, 130, 60, 3);
    // Frame names split into sprite, animation and number: "hero/walk_1" is the first frame of
    // "walk" in "hero".
    a->play("walk");
    b->play("jump");
    c->set_frame(3);
    c->setColor(0, 0, 1, 0.6);
    for (int i = 0; i < 3; ++i) {
        for (QORVisual* v : {a.get(), b.get(), c.get()}) v->update(1.0 / 30);
    }
    // Frames are numbered through the whole sprite, not within an animation: walk has 0 and 1,
    // jump has 2 and 3, so 3 is the second jump frame.
    EXPECT_EQ(a->get_frame(), 1);
    EXPECT_EQ(b->get_frame(), 3);
    Ref<QORCamera> camera = make<QORCamera>(160, 120);
    EXPECT_TRUE(kqtest::matchesGolden(*render(*camera, 0xFFF0F0F0), golden("sprite_frame.png")));
}

TEST_F(EngineGolden, ClipFrameWithNestedLayersAndColourUpdates) {
    fixtures::serveClipLibrary();
    Ref<assets::QORAssetLibrary> lib = assets::QORAssets::getLibrary(fixtures::kLibraryPath);
    Ref<QORClip> clip = cast<QORClip>(lib->getId(20));
    ASSERT_TRUE(clip);
    Ref<QORVisual> v = show(clip, 30, 40, 1.5);
    v->setAnchorDefault();
    // Frame 3 holds keyframe 2's picture while the nested clip has turned to its rotated frame.
    for (int i = 0; i < 4; ++i) v->update(1.0 / 30);
    // Four updates end on frame 3, since the first shows frame 0 again. That is past the colour
    // updates of keyframe 2 and before the stop at 4.
    EXPECT_EQ(clip->get_frame(), 3);
    Ref<QORCamera> camera = make<QORCamera>(160, 120);
    EXPECT_TRUE(kqtest::matchesGolden(*render(*camera, 0xFFFFFFFF), golden("clip_frame.png")));
}

TEST_F(EngineGolden, LetterBoxingByScaleMode) {
    // A 100 × 100 viewport on the 160 × 120 stage, filled edge to edge by a framed drawing.
    Ref<sys::flash::Node> board = make<sys::flash::Node>();
    // The yellow parts keep off the edges of the blue square, so the picture shows where the
    // viewport ends and whether a side was cut off.
    nme::display::Graphics& g = board->get_graphics();
    g.beginFill(0x2060C0);
    g.drawRect(0, 0, 100, 100);
    g.endFill();
    g.beginFill(0xF0D020);
    g.drawRect(10, 10, 80, 30);
    g.drawCircle(50, 70, 20);
    g.endFill();
    Ref<QORVisual> v = show(board, 0, 0);
    v->setAnchorDefault();
    for (int mode : {0, 1, 2}) {
        // The shapes differ on purpose: showing the whole viewport allows a scale of 120 / 100 =
        // 1.2 and leaves 40 pixels of width free, while covering the stage takes 160 / 100 = 1.6
        // and loses 40 pixels of height.
        Ref<QORCamera> camera = make<QORCamera>(100, 100);
        camera->viewportScaleMode = mode;
        // Empties the context between modes, so that a picture does not depend on the mode drawn
        // before it.
        context->flush();
        const std::string name = "letterbox_mode" + std::to_string(mode) + ".png";
        EXPECT_TRUE(kqtest::matchesGolden(*render(*camera, 0xFF808080), golden(name.c_str()))) << mode;
    }
}

TEST_F(EngineGolden, BitmapsDrawNodesAndBitmaps) {
    Ref<Bitmap> target = make<Bitmap>(20, 10, true, 0x00000000);
    Ref<sys::flash::Node> node = make<sys::flash::Node>();
    node->get_graphics().beginFill(0xFF0000);
    node->get_graphics().drawRect(0, 0, 10, 10);
    node->get_graphics().endFill();
    target->draw(*node);
    Ref<Bitmap> blue = make<Bitmap>(10, 10, true, 0xFF0000FF);
    nme::geom::Matrix right(1, 0, 0, 1, 10, 0);
    // The clip is in the target's coordinates, after the matrix has moved the source. Blue would
    // cover x 10 to 19, and the clip lets through 10 to 14, so pixel 12 is blue and 17 stays
    // transparent.
    geom::QORRect clip(10, 0, 5, 10);
    target->draw(*blue, &right, nullptr, &clip);
    EXPECT_EQ(target->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(target->getPixel32(12, 5), 0xFF0000FFu);
    EXPECT_EQ(target->getPixel32(17, 5) >> 24, 0u);  // outside the clip
}

TEST_F(EngineGolden, StageColourFollowsTheClearColourOnlyWhenItChanges) {
    EXPECT_EQ(stage().get_color(), 0xFF000000u);  // set black when the context was made
    Ref<QORCamera> camera = make<QORCamera>(160, 120);
    context->draw(*list, *camera, 0xFF123456);
    EXPECT_EQ(stage().get_color(), 0xFF123456u);
    // Changes the stage behind the context's back. The second draw has the same clear colour as
    // the first, so it must leave this one in place.
    stage().set_color(0xFFABCDEF);
    context->draw(*list, *camera, 0xFF123456);
    EXPECT_EQ(stage().get_color(), 0xFFABCDEFu);
    context->flush();
    // A flush puts the stage back to black and leaves the overlay as the root's one child.
    EXPECT_EQ(stage().get_color(), 0xFF000000u);
    ASSERT_EQ(root().get_numChildren(), 1);
    EXPECT_EQ(root().getChildAt(0), context->_clearOverlay.get());
}

TEST_F(EngineGolden, OneCachedPictureIsDrawnByEveryVisualShowingItAsTheyComeAndGo) {
    // Part bubbles all showing the "none" picture: each must draw it at its own place, and one
    // leaving must neither take the picture from the others nor break the next re-ordering of the
    // display list (that raised "Error #2025" and stopped the game).
    const std::string svg = R"(<svg width="20" height="20"><rect x="0" y="0" width="20" height="20" fill="red"/></svg>)";
    assets::QORAssets::setByteReader([svg](const std::string& p) -> std::optional<std::vector<uint8_t>> {
        if (p == "img/none.svg") return std::vector<uint8_t>(svg.begin(), svg.end());
        return std::nullopt;
    });
    // The same name and cache key are asked for three times, so the visuals share one cached
    // picture instead of having copies.
    for (double x : {30, 80, 130})
        show(assets::QORAssets::getGraphic(std::string("img/none.svg"), std::string("level_cache")), x, 40);
    Ref<QORCamera> camera = make<QORCamera>(160, 120);
    Ref<nme::display::BitmapData> shown = render(*camera, 0xFFFFFFFF);
    for (int x : {30, 80, 130}) EXPECT_EQ(shown->getPixel32(x, 40), 0xFFFF0000u) << "the picture at " << x;
    // The middle one leaves; a visual added after it makes the next draw re-order the display list.
    list->remove(visuals[1].get());
    Ref<sys::flash::Node> other = make<sys::flash::Node>();
    other->get_graphics().beginFill(0x0000FF);
    other->get_graphics().drawRect(0, 0, 20, 20);
    other->get_graphics().endFill();
    show(other, 80, 90);
    // The assignment sits inside the assertion, so a throw ends the test here and the old frame is
    // not checked by mistake.
    ASSERT_NO_THROW(shown = render(*camera, 0xFFFFFFFF));
    for (int x : {30, 130}) EXPECT_EQ(shown->getPixel32(x, 40), 0xFFFF0000u) << "the picture at " << x;
    // The clear colour has to be back where the removed visual stood, although the picture it
    // showed is still in use by two others.
    EXPECT_EQ(shown->getPixel32(80, 40), 0xFFFFFFFFu) << "the one that left is gone";
    EXPECT_EQ(shown->getPixel32(80, 90), 0xFF0000FFu);
    context->flush();
    EXPECT_EQ(root().get_numChildren(), 1) << "only the black cover stays";
}

}  // namespace
