// The engine's display node: a framework Sprite with the few drawing and placing operations the
// engine needs (textured quads and triangles, vector images, tints, a kept transform). Everything a
// visual shows is a node; sprites, clips, drawings and text derive from it.
#pragma once

#include "nme/display/Sprite.h"
#include "qorkit/display/IBitmapDrawable.h"
#include "qorkit/display/IDrawable.h"

#include <cstdint>
#include <vector>

namespace qorkit::display {
class VectorImage;
}
namespace qorkit::geom {
class QORRect;
}

namespace qorkit::sys::flash {

class Bitmap;

class Node : public nme::display::Sprite, public display::IDrawable, public display::IBitmapDrawable {
public:
    // Two-phase construction hook for subclasses; a plain node has nothing to set up.
    virtual void init() {}

    // Copies the matrix, so the caller may reuse its own at once.
    void setTransform(const nme::geom::Matrix& matrix);
    void setColorTransform(const nme::geom::ColorTransform& colorTransform);
    // Tints towards the colour's RGB with the alpha byte as strength; strength 0 removes any tint.
    void setColor(uint32_t color);

    // Without a matrix: the rectangle (x, y, width, height) shows the source region (the whole
    // bitmap when no source size is given). With a matrix: the source region (or the whole bitmap)
    // placed by the matrix as two triangles, fill left open.
    void addTexturedQuad(double x, double y, double width, double height, const Bitmap* bitmap,
                         const nme::geom::Matrix* matrix = nullptr, double sourceX = 0, double sourceY = 0,
                         double sourceWidth = 0, double sourceHeight = 0);
    void addBatchedTexturedQuad(const Bitmap* bitmap, double sourceX, double sourceY, double width, double height,
                                const nme::geom::Matrix& matrix);
    void addTexturedTris(const std::vector<double>& vertices, const std::vector<int>& indices,
                         const std::vector<double>& uvs, const Bitmap* bitmap);
    void addVectorImage(const display::VectorImage& image);
    // A cubic from the pen position (x0, y0) as four quadratic segments.
    void drawCubicFromQuadCurves(double x0, double y0, double c1x, double c1y, double c2x, double c2y, double x3,
                                 double y3);
    void clearGeom();
    geom::QORRect& getGeomBounds(geom::QORRect& out) const;

    static void writeTransformedPointVector(double x, double y, const nme::geom::Matrix& matrix,
                                            std::vector<double>& vector, int index);

    void drawToBitmap(Bitmap& target, const nme::geom::Matrix* matrix = nullptr,
                      const nme::geom::ColorTransform* colorTransform = nullptr,
                      const geom::QORRect* clipRect = nullptr) override;
};

}  // namespace qorkit::sys::flash
