// Draws a display-list tree through the GL layer: concatenates matrices and colour transforms
// down the tree, culls what lies off the target, skips non-finite placements, batches textured
// triangles and draws fills and strokes by stencil-then-cover. It also reads the frame back and
// draws display objects into BitmapData (installed as BitmapData's display-object drawer).
// Needs a current GL context for its whole life.
#pragma once

#include "nme/geom/ColorTransform.h"
#include "nme/geom/Matrix.h"
#include "nme/gl/MeshCache.h"
#include "nme/gl/MultisampleTarget.h"
#include "nme/gl/RenderDevice.h"
#include "nme/gl/ShapePicture.h"
#include "nme/gl/TextureCache.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nme::display {
class BitmapData;
class DisplayObject;
class Stage;
}  // namespace nme::display
namespace nme::geom {
class Rectangle;
}

namespace nme::gl {

class Texture;

class DisplayRenderer {
public:
    DisplayRenderer();
    ~DisplayRenderer();
    DisplayRenderer(const DisplayRenderer&) = delete;
    DisplayRenderer& operator=(const DisplayRenderer&) = delete;

    // One frame of the stage into the bound framebuffer: cleared to the stage colour, then the tree.
    // With GL ES 3 a shape with vector edges is drawn once, multisampled, into a picture at the
    // scale and turn it has on the stage and then drawn as that picture while neither (nor its
    // bitmaps' pixels) changes; a
    // frame with vector edges left is drawn multisampled offscreen and resolved into that
    // framebuffer; any other is drawn straight into it when `destinationFits` (it holds at least
    // width x height pixels), else offscreen and copied, its bottom-left corner at (destinationX,
    // destinationY) of the framebuffer (GL's corner; a letter-boxed stage sits away from it).
    void renderStage(const display::Stage& stage, int width, int height, bool destinationFits, int destinationX = 0,
                     int destinationY = 0);
    // Clears to `clearArgb` and draws `root` placed by its own transform.
    void render(const display::DisplayObject& root, int width, int height, std::uint32_t clearArgb,
                bool destinationFits, int destinationX = 0, int destinationY = 0);

    // The pixels of the last frame drawn, as a bitmap, read where that frame was drawn (valid
    // while the destination still holds it: before a window's buffers are swapped).
    qorkit::Ref<display::BitmapData> capture(int width, int height);

    // Draws `source` (its own transform replaced by `matrix`) over the target's pixels.
    // Leaves the framebuffer that was bound before bound again.
    void drawInto(display::BitmapData& target, const display::DisplayObject& source, const geom::Matrix& matrix,
                  const geom::ColorTransform* colorTransform, const geom::Rectangle* clipRect, bool smoothing);

    // Plain drawing, to compare the fast way with: every shape tessellated anew and every frame
    // multisampled, every bitmap drawn whole, no shape pictures and nothing left out as hidden
    // under what is drawn later (only what lies off the target is still culled).
    void setPlainDrawing(bool plain) { _plain = plain; }
    bool plainDrawing() const { return _plain; }

    RenderDevice& device() { return _device; }
    TextureCache& textures() { return _textures; }
    MeshCache& meshes() { return _meshes; }

    // Of the last frame: objects whose drawing was sent to GL, and parts culled as off the target.
    int drawnObjects() const { return _drawn; }
    int culledParts() const { return _culled; }
    // Rows of the stage that what the last frame drew first was left out of, as later pictures hid them.
    int hiddenRows() const { return _device.hiddenRows(); }
    // Since the renderer was made.
    long framesDrawn() const { return _frames; }
    // Pictures made in textures of their own, and drawn into frames' shared textures.
    long picturesMade() const { return _picturesMade; }
    long picturesShared() const { return _picturesShared; }
    // What else the fast way does, which plain drawing turns off: stage frames multisampled (plain
    // drawing: every one), bitmaps drawn as their opaque bands, backdrops drawn as the clear, and
    // stage frames whose first draws were kept out of rows that later pictures hid.
    long framesMultisampled() const { return _framesMultisampled; }
    long bitmapsBanded() const { return _bitmapsBanded; }
    long backdropsCleared() const { return _backdropsCleared; }
    long framesHidingRows() const { return _framesHidingRows; }
    // Those counts and the meshes', as "name=value" words on one line.
    std::string countsLine() const;

private:
    void _begin(int width, int height, std::uint32_t clearArgb);
    void _drawTree(const display::DisplayObject& obj, const geom::Matrix& parent, const geom::ColorTransform& ct,
                   bool ownTransform);
    void _drawBitmap(const display::BitmapData& bmp, bool smooth, const geom::Matrix& m,
                     const geom::ColorTransform& ct);
    void _drawPart(const MeshPart& part, const geom::Matrix& m, const geom::ColorTransform& ct);
    // The bitmap once over the parallelogram whose corners on the target are where its texels'
    // corners (0, 0), (1, 0) and (0, 1) land (`proto` gives the colour).
    void _drawBitmapQuad(const Texture* tex, const display::BitmapData& bmp, bool repeat, bool smooth,
                         const geom::ColorTransform& ct, const Vertex& proto, const Vertex corners[3]);
    // Whether the part is a rectangle showing its bitmap once, corner to corner; then `corners`
    // are where the bitmap's corners (0, 0), (1, 0) and (0, 1) land on the target.
    bool _wholeBitmap(const MeshPart& part, const geom::Matrix& m, Vertex corners[3]) const;
    // Draws the mesh as its picture (made again when it no longer fits) or, when that is due in a
    // frame likely multisampled anyway, as triangles; false when it is better left to triangles.
    bool _drawPicture(Mesh& mesh, const geom::Matrix& m, const geom::ColorTransform& ct);
    bool _worthAPicture(const Mesh& mesh, const geom::Matrix& m, const geom::ColorTransform& ct) const;
    // Records the mesh as `placement` pictures it into `device`, at (x, y) of it.
    void _recordPicture(RenderDevice& device, const Mesh& mesh, const ShapePicture::Placement& placement, int x,
                        int y);
    // A picture in a texture of its own (a pass of its own, made at once) or in the frame's shared
    // texture (painted in one pass for the frame before the frame is sent); false when it cannot be.
    bool _paintPicture(Mesh& mesh, const ShapePicture::Placement& placement);
    bool _sharePicture(Mesh& mesh, const ShapePicture::Placement& placement);
    void _beginShared();
    void _paintShared();
    bool _onTarget(float minX, float minY, float maxX, float maxY, const geom::Matrix& m) const;
    bool _hidesTarget(const MeshPart& part, const geom::Matrix& m, const geom::ColorTransform& ct) const;
    void _end();

    RenderDevice _device;
    RenderDevice _pictureDevice;  // records a picture while _device holds the frame
    RenderDevice _sharedDevice;   // records the frame's shared picture texture
    RenderDevice* _into = &_device;  // where drawing is being recorded
    bool _multisample;
    bool _plain = false;
    MultisampleTarget _screenTarget;
    MultisampleTarget _bitmapTarget;
    MultisampleTarget _pictureTarget;
    GLuint _pictureFramebuffer = 0;  // a picture's texture is attached to it for the resolve
    TextureCache _textures;
    MeshCache _meshes;
    std::vector<Vertex> _scratch;
    std::vector<std::uint8_t> _readback;  // a wide picture's pixels, to find its opaque rows
    int _width = 0;
    int _height = 0;
    bool _forceSmooth = false;
    bool _stageFrame = false;  // recording a stage frame (no scissor, nothing of the target kept)
    std::uint32_t _clearArgb = 0;
    bool _vectorEdges = false;  // the frame being recorded draws coloured or stencilled shapes
    bool _frameOffscreen = false;  // the last frame is in _screenTarget's single-sampled buffer
    GLuint _frameDestination = 0;  // else in this framebuffer
    int _drawn = 0;
    int _culled = 0;
    long _frames = 0;
    long _picturesMade = 0;
    long _picturesShared = 0;
    long _framesMultisampled = 0;
    long _bitmapsBanded = 0;
    long _backdropsCleared = 0;
    long _framesHidingRows = 0;
    std::unique_ptr<Texture> _shared;  // the changing shapes of a stage frame, on shelves
    int _shelfX = 0, _shelfBase = 0, _shelfHeight = 0;
    struct Region {
        int x, y, width, height;  // GL's rows, bottom first
        long pictured;            // pixels of the pictures in it
    };
    std::vector<Region> _sharedRegions;  // the pictures in it this frame, to resolve
    bool _drawingUnpictured = false;     // as triangles, a shape whose picture was due to be made
    bool _edgesElsewhere = false;        // the stage frame has vector edges of other shapes
    bool _edgesElsewhereBefore = false;  // and the last one had
};

}  // namespace nme::gl
