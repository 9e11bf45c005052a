// Turns flattened outlines into triangles: triangle fans for stencil coverage, direct fans for
// convex outlines, and strokes as quads with their joins and caps.
// Works in the shape's own coordinates; the results are cached by the caller.
#pragma once

#include "nme/display/GraphicsData.h"

#include <cstdint>
#include <vector>

namespace nme::gl {

struct Point2 {
    float x, y;
};

class Tessellator {
public:
    // Drops repeated points and a closing point equal to the first.
    static std::vector<Point2> cleaned(const std::vector<Point2>& outline);
    // The same into `out` (not `outline`), keeping its storage.
    static void cleaned(const std::vector<Point2>& outline, std::vector<Point2>& out);

    // A simple outline whose turns all go one way and wind once.
    static bool isConvex(const std::vector<Point2>& outline);

    // Triangles (three points each) whose even-odd or union coverage is the filled region.
    static void fanTriangles(const std::vector<Point2>& outline, std::vector<Point2>& out);

    // Index triangles of a convex outline fanned from its first point.
    static void convexIndices(std::size_t count, std::vector<std::uint16_t>& out);

    // Triangles covering a polyline of the given thickness with the given joins and caps (a miter
    // longer than miterLimit half-thicknesses is bevelled); the union of the triangles is the
    // stroke, so they are drawn through the stencil, not blended directly.
    static void strokeTriangles(const std::vector<Point2>& polyline, bool closed, float thickness,
                                std::vector<Point2>& out,
                                display::CapsStyle caps = display::CapsStyle::Round,
                                display::JointStyle joints = display::JointStyle::Round, float miterLimit = 3);
};

}  // namespace nme::gl
