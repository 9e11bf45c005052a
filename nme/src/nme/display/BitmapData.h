// Pixels kept on the CPU. Storage: rows top to bottom, 4 bytes per pixel in memory order R, G, B, A,
// colour premultiplied by alpha (ready for a GL RGBA upload with premultiplied blending); an opaque
// bitmap keeps A at 255. The 32-bit values of the API are unpremultiplied 0xAARRGGBB.
// `revision()` grows on every pixel change so the renderer re-uploads only then.
// Drawing a display object other than a Bitmap goes through the drawer the renderer installs.
#pragma once

#include "nme/geom/ColorTransform.h"
#include "nme/geom/Matrix.h"
#include "nme/geom/Point.h"
#include "nme/geom/Rectangle.h"
#include "nme/image/Image.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace nme::display {

class DisplayObject;

class BitmapData : public qorkit::RefCounted {
public:
    // Largest side and largest pixel count of any bitmap, made or decoded.
    static constexpr int MAX_DIMENSION = image::Image::MAX_DIMENSION;
    static constexpr int64_t MAX_PIXELS = image::Image::MAX_PIXELS;

    // Throws qorkit::Error for a size outside 1..MAX_DIMENSION or above MAX_PIXELS.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    // Takes a decoded image (straight alpha); opaque when it has no alpha.
    static qorkit::Ref<BitmapData> fromImage(const image::Image& img);
    // PNG or JPEG bytes; null when they do not decode or exceed the size cap. Any thread.
    static qorkit::Ref<BitmapData> loadFromBytes(std::span<const uint8_t> bytes);

    int get_width() const { return _width; }
    int get_height() const { return _height; }
    bool get_transparent() const { return _transparent; }
    geom::Rectangle get_rect() const { return {0, 0, double(_width), double(_height)}; }

    // 0 outside the bitmap or after dispose.
    uint32_t getPixel32(int x, int y) const;
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, uint32_t argb);
    void setPixel(int x, int y, uint32_t rgb) { setPixel32(x, y, 0xFF000000 | rgb); }
    // Replaces the pixels of the rectangle (clipped to the bitmap).
    void fillRect(const geom::Rectangle& rect, uint32_t argb);
    // Copies sourceRect of source to destPoint, both clipped to their bitmaps. With mergeAlpha
    // the source is composited over the destination; without, it replaces it.
    void copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
                    bool mergeAlpha = false);
    // Composites the source, placed by matrix and tinted by colorTransform, over these pixels,
    // limited to clipRect (in this bitmap's coordinates). Smoothing samples bilinearly.
    void draw(const BitmapData& source, const geom::Matrix* matrix = nullptr,
              const geom::ColorTransform* colorTransform = nullptr, const geom::Rectangle* clipRect = nullptr,
              bool smoothing = false);
    // A Bitmap display object is drawn here on the CPU; any other object through the installed
    // drawer. Throws qorkit::Error when none is installed.
    void draw(DisplayObject& source, const geom::Matrix* matrix = nullptr,
              const geom::ColorTransform* colorTransform = nullptr, const geom::Rectangle* clipRect = nullptr,
              bool smoothing = false);
    qorkit::Ref<BitmapData> clone() const;
    // Frees the pixels; the bitmap then reads as 0 × 0 and ignores drawing.
    void dispose();
    bool get_disposed() const { return _disposed; }

    // For the renderer and the encoder.
    const uint8_t* pixels() const { return _pixels.data(); }
    // Direct writes; counts as a change.
    uint8_t* mutablePixels() { ++_revision; return _pixels.data(); }
    uint64_t revision() const { return _revision; }
    // Straight-alpha copy of the pixels.
    image::Image toImage() const;

    // The renderer draws display objects into a bitmap (offscreen GL, then read back into target).
    using DisplayObjectDrawer =
        std::function<void(BitmapData& target, DisplayObject& source, const geom::Matrix& matrix,
                           const geom::ColorTransform* colorTransform, const geom::Rectangle* clipRect,
                           bool smoothing)>;
    static void setDisplayObjectDrawer(DisplayObjectDrawer drawer);

private:
    BitmapData() = default;
    uint8_t* _at(int x, int y) { return _pixels.data() + (size_t(y) * _width + x) * 4; }
    const uint8_t* _at(int x, int y) const { return _pixels.data() + (size_t(y) * _width + x) * 4; }
    // The stored bytes for an unpremultiplied colour (alpha forced to 255 when opaque).
    void _store(uint8_t* px, uint32_t argb) const;

    int _width = 0;
    int _height = 0;
    bool _transparent = true;
    bool _disposed = false;
    uint64_t _revision = 1;
    std::vector<uint8_t> _pixels;
};

}  // namespace nme::display
