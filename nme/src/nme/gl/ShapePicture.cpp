// A shape's picture: its texture, what it was made for and where it lands.
#include "nme/gl/ShapePicture.h"

#include "nme/gl/Texture.h"
#include "nme/gl/Vertex.h"

#include <cmath>

namespace nme::gl {

namespace {

// Textures grow in these steps, so a shape whose size changes by a few pixels keeps its texture.
constexpr int kStep = 64;

int roundedUp(int n) { return (n + kStep - 1) / kStep * kStep; }

// A move this close to whole pixels leaves every texel on its pixel.
bool whole(double d) { return std::abs(d - std::round(d)) < 1.0 / 256; }

bool sameScaleAndTurn(const geom::Matrix& m, const geom::Matrix& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d;
}

}  // namespace

ShapePicture::ShapePicture() = default;
ShapePicture::~ShapePicture() = default;
ShapePicture::ShapePicture(ShapePicture&&) noexcept = default;
ShapePicture& ShapePicture::operator=(ShapePicture&&) noexcept = default;

bool ShapePicture::_shows(const Placement& placement, const geom::Matrix& m, std::uint64_t bitmapRevision,
                          const geom::ColorTransform& baked) {
    const geom::Matrix& placed = placement.matrix;
    return bitmapRevision == placement.bitmapRevision && baked == placement.baked && sameScaleAndTurn(m, placed) &&
           (!placement.clippedX || m.tx == placed.tx) && (!placement.clippedY || m.ty == placed.ty);
}

bool ShapePicture::fits(const geom::Matrix& m, std::uint64_t bitmapRevision, const geom::ColorTransform& baked,
                        long frame) const {
    return _valid && (_sharedFrame < 0 || _sharedFrame == frame) && _shows(_placement, m, bitmapRevision, baked);
}

bool ShapePicture::steady(const Placement& placement, long frame) {
    const bool same = _dueFrame >= 0 && _dueFrame == frame - 1 &&
                      _shows(_due, placement.matrix, placement.bitmapRevision, placement.baked);
    _steadyFrames = same ? _steadyFrames + 1 : 1;
    _due = placement;
    _dueFrame = frame;
    return _steadyFrames >= kSteadyFrames;
}

Texture& ShapePicture::reserve(int width, int height) {
    const bool large = _texture && _texture->width() >= width && _texture->height() >= height;
    const bool farLarger = large && _texture->width() * _texture->height() > 4 * roundedUp(width) * roundedUp(height);
    if (!large || farLarger) _texture = std::make_unique<Texture>(roundedUp(width), roundedUp(height), nullptr);
    _valid = false;
    return *_texture;
}

void ShapePicture::made(const Placement& placement) {
    _opaqueRows.clear();
    _placement = placement;
    _shown = _texture.get();
    _cornerX = _cornerY = 0;
    _sharedFrame = -1;
    _valid = true;
}

void ShapePicture::madeShared(const Placement& placement, const Texture& shared, int cornerX, int cornerY,
                              long frame) {
    _opaqueRows.clear();
    _placement = placement;
    _shown = &shared;
    _cornerX = cornerX;
    _cornerY = cornerY;
    _sharedFrame = frame;
    _valid = true;
}

void ShapePicture::measureOpaqueRows(const std::uint8_t* rgba, int stride) {
    _opaqueRows.resize(std::size_t(_placement.height));
    for (int r = 0; r < _placement.height; ++r) {
        const std::uint8_t* row = rgba + std::size_t(_placement.height - 1 - r) * std::size_t(stride) * 4;
        OpaqueRun longest{0, 0};
        for (int x = 0; x < _placement.width;) {
            if (row[std::size_t(x) * 4 + 3] != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < _placement.width && row[std::size_t(x) * 4 + 3] == 255) ++x;
            if (x - start > longest.end - longest.start) longest = {start, x};
        }
        _opaqueRows[std::size_t(r)] = longest;
    }
}

bool ShapePicture::hidesRows(const geom::Matrix& m, int targetWidth, int& top, int& bottom) const {
    if (_opaqueRows.empty()) return false;
    const double dx = m.tx - _placement.matrix.tx, dy = m.ty - _placement.matrix.ty;
    const double left = _placement.x + dx, upper = _placement.y + dy;
    // Between pixels each pixel is filtered from the texels round it: a texel more on each side.
    const int marginX = whole(dx) ? 0 : 1, marginY = whole(dy) ? 0 : 1;
    int bestStart = 0, bestEnd = 0;
    for (int r = 0, start = 0; r <= _placement.height; ++r) {
        const bool spans = r < _placement.height && _opaqueRows[std::size_t(r)].start + left <= -marginX &&
                           _opaqueRows[std::size_t(r)].end + left >= targetWidth + marginX;
        if (spans) continue;
        if (r - start > bestEnd - bestStart) bestStart = start, bestEnd = r;
        start = r + 1;
    }
    top = int(std::ceil(upper + bestStart)) + marginY;
    bottom = int(std::floor(upper + bestEnd)) - marginY;
    return bottom > top;
}

bool ShapePicture::place(const geom::Matrix& m, Vertex quad[4]) const {
    // The outer ring of texels is left out: a pixel filtered from the texels round it then reads
    // that ring at most, which is clear, and never the texture past the picture.
    const double dx = m.tx - _placement.matrix.tx, dy = m.ty - _placement.matrix.ty;
    constexpr int ring = CLEAR_RING;
    const float x0 = float(_placement.x + ring + dx), y0 = float(_placement.y + ring + dy);
    const float x1 = x0 + float(_placement.width - 2 * ring), y1 = y0 + float(_placement.height - 2 * ring);
    const float tw = float(_shown->width()), th = float(_shown->height());
    const float u0 = float(_cornerX + ring) / tw, u1 = float(_cornerX + _placement.width - ring) / tw;
    const float v0 = float(_cornerY + ring) / th, v1 = float(_cornerY + _placement.height - ring) / th;
    // The texture's rows are GL's, bottom first: its top row is the picture's last.
    const float corners[4][4] = {{x0, y0, u0, v1}, {x1, y0, u1, v1}, {x0, y1, u0, v0}, {x1, y1, u1, v0}};
    for (int i = 0; i < 4; ++i) {
        quad[i].x = corners[i][0];
        quad[i].y = corners[i][1];
        quad[i].u = corners[i][2];
        quad[i].v = corners[i][3];
    }
    return whole(dx) && whole(dy);
}

}  // namespace nme::gl
