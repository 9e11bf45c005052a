#include "qorkit/display/VectorImage.h"

namespace qorkit::display {

Ref<StyledPath> VectorImage::rect(uint32_t fillColor, double strokeWidth, uint32_t strokeColor, double x, double y,
                                  double width, double height) {
    Ref<StyledPath> p = make<StyledPath>();
    p->fillColor = fillColor;
    p->strokeWidth = strokeWidth;
    p->strokeColor = strokeColor;
    p->path->moveTo(x, y).lineTo(x + width, y).lineTo(x + width, y + height).lineTo(x, y + height).lineTo(x, y);
    paths.push_back(p);
    return paths.back();
}

}  // namespace qorkit::display
