// What the renderer must get right beyond the look: exact colour-transform arithmetic, caches
// that rebuild only on change, batching, culling, non-finite positions and drawing into a bitmap.
#include "kqtest/HeadlessStage.h"

#include "nme/display/Bitmap.h"
#include "nme/display/Shape.h"
#include "nme/geom/Rectangle.h"
#include "nme/gl/DisplayRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using namespace nme::display;
using nme::geom::ColorTransform;
using qorkit::make;
using qorkit::Ref;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Rgb {
    int r, g, b;
};

Rgb pixel(const BitmapData& bmp, int x, int y) {
    uint32_t c = bmp.getPixel32(x, y);
    return {int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)};
}

void expectNear(Rgb actual, Rgb expected, int tolerance = 1) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

Ref<Shape> filledRect(uint32_t color, double x, double y, double w, double h, double alpha = 1) {
    auto s = make<Shape>();
    s->get_graphics().beginFill(color, alpha);
    s->get_graphics().drawRect(x, y, w, h);
    s->get_graphics().endFill();
    return s;
}

class Renderer : public kqtest::HeadlessStage {
protected:
    nme::gl::DisplayRenderer& renderer() { return host().renderer(); }
};

bool samePixels(const BitmapData& a, const BitmapData& b) {
    const std::size_t bytes = std::size_t(a.get_width()) * std::size_t(a.get_height()) * 4;
    return a.get_width() == b.get_width() && a.get_height() == b.get_height() &&
           std::memcmp(a.pixels(), b.pixels(), bytes) == 0;
}

// The largest difference of a channel between two pictures of one size.
int worstDifference(const BitmapData& a, const BitmapData& b) {
    int worst = 0;
    const std::size_t bytes = std::size_t(a.get_width()) * std::size_t(a.get_height()) * 4;
    for (std::size_t i = 0; i < bytes; ++i) worst = std::max(worst, std::abs(int(a.pixels()[i]) - int(b.pixels()[i])));
    return worst;
}

// Bitmaps turned, faded and tinted over the whole of a w x h stage, the last one in its far
// corner: a frame without vector edges, which need not be multisampled.
void addBitmaps(Sprite& root, int w, int h) {
    auto texture = make<BitmapData>(8, 8, true, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture->setPixel32(x, y, 0xC0000060u | uint32_t(x * 30) << 16 | uint32_t(y * 30) << 8);
    for (int i = 0; i < 12; ++i) {
        auto bitmap = make<Bitmap>(texture);
        bitmap->set_x(w * (i % 4) / 4.0 + 6);
        bitmap->set_y(h * (i / 4) / 3.0 + 6);
        bitmap->set_scaleX(3);
        bitmap->set_scaleY(2);
        bitmap->set_rotation(i * 25);
        if (i % 3 == 0) bitmap->get_transform().set_colorTransform(ColorTransform(1, 0.5, 0.8, 1, 20, 0, 0, 0));
        bitmap->set_alpha(0.4 + i * 0.05);
        root.addChild(bitmap);
    }
    auto corner = make<Bitmap>(make<BitmapData>(10, 10, false, 0xFF0000FF));
    corner->set_x(w - 10);
    corner->set_y(h - 10);
    root.addChild(corner);
}

TEST_F(Renderer, ColourTransformsAreExact) {
    struct Case {
        ColorTransform ct;
        Rgb expected;  // the fill 0x804020 over the white stage
    } cases[] = {
        {ColorTransform(), {128, 64, 32}},
        {ColorTransform(0.5, 2, 1, 1), {64, 128, 32}},
        {ColorTransform(1, 1, 1, 1, 100, -100, 255, 0), {228, 0, 255}},
        {ColorTransform(0, 0, 0, 1, 10, 20, 30, 0), {10, 20, 30}},
        {ColorTransform(1, 1, 1, 0.5), {192, 160, 144}},
        {ColorTransform(1, 1, 1, 0, 0, 0, 0, 128), {191, 159, 143}},
    };
    auto shape = filledRect(0x804020, 0, 0, 160, 120);
    root().addChild(shape);
    for (const auto& c : cases) {
        shape->get_transform().set_colorTransform(c.ct);
        auto picture = frame();
        expectNear(pixel(*picture, 80, 60), c.expected);
    }
}

TEST_F(Renderer, TextureUploadsOnlyWhenTheBitmapChanges) {
    auto data = make<BitmapData>(8, 8, false, 0xFFFF0000);
    auto bitmap = make<Bitmap>(data);
    bitmap->set_scaleX(4);
    bitmap->set_scaleY(4);
    root().addChild(bitmap);
    auto first = frame();
    const long uploads = renderer().textures().uploads();
    frame();
    EXPECT_EQ(renderer().textures().uploads(), uploads);
    data->fillRect(data->get_rect(), 0xFF0000FF);
    auto changed = frame();
    EXPECT_EQ(renderer().textures().uploads(), uploads + 1);
    expectNear(pixel(*first, 10, 10), {255, 0, 0});
    expectNear(pixel(*changed, 10, 10), {0, 0, 255});
}

TEST_F(Renderer, VectorsAreTessellatedOnlyWhenTheirGraphicsChange) {
    auto shape = make<Shape>();
    shape->get_graphics().beginFill(0x00FF00);
    shape->get_graphics().drawCircle(40, 40, 30);
    root().addChild(shape);
    frame();
    const long builds = renderer().meshes().builds();
    shape->set_x(20);
    shape->set_rotation(30);
    shape->set_alpha(0.5);
    frame();
    EXPECT_EQ(renderer().meshes().builds(), builds);
    shape->get_graphics().drawCircle(100, 40, 10);
    frame();
    EXPECT_EQ(renderer().meshes().builds(), builds + 1);
}

class ShapePictures : public Renderer {
protected:
    // The stage as the shapes drawn themselves would show it: into a bitmap, four samples a pixel.
    Ref<BitmapData> drawnDirectly() {
        auto direct = make<BitmapData>(stageWidth, stageHeight, false, 0xFFFFFFFF);
        direct->draw(root());
        return direct;
    }
};

// A shape is drawn into the frame's shared picture texture when it is new or changed, into a picture
// of its own once it has stayed unchanged a few frames, and then as that picture; a new scale,
// turn or drawing starts again, a move or a tint does not. Each change adds to the last.
TEST_F(ShapePictures, AreMadeAgainOnlyWhenTheScaleTurnOrDrawingChanges) {
    auto shape = make<Shape>();
    auto& g = shape->get_graphics();
    g.lineStyle(3, 0x802040);
    g.beginFill(0x20A060, 0.8);
    g.drawCircle(30.2, 30.6, 25.3);
    g.endFill();
    root().addChild(shape);
    constexpr int steady = nme::gl::ShapePicture::kSteadyFrames;
    const struct {
        const char* change;
        std::function<void()> apply;
        int frames;
        long shared, own;
        int tolerance;  // of a channel, against the shape drawn itself
    } cases[] = {
        {"first drawn", [] {}, 1, 1, 0, 3},
        {"left unchanged", [] {}, steady - 1, steady - 2, 1, 3},
        {"unchanged again", [] {}, 1, 0, 0, 3},
        {"moved by whole pixels", [&] { shape->set_x(40), shape->set_y(-10); }, 1, 0, 0, 3},
        {"tinted", [&] { shape->get_transform().set_colorTransform(ColorTransform(1, 0.5, 1, 1, 40, 0, 0, 0)); }, 1, 0, 0, 3},
        // Filtered between pixels: edges a little softer, none displaced.
        {"moved by a fraction of a pixel", [&] { shape->set_x(40.4); }, 1, 0, 0, 96},
        {"scaled", [&] { shape->set_scaleX(1.5); }, 1, 1, 0, 3},
        {"turned", [&] { shape->set_rotation(30); }, 1, 1, 0, 3},
        {"drawn on", [&] { g.drawRect(5.5, 5.5, 10, 10); }, 1, 1, 0, 3},
        {"left as drawn", [] {}, steady - 1, steady - 2, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        const long shared = renderer().picturesShared(), own = renderer().picturesMade();
        for (int f = 0; f < c.frames; ++f) {
            auto picture = frame();
            EXPECT_LE(worstDifference(*picture, *drawnDirectly()), c.tolerance);
        }
        EXPECT_EQ(renderer().picturesShared() - shared, c.shared);
        EXPECT_EQ(renderer().picturesMade() - own, c.own);
    }
}

TEST_F(ShapePictures, AShapeLargerThanTheStageIsPicturedWhereItIsOnIt) {
    auto shape = make<Shape>();
    shape->get_graphics().beginFill(0x3050C0);
    shape->get_graphics().drawCircle(80, 60, 150.5);
    shape->get_graphics().drawCircle(80, 60, 40.5);
    root().addChild(shape);
    // Moved, the part on the stage is another picture.
    for (const double x : {0.0, -30.0}) {
        shape->set_x(x);
        const long before = renderer().picturesMade();
        for (int f = 0; f < nme::gl::ShapePicture::kSteadyFrames + 1; ++f) {
            auto picture = frame();
            EXPECT_LE(worstDifference(*picture, *drawnDirectly()), 3) << x;
        }
        EXPECT_EQ(renderer().picturesMade() - before, 1) << x;
    }
}

// Shapes turning, fading or being drawn anew every frame share one picture texture a frame, painted
// in one pass, instead of a pass each; those that do not fit in it are drawn as triangles.
TEST_F(ShapePictures, ShapesThatChangeEveryFrameShareOnePictureTexture) {
    std::vector<Ref<Shape>> turning;
    for (int i = 0; i < 3; ++i) {
        auto shape = make<Shape>();
        shape->get_graphics().beginFill(0x30A050 + 0x300000 * i);
        shape->get_graphics().drawRect(-15, -8, 30, 16);
        shape->get_graphics().beginFill(0x2020C0);
        shape->get_graphics().drawCircle(8, 0, 6);
        shape->set_x(30 + 45 * i);
        shape->set_y(40);
        root().addChild(shape);
        turning.push_back(shape);
    }
    std::vector<Ref<Shape>> large;  // each nearly the stage's size: the others no longer fit beside them
    for (int i = 0; i < 2; ++i) {
        auto shape = make<Shape>();
        shape->get_graphics().beginFill(0xC08020 + 0x30 * i, 0.5);
        shape->get_graphics().drawRect(-70, -50, 140, 100);
        shape->set_x(80);
        shape->set_y(60);
        large.push_back(shape);
    }
    for (const bool largeShown : {false, true}) {
        SCOPED_TRACE(largeShown);
        if (largeShown)
            for (const auto& shape : large) root().addChildAt(shape, 0);
        for (int f = 1; f <= 3; ++f) {
            for (std::size_t i = 0; i < turning.size(); ++i) {
                turning[i]->set_rotation(10.0 * f + 20.0 * double(i));
                turning[i]->set_alpha(1 - 0.2 * f);
            }
            for (std::size_t i = 0; i < large.size(); ++i) large[i]->set_rotation(1.5 * f - 5.0 * double(i));
            const long shared = renderer().picturesShared(), own = renderer().picturesMade();
            auto picture = frame();
            EXPECT_EQ(renderer().picturesMade(), own);
            if (!largeShown) {
                EXPECT_EQ(renderer().picturesShared() - shared, 3);
            }
            // Where soft edges of two pictures cross, each was averaged alone: a few levels off.
            EXPECT_LE(worstDifference(*picture, *drawnDirectly()), largeShown ? 6 : 3) << f;
        }
    }
}

// Fading a shape fades each of its parts: one over another still shows the one under it. Its
// picture is drawn faded, so it shows that too.
TEST_F(ShapePictures, AFadedShapeOfSeveralPartsFadesEachPart) {
    auto shape = make<Shape>();
    auto& g = shape->get_graphics();
    g.beginFill(0xFF0000);
    g.drawRect(10.5, 10.5, 40, 40);
    g.beginFill(0x0000FF);
    g.drawRect(30.5, 30.5, 40, 40);
    g.endFill();
    shape->set_alpha(0.5);
    root().addChild(shape);
    for (int f = 0; f <= nme::gl::ShapePicture::kSteadyFrames; ++f) {
        auto picture = frame();
        expectNear(pixel(*picture, 20, 20), {255, 128, 128}, 2);
        expectNear(pixel(*picture, 40, 40), {128, 64, 191}, 2);
    }
    EXPECT_EQ(renderer().picturesMade(), 1);
}

// A picture drawn between pixels is filtered from the texels round each pixel: its quad's edges
// must not read the texture past the picture, where an older, larger picture left its texels. Far
// from the shape the background shows as it is, with no line along the picture's rectangle.
TEST_F(ShapePictures, APictureBetweenPixelsShowsNoLineAlongItsRectangle) {
    auto shape = make<Shape>();
    auto& g = shape->get_graphics();
    g.beginFill(0xC02020);
    g.drawCircle(32, 32, 28);
    root().addChild(shape);
    step(nme::gl::ShapePicture::kSteadyFrames + 1);
    // Smaller, pictured into the texture the large one leaves its texels in.
    g.clear();
    g.beginFill(0x2040C0);
    g.drawCircle(30, 30, 15);
    step(nme::gl::ShapePicture::kSteadyFrames + 1);
    const long own = renderer().picturesMade();
    for (const double offset : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(offset);
        shape->set_x(10 + offset);
        shape->set_y(20 + offset);
        auto picture = frame();
        // Filtered, the circle (bounds 15..45, moved) reaches the pixels whose centres lie within a
        // pixel of its texels' centres: half a pixel past its bounds.
        const double left = 25 + offset - 0.5, top = 35 + offset - 0.5, right = 55 + offset + 0.5,
                     bottom = 65 + offset + 0.5;
        int marked = 0;
        for (int y = 0; y < stageHeight; ++y)
            for (int x = 0; x < stageWidth; ++x) {
                const bool near = x + 0.5 > left && x + 0.5 < right && y + 0.5 > top && y + 0.5 < bottom;
                if (!near && picture->getPixel32(x, y) != 0xFFFFFFFFu) ++marked;
            }
        EXPECT_EQ(marked, 0);
    }
    EXPECT_EQ(renderer().picturesMade(), own);  // the moves drew the same picture
}

// A picture that paints whole rows of the stage opaque from edge to edge (a keyboard's panel) keeps
// what was drawn before it out of those rows; a faded one, or one between rows, hides fewer or none.
TEST_F(ShapePictures, AWidePanelHidesTheRowsUnderItFromWhatIsDrawnFirst) {
    auto backdrop = make<Shape>();
    backdrop->get_graphics().beginFill(0xE02020);
    backdrop->get_graphics().drawRect(0, 50, stageWidth, 60);  // shows under the panel's corners
    root().addChild(backdrop);
    auto panel = make<Shape>();
    panel->get_graphics().beginFill(0x2060A0);
    panel->get_graphics().drawRoundRect(0, 0, stageWidth, 60, 16, 16);  // its lower corners off the stage
    root().addChild(panel);
    const struct {
        const char* change;
        double y, alpha;
        int hiddenFrom, hiddenTo;  // rows hidden, when steady, at least and at most
        int tolerance;
    } cases[] = {
        {"on whole rows", 70, 1, 40, 45, 3},
        // Filtered between rows: a row fewer at each end, and softer edges than drawn directly.
        {"between rows", 70.5, 1, 38, 43, 96},
        {"faded", 70, 0.6, 0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        panel->set_y(c.y);
        panel->set_alpha(c.alpha);
        int hidden = 0;
        for (int f = 0; f <= nme::gl::ShapePicture::kSteadyFrames; ++f) {
            auto picture = frame();
            hidden = renderer().hiddenRows();  // before drawing directly, which is a frame too
            EXPECT_LE(worstDifference(*picture, *drawnDirectly()), c.tolerance) << f;
        }
        EXPECT_GE(hidden, c.hiddenFrom);
        EXPECT_LE(hidden, c.hiddenTo);
    }
}

// A shape with a bitmap fill beside its coloured parts (text with an underline) is pictured, and
// pictured again when the bitmap's pixels change.
TEST_F(ShapePictures, AShapeWithABitmapIsPicturedAgainWhenItsPixelsChange) {
    auto bitmap = make<BitmapData>(20, 10, false, 0xFF2060C0);
    auto shape = make<Shape>();
    auto& g = shape->get_graphics();
    g.beginBitmapFill(bitmap);
    g.drawRect(0, 0, 20, 10);
    g.beginFill(0x202020);
    g.drawRect(0, 11, 20, 1.5);
    g.endFill();
    shape->set_x(30.5);
    shape->set_y(20.5);
    shape->set_scaleX(2.3);
    shape->set_scaleY(2.3);
    root().addChild(shape);
    for (const std::uint32_t colour : {0xFF2060C0u, 0xFFE04010u}) {
        bitmap->fillRect(nme::geom::Rectangle(0, 0, 20, 10), colour);
        const long before = renderer().picturesMade();
        for (int f = 0; f <= nme::gl::ShapePicture::kSteadyFrames; ++f) {
            auto picture = frame();
            expectNear(pixel(*picture, 50, 30), {int(colour >> 16 & 0xFF), int(colour >> 8 & 0xFF), int(colour & 0xFF)});
            EXPECT_LE(worstDifference(*picture, *drawnDirectly()), 3);
        }
        EXPECT_EQ(renderer().picturesMade() - before, 1) << std::hex << colour;
    }
}

// A large bitmap with transparent margins, turned and scaled, is drawn as its opaque bands: it
// looks as the whole quad does (a tiny alpha offset keeps a bitmap whole, as transparent texels then
// show).
TEST_F(Renderer, ABitmapDrawnAsItsOpaqueBandsLooksAsTheWholeOfItDoes) {
    auto ray = make<BitmapData>(40, 200, true, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 40; ++x)
            if (std::abs(x - 20) * 200 <= 20 * (200 - y)) ray->setPixel32(x, y, 0xA0402080u + uint32_t(y / 2));
    auto bitmap = make<Bitmap>(ray);
    bitmap->set_smoothing(true);
    auto filled = make<Shape>();  // the same as a rectangle filled with it once
    filled->get_graphics().beginBitmapFill(ray, nullptr, false, true);
    filled->get_graphics().drawRect(0, 0, 40, 200);
    for (const auto& [object, angle] : {std::pair<Ref<DisplayObject>, double>{bitmap, 35}, {filled, -60}}) {
        object->set_x(80.3);
        object->set_y(20.6);
        object->set_scaleX(1.2);
        object->set_scaleY(0.8);
        object->set_rotation(angle);
        root().addChild(object);
    }
    auto banded = frame();
    for (const auto& object : {Ref<DisplayObject>(bitmap), Ref<DisplayObject>(filled)})
        object->get_transform().set_colorTransform(ColorTransform(1, 1, 1, 1, 0, 0, 0, 1e-9));
    auto whole = frame();
    EXPECT_LE(worstDifference(*banded, *whole), 1);
    EXPECT_GT(worstDifference(*banded, *make<BitmapData>(stageWidth, stageHeight, false, stageColor)), 100);
}

// Plain drawing, what the fast way is compared with, takes none of its shortcuts: a scene that
// takes each of them drawn fast, then plainly, until the fast way's pictures are steady.
TEST_F(Renderer, PlainDrawingTakesNoneOfTheFastWaysShortcuts) {
    root().addChild(filledRect(0x304050, 0, 0, stageWidth, stageHeight));  // a backdrop: a clear
    auto ring = make<Shape>();                                              // vector edges: a picture
    ring->get_graphics().lineStyle(3, 0x802040);
    ring->get_graphics().drawCircle(40.2, 30.6, 20.3);
    root().addChild(ring);
    auto ray = make<BitmapData>(40, 200, true, 0);  // large, turned, mostly transparent: its bands
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 40; ++x)
            if (std::abs(x - 20) * 200 <= 20 * (200 - y)) ray->setPixel32(x, y, 0xFF402080u);
    auto rayBitmap = make<Bitmap>(ray);
    rayBitmap->set_x(90.3);
    rayBitmap->set_y(10.6);
    rayBitmap->set_scaleX(1.2);
    rayBitmap->set_scaleY(0.8);
    rayBitmap->set_rotation(35);
    root().addChild(rayBitmap);
    auto panel = make<Shape>();  // opaque from edge to edge: hides the rows under it
    panel->get_graphics().beginFill(0x2060A0);
    panel->get_graphics().drawRoundRect(0, 0, stageWidth, 60, 16, 16);
    panel->set_y(70);
    root().addChild(panel);
    // The three shapes' drawings and the root sprite's, empty.
    constexpr long drawings = 4, frames = nme::gl::ShapePicture::kSteadyFrames + 2;

    struct Taken {
        long frames, multisampled, tessellated, reused, pictures, banded, backdrops, hiding;
    };
    auto drawn = [&] {
        auto& r = renderer();
        return Taken{r.framesDrawn(),        r.framesMultisampled(), r.meshes().builds(), r.meshes().reuses(),
                     r.picturesMade() + r.picturesShared(), r.bitmapsBanded(), r.backdropsCleared(),
                     r.framesHidingRows()};
    };
    auto draw = [&] {
        const Taken before = drawn();
        for (long f = 0; f < frames; ++f) frame();
        const Taken after = drawn();
        return Taken{after.frames - before.frames,           after.multisampled - before.multisampled,
                     after.tessellated - before.tessellated, after.reused - before.reused,
                     after.pictures - before.pictures,       after.banded - before.banded,
                     after.backdrops - before.backdrops,     after.hiding - before.hiding};
    };
    const Taken fast = draw();
    EXPECT_EQ(fast.frames, frames);
    EXPECT_LT(fast.multisampled, frames);
    EXPECT_EQ(fast.tessellated, drawings);
    EXPECT_EQ(fast.reused, drawings * (frames - 1));
    EXPECT_GT(fast.pictures, 0);
    EXPECT_EQ(fast.banded, frames);
    EXPECT_EQ(fast.backdrops, frames);
    EXPECT_GT(fast.hiding, 0);

    renderer().setPlainDrawing(true);
    const Taken plain = draw();
    EXPECT_EQ(plain.frames, frames);
    EXPECT_EQ(plain.multisampled, frames);
    EXPECT_EQ(plain.tessellated, drawings * frames);
    EXPECT_EQ(plain.reused, 0);
    EXPECT_EQ(plain.pictures, 0);
    EXPECT_EQ(plain.banded, 0);
    EXPECT_EQ(plain.backdrops, 0);
    EXPECT_EQ(plain.hiding, 0);
}

TEST_F(Renderer, BitmapsSharingATextureAreDrawnInOneBatch) {
    auto red = make<BitmapData>(4, 4, false, 0xFFFF0000);
    auto blue = make<BitmapData>(4, 4, false, 0xFF0000FF);
    auto addRow = [&](const Ref<BitmapData>& a, const Ref<BitmapData>& b, double y) {
        for (int i = 0; i < 10; ++i) {
            auto bitmap = make<Bitmap>(i % 2 ? b : a);
            bitmap->set_x(i * 8);
            bitmap->set_y(y);
            root().addChild(bitmap);
        }
    };
    addRow(red, red, 0);
    frame();
    EXPECT_EQ(renderer().device().drawCalls(), 1);
    // Each change of texture ends a batch.
    addRow(red, blue, 20);
    auto picture = frame();
    EXPECT_EQ(renderer().device().drawCalls(), 10);
    expectNear(pixel(*picture, 10, 22), {0, 0, 255});
}

// Filtering a bitmap drawn a texel a pixel on whole pixels changes nothing, so it is drawn as an
// unfiltered one is, in the same batch.
TEST_F(Renderer, ABitmapDrawnATexelAPixelIsNotFiltered) {
    auto data = make<BitmapData>(4, 4, false, 0xFFFF0000);
    auto smooth = make<Bitmap>(data);
    smooth->set_smoothing(true);
    auto sharp = make<Bitmap>(data);
    sharp->set_x(20);
    root().addChild(smooth);
    root().addChild(sharp);
    const struct {
        double x, scale;
        int drawCalls;
    } cases[] = {{10, 1, 1}, {10.5, 1, 2}, {10, 2, 2}};
    for (const auto& c : cases) {
        smooth->set_x(c.x);
        smooth->set_scaleX(c.scale);
        frame();
        EXPECT_EQ(renderer().device().drawCalls(), c.drawCalls) << c.x << " " << c.scale;
    }
}

TEST_F(Renderer, AnOpaquePictureOverTheWholeStageHidesWhatLiesUnderIt) {
    auto ring = make<Shape>();
    ring->get_graphics().lineStyle(6, 0xFF0000);
    ring->get_graphics().drawCircle(80, 60, 40);
    root().addChild(ring);
    auto cover = [&](bool transparent, double x) {
        auto s = make<Shape>();
        s->get_graphics().beginBitmapFill(make<BitmapData>(4, 4, transparent, 0xFF00FF00));
        s->get_graphics().drawRect(x, 0, stageWidth, stageHeight);
        return s;
    };
    auto opaque = cover(false, 0);
    root().addChild(opaque);
    root().addChild(filledRect(0x0000FF, 10, 10, 20, 20));
    auto picture = frame();
    // The ring's stencil and cover are gone: the picture's batch and the blue square's remain.
    EXPECT_EQ(renderer().device().drawCalls(), 2);
    expectNear(pixel(*picture, 80, 20), {0, 255, 0});
    expectNear(pixel(*picture, 15, 15), {0, 0, 255});
    // A picture with alpha, or one a pixel short of the stage, hides nothing.
    for (auto other : {cover(true, 0), cover(false, 1)}) {
        root().removeChild(opaque.get());
        opaque = other;
        root().addChildAt(opaque, 1);
        frame();
        EXPECT_GT(renderer().device().drawCalls(), 2);
    }
    // An opaque colour over the stage becomes the clear's, tinted as drawn: only the square is drawn.
    root().removeChild(opaque.get());
    opaque = filledRect(0x204060, 0, 0, stageWidth, stageHeight);
    opaque->get_transform().set_colorTransform(ColorTransform(1, 1, 0.5, 1, 10, 0, 0, 0));
    root().addChildAt(opaque, 1);
    picture = frame();
    EXPECT_EQ(renderer().device().drawCalls(), 1);
    expectNear(pixel(*picture, 80, 20), {0x20 + 10, 0x40, 0x30});
    expectNear(pixel(*picture, 15, 15), {0, 0, 255});
    // Translucent, it hides nothing: the ring shows through.
    root().removeChild(opaque.get());
    opaque = filledRect(0x204060, 0, 0, stageWidth, stageHeight, 0.5);
    root().addChildAt(opaque, 1);
    expectNear(pixel(*frame(), 80, 20), {(0xFF + 0x20) / 2, 0x40 / 2, 0x60 / 2}, 2);
}

TEST_F(Renderer, OffTargetContentIsCulled) {
    root().addChild(filledRect(0xFF0000, 10, 10, 20, 20));
    auto off = filledRect(0x0000FF, 10, 10, 20, 20);
    off->set_x(500);
    root().addChild(off);
    frame();
    EXPECT_EQ(renderer().culledParts(), 1);
    off->set_x(100);
    auto picture = frame();
    EXPECT_EQ(renderer().culledParts(), 0);
    expectNear(pixel(*picture, 115, 15), {0, 0, 255});
}

TEST_F(Renderer, NonFinitePositionsAndColoursAreSkipped) {
    auto placedAtNaN = filledRect(0xFF0000, 0, 0, 160, 120);
    placedAtNaN->set_x(kNaN);
    root().addChild(placedAtNaN);
    auto lines = make<Shape>();
    lines->get_graphics().beginFill(0x0000FF);
    lines->get_graphics().moveTo(0, 0);
    lines->get_graphics().lineTo(kNaN, 50);
    lines->get_graphics().lineTo(0, 120);
    lines->get_graphics().endFill();
    root().addChild(lines);
    auto tris = make<Shape>();
    tris->get_graphics().beginFill(0x00FF00);
    // The second triangle has a NaN corner; only the first one may be drawn.
    tris->get_graphics().drawTriangles({100, 10, 150, 10, 100, 60, kNaN, 0, 150, 110, 100, 110}, {0, 1, 2, 3, 4, 5});
    root().addChild(tris);
    auto fadedToNaN = filledRect(0xFF0000, 0, 0, 160, 120);
    fadedToNaN->set_alpha(kNaN);
    root().addChild(fadedToNaN);
    auto picture = frame();
    expectNear(pixel(*picture, 5, 60), {255, 255, 255});
    expectNear(pixel(*picture, 110, 20), {0, 255, 0});
    expectNear(pixel(*picture, 140, 100), {255, 255, 255});
}

TEST_F(Renderer, EvenOddLeavesTheOverlapOfOutlinesEmpty) {
    auto shape = make<Shape>();
    auto& g = shape->get_graphics();
    g.beginFill(0x000000);
    g.drawRect(10, 10, 80, 80);
    g.drawRect(30, 30, 80, 80);
    g.endFill();
    root().addChild(shape);
    auto picture = frame();
    expectNear(pixel(*picture, 20, 20), {0, 0, 0});
    expectNear(pixel(*picture, 60, 60), {255, 255, 255});
    expectNear(pixel(*picture, 100, 100), {0, 0, 0});
}

// A stroke's pieces overlap at its joins and where it crosses itself; it is painted once there, and
// only where it lies (its box around is untouched), in plain colour as in a texture.
TEST_F(Renderer, ATranslucentStrokeIsPaintedOnceWhereItsPiecesOverlap) {
    auto shape = make<Shape>();
    auto& g = shape->get_graphics();
    g.lineStyle(10, 0x000000, 0.5);
    g.moveTo(10, 50);
    g.lineTo(90, 50);
    g.lineTo(90, 90);
    g.lineTo(50, 90);
    g.lineTo(50, 10);
    root().addChild(shape);
    auto picture = frame();
    const Rgb half{128, 128, 128};
    expectNear(pixel(*picture, 30, 50), half, 2);  // one piece
    expectNear(pixel(*picture, 50, 50), half, 2);  // where the line crosses itself
    expectNear(pixel(*picture, 90, 90), half, 2);  // a join
    expectNear(pixel(*picture, 70, 70), {255, 255, 255});  // inside the loop, within the box
    expectNear(pixel(*picture, 20, 20), {255, 255, 255});
}

TEST_F(Renderer, InvisibleAndFullyTransparentSubtreesAreNotDrawn) {
    auto hidden = make<Sprite>();
    hidden->set_visible(false);
    hidden->addChild(filledRect(0xFF0000, 0, 0, 10, 10));
    auto faded = make<Sprite>();
    faded->set_alpha(0);
    faded->addChild(filledRect(0xFF0000, 0, 0, 10, 10));
    root().addChild(hidden);
    root().addChild(faded);
    root().addChild(filledRect(0x00FF00, 0, 0, 10, 10));
    frame();
    EXPECT_EQ(renderer().drawnObjects(), 1);
}

TEST_F(Renderer, DrawsADisplayObjectIntoABitmapScaledAndClipped) {
    frame();
    auto target = make<BitmapData>(40, 40, false, 0xFFFFFFFF);
    auto source = make<Sprite>();
    source->get_graphics().beginFill(0xFF0000);
    source->get_graphics().drawRect(0, 0, 40, 40);
    source->set_x(1000);  // its own placement is replaced by the matrix
    nme::geom::Matrix half(0.5, 0, 0, 0.5, 0, 0);
    nme::geom::Rectangle clip(0, 0, 10, 40);
    target->draw(*source, &half, nullptr, &clip);
    expectNear(pixel(*target, 5, 5), {255, 0, 0});
    expectNear(pixel(*target, 15, 5), {255, 255, 255});
    expectNear(pixel(*target, 25, 25), {255, 255, 255});
    EXPECT_EQ(target->getPixel32(5, 5) >> 24, 0xFFu);
    // The stage still draws normally afterwards.
    root().addChild(filledRect(0x0000FF, 0, 0, 20, 20));
    expectNear(pixel(*frame(), 10, 10), {0, 0, 255});
}

TEST_F(Renderer, HairlinesAndUnscaledStrokesKeepTheirScreenWidth) {
    struct Case {
        double thickness;
        LineScaleMode mode;
        double width;  // screen width of a horizontal line drawn at four times its size
    } cases[] = {
        {0, LineScaleMode::Normal, 1},
        {2, LineScaleMode::None, 2},
        {2, LineScaleMode::Normal, 8},
    };
    for (const auto& c : cases) {
        while (root().get_numChildren() > 0) root().removeChildAt(0);
        auto shape = make<Shape>();
        shape->get_graphics().lineStyle(c.thickness, 0x000000, 1, false, c.mode);
        shape->get_graphics().moveTo(2, 10.125);
        shape->get_graphics().lineTo(30, 10.125);
        shape->set_scaleX(4);
        shape->set_scaleY(4);
        root().addChild(shape);
        auto picture = frame();
        // Coverage summed down a column is the width, however the edges fall on pixels.
        double width = 0;
        for (int y = 0; y < 120; ++y) width += (255 - pixel(*picture, 60, y).r) / 255.0;
        EXPECT_NEAR(width, c.width, 0.1) << c.thickness;
    }
    const long builds = renderer().meshes().builds();
    frame();
    EXPECT_EQ(renderer().meshes().builds(), builds);
}

TEST_F(Renderer, AFrameDrawnStraightIntoTheWindowCapturesLikeOneDrawnOffscreen) {
    addBitmaps(root(), stageWidth, stageHeight);
    auto draw = [&](uint32_t colour, bool straight) {
        stage().set_color(colour);
        renderer().renderStage(stage(), stageWidth, stageHeight, straight);
        return renderer().capture(stageWidth, stageHeight);
    };
    auto offscreen = draw(0xFFFFFF, false);
    auto straight = draw(0xFFFFFF, true);
    EXPECT_TRUE(samePixels(*offscreen, *straight));
    expectNear(pixel(*straight, stageWidth - 5, stageHeight - 5), {0, 0, 255});
    // Each capture reads where its own frame went, not what an earlier frame left elsewhere.
    draw(0x000000, false);
    EXPECT_TRUE(samePixels(*draw(0xFFFFFF, true), *straight));
    draw(0x000000, true);
    EXPECT_TRUE(samePixels(*draw(0xFFFFFF, false), *offscreen));
}

TEST_F(Renderer, AStageLargerThanTheWindowIsCapturedWhole) {
    const struct {
        const char* name;
        // A replayed resize, which resizes the window too: headless, the window then reports the
        // new size while its surface keeps the old one.
        bool scripted;
    } cases[] = {{"the stage alone grows", false}, {"a scripted resize", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        while (root().get_numChildren() > 0) root().removeChildAt(0);
        const int w = stageWidth * 2, h = stageHeight * 2;
        if (c.scripted) {
            nme::app::InputEvent resize{nme::app::InputEvent::Kind::Resize};
            resize.width = w;
            resize.height = h;
            host().inject(resize);
            step();
        } else {
            stage()._resize(w, h);
        }
        ASSERT_EQ(stage().get_stageWidth(), w);
        addBitmaps(root(), w, h);
        auto picture = frame();
        ASSERT_EQ(picture->get_width(), w);
        renderer().renderStage(stage(), w, h, false);
        EXPECT_TRUE(samePixels(*picture, *renderer().capture(w, h)));
        expectNear(pixel(*picture, w - 5, h - 5), {0, 0, 255});
        stage()._resize(stageWidth, stageHeight);
    }
}

}  // namespace
