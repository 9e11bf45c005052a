// CPU pixels: unpremultiplied reads, alpha merging in copyPixels, scaled and clipped draws,
// colour transforms, disposal and the size cap.
#include "nme/display/Bitmap.h"
#include "nme/display/BitmapData.h"
#include "nme/display/Sprite.h"
#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace nme::display;
using nme::geom::ColorTransform;
using nme::geom::Matrix;
using nme::geom::Point;
using nme::geom::Rectangle;
using qorkit::Ref;

namespace {

// Channels may differ by the rounding of premultiplied storage.
void expectArgb(uint32_t got, uint32_t want, int tolerance = 1) {
    // Channels are compared one by one, because a rounding step of 1 in red would be a difference
    // of 65536 in the packed value.
    for (int shift : {24, 16, 8, 0}) {
        int g = (got >> shift) & 0xFF, w = (want >> shift) & 0xFF;
        EXPECT_LE(std::abs(g - w), tolerance) << std::hex << "got 0x" << got << " want 0x" << want;
    }
}

}  // namespace

TEST(BitmapData, PixelsReadBackUnpremultiplied) {
    BitmapData clear(4, 4, true, 0);
    // The alpha of the fill colour is 0 here, yet the pixel reads back as 0xFFFF0000 below:
    // without transparency alpha is always full.
    BitmapData opaque(4, 4, false, 0x00FF0000);
    // The bitmap is held by reference, so the first three cases write to the same pixel of clear
    // one after another.
    struct Case {
        BitmapData& bmp;
        uint32_t written;
        uint32_t read;
    };
    const Case cases[] = {
        {clear, 0xFF336699, 0xFF336699},
        {clear, 0x80FF8000, 0x80FF8000},
        {clear, 0x00FFFFFF, 0x00000000},  // no alpha, no colour
        {opaque, 0x10336699, 0xFF336699},  // an opaque bitmap ignores alpha
    };
    for (const Case& c : cases) {
        c.bmp.setPixel32(1, 2, c.written);
        expectArgb(c.bmp.getPixel32(1, 2), c.read);
    }
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFF0000u);
    // Reading outside the bitmap gives 0 and does not throw.
    EXPECT_EQ(clear.getPixel32(-1, 0), 0u);
    EXPECT_EQ(clear.getPixel32(4, 0), 0u);
    // Row 2 of a bitmap 4 wide, column 1, 4 bytes a pixel: offset 36, with no padding between
    // rows. The last write to clear had no alpha, so the fourth byte is 0.
    const uint8_t* px = clear.pixels() + (2 * 4 + 1) * 4;  // premultiplied RGBA in memory
    EXPECT_EQ(px[3], 0);
}

// Over the half red pixel alpha becomes 0.5 + 0.5 * 0.5 = 0.75, or 0xC0. Blue supplies 0.5 of that
// and red 0.25, which unpremultiplied is 2/3 (0xAA) and 1/3 (0x55). Without merging, the source
// pixel replaces the old one, alpha included.
TEST(BitmapData, CopyPixelsMergesAlphaOrReplaces) {
    BitmapData source(2, 2, true, 0x800000FF);
    BitmapData merged(2, 2, true, 0x80FF0000);
    merged.copyPixels(source, {0, 0, 2, 2}, {0, 0}, true);
    // Half blue over half red: alpha 1 - 0.5·0.5, colour weighted by coverage.
    expectArgb(merged.getPixel32(0, 0), 0xC05500AA, 2);

    BitmapData replaced(2, 2, true, 0x80FF0000);
    replaced.copyPixels(source, {0, 0, 2, 2}, {0, 0}, false);
    expectArgb(replaced.getPixel32(1, 1), 0x800000FF);

    BitmapData onOpaque(2, 2, false, 0xFFFF0000);
    onOpaque.copyPixels(source, {0, 0, 2, 2}, {0, 0}, true);
    // On an opaque target the two halves simply mix and alpha stays full.
    expectArgb(onOpaque.getPixel32(0, 0), 0xFF7F0080, 2);
}

TEST(BitmapData, CopyPixelsClipsBothRectangles) {
    BitmapData source(4, 4, true, 0xFF00FF00);
    BitmapData dest(4, 4, true, 0);
    // The source rectangle starts outside the source: only its inside part lands, shifted.
    dest.copyPixels(source, {-2, -2, 4, 4}, {0, 0});
    // The source's pixel (0, 0) lands at (2, 2), since the two columns and rows cut off keep their
    // space; the pixels before it are not touched.
    EXPECT_EQ(dest.getPixel32(1, 1), 0u);
    EXPECT_EQ(dest.getPixel32(2, 2), 0xFF00FF00u);
    EXPECT_EQ(dest.getPixel32(3, 3), 0xFF00FF00u);
    // A destination beyond the edge copies only what fits.
    BitmapData dest2(4, 4, true, 0);
    // Moved by 3 to the right and 3 up, only the source's pixel (0, 3) still falls inside, at (3,
    // 0).
    dest2.copyPixels(source, {0, 0, 4, 4}, {3, -3});
    EXPECT_EQ(dest2.getPixel32(3, 0), 0xFF00FF00u);
    EXPECT_EQ(dest2.getPixel32(2, 0), 0u);
    EXPECT_EQ(dest2.getPixel32(3, 1), 0u);
}

TEST(BitmapData, ScaledDrawStaysInsideTheClipRectangle) {
    BitmapData source(2, 2, true, 0);
    source.setPixel32(0, 0, 0xFFFF0000);
    source.setPixel32(1, 0, 0xFF00FF00);
    source.setPixel32(0, 1, 0xFF0000FF);
    source.setPixel32(1, 1, 0xFFFFFFFF);
    BitmapData target(8, 8, true, 0xFF000000);
    Matrix scale4(4, 0, 0, 4, 0, 0);
    Rectangle clip(2, 0, 4, 8);
    // Without smoothing each target pixel takes one source pixel: columns 0 to 3 come from the
    // left one and 4 to 7 from the right. That makes exact colours possible in the probes. The
    // clip covers columns 2 to 5, so the black fill must survive on both sides.
    target.draw(source, &scale4, nullptr, &clip, false);
    struct Probe {
        int x, y;
        uint32_t argb;
    };
    const Probe probes[] = {
        {1, 1, 0xFF000000},  // left of the clip: untouched
        {2, 1, 0xFFFF0000},  {3, 3, 0xFFFF0000}, {4, 1, 0xFF00FF00}, {5, 6, 0xFFFFFFFF},
        {2, 7, 0xFF0000FF},
        {6, 1, 0xFF000000},  // right of the clip
    };
    for (const Probe& p : probes) EXPECT_EQ(target.getPixel32(p.x, p.y), p.argb) << p.x << "," << p.y;
}

TEST(BitmapData, SmoothedDrawBlendsNeighboursAndColourTransformsTint) {
    BitmapData source(2, 1, true, 0);
    source.setPixel32(0, 0, 0xFF000000);
    source.setPixel32(1, 0, 0xFFFFFFFF);
    BitmapData target(8, 1, true, 0);
    Matrix scale4(4, 0, 0, 4, 0, 0);
    target.draw(source, &scale4, nullptr, nullptr, true);
    // Pixel 4 has its centre at 4.5 / 4 = 1.125 in the source, 0.625 of the way between the two
    // texel centres, so a linear blend gives about 159. The wide limits ask for a blend without
    // fixing its rounding.
    uint32_t left = target.getPixel32(0, 0) & 0xFF, mid = target.getPixel32(4, 0) & 0xFF;
    EXPECT_EQ(left, 0u);  // at the edge the nearest texel holds
    EXPECT_GT(mid, 64u);
    EXPECT_LT(mid, 192u);

    BitmapData tinted(2, 1, true, 0);
    // Multipliers come first, then offsets: red becomes 0 * r + 255 and alpha 255 * 0.5, about
    // 0x80. Black turns red, while white stays white at half alpha.
    ColorTransform ct(0, 1, 1, 0.5, 255, 0, 0, 0);  // red forced on, half alpha
    tinted.draw(source, nullptr, &ct);
    expectArgb(tinted.getPixel32(0, 0), 0x80FF0000);
    expectArgb(tinted.getPixel32(1, 0), 0x80FFFFFF);
}

TEST(BitmapData, DrawingABitmapObjectRunsOnTheCpuAndOthersNeedTheRenderer) {
    Ref<BitmapData> pixels(new BitmapData(1, 1, true, 0xFF123456));
    Ref<Bitmap> bitmap(new Bitmap(pixels));
    BitmapData target(3, 3, true, 0);
    Matrix at(1, 0, 0, 1, 2, 2);
    target.draw(*bitmap, &at);
    EXPECT_EQ(target.getPixel32(2, 2), 0xFF123456u);
    EXPECT_EQ(target.getPixel32(1, 1), 0u);

    Ref<Sprite> sprite(new Sprite());
    // No drawer is installed yet, so anything but a bitmap has to throw rather than leave the
    // target quietly unchanged.
    EXPECT_THROW(target.draw(*sprite), qorkit::Error);
    int calls = 0;
    // The drawer is static and captures locals of this test by reference, so it must be taken out
    // again before the test returns.
    BitmapData::setDisplayObjectDrawer([&](BitmapData& t, DisplayObject& s, const Matrix& m, auto*, auto*, bool) {
        ++calls;
        EXPECT_EQ(&t, &target);
        EXPECT_EQ(&s, sprite.get());
        EXPECT_EQ(m.tx, 2);
    });
    uint64_t before = target.revision();
    target.draw(*sprite, &at);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(target.revision(), before);
    BitmapData::setDisplayObjectDrawer(nullptr);
}

TEST(BitmapData, SizeCapAndDispose) {
    // The last pair stays within the limit on both sides and is refused for its area.
    const std::pair<int, int> invalid[] = {
        {0, 10}, {10, 0}, {-1, 5}, {BitmapData::MAX_DIMENSION + 1, 1}, {BitmapData::MAX_DIMENSION, BitmapData::MAX_DIMENSION}};
    for (auto [w, h] : invalid) EXPECT_THROW(BitmapData(w, h), qorkit::Error) << w << "x" << h;

    BitmapData b(3, 3, true, 0xFFFFFFFF);
    uint64_t before = b.revision();
    b.dispose();
    EXPECT_TRUE(b.get_disposed());
    EXPECT_EQ(b.get_width(), 0);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    // Disposing counts as a change, so a holder that compares revisions notices that the pixels
    // are gone.
    EXPECT_GT(b.revision(), before);
    // A second dispose must do no harm, and writes to the empty bitmap are dropped.
    b.dispose();
    b.fillRect({0, 0, 3, 3}, 0xFF000000);  // ignored, no crash
    b.setPixel32(0, 0, 0xFF000000);
}
