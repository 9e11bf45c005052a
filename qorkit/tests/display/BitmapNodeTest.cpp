/*
 * Checks bitmaps and display nodes by reading back their data, with no picture compared. Bitmap
 * tests fill, merge or decode pixels and then read single colours. Node tests draw into a node and
 * inspect its colour transform, its bounds or the recorded graphics items. The two meet in the
 * quad tests, where a bitmap is the texture and its size turns a pixel region into texture
 * coordinates. Decoding finishes only while events are pumped, so those checks have to wait for
 * the load state to leave 0.
 */
#include "DisplayFixtures.h"

#include "qorkit/display/VectorImage.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"

#include <gtest/gtest.h>

using namespace qorkit;
using qorkit::sys::flash::Bitmap;
using qorkit::sys::flash::Node;

TEST(Bitmap, SizeLoadStateAndDispose) {
    // A zero width leaves no pixels to hold: the bitmap counts as loaded and disposed from the
    // start, and reading a pixel gives 0.
    Ref<Bitmap> empty = make<Bitmap>(0, 10);
    EXPECT_TRUE(empty->get_loaded());
    EXPECT_TRUE(empty->get_disposed());
    EXPECT_EQ(empty->getPixel32(0, 0), 0u);

    Ref<Bitmap> b = make<Bitmap>(4, 3, true, 0x80FF0000);
    EXPECT_EQ(b->get_width(), 4);
    EXPECT_EQ(b->getPixel32(1, 1), 0x80FF0000u);
    b->dispose();
    EXPECT_TRUE(b->get_disposed());
    EXPECT_TRUE(b->disposed);
    // A second dispose must change nothing.
    b->dispose();
    EXPECT_EQ(b->get_width(), 0);
}

TEST(Bitmap, CopyPixelsMergesAlpha) {
    Ref<Bitmap> dst = make<Bitmap>(4, 4, true, 0xFF0000FF);
    Ref<Bitmap> src = make<Bitmap>(2, 2, true, 0x80FF0000);
    // Region partly outside the source: only the overlap is copied.
    dst->copyPixels(*src, 1, 1, 4, 4, 0, 0);
    // The region starts at (1, 1) in a 2 by 2 source, so just one pixel is copied, to (0, 0). Red
    // with alpha 128 over opaque blue gives red 255 * 128 / 255 = 128 and blue 255 * 127 / 255 =
    // 127. The tolerance of 2 allows for rounding.
    const uint32_t merged = dst->getPixel32(0, 0);
    EXPECT_EQ(merged >> 24, 0xFFu);
    EXPECT_NEAR(int((merged >> 16) & 0xFF), 128, 2);
    EXPECT_NEAR(int(merged & 0xFF), 127, 2);
    EXPECT_EQ(dst->getPixel32(1, 1), 0xFF0000FFu);
}

TEST(Bitmap, DecodersReportSuccessAndFailure) {
    // The left column is opaque green and the rest fully transparent, so a decoder that mixes up
    // columns or drops alpha shows.
    const std::vector<uint8_t> good = fixtures::png(3, 2, [](int x, int) { return x == 0 ? 0xFF00FF00 : 0x00000000; });
    const std::vector<uint8_t> bad{1, 2, 3, 4, 5};
    struct Case {
        bool async;
        const std::vector<uint8_t>* bytes;
        bool ok;
    };
    for (const Case c : {Case{false, &good, true}, Case{false, &bad, false}, Case{true, &good, true},
                         Case{true, &bad, false}}) {
        int completes = 0, errors = 0;
        auto onComplete = [&](Bitmap&) { ++completes; };
        auto onError = [&] { ++errors; };
        Ref<Bitmap> b = c.async ? Bitmap::fromBytesAsync(*c.bytes, onComplete, onError)
                                : Bitmap::fromBytes(*c.bytes, onComplete, onError);
        // Even the form that isn't async reports not loaded right after the call, so both forms go
        // through the same wait.
        EXPECT_FALSE(b->get_loaded());
        // The state leaves 0 on success and on failure alike. It is an ASSERT because the checks
        // below mean nothing before that.
        ASSERT_TRUE(fixtures::pumpUntil([&] { return b->_loadState != 0; })) << "async " << c.async;
        EXPECT_EQ(b->get_loaded(), c.ok);
        EXPECT_EQ(b->get_error(), !c.ok);
        EXPECT_EQ(completes, c.ok ? 1 : 0);
        EXPECT_EQ(errors, c.ok ? 0 : 1);
        if (c.ok) {
            EXPECT_EQ(b->get_width(), 3);
            EXPECT_EQ(b->getPixel32(0, 1), 0xFF00FF00u);
            EXPECT_EQ(b->getPixel32(2, 1) >> 24, 0u);
        }
    }
}

TEST(Node, TintMultipliersAndOffsets) {
    Ref<Node> n = make<Node>();
    n->setColor(0x80FF0000);
    nme::geom::ColorTransform ct = n->get_transform().get_colorTransform();
    // The tint's alpha is its strength: 0x80 is 128, so the original colour keeps 1 - 128 / 255,
    // about 0.5, and red gains 255 * 128 / 255 = 128.
    EXPECT_DOUBLE_EQ(ct.redMultiplier, 1 - 128 / 255.0);
    EXPECT_DOUBLE_EQ(ct.blueMultiplier, 1 - 128 / 255.0);
    EXPECT_DOUBLE_EQ(ct.redOffset, 128);
    EXPECT_DOUBLE_EQ(ct.greenOffset, 0);
    // With alpha 0 the red has no effect and the transform is back to neutral.
    n->setColor(0x00FF0000);
    ct = n->get_transform().get_colorTransform();
    EXPECT_DOUBLE_EQ(ct.redMultiplier, 1);
    EXPECT_DOUBLE_EQ(ct.redOffset, 0);
}

TEST(Node, QuadsLandWhereTheyShould) {
    Ref<Bitmap> atlas = make<Bitmap>(64, 32);
    struct Case {
        const char* what;
        std::function<void(Node&)> draw;
        geom::QORRect expected;
    };
    // Doubles the size and then moves by (5, 5), so a 16 by 8 region covers 32 by 16 from (5, 5).
    nme::geom::Matrix scaled(2, 0, 0, 2, 5, 5);
    nme::geom::Matrix rotated;
    // A quarter turn maps (x, y) to (-y, x), so a 16 by 8 quad spans x from -8 to 0 and y from 0
    // to 16.
    rotated.rotate(3.14159265358979 / 2);
    const Case cases[] = {
        {"whole bitmap", [&](Node& n) { n.addTexturedQuad(10, 20, 64, 32, atlas.get()); }, {10, 20, 64, 32}},
        {"stretched", [&](Node& n) { n.addTexturedQuad(10, 20, 128, 32, atlas.get()); }, {10, 20, 128, 32}},
        {"region", [&](Node& n) { n.addTexturedQuad(0, 0, 16, 16, atlas.get(), nullptr, 32, 0, 16, 16); },
         {0, 0, 16, 16}},
        {"batched scaled", [&](Node& n) { n.addBatchedTexturedQuad(atlas.get(), 32, 0, 16, 8, scaled); },
         {5, 5, 32, 16}},
        {"batched rotated", [&](Node& n) { n.addBatchedTexturedQuad(atlas.get(), 0, 0, 16, 8, rotated); },
         {-8, 0, 8, 16}},
        {"null bitmap", [&](Node& n) { n.addTexturedQuad(0, 0, 10, 10, nullptr); }, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh node, since bounds cover everything drawn into it.
        Ref<Node> n = make<Node>();
        c.draw(*n);
        geom::QORRect r;
        n->getGeomBounds(r);
        EXPECT_NEAR(r.x, c.expected.x, 1e-9) << c.what;
        EXPECT_NEAR(r.y, c.expected.y, 1e-9) << c.what;
        EXPECT_NEAR(r.width, c.expected.width, 1e-9) << c.what;
        EXPECT_NEAR(r.height, c.expected.height, 1e-9) << c.what;
    }
    // The region form samples the region, not the whole bitmap.
    Ref<Node> n = make<Node>();
    n->addTexturedQuad(0, 0, 16, 16, atlas.get(), nullptr, 32, 0, 16, 16);
    const auto& tris = std::get<nme::display::GraphicsTriangles>(n->get_graphics().items().at(0));
    double minU = 1, maxU = 0;
    // uvs holds u and v in turn, so a step of 2 reads only u. The region runs from 32 to 48 in a
    // bitmap 64 wide, which gives 0.5 to 0.75.
    for (std::size_t i = 0; i < tris.uvs.size(); i += 2) minU = std::min(minU, tris.uvs[i]), maxU = std::max(maxU, tris.uvs[i]);
    EXPECT_DOUBLE_EQ(minU, 0.5);
    EXPECT_DOUBLE_EQ(maxU, 0.75);
}

TEST(Node, WriteTransformedPointVectorGrows) {
    std::vector<double> v;
    // The index counts numbers, not points: x goes to slot 4 and y to slot 5, so the empty vector
    // grows to 6. The matrix moves x from 1 to 11.
    Node::writeTransformedPointVector(1, 2, nme::geom::Matrix(1, 0, 0, 1, 10, 0), v, 4);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[4], 11);
    EXPECT_EQ(v[5], 2);
    // At index -1 only y lands in the vector, in slot 0.
    Node::writeTransformedPointVector(1, 2, nme::geom::Matrix(), v, -1);
    EXPECT_EQ(v[0], 2);
}

TEST(Node, VectorImagePenCarriesAcrossInvisiblePaths) {
    display::VectorImage img;
    Ref<display::StyledPath> hidden = make<display::StyledPath>();
    // This path gets no fill or stroke, but its moveTo still leaves the pen at (50, 50).
    hidden->path->moveTo(50, 50);
    img.paths.push_back(hidden);
    Ref<display::StyledPath> curve = make<display::StyledPath>();
    curve->fillColor = 0xFF00FF00;
    // With no moveTo of its own, the curve begins wherever the previous path left the pen.
    curve->path->curveTo(50, 0, 100, 0, 100, 50);
    img.paths.push_back(curve);
    Ref<Node> n = make<Node>();
    n->addVectorImage(img);
    geom::QORRect r;
    n->getGeomBounds(r);
    // The curve starts at the hidden path's pen (50, 50), not at the origin.
    EXPECT_NEAR(r.x, 50, 1e-6);
    EXPECT_NEAR(r.width, 50, 1e-6);
    // The curve's highest point, halfway along, is at y = 12.5, so the height is about 37.5, less
    // than the 50 its control points span.
    EXPECT_GT(r.height, 30);
}
