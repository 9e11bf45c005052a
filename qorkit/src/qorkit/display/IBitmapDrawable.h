// Something that can draw itself into a bitmap, placed, tinted and clipped.
#pragma once

#include "nme/geom/ColorTransform.h"
#include "nme/geom/Matrix.h"

namespace qorkit::geom {
class QORRect;
}
namespace qorkit::sys::flash {
class Bitmap;
}

namespace qorkit::display {

class IBitmapDrawable {
public:
    virtual ~IBitmapDrawable() = default;
    virtual void drawToBitmap(sys::flash::Bitmap& target, const nme::geom::Matrix* matrix = nullptr,
                              const nme::geom::ColorTransform* colorTransform = nullptr,
                              const geom::QORRect* clipRect = nullptr) = 0;
};

}  // namespace qorkit::display
