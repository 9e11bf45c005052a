// The recorded form of a Graphics, read by the renderer: an ordered list of items drawn bottom to
// top. A fill item holds every subpath drawn while that fill was open (filled together with the
// even-odd rule, each subpath implicitly closed); a stroke item holds the lines drawn with one
// line style; a triangles item holds textured or solid triangles. Coordinates are local.
#pragma once

#include "nme/display/BitmapData.h"
#include "nme/geom/Matrix.h"
#include "nme/geom/Point.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace nme::display {

enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Miter, Bevel };
enum class LineScaleMode { Normal, None, Vertical, Horizontal };

struct FillStyle {
    enum class Kind { Solid, Bitmap };
    Kind kind = Kind::Solid;
    uint32_t color = 0;  // 0xRRGGBB, solid fills
    double alpha = 1;    // solid fills
    qorkit::Ref<BitmapData> bitmap;  // bitmap fills
    geom::Matrix matrix;             // bitmap fills: bitmap pixel space to local space
    bool repeat = true;
    bool smooth = false;

    bool sameAs(const FillStyle& o) const;
};

struct LineStyle {
    double thickness = 0;  // 0 is a hairline
    uint32_t color = 0;    // 0xRRGGBB
    double alpha = 1;
    bool pixelHinting = false;
    LineScaleMode scaleMode = LineScaleMode::Normal;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;
};

// One segment: a straight line to `to`, or a quadratic curve through `control` to `to`.
struct PathSegment {
    bool curve = false;
    geom::Point control;
    geom::Point to;
};

// A connected run of segments from `start`. `closed` is set for closed shapes (rectangles,
// circles) and for runs that end where they started, so strokes join the ends.
struct Subpath {
    geom::Point start;
    std::vector<PathSegment> segments;
    bool closed = false;

    // The run as a polyline, `start` first; curves are split until the chord deviates from the
    // curve by at most `tolerance` (local units).
    std::vector<geom::Point> flatten(double tolerance) const;
    // The same into `out`, keeping its storage.
    void flatten(double tolerance, std::vector<geom::Point>& out) const;
};

struct GraphicsFill {
    FillStyle style;
    std::vector<Subpath> subpaths;
};

struct GraphicsStroke {
    LineStyle style;
    std::vector<Subpath> subpaths;
};

// `vertices` holds x, y pairs; `indices` three per triangle (always filled in, referring only to
// existing vertices); `uvs` u, v pairs in 0..1 of the bitmap per vertex for bitmap fills (computed
// from the fill matrix when none were given), empty for solid fills.
struct GraphicsTriangles {
    FillStyle style;
    std::vector<double> vertices;
    std::vector<int> indices;
    std::vector<double> uvs;
};

using GraphicsItem = std::variant<GraphicsFill, GraphicsStroke, GraphicsTriangles>;

}  // namespace nme::display
