// A shape drawn once into a texture at the scale and turn it has on the target, so that frames in
// which neither changes draw it as a bitmap: with no vector edges left, a frame needs no four
// samples a pixel, which cost a software rasteriser most of its time. Kept with the shape's mesh;
// the renderer makes and draws it. A shape that changes every frame is drawn instead into a
// texture the frame's changing shapes share, and its picture there lasts that frame.
#pragma once

#include "nme/geom/ColorTransform.h"
#include "nme/geom/Matrix.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nme::gl {

class Texture;
struct Vertex;

class ShapePicture {
public:
    // What a picture holds and where it lands: the shape placed by `matrix` covers the target's
    // pixels from (x, y) (y down), width x height: the whole shape, or the part of it on the
    // target across (`clippedX`) or down (`clippedY`). `bitmapRevision` stands for its bitmaps'
    // pixels; `baked` is the colour transform drawn into it (identity when it is coloured as it
    // is drawn).
    struct Placement {
        geom::Matrix matrix;
        std::uint64_t bitmapRevision = 0;
        geom::ColorTransform baked;
        int x = 0, y = 0, width = 0, height = 0;
        bool clippedX = false, clippedY = false;
    };

    ShapePicture();
    ~ShapePicture();
    ShapePicture(ShapePicture&&) noexcept;
    ShapePicture& operator=(ShapePicture&&) noexcept;

    // The shape was drawn anew: the picture no longer shows it.
    void invalidate() {
        _valid = false;
        _dueFrame = -1;
    }
    // Whether it shows the shape placed by `m` in frame `frame`: the same scale and turn, moved
    // anywhere (but not across or down where it holds only the part on the target), the same
    // bitmap pixels and baked colour transform, and a picture that lasts until then.
    bool fits(const geom::Matrix& m, std::uint64_t bitmapRevision, const geom::ColorTransform& baked,
              long frame) const;
    // The texels of margin round a shape in its picture: the first holds the samples its covered
    // edges touch; the outer CLEAR_RING are cleared and left out of the quad drawn (place), so that
    // filtering between pixels never reads past the picture.
    static constexpr int CLEAR_RING = 1;
    static constexpr int MARGIN = 1 + CLEAR_RING;
    // Frames a shape is drawn unchanged, while its picture is due, before it is worth a picture of
    // its own: one animated frame by frame (a clip, a blinking eye) changes every few frames.
    static constexpr int kSteadyFrames = 8;
    // Notes how the shape is to be drawn in frame `frame`, its picture due; true once it has
    // been drawn so kSteadyFrames frames in a row.
    bool steady(const Placement& placement, long frame);

    // Its own texture, holding at least width x height pixels (the one it had when that is large
    // enough and not far larger, so a shape that grows a little keeps it).
    Texture& reserve(int width, int height);
    // Its own texture now holds `placement` in its bottom-left corner (GL's rows, bottom first).
    void made(const Placement& placement);
    // `shared` holds it for frame `frame` only, its bottom-left corner at texel (cornerX, cornerY).
    void madeShared(const Placement& placement, const Texture& shared, int cornerX, int cornerY, long frame);

    // Of a picture in its own texture, as wide as the target or wider: notes which of its texels
    // are opaque (`rgba` holds its rows as GL reads them, bottom first, `stride` texels apart).
    void measureOpaqueRows(const std::uint8_t* rgba, int stride);
    // Whether the picture drawn for the shape placed by `m` (which fits) paints some rows of a
    // target `targetWidth` wide opaque from edge to edge: then the largest such band is rows
    // top..bottom (y down, the end left out).
    bool hidesRows(const geom::Matrix& m, int targetWidth, int& top, int& bottom) const;

    // Null before anything was made.
    const Texture* texture() const { return _valid ? _shown : nullptr; }
    // The corners (top left, top right, bottom left, bottom right) of its quad on the target for
    // the shape placed by `m`, which fits: all of the picture but its outer ring of texels, which
    // is clear. True when they fall on whole pixels, so that every pixel is one texel and no
    // filtering is needed.
    bool place(const geom::Matrix& m, Vertex quad[4]) const;

private:
    // Whether a picture made for `placement` shows the shape placed by `m`, with those bitmaps and baked colours.
    static bool _shows(const Placement& placement, const geom::Matrix& m, std::uint64_t bitmapRevision,
                       const geom::ColorTransform& baked);

    std::unique_ptr<Texture> _texture;
    const Texture* _shown = nullptr;  // _texture or a frame's shared one
    Placement _placement;
    struct OpaqueRun {
        int start, end;  // the row's longest run of opaque texels
    };
    std::vector<OpaqueRun> _opaqueRows;  // top row first; empty when not measured
    int _cornerX = 0, _cornerY = 0;
    long _sharedFrame = -1;  // the frame whose shared texture holds it, or -1 for its own
    Placement _due;          // as it was last drawn while its picture was due
    long _dueFrame = -1;     // and in which frame
    int _steadyFrames = 0;   // frames it was drawn so in a row
    bool _valid = false;
};

}  // namespace nme::gl
