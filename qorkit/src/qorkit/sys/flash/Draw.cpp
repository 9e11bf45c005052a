// Vector drawing primitives issued as framework graphics calls.
#include "qorkit/sys/flash/Draw.h"

namespace qorkit::sys::flash {

// Passes path calls to the framework's graphics and records each end point as the pen position,
// which a cubic needs as its start when it is drawn as quadratics. init puts the pen back to -1,
// -1.
void Draw::init(uint32_t fillColor, double lineWidth, uint32_t lineColor) {
    _pathX = -1;
    _pathY = -1;
    DrawBase::init(fillColor, lineWidth, lineColor);
}

void Draw::_setLineStyle(double thickness, std::optional<uint32_t> colour) {
    // A missing colour becomes white; the mask drops the top byte, so 0xFF112233 gives 0x112233.
    if (thickness > 0) get_graphics().lineStyle(thickness, colour.value_or(0xFFFFFF) & 0xFFFFFF);
    else get_graphics().lineStyle();
}

void Draw::_moveTo(double x, double y) {
    get_graphics().moveTo(x, y);
    _pathX = x, _pathY = y;
}

void Draw::_lineTo(double x, double y) {
    get_graphics().lineTo(x, y);
    _pathX = x, _pathY = y;
}

void Draw::_curveToQuad(double cx, double cy, double x, double y) {
    get_graphics().curveTo(cx, cy, x, y);
    _pathX = x, _pathY = y;
}

void Draw::_curveToCubic(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    drawCubicFromQuadCurves(_pathX, _pathY, c1x, c1y, c2x, c2y, x, y);
    _pathX = x, _pathY = y;
}

}  // namespace qorkit::sys::flash
