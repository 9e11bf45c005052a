// A shape drawn once into a texture at the scale and turn it has on the target, so that frames in
// which neither changes draw it as a bitmap: with no vector edges left, a frame needs no four
// samples a pixel, which cost a software rasteriser most of its time. Kept with the shape's mesh;
// the renderer makes and draws it.
#pragma once

#include "nme/geom/Matrix.h"

#include <memory>

namespace nme::gl {

class Texture;
struct Vertex;

class ShapePicture {
public:
    ShapePicture();
    ~ShapePicture();
    ShapePicture(ShapePicture&&) noexcept;
    ShapePicture& operator=(ShapePicture&&) noexcept;

    // The shape was drawn anew: the picture no longer shows it.
    void invalidate() { _valid = false; }
    // Whether it shows the shape placed by `m`: the same scale and turn, moved anywhere (or, for
    // a picture of the part of a shape on the target, not moved).
    bool fits(const geom::Matrix& m) const;

    // Its texture, holding at least width x height pixels (the one it had when that is large
    // enough and not far larger, so a shape that grows a little keeps it).
    Texture& reserve(int width, int height);
    // It now holds the shape placed by `m` in its bottom-left corner (GL's rows, bottom first),
    // which covers the target's pixels from (x, y) (y down), width x height: the whole shape, or
    // (`clipped`) the part of it on the target.
    void made(const geom::Matrix& m, int x, int y, int width, int height, bool clipped);

    // Null before anything was made.
    const Texture* texture() const { return _valid ? _texture.get() : nullptr; }
    // The corners (top left, top right, bottom left, bottom right) of its quad on the target for
    // the shape placed by `m`, which fits; true when they fall on whole pixels, so that every
    // pixel is one texel and no filtering is needed.
    bool place(const geom::Matrix& m, Vertex quad[4]) const;

private:
    std::unique_ptr<Texture> _texture;
    geom::Matrix _placed;
    int _x = 0, _y = 0, _width = 0, _height = 0;
    bool _valid = false;
    bool _clipped = false;
};

}  // namespace nme::gl
