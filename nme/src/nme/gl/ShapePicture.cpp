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

bool ShapePicture::fits(const geom::Matrix& m) const {
    return _valid && sameScaleAndTurn(m, _placed) && (!_clipped || (m.tx == _placed.tx && m.ty == _placed.ty));
}


Texture& ShapePicture::reserve(int width, int height) {
    const bool large = _texture && _texture->width() >= width && _texture->height() >= height;
    const bool farLarger = large && _texture->width() * _texture->height() > 4 * roundedUp(width) * roundedUp(height);
    if (!large || farLarger) _texture = std::make_unique<Texture>(roundedUp(width), roundedUp(height), nullptr);
    _valid = false;
    return *_texture;
}

void ShapePicture::made(const geom::Matrix& m, int x, int y, int width, int height, bool clipped) {
    _placed = m;
    _x = x;
    _y = y;
    _width = width;
    _height = height;
    _valid = true;
    _clipped = clipped;
}

bool ShapePicture::place(const geom::Matrix& m, Vertex quad[4]) const {
    const double dx = m.tx - _placed.tx, dy = m.ty - _placed.ty;
    const float x0 = float(_x + dx), y0 = float(_y + dy), x1 = x0 + float(_width), y1 = y0 + float(_height);
    const float u1 = float(_width) / float(_texture->width()), v1 = float(_height) / float(_texture->height());
    // The texture's rows are GL's, bottom first: its top row is the picture's last.
    const float corners[4][4] = {{x0, y0, 0, v1}, {x1, y0, u1, v1}, {x0, y1, 0, 0}, {x1, y1, u1, 0}};
    for (int i = 0; i < 4; ++i) {
        quad[i].x = corners[i][0];
        quad[i].y = corners[i][1];
        quad[i].u = corners[i][2];
        quad[i].v = corners[i][3];
    }
    return whole(dx) && whole(dy);
}

}  // namespace nme::gl
