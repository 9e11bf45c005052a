// Rectangle overlap rules: edges, empty rectangles in unions and intersections.
#include "nme/geom/Rectangle.h"

#include <gtest/gtest.h>

using nme::geom::Rectangle;

TEST(Rectangle, IntersectionUnionAndContainment) {
    Rectangle a(0, 0, 10, 10), b(5, 5, 10, 10), apart(20, 20, 1, 1), empty;
    EXPECT_TRUE(a.intersection(b).equals({5, 5, 5, 5}));
    EXPECT_TRUE(a.intersection(apart).isEmpty());
    EXPECT_TRUE(a.intersection(Rectangle(10, 0, 5, 5)).isEmpty());  // touching edges do not overlap
    EXPECT_TRUE(a.unionWith(b).equals({0, 0, 15, 15}));
    EXPECT_TRUE(a.unionWith(empty).equals(a));
    EXPECT_TRUE(empty.unionWith(a).equals(a));
    EXPECT_TRUE(a.contains(0, 0));
    EXPECT_FALSE(a.contains(10, 5));
    EXPECT_TRUE(a.containsRect({2, 2, 8, 8}));
    EXPECT_FALSE(a.containsRect({2, 2, 9, 8}));
}
