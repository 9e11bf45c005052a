// The recorded form the renderer reads: fill groups and their subpaths, strokes and their
// styles, textured quads batched as triangles, and the revision counter.
#include "nme/display/BitmapData.h"
#include "nme/display/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nme::display;
using nme::geom::Matrix;

TEST(Graphics, ANewFillEndsTheOpenOneAndSubpathsShareAFill) {
    Graphics g;
    g.beginFill(0x112233, 0.5);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    g.lineTo(0, 10);
    g.moveTo(20, 20);  // second subpath of the same fill
    g.lineTo(30, 20);
    g.lineTo(20, 30);
    // The first fill is still open here, so this call has to finish it and start a second item.
    g.beginFill(0xFF000000 | 0x445566);
    // No moveTo follows the new fill, so its path starts at the pen, which the previous lineTo
    // left at (20, 30).
    g.lineTo(40, 40);
    g.lineTo(20, 40);
    g.endFill();

    const auto& items = g.items();
    ASSERT_EQ(items.size(), 2u);
    const auto& first = std::get<GraphicsFill>(items[0]);
    EXPECT_EQ(first.style.color, 0x112233u);
    EXPECT_EQ(first.style.alpha, 0.5);
    ASSERT_EQ(first.subpaths.size(), 2u);
    EXPECT_EQ(first.subpaths[1].start.x, 20);
    EXPECT_EQ(first.subpaths[1].segments.size(), 2u);
    const auto& second = std::get<GraphicsFill>(items[1]);
    EXPECT_EQ(second.style.color, 0x445566u);  // the top byte is not colour
    ASSERT_EQ(second.subpaths.size(), 1u);
    EXPECT_EQ(second.subpaths[0].start.x, 20);  // the pen carried over from the last lineTo
    EXPECT_EQ(second.subpaths[0].start.y, 30);
}

TEST(Graphics, LineStylesHaveTheFrameworkDefaultsAndNoArgumentsTurnLinesOff) {
    Graphics g;
    g.lineStyle(3, 0xAB123456);
    // A new Graphics has its pen at (0, 0), so these three segments form a triangle that ends
    // where it began.
    g.lineTo(10, 0);
    g.lineTo(10, 10);
    g.lineTo(0, 0);
    g.lineStyle();
    // With lines off and no fill, lineTo only moves the pen. That is why one item is expected
    // below, with three segments and not four.
    g.lineTo(50, 50);  // not stroked
    g.lineStyle(std::nan(""));
    g.lineTo(60, 60);  // NaN thickness is off as well

    ASSERT_EQ(g.items().size(), 1u);
    const auto& stroke = std::get<GraphicsStroke>(g.items()[0]);
    EXPECT_EQ(stroke.style.thickness, 3);
    EXPECT_EQ(stroke.style.color, 0x123456u);
    EXPECT_EQ(stroke.style.alpha, 1);
    EXPECT_FALSE(stroke.style.pixelHinting);
    EXPECT_EQ(stroke.style.scaleMode, LineScaleMode::Normal);
    EXPECT_EQ(stroke.style.caps, CapsStyle::Round);
    EXPECT_EQ(stroke.style.joints, JointStyle::Round);
    EXPECT_EQ(stroke.style.miterLimit, 3);
    ASSERT_EQ(stroke.subpaths.size(), 1u);
    EXPECT_EQ(stroke.subpaths[0].segments.size(), 3u);
    EXPECT_TRUE(stroke.subpaths[0].closed);  // back at its start
}

TEST(Graphics, StrokesOfAFillAreRecordedAboveIt) {
    Graphics g;
    // This line comes before the fill and is an item of its own. The fill and its outline follow,
    // with the outline after the fill: drawn in item order, the fill would otherwise cover the
    // inner half of the line.
    g.lineStyle(1, 0xFF);
    g.lineTo(5, 5);
    g.beginFill(0);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    g.lineTo(10, 10);
    g.endFill();
    ASSERT_EQ(g.items().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<GraphicsStroke>(g.items()[0]));
    EXPECT_TRUE(std::holds_alternative<GraphicsFill>(g.items()[1]));
    EXPECT_TRUE(std::holds_alternative<GraphicsStroke>(g.items()[2]));
}

TEST(Graphics, BitmapQuadsBatchIntoOneTriangleItem) {
    qorkit::Ref<BitmapData> atlas(new BitmapData(4, 4));
    qorkit::Ref<BitmapData> other(new BitmapData(4, 4));
    Graphics g;
    // The matrix maps bitmap pixels to drawing coordinates, so texture positions come from its
    // inverse: x = 18 gives (18 - 10) / 2 = 4 pixels, and 4 / 4 = 1. The lower edge at y = 24
    // gives (24 - 20) / 2 / 4 = 0.5.
    Matrix m(2, 0, 0, 2, 10, 20);  // the 4x4 bitmap covers (10, 20)-(18, 28)
    // Each quad begins and ends its own fill. The three still merge, because the bitmap and its
    // smooth and repeat settings are the same each time.
    for (int i = 0; i < 3; ++i) {
        g.beginBitmapFill(atlas, &m, false, true);
        g.drawRect(10, 20, 8, 4);  // the top half of the bitmap
        g.endFill();
    }
    // Another bitmap cannot share the batch, so this quad opens a second item.
    g.beginBitmapFill(other, nullptr, false, true);
    g.drawRect(0, 0, 4, 4);
    g.endFill();

    ASSERT_EQ(g.items().size(), 2u);
    const auto& batch = std::get<GraphicsTriangles>(g.items()[0]);
    EXPECT_EQ(batch.style.bitmap.get(), atlas.get());
    EXPECT_TRUE(batch.style.smooth);
    EXPECT_FALSE(batch.style.repeat);
    // A quad has four corners of two coordinates, so 8 numbers, and two triangles, so 6 indices.
    EXPECT_EQ(batch.vertices.size(), 3 * 8u);
    EXPECT_EQ(batch.indices.size(), 3 * 6u);
    EXPECT_EQ(batch.indices[6], 4);  // the second quad's indices are offset past the first's vertices
    // The corners run top left, top right, bottom left, bottom right. The v value stops at 0.5
    // because only the upper half of the bitmap is drawn.
    const std::vector<double> quadUvs = {0, 0, 1, 0, 0, 0.5, 1, 0.5};
    EXPECT_EQ(std::vector<double>(batch.uvs.begin(), batch.uvs.begin() + 8), quadUvs);
    EXPECT_EQ(std::get<GraphicsTriangles>(g.items()[1]).style.bitmap.get(), other.get());
}

TEST(Graphics, TrianglesKeepOnlyValidIndicesAndNeedAFill) {
    Graphics g;
    const std::vector<double> verts = {0, 0, 10, 0, 0, 10, 10, 10};
    g.drawTriangles(verts);  // no fill: nothing
    EXPECT_TRUE(g.items().empty());
    g.beginFill(0xFF);
    // Indices are taken in threes and one bad index drops its whole triangle. With four vertices,
    // 1, 3, 9 goes because 9 is past the end and -1, 0, 1 because it is negative, so two of the
    // four triangles remain.
    g.drawTriangles(verts, {0, 1, 2, 1, 3, 9, 1, 3, 2, -1, 0, 1});
    ASSERT_EQ(g.items().size(), 1u);
    const auto& t = std::get<GraphicsTriangles>(g.items()[0]);
    EXPECT_EQ(t.indices, (std::vector<int>{0, 1, 2, 1, 3, 2}));
    EXPECT_TRUE(t.uvs.empty());
    // Point (9, 9) lies beyond the diagonal of the first triangle, so only the second one, 1, 3,
    // 2, can contain it.
    EXPECT_TRUE(g.hitTest(9, 9));
    EXPECT_FALSE(g.hitTest(11, 5));
}

TEST(Graphics, RevisionGrowsWithEveryVisibleChange) {
    Graphics g;
    // The checks ask only for growth, not for an amount, so one drawing call is free to raise the
    // counter by more than one.
    uint64_t r = g.revision();
    g.beginFill(0);
    g.drawCircle(0, 0, 5);
    EXPECT_GT(g.revision(), r);
    r = g.revision();
    g.endFill();
    g.clear();
    EXPECT_GT(g.revision(), r);
    EXPECT_TRUE(g.items().empty());
    r = g.revision();
    // The pen still moves, but nothing visible changes, so the counter must stay where it is. A
    // reader comparing revisions then sees no reason to redraw.
    g.lineTo(5, 5);  // no fill and no line: nothing recorded
    EXPECT_EQ(g.revision(), r);
}

TEST(Graphics, FlattenedCurvesStayWithinTheTolerance) {
    Subpath s{{0, 0}, {{true, {50, 100}, {100, 0}}}, false};
    for (double tol : {2.0, 0.25}) {
        auto pts = s.flatten(tol);
        // Two points would be the straight chord along y = 0, which misses the peak by 50.
        ASSERT_GE(pts.size(), 3u);
        EXPECT_EQ(pts.front().x, 0);
        EXPECT_EQ(pts.back().x, 100);
        // The curve's peak is (50, 50); the polyline must come within the tolerance of it.
        double best = 1e9;
        // Finds the segment that crosses x = 50 and interpolates its height there. On this curve x
        // runs evenly as 100t, so neighbouring points differ in x and the division is defined.
        for (size_t i = 1; i < pts.size(); ++i) {
            double t = (50 - pts[i - 1].x) / (pts[i].x - pts[i - 1].x);
            if (t < 0 || t > 1) continue;
            best = std::min(best, std::abs(pts[i - 1].y + t * (pts[i].y - pts[i - 1].y) - 50));
        }
        EXPECT_LE(best, tol);
    }
}

TEST(Graphics, RoundRectCornersAreClampedQuarterEllipses) {
    Graphics g;
    g.beginFill(0);
    g.drawRoundRect(0, 0, 40, 20, 16);
    nme::geom::Rectangle b;
    ASSERT_TRUE(g.bounds(b));
    // Rounding the corners leaves the bounds alone, because the straight parts between them still
    // touch all four sides.
    EXPECT_NEAR(b.width, 40, 1e-9);
    EXPECT_NEAR(b.height, 20, 1e-9);
    EXPECT_FALSE(g.hitTest(0.5, 0.5));  // cut away by the corner
    EXPECT_TRUE(g.hitTest(8, 0.5));
    // No new fill is begun, so this shape joins the open one as its second subpath.
    g.drawRoundRect(0, 0, 10, 10, 100);  // radius beyond half the size: a circle-like shape
    EXPECT_EQ(std::get<GraphicsFill>(g.items()[0]).subpaths.size(), 2u);
}

namespace {

void expectSamePaths(const std::vector<Subpath>& a, const std::vector<Subpath>& b) {
    // A fatal assertion returns from this helper, so the loop never indexes past the shorter list.
    // The caller carries on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i].start.equals(b[i].start)) << "subpath " << i;
        EXPECT_EQ(a[i].closed, b[i].closed) << "subpath " << i;
        ASSERT_EQ(a[i].segments.size(), b[i].segments.size()) << "subpath " << i;
        for (size_t k = 0; k < a[i].segments.size(); ++k) {
            const PathSegment &p = a[i].segments[k], &q = b[i].segments[k];
            EXPECT_EQ(p.curve, q.curve);
            // The control point is compared for curves only, since a straight segment does not use
            // it.
            EXPECT_TRUE(p.to.equals(q.to) && (!p.curve || p.control.equals(q.control))) << "segment " << k;
        }
    }
}

void expectSameRecording(const Graphics& actual, const Graphics& expected) {
    ASSERT_EQ(actual.items().size(), expected.items().size());
    for (size_t i = 0; i < actual.items().size(); ++i) {
        const GraphicsItem &a = actual.items()[i], &e = expected.items()[i];
        // The kinds must match before the contents are read: std::get throws when the variant
        // holds another type. If they differ, the assertion returns first.
        ASSERT_EQ(a.index(), e.index()) << "item " << i;
        if (auto* f = std::get_if<GraphicsFill>(&e)) {
            EXPECT_TRUE(std::get<GraphicsFill>(a).style.sameAs(f->style)) << "item " << i;
            expectSamePaths(std::get<GraphicsFill>(a).subpaths, f->subpaths);
        } else if (auto* s = std::get_if<GraphicsStroke>(&e)) {
            // Of the stroke style, thickness and colour are compared, and then the paths.
            EXPECT_EQ(std::get<GraphicsStroke>(a).style.thickness, s->style.thickness) << "item " << i;
            EXPECT_EQ(std::get<GraphicsStroke>(a).style.color, s->style.color) << "item " << i;
            expectSamePaths(std::get<GraphicsStroke>(a).subpaths, s->subpaths);
        } else {
            const auto &t = std::get<GraphicsTriangles>(a), &u = std::get<GraphicsTriangles>(e);
            EXPECT_TRUE(t.style.sameAs(u.style)) << "item " << i;
            EXPECT_EQ(t.vertices, u.vertices) << "item " << i;
            EXPECT_EQ(t.indices, u.indices) << "item " << i;
            EXPECT_EQ(t.uvs, u.uvs) << "item " << i;
        }
    }
}

}  // namespace

TEST(Graphics, DrawingAgainAfterClearRecordsWhatAFreshGraphicsDoes) {
    struct Drawing {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*draw)(Graphics&);
    };
    const Drawing drawings[] = {
        {"pie wedge", [](Graphics& g) {
             // Mixes curves and lines in one subpath that returns to its starting point.
             g.beginFill(0xFFCC00);
             g.moveTo(0, -30);
             g.curveTo(12, -30, 21, -21);
             g.curveTo(30, -12, 30, 0);
             g.lineTo(0, 0);
             g.lineTo(0, -30);
             g.endFill();
         }},
        {"two fills under a stroke", [](Graphics& g) {
             // The second fill begins while the first is open and a line style is set, so fills
             // and strokes have to be separated in the right order. The line style is still on
             // when the drawing ends.
             g.lineStyle(2, 0xFF);
             g.beginFill(0x10);
             g.moveTo(0, 0);
             g.lineTo(10, 0);
             g.lineTo(10, 10);
             g.moveTo(20, 20);
             g.lineTo(30, 20);
             g.lineTo(20, 30);
             g.beginFill(0x20);
             g.drawCircle(50, 50, 8);
             g.endFill();
         }},
        {"stroked round rect without a fill", [](Graphics& g) {
             g.lineStyle(1, 0xFF00);
             g.drawRoundRect(0, 0, 40, 20, 6);
         }},
        {"quads batched", [](Graphics& g) {
             // Three separate fills of one colour, which gives the reused object a batch to
             // rebuild from nothing.
             for (int i = 0; i < 3; ++i) {
                 g.beginFill(0x30);
                 g.drawRect(10 * i, 0, 8, 8);
                 g.endFill();
             }
         }},
        {"ellipse and a path in one fill", [](Graphics& g) {
             // A ready-made shape and a hand-drawn path share one fill, so it holds several
             // subpaths of different kinds.
             g.beginFill(0x40, 0.5);
             g.drawEllipse(0, 0, 30, 10);
             g.moveTo(5, 5);
             g.lineTo(25, 5);
             g.lineTo(15, 40);
             g.endFill();
         }},
    };
    // Runs each ordered pair of the five drawings, 25 in all, including each after itself. State
    // that survives clear would show in some pair: the pie wedge sets no line style, so one left
    // over from the round rect would add a stroke to it.
    for (const Drawing& before : drawings) {
        for (const Drawing& drawing : drawings) {
            SCOPED_TRACE(std::string(drawing.name) + " after " + before.name);
            Graphics reused, fresh;
            before.draw(reused);
            reused.clear();
            drawing.draw(reused);
            // The fresh object provides the expected recording, so no result has to be written out
            // by hand.
            drawing.draw(fresh);
            expectSameRecording(reused, fresh);
        }
    }
}
