// Convexity, outline cleaning, stroke extents and stroke coverage.
#include "nme/gl/Tessellator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using nme::gl::Point2;
using nme::gl::Tessellator;

TEST(Tessellator, ConvexOutlinesAreToldFromTheRest) {
    struct Case {
        const char* name;
        std::vector<Point2> outline;
        bool convex;
    } cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {"square the other way round", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true},
        {"with a collinear point", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {"arrow", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, false},
        // Every turn goes the same way, but it winds twice.
        {"pentagram", {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}, false},
        {"line", {{0, 0}, {5, 0}, {10, 0}}, false},
        {"two points", {{0, 0}, {5, 5}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Tessellator::isConvex(c.outline), c.convex) << c.name;
}

TEST(Tessellator, CleaningDropsRepeatsAndTheClosingPoint) {
    auto cleaned = Tessellator::cleaned({{0, 0}, {0, 0}, {5, 0}, {5, 5}, {5, 5}, {0, 0}});
    ASSERT_EQ(cleaned.size(), 3u);
    EXPECT_EQ(cleaned[2].x, 5);
    EXPECT_EQ(cleaned[2].y, 5);
}

TEST(Tessellator, StrokeCoversTheLineWithItsThickness) {
    // The triangles' union is the stroke: its extent shows the thickness and the caps.
    auto extent = [](const std::vector<Point2>& tris) {
        float minY = INFINITY, maxY = -INFINITY, minX = INFINITY, maxX = -INFINITY;
        for (auto p : tris) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        return std::vector<float>{minX, maxX, minY, maxY};
    };
    using nme::display::CapsStyle;
    struct Case {
        CapsStyle caps;
        std::vector<float> expected;  // minX, maxX, minY, maxY of a 10-wide horizontal line from 0 to 100
    } cases[] = {
        {CapsStyle::None, {0, 100, -5, 5}},
        {CapsStyle::Square, {-5, 105, -5, 5}},
        {CapsStyle::Round, {-5, 105, -5, 5}},
    };
    for (const auto& c : cases) {
        std::vector<Point2> tris;
        Tessellator::strokeTriangles({{0, 0}, {100, 0}}, false, 10, tris, c.caps);
        ASSERT_EQ(tris.size() % 3, 0u);
        auto e = extent(tris);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(e[i], c.expected[i], 1e-3) << int(c.caps) << " " << i;
    }
    std::vector<Point2> none;
    Tessellator::strokeTriangles({{0, 0}}, false, 10, none);
    Tessellator::strokeTriangles({{0, 0}, {5, 5}}, false, 0, none);
    EXPECT_TRUE(none.empty());
}

TEST(Tessellator, RoundJoinsAndCapsCoverEveryPointWithinHalfTheThickness) {
    // Join and cap discs leave out what the segments' quads cover, so the union must still be every
    // point within half the thickness of the line (the polygonal discs may fall short by a little).
    auto inTriangle = [](Point2 p, Point2 a, Point2 b, Point2 c) {
        auto side = [&](Point2 u, Point2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    };
    auto distance = [](Point2 p, const std::vector<Point2>& line, bool closed) {
        float best = INFINITY;
        for (std::size_t i = 0; i + 1 < line.size() + (closed ? 1 : 0); ++i) {
            Point2 a = line[i], b = line[(i + 1) % line.size()];
            float dx = b.x - a.x, dy = b.y - a.y;
            float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            best = std::min(best, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
        }
        return best;
    };
    std::vector<Point2> circle;
    for (int i = 0; i < 40; ++i) circle.push_back({float(50 * std::cos(i * 0.157)), float(50 * std::sin(i * 0.157))});
    struct Case {
        const char* name;
        std::vector<Point2> line;
        bool closed;
    } cases[] = {
        {"sharp turn", {{0, 0}, {60, 0}, {10, 30}}, false},
        {"segments shorter than the half-width", {{0, 0}, {2, 0}, {3, 2}, {3, 4}, {30, 4}}, false},
        {"closed flattened curve", circle, true},
    };
    const float thickness = 12, half = thickness / 2;
    for (const auto& c : cases) {
        std::vector<Point2> tris;
        Tessellator::strokeTriangles(c.line, c.closed, thickness, tris);
        for (float x = -60; x <= 70; x += 0.7f) {
            for (float y = -60; y <= 60; y += 0.7f) {
                const Point2 p{x, y};
                const float d = distance(p, c.line, c.closed);
                if (d > half * 0.97f && d < half * 1.01f) continue;  // the discs' polygon edge
                bool covered = false;
                for (std::size_t t = 0; t < tris.size() && !covered; t += 3)
                    covered = inTriangle(p, tris[t], tris[t + 1], tris[t + 2]);
                ASSERT_EQ(covered, d <= half) << c.name << " at " << x << ", " << y;
            }
        }
    }
    // A gently turning curve's joins need a slice or two, not a whole disc at every point.
    std::vector<Point2> tris;
    Tessellator::strokeTriangles(circle, true, thickness, tris);
    EXPECT_LE(tris.size() / 3, 5 * circle.size());
}
