// Convexity, outline cleaning and stroke extents.
#include "nme/gl/Tessellator.h"

#include <gtest/gtest.h>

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
