// A Graphics turned into triangles, in the shape's own coordinates, ready to be placed by a
// matrix each frame. Direct parts are blended as they are; stencil parts (fills that are not
// one convex outline, and strokes, whose pieces overlap) are drawn by stencil-then-cover.
#pragma once

#include "nme/display/BitmapData.h"
#include "nme/display/GraphicsData.h"
#include "nme/gl/ShapePicture.h"
#include "nme/gl/Tessellator.h"

#include <cstdint>
#include <vector>

namespace nme::display {
class Graphics;
}

namespace nme::gl {

struct MeshPart {
    enum class Kind { Direct, StencilEvenOdd, StencilUnion };
    Kind kind = Kind::Direct;
    display::FillStyle paint;  // colour and alpha, or bitmap with its matrix
    std::vector<Point2> positions;
    std::vector<Point2> uvs;           // direct bitmap parts: one per position
    std::vector<std::uint16_t> indices;  // direct parts
    Point2 min{0, 0}, max{0, 0};       // bounds of the positions
};

struct Mesh {
    std::vector<MeshPart> parts;
    // Hairlines and strokes that do not scale keep their width on screen, so their triangles
    // depend on the scale the shape is drawn at.
    bool scaleDependent = false;
    double scale = 1;
    // The whole mesh drawn as it last appeared on screen; a rebuild outdates it.
    ShapePicture picture;

    // Tessellates every item for a shape drawn at `scale` (screen units per local unit);
    // subpaths and triangles with non-finite coordinates are left out.
    static Mesh build(const display::Graphics& graphics, double scale = 1);
    // The same in place, reusing the storage of the parts it had.
    void rebuild(const display::Graphics& graphics, double scale = 1);
};

}  // namespace nme::gl
