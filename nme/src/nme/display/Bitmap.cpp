/*
 * Measures and hit-tests a bitmap as one plain rectangle, so transparent pixels count as hits and
 * missing or disposed data never does.
 */
#include "nme/display/Bitmap.h"

namespace nme::display {

bool Bitmap::_contentBounds(geom::Rectangle& out) const {
    if (!_bitmapData || _bitmapData->get_width() == 0) return false;
    out.setTo(0, 0, _bitmapData->get_width(), _bitmapData->get_height());
    return true;
}

bool Bitmap::_hitTestLocal(double x, double y, bool) const {
    geom::Rectangle r;
    return _contentBounds(r) && r.contains(x, y);
}

}  // namespace nme::display
