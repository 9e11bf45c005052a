// The renderer's look, photographed headless and compared with the golden pictures in
// nme/tests/golden (KQ_UPDATE_GOLDEN=1 rewrites them).
#include "kqtest/GoldenImage.h"
#include "kqtest/HeadlessStage.h"

#include "nme/display/Bitmap.h"
#include "nme/display/Shape.h"

#include <functional>
#include <tuple>
#include <ostream>

using namespace nme::display;
using nme::geom::ColorTransform;
using nme::geom::Matrix;
using qorkit::Ref;
using qorkit::make;

namespace {

// 32 x 32: red, green, blue and yellow quadrants (so flips and swaps show), a white frame and a
// half-transparent black band across the middle.
Ref<BitmapData> testTexture() {
    auto bmp = make<BitmapData>(32, 32, true, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The order of these three steps matters: the frame overwrites the quadrants, and the
            // band, rows 14 to 17, overwrites both, so it also cuts through the frame at the left
            // and right edges.
            uint32_t c = y < 16 ? (x < 16 ? 0xFFFF0000 : 0xFF00FF00) : (x < 16 ? 0xFF0000FF : 0xFFFFFF00);
            if (x == 0 || y == 0 || x == 31 || y == 31) c = 0xFFFFFFFF;
            if (y >= 14 && y < 18) c = 0x80000000;
            bmp->setPixel32(x, y, c);
        }
    }
    return bmp;
}

// A scale of 3 makes the 32-texel picture 96 units wide and high, so at (16, 12) it reaches (112,
// 108).
Ref<Bitmap> quad(double x, double y, double scale) {
    auto b = make<Bitmap>(testTexture());
    b->set_x(x);
    b->set_y(y);
    b->set_scaleX(scale);
    b->set_scaleY(scale);
    return b;
}

// `build` fills an empty root. `name` is also the golden picture's file name and the test's
// suffix, so it must be unique and made of letters, digits and underscores, as gtest demands.
struct Scene {
    const char* name;
    std::function<void(Sprite& root)> build;
};

const Scene kScenes[] = {
    {"textured_quad", [](Sprite& root) { root.addChild(quad(16, 12, 3)); }},
    {"tint_multipliers",
     [](Sprite& root) {
         auto b = quad(16, 12, 3);
         b->get_transform().set_colorTransform(ColorTransform(0.5, 1, 0.25, 1));
         root.addChild(b);
     }},
    {"tint_offsets",
     [](Sprite& root) {
         auto b = quad(16, 12, 3);
         // The offsets push some channels out of range: red at 255 + 100 and green at 0 - 60, so
         // the picture also shows clamping at both ends.
         b->get_transform().set_colorTransform(ColorTransform(1, 1, 1, 1, 100, -60, 0, 0));
         root.addChild(b);
     }},
    {"alpha_tree",
     [](Sprite& root) {
         auto back = make<Shape>();
         back->get_graphics().beginFill(0x0000FF);
         back->get_graphics().drawRect(0, 60, 160, 60);
         root.addChild(back);
         auto parent = make<Sprite>();
         // Alpha multiplies down the tree: the parent's own red rectangle is drawn at 0.5, the
         // child's green one at 0.5 * 0.5 = 0.25. Both straddle the blue area's upper edge at y =
         // 60, so each is seen over two backgrounds.
         parent->set_alpha(0.5);
         parent->get_graphics().beginFill(0xFF0000);
         parent->get_graphics().drawRect(10, 10, 60, 100);
         auto child = make<Shape>();
         child->set_alpha(0.5);
         child->get_graphics().beginFill(0x00FF00);
         child->get_graphics().drawRect(90, 10, 60, 100);
         parent->addChild(child);
         root.addChild(parent);
     }},
    {"round_rect",
     [](Sprite& root) {
         auto s = make<Shape>();
         s->get_graphics().beginFill(0x3366CC);
         s->get_graphics().drawRoundRect(20, 20, 120, 80, 40);
         root.addChild(s);
     }},
    {"stroked_path",
     [](Sprite& root) {
         auto s = make<Shape>();
         auto& g = s->get_graphics();
         // Being translucent, the stroke would show darker patches wherever segments and joints
         // were painted twice.
         g.lineStyle(6, 0xCC3300, 0.75);
         g.moveTo(15, 100);
         g.lineTo(50, 20);
         g.lineTo(80, 100);
         g.curveTo(120, 10, 145, 90);
         root.addChild(s);
     }},
    {"stroke_styles",
     [](Sprite& root) {
         auto s = make<Shape>();
         auto& g = s->get_graphics();
         // The miter of this angle is about 4.1 half-thicknesses long: kept under a limit of 5.
         const std::tuple<CapsStyle, JointStyle, double> styles[] = {
             {CapsStyle::None, JointStyle::Miter, 5}, {CapsStyle::Square, JointStyle::Miter, 3},
             {CapsStyle::Round, JointStyle::Round, 3}};
         // Three angles, each 40 wide, start at x = 15, 65 and 115; the last ends at 155, inside
         // the width of 160 that the red line spans.
         double x = 15;
         for (auto [caps, joints, limit] : styles) {
             g.lineStyle(10, 0x226622, 1, false, LineScaleMode::Normal, caps, joints, limit);
             g.moveTo(x, 100);
             g.lineTo(x + 20, 20);
             g.lineTo(x + 40, 100);
             x += 50;
         }
         g.lineStyle();
         // A thin red line through y = 100, where the strokes end, shows how far each kind of cap
         // reaches beyond the end point.
         g.lineStyle(1, 0xFF0000);
         g.moveTo(0, 100);
         g.lineTo(160, 100);
         root.addChild(s);
     }},
    {"even_odd_hole",
     [](Sprite& root) {
         auto s = make<Shape>();
         auto& g = s->get_graphics();
         g.beginFill(0x222222);
         // An "O": outer and inner outlines in one fill leave the middle empty.
         g.drawCircle(80, 60, 50);
         g.drawEllipse(55, 25, 50, 70);
         g.endFill();
         root.addChild(s);
     }},
    {"textured_triangles",
     [](Sprite& root) {
         auto s = make<Shape>();
         auto& g = s->get_graphics();
         g.beginBitmapFill(testTexture(), nullptr, false, true);
         // Two triangles share the edge between vertices 1 and 2 and together cover the texture's
         // four corners. The shape is not a parallelogram, so the texture bends along that edge.
         g.drawTriangles({20, 10, 140, 30, 30, 110, 130, 100}, {0, 1, 2, 1, 3, 2}, {0, 0, 1, 0, 0, 1, 1, 1});
         g.endFill();
         root.addChild(s);
     }},
    {"letterbox_bars",
     [](Sprite& root) {
         root.addChild(quad(32, 12, 3));
         auto bars = make<Shape>();
         auto& g = bars->get_graphics();
         g.beginFill(0x000000, 1);
         g.drawRect(0, 0, 20, 120);
         g.drawRect(140, 0, 20, 120);
         g.endFill();
         root.addChild(bars);
     }},
    {"bitmap_fill_matrix",
     [](Sprite& root) {
         auto s = make<Shape>();
         Matrix m;
         // Scaled first, a tile measures 32 * 0.75 = 24 units; it is then turned and moved. The
         // rectangle is far larger than one tile, so the repeat shows.
         m.scale(0.75, 0.75);
         m.rotate(0.5);
         m.translate(40, 10);
         s->get_graphics().beginBitmapFill(testTexture(), &m, true, false);
         s->get_graphics().drawRect(10, 10, 140, 100);
         root.addChild(s);
     }},
};

// gtest finds this by argument-dependent lookup, so it must stay in Scene's namespace. Without it,
// failure messages would print the parameter's raw bytes.
void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

class GoldenScene : public kqtest::HeadlessStage, public ::testing::WithParamInterface<Scene> {};

TEST_P(GoldenScene, MatchesGolden) {
    GetParam().build(root());
    auto picture = frame();
    // Ends the test when no picture came back, because the next line dereferences it.
    ASSERT_TRUE(picture);
    EXPECT_TRUE(kqtest::matchesGolden(*picture, std::string(KQ_SOURCE_DIR "/nme/tests/golden/") + GetParam().name + ".png"));
}

// The generator names each test after its scene instead of its index, so a scene can be picked by
// filter and keeps its name when others are inserted.
INSTANTIATE_TEST_SUITE_P(Renderer, GoldenScene, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
