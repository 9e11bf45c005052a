// What the engine reads and writes of a bitmap: size, pixels, copies and drawing.
#pragma once

#include "qorkit/display/IBitmapDrawable.h"

#include <cstdint>

namespace qorkit::display {

class IBitmap : public IBitmapDrawable {
public:
    virtual int get_width() const = 0;
    virtual int get_height() const = 0;
    virtual void dispose() = 0;
    virtual uint32_t getPixel32(int x, int y) const = 0;
    virtual void copyPixels(const sys::flash::Bitmap& source, double x, double y, double width, double height,
                            double destX, double destY) = 0;
    virtual void draw(IBitmapDrawable& source, const nme::geom::Matrix* matrix = nullptr,
                      const nme::geom::ColorTransform* colorTransform = nullptr,
                      const geom::QORRect* clipRect = nullptr) = 0;
};

}  // namespace qorkit::display
