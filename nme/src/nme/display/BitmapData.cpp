/*
 * Creates, edits and composites premultiplied pixels on the CPU. Colours given by callers pass
 * through _store, and reads divide the alpha out again, so a round trip at low alpha can lose
 * precision. Editing methods clip first and raise the revision only once they get past their early
 * returns. Both draw overloads end in blendOver for bitmaps; other display objects go to one
 * drawer shared by the whole process, which must be installed before such a draw.
 */
#include "nme/display/BitmapData.h"

#include "nme/display/Bitmap.h"
#include "nme/image/ImageDecoder.h"
#include "qorkit/runtime/Error.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nme::display {

namespace {

// Built on first call, so a drawer can be installed even while other static objects are still
// being constructed. It is empty until then, which draw tests for.
BitmapData::DisplayObjectDrawer& drawer() {
    static BitmapData::DisplayObjectDrawer instance;
    return instance;
}

// Pixel coordinate of a number, safe for NaN and huge values (int conversion of those is undefined).
int toPixel(double v) { return v == v ? static_cast<int>(std::clamp(v, -1e9, 1e9)) : 0; }

// Adding 127 before the division rounds to nearest: colour 200 at alpha 128 is stored as 100.
uint8_t premul(uint32_t c, uint32_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }
// The inverse is approximate: 100 at alpha 128 comes back as 199, not 200. Alpha 0 has no colour
// to recover and gives 0, and the cap covers a colour byte larger than its alpha.
uint8_t unpremul(uint32_t c, uint32_t a) { return a ? static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a)) : 0; }

// Source over destination, both premultiplied.
void blendOver(uint8_t* d, const double s[4]) {
    // The source colour already carries its alpha, so only the destination is scaled.
    // Half-covering red (128, 0, 0, 128) over opaque blue gives (128, 0, 127, 255), so an opaque
    // destination stays opaque.
    double keep = 1 - s[3] / 255;
    for (int k = 0; k < 4; ++k) d[k] = static_cast<uint8_t>(std::clamp(std::lround(s[k] + d[k] * keep), 0L, 255L));
}

void applyColorTransform(double s[4], const geom::ColorTransform& ct) {
    double a = s[3];
    // Multipliers and offsets apply to straight colour, so alpha is divided out here and the new
    // alpha multiplied in at the end. A fully transparent pixel starts as black, and an alpha
    // offset can make it visible.
    double r = a > 0 ? s[0] * 255 / a : 0, g = a > 0 ? s[1] * 255 / a : 0, b = a > 0 ? s[2] * 255 / a : 0;
    r = std::clamp(r * ct.redMultiplier + ct.redOffset, 0.0, 255.0);
    g = std::clamp(g * ct.greenMultiplier + ct.greenOffset, 0.0, 255.0);
    b = std::clamp(b * ct.blueMultiplier + ct.blueOffset, 0.0, 255.0);
    a = std::clamp(a * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0);
    s[0] = r * a / 255;
    s[1] = g * a / 255;
    s[2] = b * a / 255;
    s[3] = a;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : _width(width), _height(height), _transparent(transparent) {
    // Checked before the resize, so a negative or huge size never reaches the allocation.
    if (!image::Image::sizeAllowed(width, height)) throw qorkit::Error("Error #2015: Invalid BitmapData.");
    _pixels.resize(size_t(width) * height * 4);
    uint8_t px[4];
    _store(px, fillColor);
    for (size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], px, 4);
}

qorkit::Ref<BitmapData> BitmapData::fromImage(const image::Image& img) {
    // The buffer length is checked as well as the size, because the loop below reads four bytes
    // for each pixel.
    if (!image::Image::sizeAllowed(img.width, img.height) || img.rgba.size() < size_t(img.width) * img.height * 4)
        return nullptr;
    qorkit::Ref<BitmapData> out(new BitmapData());
    out->_width = img.width;
    out->_height = img.height;
    out->_transparent = img.hasAlpha;
    out->_pixels.resize(size_t(img.width) * img.height * 4);
    for (size_t i = 0; i < out->_pixels.size(); i += 4) {
        // Without alpha the fourth source byte is ignored, and premultiplying by 255 leaves the
        // colour unchanged.
        uint32_t a = img.hasAlpha ? img.rgba[i + 3] : 255;
        for (int k = 0; k < 3; ++k) out->_pixels[i + k] = premul(img.rgba[i + k], a);
        out->_pixels[i + 3] = static_cast<uint8_t>(a);
    }
    return out;
}

qorkit::Ref<BitmapData> BitmapData::loadFromBytes(std::span<const uint8_t> bytes) {
    std::optional<image::Image> img = image::ImageDecoder::decode(bytes);
    return img ? fromImage(*img) : nullptr;
}

void BitmapData::_store(uint8_t* px, uint32_t argb) const {
    // For 0x80FF0000 a transparent bitmap stores (128, 0, 0, 128), while an opaque one drops the
    // alpha and stores (255, 0, 0, 255).
    uint32_t a = _transparent ? argb >> 24 : 255;
    px[0] = premul((argb >> 16) & 0xFF, a);
    px[1] = premul((argb >> 8) & 0xFF, a);
    px[2] = premul(argb & 0xFF, a);
    px[3] = static_cast<uint8_t>(a);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    // A disposed bitmap has width and height 0, so this test also keeps every access away from its
    // freed pixels.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const uint8_t* p = _at(x, y);
    uint32_t a = p[3];
    return a << 24 | uint32_t(unpremul(p[0], a)) << 16 | uint32_t(unpremul(p[1], a)) << 8 | unpremul(p[2], a);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _store(_at(x, y), argb);
    ++_revision;
}

void BitmapData::fillRect(const geom::Rectangle& rect, uint32_t argb) {
    // Edges are cut to whole pixels, not rounded: x 1.5 with width 2 fills columns 1 and 2. The
    // right edge comes from the unrounded sum.
    int x0 = std::max(0, toPixel(rect.x)), y0 = std::max(0, toPixel(rect.y));
    int x1 = std::min(_width, toPixel(rect.x + rect.width)), y1 = std::min(_height, toPixel(rect.y + rect.height));
    if (x0 >= x1 || y0 >= y1) return;
    uint8_t px[4];
    _store(px, argb);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) std::memcpy(_at(x, y), px, 4);
    ++_revision;
}

void BitmapData::copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
                            bool mergeAlpha) {
    // toPixel limits each value to a billion either way, which leaves room for the sums below to
    // stay within int.
    int sx = toPixel(sourceRect.x), sy = toPixel(sourceRect.y);
    int w = toPixel(sourceRect.width), h = toPixel(sourceRect.height);
    int dx = toPixel(destPoint.x), dy = toPixel(destPoint.y);
    // Clip against the source, then the destination, moving both corners together.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    // Runs after the corners have moved, since the room left depends on the final sx and dx. A
    // disposed bitmap on either side leaves no width and ends the copy.
    w = std::min({w, source._width - sx, _width - dx});
    h = std::min({h, source._height - sy, _height - dy});
    if (w <= 0 || h <= 0) return;
    // Copying within one bitmap must read the region before it is overwritten.
    std::vector<uint8_t> region(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) std::memcpy(&region[size_t(y) * w * 4], source._at(sx, sy + y), size_t(w) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = &region[(size_t(y) * w + x) * 4];
            uint8_t* d = _at(dx + x, dy + y);
            if (mergeAlpha) {
                const double sv[4] = {double(s[0]), double(s[1]), double(s[2]), double(s[3])};
                blendOver(d, sv);
            } else if (_transparent) {
                std::memcpy(d, s, 4);
            } else {
                // An opaque target cannot keep the source alpha, so it takes the full straight
                // colour: (128, 0, 0, 128) is stored as (255, 0, 0, 255), and a fully transparent
                // pixel as black.
                for (int k = 0; k < 3; ++k) d[k] = unpremul(s[k], s[3]);
                d[3] = 255;
            }
        }
    }
    ++_revision;
}

void BitmapData::draw(const BitmapData& source, const geom::Matrix* matrix, const geom::ColorTransform* colorTransform,
                      const geom::Rectangle* clipRect, bool smoothing) {
    if (_disposed || source._width == 0) return;
    geom::Matrix m = matrix ? *matrix : geom::Matrix();
    // A matrix with zero determinant flattens the source to a line or point and has no inverse to
    // sample through.
    if (m.a * m.d - m.b * m.c == 0) return;
    geom::Matrix inv = m;
    inv.invert();
    // This is only the box around the placed source; under rotation its corners lie outside the
    // source and are skipped pixel by pixel below.
    geom::Rectangle area = m.transformRect(source.get_rect()).intersection(get_rect());
    if (clipRect) area = area.intersection(*clipRect);
    if (area.isEmpty()) return;
    // Pixels whose centres lie in the area.
    int x0 = int(std::ceil(area.x - 0.5)), y0 = int(std::ceil(area.y - 0.5));
    // The far edge is exclusive. An area from 1.2 to 3.6 covers pixels 1 to 3, and two areas that
    // share an edge never both draw the same pixel.
    int x1 = int(std::ceil(area.get_right() - 0.5)), y1 = int(std::ceil(area.get_bottom() - 0.5));
    bool tint = colorTransform && !colorTransform->isIdentity();
    const int sw = source._width, sh = source._height;
    std::vector<uint8_t> copy;
    const uint8_t* src = source._pixels.data();
    // Drawing a bitmap onto itself samples from a copy, otherwise later pixels would read ones
    // already blended.
    if (&source == this) {
        copy = _pixels;
        src = copy.data();
    }
    // Clamping repeats the border texels, which smoothing needs when a neighbour falls outside the
    // source.
    auto texel = [&](int x, int y) { return src + (size_t(std::clamp(y, 0, sh - 1)) * sw + std::clamp(x, 0, sw - 1)) * 4; };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Goes backwards from each target pixel centre to the source, so enlarging leaves no
            // gaps.
            geom::Point q = inv.transformPoint({x + 0.5, y + 0.5});
            // Written as a negated test so that NaN coordinates are skipped too.
            if (!(q.x >= 0 && q.y >= 0 && q.x < sw && q.y < sh)) continue;
            double s[4];
            if (smoothing) {
                // Texel centres sit at half units, hence the shift. At q.x 0.25, ix is -1 and fx
                // 0.75; both columns clamp to 0, giving the plain edge colour. Mixing
                // premultiplied values keeps the colour of transparent neighbours from bleeding
                // in.
                double u = q.x - 0.5, v = q.y - 0.5;
                int ix = int(std::floor(u)), iy = int(std::floor(v));
                double fx = u - ix, fy = v - iy;
                const uint8_t *p00 = texel(ix, iy), *p10 = texel(ix + 1, iy), *p01 = texel(ix, iy + 1),
                              *p11 = texel(ix + 1, iy + 1);
                for (int k = 0; k < 4; ++k)
                    s[k] = (p00[k] * (1 - fx) + p10[k] * fx) * (1 - fy) + (p01[k] * (1 - fx) + p11[k] * fx) * fy;
            } else {
                const uint8_t* p = texel(int(q.x), int(q.y));
                for (int k = 0; k < 4; ++k) s[k] = p[k];
            }
            if (tint) applyColorTransform(s, *colorTransform);
            blendOver(_at(x, y), s);
        }
    }
    ++_revision;
}

void BitmapData::draw(DisplayObject& source, const geom::Matrix* matrix, const geom::ColorTransform* colorTransform,
                      const geom::Rectangle* clipRect, bool smoothing) {
    if (_disposed) return;
    if (auto* bitmap = dynamic_cast<Bitmap*>(&source)) {
        // Only the matrix argument places the bitmap; the display object's own position, scale and
        // tint are not applied. A Bitmap without data draws nothing.
        if (bitmap->get_bitmapData())
            draw(*bitmap->get_bitmapData(), matrix, colorTransform, clipRect, smoothing || bitmap->get_smoothing());
        return;
    }
    if (!drawer()) throw qorkit::Error("BitmapData.draw: no renderer is installed to draw display objects.");
    drawer()(*this, source, matrix ? *matrix : geom::Matrix(), colorTransform, clipRect, smoothing);
    // Raised here so that the change counts however the drawer wrote the pixels.
    ++_revision;
}

qorkit::Ref<BitmapData> BitmapData::clone() const {
    // The copy starts again at revision 1, so revisions can be compared only within one bitmap.
    qorkit::Ref<BitmapData> out(new BitmapData());
    out->_width = _width;
    out->_height = _height;
    out->_transparent = _transparent;
    out->_disposed = _disposed;
    out->_pixels = _pixels;
    return out;
}

void BitmapData::dispose() {
    if (_disposed) return;
    _disposed = true;
    _width = _height = 0;
    // Swapping with an empty vector releases the memory, whereas clear() would keep the capacity.
    std::vector<uint8_t>().swap(_pixels);
    ++_revision;
}

image::Image BitmapData::toImage() const {
    image::Image img{_width, _height, _transparent, std::vector<uint8_t>(_pixels.size())};
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        uint32_t a = _pixels[i + 3];
        // Colours of nearly transparent pixels come back coarse, and those at alpha 0 as black. A
        // disposed bitmap gives an empty 0 by 0 image.
        for (int k = 0; k < 3; ++k) img.rgba[i + k] = unpremul(_pixels[i + k], a);
        img.rgba[i + 3] = static_cast<uint8_t>(a);
    }
    return img;
}

void BitmapData::setDisplayObjectDrawer(DisplayObjectDrawer d) { drawer() = std::move(d); }

}  // namespace nme::display
