// The walk over the display list, per-object culling and colour, and drawing into bitmaps.
#include "nme/gl/DisplayRenderer.h"

#include "nme/display/Bitmap.h"
#include "nme/display/BitmapData.h"
#include "nme/display/DisplayObjectContainer.h"
#include "nme/display/Graphics.h"
#include "nme/display/Sprite.h"
#include "nme/display/Stage.h"
#include "nme/geom/Rectangle.h"
#include "nme/gl/Texture.h"
#include "nme/utils/Prefetch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace nme::gl {

namespace {

bool finite(const geom::Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool finite(const geom::ColorTransform& ct) {
    return std::isfinite(ct.redMultiplier) && std::isfinite(ct.greenMultiplier) && std::isfinite(ct.blueMultiplier) &&
           std::isfinite(ct.alphaMultiplier) && std::isfinite(ct.redOffset) && std::isfinite(ct.greenOffset) &&
           std::isfinite(ct.blueOffset) && std::isfinite(ct.alphaOffset);
}

// Multipliers and offsets of a vertex: a solid paint folds its colour into the multipliers, so
// the white texel times them gives colour·multiplier + offset, as the colour transform defines.
void paintColour(const display::FillStyle& paint, const geom::ColorTransform& ct, Vertex& v) {
    double r = 1, g = 1, b = 1, a = 1;
    if (paint.kind == display::FillStyle::Kind::Solid) {
        r = ((paint.color >> 16) & 0xFF) / 255.0;
        g = ((paint.color >> 8) & 0xFF) / 255.0;
        b = (paint.color & 0xFF) / 255.0;
        a = std::clamp(paint.alpha, 0.0, 1.0);
    }
    v.mul[0] = float(r * ct.redMultiplier);
    v.mul[1] = float(g * ct.greenMultiplier);
    v.mul[2] = float(b * ct.blueMultiplier);
    v.mul[3] = float(a * ct.alphaMultiplier);
    v.add[0] = float(ct.redOffset / 255.0);
    v.add[1] = float(ct.greenOffset / 255.0);
    v.add[2] = float(ct.blueOffset / 255.0);
    v.add[3] = float(ct.alphaOffset / 255.0);
}

// The opaque colour a plain-colour vertex paints, as the colour-transform shader works it out.
std::uint32_t opaqueArgb(const Vertex& v) {
    auto channel = [&](int i) { return std::uint32_t(std::lround(std::clamp(v.mul[i] + v.add[i], 0.0f, 1.0f) * 255)); };
    return 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
}

// How far ahead of the sibling being drawn its successors' data is asked for.
constexpr std::size_t kObjectsAhead = 8;
constexpr std::size_t kMeshesAhead = 4;
constexpr std::size_t kPartsAhead = 2;

// A sprite spans the lines drawing reads (placement, colour, Graphics); asking past a smaller
// object is harmless.
void prefetchObject(const display::DisplayObject& obj) { utils::prefetchBytes(&obj, sizeof(display::Sprite)); }

void prefetchMesh(const display::DisplayObject& obj, bool parts) {
    if (const display::Graphics* g = obj._graphics()) parts ? MeshCache::prefetchParts(*g) : MeshCache::prefetch(*g);
}

// Whether a direct part is the rectangle of its bounds: four positions, each a corner, in two
// triangles that each leave out a corner, opposite ones.
bool fillsItsBounds(const MeshPart& part) {
    if (part.kind != MeshPart::Kind::Direct || part.positions.size() != 4 || part.indices.size() != 6) return false;
    int corner[4];  // bit 0: right, bit 1: bottom
    for (std::size_t i = 0; i < 4; ++i) {
        const Point2 p = part.positions[i];
        const bool left = p.x == part.min.x, right = p.x == part.max.x, top = p.y == part.min.y,
                   bottom = p.y == part.max.y;
        if (!(left || right) || !(top || bottom)) return false;
        corner[i] = (right ? 1 : 0) | (bottom ? 2 : 0);
    }
    int leftOut[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) seen |= 1 << corner[part.indices[std::size_t(3 * t + k)]];
        if (__builtin_popcount(unsigned(seen)) != 3) return false;
        leftOut[t] = __builtin_ctz(unsigned(~seen & 0xF));
    }
    return (leftOut[0] ^ leftOut[1]) == 3;
}

// A bitmap covering this many pixels or more on the target is drawn as its opaque bands when
// they hold at most this share of it: below, the vertices cost more than the pixels saved.
constexpr double kBandedArea = 64 * 64;
constexpr double kBandedCoverage = 0.75;

// A rectangle of the shared texture resolved at once holds at most this much more than its pictures.
constexpr double kMostJoinedWaste = 1.3;

// An edge a sixteenth of a pixel from a pixel's edge still has every sample point of the pixel
// on the side its centre is on.
constexpr double kSampleSlack = 1.0 / 16;

bool nearWhole(double v) { return std::abs(v - std::round(v)) <= kSampleSlack; }

// A rectangle upright on the target whose edges lie between pixels: four samples a pixel would
// see what one sees.
bool onPixelEdges(const MeshPart& part, const geom::Matrix& m) {
    if (m.b != 0 || m.c != 0 || !fillsItsBounds(part)) return false;
    return nearWhole(m.a * part.min.x + m.tx) && nearWhole(m.a * part.max.x + m.tx) &&
           nearWhole(m.d * part.min.y + m.ty) && nearWhole(m.d * part.max.y + m.ty);
}

// Grows whenever a pixel of one of the mesh's bitmaps changes (each bitmap's revision only grows).
std::uint64_t bitmapRevision(const Mesh& mesh) {
    std::uint64_t sum = 0;
    for (const auto& part : mesh.parts)
        if (part.paint.kind == display::FillStyle::Kind::Bitmap) sum += part.paint.bitmap->revision();
    return sum;
}

void place(const geom::Matrix& m, float x, float y, Vertex& v) {
    v.x = float(m.a * x + m.c * y + m.tx);
    v.y = float(m.b * x + m.d * y + m.ty);
}

}  // namespace

DisplayRenderer::DisplayRenderer() : _multisample(MultisampleTarget::available()) {
    glGenFramebuffers(1, &_pictureFramebuffer);
    display::BitmapData::setDisplayObjectDrawer(
        [this](display::BitmapData& target, display::DisplayObject& source, const geom::Matrix& matrix,
               const geom::ColorTransform* ct, const geom::Rectangle* clip, bool smoothing) {
            drawInto(target, source, matrix, ct, clip, smoothing);
        });
}

DisplayRenderer::~DisplayRenderer() {
    display::BitmapData::setDisplayObjectDrawer(nullptr);
    glDeleteFramebuffers(1, &_pictureFramebuffer);
}

void DisplayRenderer::_begin(int width, int height, std::uint32_t clearArgb) {
    _width = width;
    _height = height;
    _drawn = 0;
    _culled = 0;
    _vectorEdges = false;
    _clearArgb = clearArgb;
    _device.begin(width, height);
    _device.clear(clearArgb);
}

void DisplayRenderer::_end() {
    _device.flush();
    // Destroyed bitmaps leave entries behind; dropping them now and then is enough.
    if (++_frames % 120 == 0) _textures.sweep();
}

void DisplayRenderer::renderStage(const display::Stage& stage, int width, int height, bool destinationFits,
                                  int destinationX, int destinationY) {
    render(stage, width, height, 0xFF000000u | (stage.get_color() & 0xFFFFFFu), destinationFits, destinationX,
           destinationY);
}

void DisplayRenderer::render(const display::DisplayObject& root, int width, int height, std::uint32_t clearArgb,
                             bool destinationFits, int destinationX, int destinationY) {
    GLint destination = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &destination);
    _begin(width, height, clearArgb);
    _stageFrame = true;
    _edgesElsewhere = false;
    const bool pictures = _multisample && !_plain;
    if (pictures) _beginShared();
    _drawTree(root, geom::Matrix(), geom::ColorTransform(), true);
    _stageFrame = false;
    if (pictures) _paintShared();
    _edgesElsewhereBefore = _edgesElsewhere;
    // The frame is recorded: only one with vector edges is worth four samples a pixel. One without
    // goes straight into a destination that holds the whole stage; into a smaller one (or none,
    // headless) it is drawn offscreen at the stage's size and copied on, so capture() sees it whole.
    bool multisample = false, single = false;
    if (_multisample) {
        multisample = (_vectorEdges || _plain) && _screenTarget.bind(width, height);
        single = !multisample && !destinationFits && _screenTarget.bindSingle(width, height);
    }
    if (!multisample && !single) glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination));
    _end();
    if (_device.hiddenRows() > 0) ++_framesHidingRows;
    if (multisample) {
        ++_framesMultisampled;
        _screenTarget.resolveInto(GLuint(destination), destinationX, destinationY);
    }
    if (single) _screenTarget.copySingleInto(GLuint(destination), destinationX, destinationY);
    _frameOffscreen = multisample || single;
    _frameDestination = GLuint(destination);
}

void DisplayRenderer::_drawTree(const display::DisplayObject& obj, const geom::Matrix& parent,
                                const geom::ColorTransform& parentCT, bool ownTransform) {
    // An object drawn into a bitmap is drawn whatever its own placement and visibility.
    if (ownTransform && !obj.get_visible()) return;
    geom::Matrix m = parent;
    geom::ColorTransform ct = parentCT;
    if (ownTransform) {
        m = obj._matrix();
        m.concat(parent);
        ct = obj._colorTransform();
        ct.concat(parentCT);
    }
    // A NaN alpha (say, from 0/0 in a fade) would reach the shader as undefined colour.
    if (!finite(m) || !finite(ct)) return;
    // Nothing below can show once alpha is gone: descendants only multiply it further.
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;

    bool drew = false;
    if (const display::Bitmap* bitmap = obj._asBitmap()) {
        if (const auto& data = bitmap->get_bitmapData()) {
            _drawBitmap(*data, bitmap->get_smoothing(), m, ct);
            drew = true;
        }
    } else if (const display::Graphics* g = obj._graphics()) {
        Mesh& mesh = _meshes.get(*g, std::sqrt(std::abs(m.a * m.d - m.b * m.c)), _plain);
        if (!_drawPicture(mesh, m, ct))
            for (const auto& part : mesh.parts) _drawPart(part, m, ct);
        drew = !mesh.parts.empty();
    }
    if (drew) ++_drawn;
    if (const display::DisplayObjectContainer* container = obj._asContainer()) {
        const auto& children = container->_childList();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Siblings lie apart in memory: asking for the next ones early hides most of the wait
            // for them (a frame of many sprites is mostly that wait). The object comes first, then,
            // once each is in, its mesh and the mesh's data.
            if (i + kObjectsAhead < children.size()) prefetchObject(*children[i + kObjectsAhead]);
            if (i + kMeshesAhead < children.size()) prefetchMesh(*children[i + kMeshesAhead], false);
            if (i + kPartsAhead < children.size()) prefetchMesh(*children[i + kPartsAhead], true);
            _drawTree(*children[i], m, ct, true);
        }
    }
}

bool DisplayRenderer::_onTarget(float minX, float minY, float maxX, float maxY, const geom::Matrix& m) const {
    const float xs[4] = {minX, maxX, minX, maxX}, ys[4] = {minY, minY, maxY, maxY};
    double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    for (int i = 0; i < 4; ++i) {
        double x = m.a * xs[i] + m.c * ys[i] + m.tx, y = m.b * xs[i] + m.d * ys[i] + m.ty;
        lo[0] = std::min(lo[0], x);
        lo[1] = std::min(lo[1], y);
        hi[0] = std::max(hi[0], x);
        hi[1] = std::max(hi[1], y);
    }
    return hi[0] >= 0 && hi[1] >= 0 && lo[0] <= _width && lo[1] <= _height;
}

bool DisplayRenderer::_hidesTarget(const MeshPart& part, const geom::Matrix& m, const geom::ColorTransform& ct) const {
    const bool opaquePaint = part.paint.kind == display::FillStyle::Kind::Bitmap
                                 ? part.paint.bitmap && !part.paint.bitmap->get_transparent()
                                 : part.paint.kind == display::FillStyle::Kind::Solid && part.paint.alpha >= 1;
    if (!opaquePaint || ct.alphaMultiplier != 1 || ct.alphaOffset != 0 || m.b != 0 || m.c != 0 ||
        !fillsItsBounds(part))
        return false;
    const double x0 = m.a * part.min.x + m.tx, x1 = m.a * part.max.x + m.tx;
    const double y0 = m.d * part.min.y + m.ty, y1 = m.d * part.max.y + m.ty;
    return std::min(x0, x1) <= kSampleSlack && std::max(x0, x1) >= _width - kSampleSlack &&
           std::min(y0, y1) <= kSampleSlack && std::max(y0, y1) >= _height - kSampleSlack;
}

void DisplayRenderer::_drawBitmap(const display::BitmapData& bmp, bool smooth, const geom::Matrix& m,
                                  const geom::ColorTransform& ct) {
    const float w = float(bmp.get_width()), h = float(bmp.get_height());
    if (!_onTarget(0, 0, w, h, m)) {
        ++_culled;
        return;
    }
    const Texture* tex = _textures.get(bmp);
    if (!tex) return;
    static const display::FillStyle bitmapPaint = [] {
        display::FillStyle paint;
        paint.kind = display::FillStyle::Kind::Bitmap;
        return paint;
    }();
    Vertex proto{};
    paintColour(bitmapPaint, ct, proto);
    Vertex corners[3] = {proto, proto, proto};
    place(m, 0, 0, corners[0]);
    place(m, w, 0, corners[1]);
    place(m, 0, h, corners[2]);
    _drawBitmapQuad(tex, bmp, false, smooth || _forceSmooth, ct, proto, corners);
}

void DisplayRenderer::_drawBitmapQuad(const Texture* tex, const display::BitmapData& bmp, bool repeat, bool smooth,
                                      const geom::ColorTransform& ct, const Vertex& proto, const Vertex corners[3]) {
    const float ox = corners[0].x, oy = corners[0].y;
    const float ux = corners[1].x - ox, uy = corners[1].y - oy, vx = corners[2].x - ox, vy = corners[2].y - oy;
    // A large bitmap with transparent margins is drawn as its opaque bands (transparent texels
    // stay so under a colour transform without an alpha offset).
    const OpaqueBands* bands = nullptr;
    if (!_plain && bmp.get_transparent() && ct.alphaOffset <= 0 && std::abs(ux * vy - uy * vx) >= kBandedArea) {
        bands = &_textures.opaqueBands(bmp);
        if (bands->coverage() > kBandedCoverage) bands = nullptr;
        else ++_bitmapsBanded;
    }
    const float w = float(bmp.get_width()), h = float(bmp.get_height());
    auto addQuad = [&](float top0, float top1, float v0, float bottom0, float bottom1, float v1) {
        const float uvs[4][2] = {{top0, v0}, {top1, v0}, {bottom0, v1}, {bottom1, v1}};
        for (const auto& uv : uvs) {
            Vertex& v = _scratch.emplace_back(proto);
            v.x = ox + uv[0] * ux + uv[1] * vx;
            v.y = oy + uv[0] * uy + uv[1] * vy;
            v.u = uv[0];
            v.v = uv[1];
        }
    };
    _scratch.clear();
    if (bands)
        for (const auto& band : bands->bands())
            addQuad(float(band.top0) / w, float(band.top1) / w, float(band.y0) / h, float(band.bottom0) / w,
                    float(band.bottom1) / w, float(band.y1) / h);
    else
        addQuad(0, 1, 0, 0, 1, 1);
    _into->drawQuads(tex, repeat, smooth, _scratch.data(), _scratch.size() / 4);
}

void DisplayRenderer::_drawPart(const MeshPart& part, const geom::Matrix& m, const geom::ColorTransform& ct) {
    if (!_onTarget(part.min.x, part.min.y, part.max.x, part.max.y, m)) {
        ++_culled;
        return;
    }
    const Texture* tex = nullptr;
    const bool textured = part.paint.kind == display::FillStyle::Kind::Bitmap;
    if (textured) {
        if (!part.paint.bitmap) return;
        tex = _textures.get(*part.paint.bitmap);
        if (!tex) return;
    }
    Vertex proto{};
    paintColour(part.paint, ct, proto);
    // An opaque picture or colour over the whole stage (a world's or a screen's background) hides
    // all drawn before it; a colour is then the clear's, as filling every pixel costs far more.
    if (_stageFrame && !_plain && _hidesTarget(part, m, ct)) {
        ++_backdropsCleared;
        _into->begin(_width, _height);
        _vectorEdges = _edgesElsewhere = false;
        if (!textured) {
            _into->clear(opaqueArgb(proto));
            return;
        }
        _into->clear(_clearArgb);
    }
    // Coloured shapes and stencilled outlines have vector edges (but for rectangles whose edges lie
    // between pixels); textured triangles need no samples.
    if ((!textured || part.kind != MeshPart::Kind::Direct) && !onPixelEdges(part, m)) {
        _vectorEdges = true;
        if (!_drawingUnpictured) _edgesElsewhere = true;
    }
    const bool repeat = textured && part.paint.repeat;
    const bool smooth = textured && (part.paint.smooth || _forceSmooth);

    if (part.kind == MeshPart::Kind::Direct) {
        Vertex corners[3] = {proto, proto, proto};
        if (textured && _wholeBitmap(part, m, corners)) {
            _drawBitmapQuad(tex, *part.paint.bitmap, repeat, smooth, ct, proto, corners);
            return;
        }
        _scratch.assign(part.positions.size(), proto);
        for (std::size_t i = 0; i < part.positions.size(); ++i) {
            place(m, part.positions[i].x, part.positions[i].y, _scratch[i]);
            if (textured && i < part.uvs.size()) {
                _scratch[i].u = part.uvs[i].x;
                _scratch[i].v = part.uvs[i].y;
            }
        }
        _into->drawTriangles(tex, repeat, smooth, _scratch.data(), _scratch.size(), part.indices.data(),
                              part.indices.size());
        return;
    }

    _scratch.assign(part.positions.size(), proto);
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        place(m, part.positions[i].x, part.positions[i].y, _scratch[i]);
    }
    // A stroke's pieces (solid colour) cover it themselves: an outline is a thin ring of a large
    // box. An even-odd fan's triangles overlap, so its bounds are the cheaper cover.
    if (part.kind == MeshPart::Kind::StencilUnion) {
        _into->stencil(_scratch.data(), _scratch.size(), false);
        _into->coverStencilled(tex, repeat, smooth);
        return;
    }
    _into->stencil(_scratch.data(), _scratch.size(), true);

    // The cover is the part's bounds, a little larger so no covered sample is missed.
    const float x0 = part.min.x - 1, y0 = part.min.y - 1, x1 = part.max.x + 1, y1 = part.max.y + 1;
    const float corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    geom::Matrix inv = part.paint.matrix;
    inv.invert();
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = proto;
        place(m, corners[i][0], corners[i][1], quad[i]);
        if (textured) {
            geom::Point q = inv.transformPoint({corners[i][0], corners[i][1]});
            quad[i].u = float(q.x / tex->width());
            quad[i].v = float(q.y / tex->height());
        }
    }
    _into->cover(tex, repeat, smooth, quad);
}

bool DisplayRenderer::_wholeBitmap(const MeshPart& part, const geom::Matrix& m, Vertex corners[3]) const {
    if (part.positions.size() != 4 || part.uvs.size() != 4 || part.indices.size() != 6 || !fillsItsBounds(part))
        return false;
    // The corners where the texture's own corners (0, 0), (1, 0), (0, 1) and (1, 1) land.
    int found = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point2 uv = part.uvs[i];
        if ((uv.x != 0 && uv.x != 1) || (uv.y != 0 && uv.y != 1)) return false;
        const int corner = int(uv.x) + 2 * int(uv.y);
        found |= 1 << corner;
        if (corner < 3) place(m, part.positions[i].x, part.positions[i].y, corners[corner]);
    }
    return found == 0xF;
}

bool DisplayRenderer::_worthAPicture(const Mesh& mesh, const geom::Matrix& m, const geom::ColorTransform& ct) const {
    if (!_multisample || _plain || !_stageFrame || mesh.parts.empty()) return false;
    // Bitmap triangles alone have no vector edges to smooth.
    bool edges = false;
    for (const auto& part : mesh.parts) {
        const bool bitmap = part.paint.kind == display::FillStyle::Kind::Bitmap;
        if (bitmap && (!part.paint.bitmap || part.paint.bitmap->get_disposed())) return false;
        edges = edges || !bitmap || part.kind != MeshPart::Kind::Direct;
    }
    if (!edges) return false;
    // A backdrop is cheaper as a clear, and a rectangle on whole pixels needs no smoothing.
    const MeshPart& only = mesh.parts.front();
    return !(mesh.parts.size() == 1 && (onPixelEdges(only, m) || _hidesTarget(only, m, ct)));
}

bool DisplayRenderer::_drawPicture(Mesh& mesh, const geom::Matrix& m, const geom::ColorTransform& ct) {
    if (!_worthAPicture(mesh, m, ct)) return false;
    // Faded as one, a picture would hide where its parts overlap, and an alpha offset or a
    // multiplier above one would treat its soft edges unlike the shape's own: such a colour
    // transform is drawn into the picture.
    const bool bake =
        ct.alphaOffset != 0 || ct.alphaMultiplier > 1 || (ct.alphaMultiplier < 1 && mesh.parts.size() > 1);
    const geom::ColorTransform baked = bake ? ct : geom::ColorTransform();
    ShapePicture& picture = mesh.picture;
    const std::uint64_t revision = bitmapRevision(mesh);
    if (!picture.fits(m, revision, baked, _frames)) {
        double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
        for (const auto& part : mesh.parts) {
            const float xs[2] = {part.min.x, part.max.x}, ys[2] = {part.min.y, part.max.y};
            for (float x : xs)
                for (float y : ys) {
                    const double sx = m.a * x + m.c * y + m.tx, sy = m.b * x + m.d * y + m.ty;
                    lo[0] = std::min(lo[0], sx);
                    lo[1] = std::min(lo[1], sy);
                    hi[0] = std::max(hi[0], sx);
                    hi[1] = std::max(hi[1], sy);
                }
        }
        // Off the target its parts are culled as ever.
        if (hi[0] < 0 || hi[1] < 0 || lo[0] > _width || lo[1] > _height) return false;
        // The margin keeps every sample a covered edge touches, and its clear outer ring keeps
        // filtering between pixels from reading past the picture, into the texels of another or
        // of an older one (ShapePicture::MARGIN). A shape larger than the target is pictured where
        // it is on it, so no texture outgrows the screen; a smaller one is pictured whole, so that
        // it can move on and off the target as that picture.
        constexpr int margin = ShapePicture::MARGIN;
        const int x0 = int(std::floor(lo[0])) - margin, y0 = int(std::floor(lo[1])) - margin;
        const int x1 = int(std::ceil(hi[0])) + margin, y1 = int(std::ceil(hi[1])) + margin;
        ShapePicture::Placement placement;
        placement.matrix = m;
        placement.bitmapRevision = revision;
        placement.baked = baked;
        placement.clippedX = x1 - x0 > _width + 2 * margin;
        placement.clippedY = y1 - y0 > _height + 2 * margin;
        placement.x = placement.clippedX ? std::max(x0, -margin) : x0;
        placement.y = placement.clippedY ? std::max(y0, -margin) : y0;
        placement.width = (placement.clippedX ? std::min(x1, _width + margin) : x1) - placement.x;
        placement.height = (placement.clippedY ? std::min(y1, _height + margin) : y1) - placement.y;
        // A pass of its own costs a software rasteriser a millisecond or so whatever its size: a
        // shape that has stayed unchanged is worth one, the frame's changing shapes share one, and
        // in frames that other shapes multisample anyway they are drawn as triangles.
        const bool own = picture.steady(placement, _frames);
        if (!own && _edgesElsewhereBefore) {
            _drawingUnpictured = true;
            for (const auto& part : mesh.parts) _drawPart(part, m, ct);
            _drawingUnpictured = false;
            return true;
        }
        if (!(own ? _paintPicture(mesh, placement) : _sharePicture(mesh, placement))) return false;
    }
    Vertex quad[4];
    static const display::FillStyle bitmapPaint = [] {
        display::FillStyle paint;
        paint.kind = display::FillStyle::Kind::Bitmap;
        return paint;
    }();
    paintColour(bitmapPaint, bake ? geom::ColorTransform() : ct, quad[0]);
    quad[3] = quad[2] = quad[1] = quad[0];
    const bool onPixels = picture.place(m, quad);
    // A picture painting rows from edge to edge opaque (a keyboard's panel) hides what lies under them.
    int top = 0, bottom = 0;
    const bool opaque = bake || (ct.alphaMultiplier == 1 && ct.alphaOffset == 0);
    if (opaque && picture.hidesRows(m, _width, top, bottom)) _into->hideRows(top, bottom);
    _into->drawQuads(picture.texture(), false, !onPixels, quad, 1);
    return true;
}

void DisplayRenderer::_recordPicture(RenderDevice& device, const Mesh& mesh, const ShapePicture::Placement& placement,
                                     int x, int y) {
    // The frame being recorded waits in _device; the shape is drawn alone, at its place on the
    // target moved to (x, y) of the device (y down), in the colour transform baked into it.
    const int frameWidth = _width, frameHeight = _height;
    const bool vectorEdges = _vectorEdges, edgesElsewhere = _edgesElsewhere;
    _into = &device;
    _width = device.width();
    _height = device.height();
    _stageFrame = false;
    // The target holds other pictures: only this one's rectangle is cleared and drawn.
    device.scissor(x, y, placement.width, placement.height);
    device.clear(0);
    geom::Matrix local = placement.matrix;
    local.tx += x - placement.x;
    local.ty += y - placement.y;
    for (const auto& part : mesh.parts) _drawPart(part, local, placement.baked);
    _into = &_device;
    _width = frameWidth;
    _height = frameHeight;
    _stageFrame = true;
    _vectorEdges = vectorEdges;
    _edgesElsewhere = edgesElsewhere;
}

bool DisplayRenderer::_paintPicture(Mesh& mesh, const ShapePicture::Placement& placement) {
    ShapePicture& picture = mesh.picture;
    const int width = placement.width, height = placement.height;
    Texture& texture = picture.reserve(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE ||
        !_pictureTarget.bindAtLeast(width, height))
        return false;
    _pictureDevice.begin(width, height);
    _recordPicture(_pictureDevice, mesh, placement, 0, 0);
    _pictureDevice.flush();
    _pictureTarget.resolveCornerInto(_pictureFramebuffer, width, height);
    picture.made(placement);
    // Only a picture as wide as the target can hide rows of it.
    if (width >= _width) {
        _readback.resize(std::size_t(width) * std::size_t(height) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _readback.data());
        picture.measureOpaqueRows(_readback.data(), width);
    }
    ++_picturesMade;
    return true;
}

bool DisplayRenderer::_sharePicture(Mesh& mesh, const ShapePicture::Placement& placement) {
    if (!_shared) return false;
    // Shelves from the bottom row up (GL's rows), so the rows in use are the texture's first.
    const int width = _shared->width(), height = _shared->height();
    if (_shelfX + placement.width > width) {
        _shelfBase += _shelfHeight;
        _shelfX = _shelfHeight = 0;
    }
    if (placement.width > width || _shelfBase + placement.height > height) return false;
    const int cornerX = _shelfX, cornerY = _shelfBase;
    // Pictures side by side on a shelf are resolved as one rectangle while it is mostly theirs: a
    // resolve is a pass of its own, which a software rasteriser's threads share badly, but averaging
    // samples costs by the pixel.
    const long area = long(placement.width) * placement.height;
    Region* last = _sharedRegions.empty() ? nullptr : &_sharedRegions.back();
    const int joinedWidth = last ? cornerX + placement.width - last->x : 0;
    const int joinedHeight = last ? std::max(last->height, placement.height) : 0;
    if (cornerX > 0 && last && double(joinedWidth) * joinedHeight <= kMostJoinedWaste * double(last->pictured + area)) {
        last->width = joinedWidth;
        last->height = joinedHeight;
        last->pictured += area;
    } else {
        _sharedRegions.push_back({cornerX, cornerY, placement.width, placement.height, area});
    }
    _shelfX += placement.width;
    _shelfHeight = std::max(_shelfHeight, placement.height);
    _recordPicture(_sharedDevice, mesh, placement, cornerX, height - cornerY - placement.height);
    mesh.picture.madeShared(placement, *_shared, cornerX, cornerY, _frames);
    ++_picturesShared;
    return true;
}

void DisplayRenderer::_beginShared() {
    _shelfX = _shelfBase = _shelfHeight = 0;
    _sharedRegions.clear();
    // Any changing shape on the target fits alone, margin included, and a screenful of new ones
    // (a screen's shapes as it comes in) fit together.
    const int width = _width + 2 * ShapePicture::MARGIN, height = 2 * (_height + 2 * ShapePicture::MARGIN);
    if (!_shared || _shared->width() != width || _shared->height() != height) {
        _shared = std::make_unique<Texture>(width, height, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, _pictureFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _shared->id(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) _shared.reset();
    }
    _sharedDevice.begin(width, height);
}

void DisplayRenderer::_paintShared() {
    if (!_shared || _sharedRegions.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _shared->id(), 0);
    if (!_pictureTarget.bindAtLeast(_shared->width(), _shared->height())) return;
    _sharedDevice.flush();
    // Only the pictures' rectangles: shelves leave much of their rows empty.
    for (const auto& r : _sharedRegions)
        _pictureTarget.resolveCornerInto(_pictureFramebuffer, r.width, r.height, r.x, r.y);
}

std::string DisplayRenderer::countsLine() const {
    const std::pair<const char*, long> counts[] = {
        {"frames", _frames},
        {"multisampled", _framesMultisampled},
        {"tessellated", _meshes.builds()},
        {"reused", _meshes.reuses()},
        {"pictures", _picturesMade},
        {"shared", _picturesShared},
        {"banded", _bitmapsBanded},
        {"backdrops", _backdropsCleared},
        {"hiding", _framesHidingRows},
    };
    std::string line;
    for (const auto& [name, count] : counts) {
        if (!line.empty()) line += ' ';
        line += name;
        line += '=';
        line += std::to_string(count);
    }
    return line;
}

qorkit::Ref<display::BitmapData> DisplayRenderer::capture(int width, int height) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // A frame drawn offscreen is read there, at the stage's size, whatever the window's.
    if (_frameOffscreen)
        _screenTarget.bindResolvedForReading();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, _frameDestination);
    auto pixels = _device.readPixels(0, 0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    auto bitmap = qorkit::make<display::BitmapData>(width, height, true, 0);
    std::memcpy(bitmap->mutablePixels(), pixels.data(), pixels.size());
    return bitmap;
}

void DisplayRenderer::drawInto(display::BitmapData& target, const display::DisplayObject& source,
                               const geom::Matrix& matrix, const geom::ColorTransform* colorTransform,
                               const geom::Rectangle* clipRect, bool smoothing) {
    const int w = target.get_width(), h = target.get_height();
    if (w <= 0 || h <= 0 || target.get_disposed()) return;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const int savedW = _width, savedH = _height;

    // The result lands in a texture framebuffer; drawn there directly (with a stencil of its own)
    // or, multisampled, drawn offscreen and resolved into it.
    Texture colour(w, h, nullptr);
    GLuint stencil = 0, fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour.id(), 0);
    const bool multisample = _multisample && _bitmapTarget.bind(w, h);
    if (!multisample) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }

    if (multisample || glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        _begin(w, h, 0);
        // The target's own pixels first, copied exactly (premultiplied over transparent black).
        if (const Texture* base = _textures.get(target)) {
            Vertex quad[4];
            const float fw = float(w), fh = float(h);
            const float corners[4][4] = {{0, 0, 0, 0}, {fw, 0, 1, 0}, {0, fh, 0, 1}, {fw, fh, 1, 1}};
            display::FillStyle paint;
            paint.kind = display::FillStyle::Kind::Bitmap;
            for (int i = 0; i < 4; ++i) {
                quad[i].x = corners[i][0];
                quad[i].y = corners[i][1];
                quad[i].u = corners[i][2];
                quad[i].v = corners[i][3];
                paintColour(paint, geom::ColorTransform(), quad[i]);
            }
            _device.drawQuads(base, false, false, quad, 1);
        }
        if (clipRect) {
            int x0 = int(std::floor(std::clamp(clipRect->x, 0.0, double(w))));
            int y0 = int(std::floor(std::clamp(clipRect->y, 0.0, double(h))));
            int x1 = int(std::ceil(std::clamp(clipRect->x + clipRect->width, 0.0, double(w))));
            int y1 = int(std::ceil(std::clamp(clipRect->y + clipRect->height, 0.0, double(h))));
            _device.scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        }
        _forceSmooth = smoothing;
        _drawTree(source, matrix, colorTransform ? *colorTransform : geom::ColorTransform(), false);
        _forceSmooth = false;
        _device.flush();
        _device.scissor(0, 0, -1, -1);
        if (multisample) _bitmapTarget.resolveInto(fbo);
        auto pixels = _device.readPixels(0, 0, w, h);
        if (!target.get_transparent()) {
            for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        }
        std::memcpy(target.mutablePixels(), pixels.data(), pixels.size());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &fbo);
    if (stencil) glDeleteRenderbuffers(1, &stencil);
    _width = savedW;
    _height = savedH;
    if (_width > 0 && _height > 0) _device.begin(_width, _height);
}

}  // namespace nme::gl
