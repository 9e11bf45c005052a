// Meshes rebuilt in place, over the storage of whatever they held before, come out as a fresh
// build of the same Graphics does: parts, their kinds, paint, triangles, bounds and scale.
#include "nme/display/BitmapData.h"
#include "nme/display/Graphics.h"
#include "nme/gl/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace nme::display;
using nme::gl::Mesh;
using nme::gl::MeshPart;
using nme::gl::Point2;

namespace {

// Exact comparison suits two builds from the same drawing at the same scale. It also rejects NaN,
// which is unequal to itself, so a bad vertex that reached a mesh would fail here.
bool samePoints(const std::vector<Point2>& a, const std::vector<Point2>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

void expectSameMesh(const Mesh& actual, const Mesh& expected) {
    EXPECT_EQ(actual.scale, expected.scale);
    EXPECT_EQ(actual.scaleDependent, expected.scaleDependent);
    // A fatal check, so that the loop never indexes past the shorter list.
    ASSERT_EQ(actual.parts.size(), expected.parts.size());
    for (size_t i = 0; i < actual.parts.size(); ++i) {
        const MeshPart &a = actual.parts[i], &e = expected.parts[i];
        SCOPED_TRACE("part " + std::to_string(i));
        EXPECT_EQ(a.kind, e.kind);
        EXPECT_TRUE(a.paint.sameAs(e.paint));
        EXPECT_TRUE(samePoints(a.positions, e.positions));
        EXPECT_TRUE(samePoints(a.uvs, e.uvs));
        EXPECT_EQ(a.indices, e.indices);
        // The two corners are packed into short vectors to reuse samePoints for the bounds.
        EXPECT_TRUE(samePoints({a.min, a.max}, {e.min, e.max}));
    }
}

}  // namespace

TEST(Mesh, RebuildingInPlaceGivesWhatAFreshBuildGives) {
    const qorkit::Ref<BitmapData> bitmap(new BitmapData(4, 4));
    struct Drawing {
        const char* name;
        std::function<void(Graphics&)> draw;
    };
    // The drawings differ in part count, paint and in having fills, strokes or texture
    // coordinates, so going from one to another makes storage both grow and shrink. "nothing"
    // covers the two extremes: starting from an empty mesh and ending with one.
    const Drawing drawings[] = {
        {"nothing", [](Graphics&) {}},
        {"convex circle", [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.drawCircle(20, 20, 15);
             g.endFill();
         }},
        {"wedge past half a turn", [](Graphics& g) {
             // Three quarter curves lead from the top round to (-30, 0), and the lines go back
             // through the centre. The 270-degree wedge has a reflex corner at (0, 0), so it is
             // not convex.
             g.beginFill(0xFFCC00);
             g.moveTo(0, -30);
             g.curveTo(30, -30, 30, 0);
             g.curveTo(30, 30, 0, 30);
             g.curveTo(-30, 30, -30, 0);
             g.lineTo(0, 0);
             g.lineTo(0, -30);
             g.endFill();
         }},
        {"two outlines and a hairline", [](Graphics& g) {
             g.lineStyle(0, 0xFF);
             g.beginFill(0x10);
             g.drawRect(0, 0, 10, 10);
             g.drawRect(5, 5, 10, 10);
             g.endFill();
         }},
        {"open stroke with square caps and a closed one", [](Graphics& g) {
             // The first path is an open L, whose two ends take square caps; the circle closes on
             // itself and has no ends.
             g.lineStyle(4, 0x20, 1, false, LineScaleMode::Normal, CapsStyle::Square, JointStyle::Miter);
             g.moveTo(0, 0);
             g.lineTo(40, 0);
             g.lineTo(40, 30);
             g.lineStyle(3, 0x30);
             g.drawCircle(60, 60, 10);
         }},
        {"bitmap quad and solid triangles with a bad vertex", [&](Graphics& g) {
             g.beginBitmapFill(bitmap);
             g.drawRect(0, 0, 4, 4);
             g.beginFill(0x40);
             // Vertex 3 has a NaN x and is used by the second triangle alone; the first, 0-1-2, is
             // sound.
             g.drawTriangles({0, 0, 10, 0, 0, 10, std::numeric_limits<double>::quiet_NaN(), 5}, {0, 1, 2, 1, 2, 3});
             g.endFill();
         }},
    };
    // Runs the 6 * 6 = 36 ordered pairs, including each drawing rebuilt over itself.
    for (const Drawing& before : drawings) {
        for (const Drawing& drawing : drawings) {
            SCOPED_TRACE(std::string(drawing.name) + " after " + before.name);
            Graphics first, second;
            before.draw(first);
            drawing.draw(second);
            // Built at scale 3 and rebuilt at 1.5, so a scale left over from the first build, or
            // curves still divided for it, would differ from the fresh mesh.
            Mesh mesh = Mesh::build(first, 3);
            mesh.rebuild(second, 1.5);
            expectSameMesh(mesh, Mesh::build(second, 1.5));
        }
    }
}
