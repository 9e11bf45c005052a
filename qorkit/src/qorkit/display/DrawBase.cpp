// Vector shapes drawn with the current line style and fill.
#include "qorkit/display/DrawBase.h"

#include <cmath>
#include <numbers>

namespace qorkit::display {

// Runs the node's own set-up first, then overwrites all four style fields, so calling it again
// discards earlier lineWidth, lineColor and fillColor settings. Opacity is not a parameter and
// goes back to 1.
void DrawBase::init(uint32_t fillColor_, double lineWidth_, uint32_t lineColor_) {
    Node::init();
    _lineWidth = lineWidth_;
    _lineColor = lineColor_;
    _fillColor = fillColor_;
    _fillOpacity = 1;
}

// Hands the stored style to the backend primitives. The setters only store values, so a changed
// colour or width shows from the next call that passes through here. A width of 0 or less sends no
// line colour.
void DrawBase::setDrawingProperties() {
    if (_lineWidth > 0) _setLineStyle(_lineWidth, _lineColor);
    else _setLineStyle(0, std::nullopt);
    if (_fillColor != NO_FILL) _beginFill(_fillColor, _fillOpacity);
}

DrawBase& DrawBase::beginPath(double x, double y) {
    setDrawingProperties();
    // Only x is tested, so beginPath(-1, 5) opens the style and fill but ignores y and leaves the
    // pen where it was.
    if (x != -1) _moveTo(x, y);
    return *this;
}

DrawBase& DrawBase::endPath() {
    if (_fillColor != NO_FILL) _endFill();
    return *this;
}

DrawBase& DrawBase::rectangle(double x, double y, double width, double height, double cornerRadius) {
    setDrawingProperties();
    if (cornerRadius != 0) _drawRoundRect(x, y, width, height, cornerRadius);
    else _drawRect(x, y, width, height);
    return *this;
}

DrawBase& DrawBase::circle(double x, double y, double radius, double startAngle, double endAngle) {
    setDrawingProperties();
    if (startAngle == 0 && endAngle == 0) {
        _drawCircle(x, y, radius);
        return *this;
    }
    const double sx = x + std::cos(startAngle) * radius, sy = y + std::sin(startAngle) * radius;
    _moveTo(sx, sy);
    const double sweep = endAngle - startAngle;
    // Each piece spans at most an eighth of a turn: a sweep of π/2 gives n = 2 and a step of π/4.
    // Equal non-zero angles give n = 0, which leaves only the radius drawn in and out.
    const int n = static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 4)));
    if (n > 0) {
        const double step = sweep / n;
        // The tangents at both ends of a piece meet at this distance from the centre, which makes
        // that point the quadratic's control point. Radius 10 with a step of π/4 gives about
        // 10.82.
        const double controlDistance = radius / std::cos(step / 2);
        double angle = startAngle;
        for (int i = 0; i < n; ++i) {
            const double middle = angle + step / 2;
            angle += step;
            _curveToQuad(x + std::cos(middle) * controlDistance, y + std::sin(middle) * controlDistance,
                         x + std::cos(angle) * radius, y + std::sin(angle) * radius);
        }
    }
    // Going to the centre and back to the start of the arc closes the wedge's outline.
    _lineTo(x, y);
    _lineTo(sx, sy);
    return *this;
}

DrawBase& DrawBase::rectVariableCornerRadius(double x, double y, double width, double height, double tl, double tr,
                                             double br, double bl) {
    // This is 4/3 · (√2 − 1), about 0.5523, the usual control-point distance for a quarter circle
    // drawn as one cubic. A corner of radius 10 has its control points about 5.52 from the curve's
    // ends.
    constexpr double k = 1.65685424949 / 3;
    setDrawingProperties();
    const double right = x + width, bottom = y + height;
    _moveTo(x, y + tl);
    if (tl > 0) _curveToCubic(x, y + tl - k * tl, x + tl - k * tl, y, x + tl, y);
    _lineTo(right - tr, y);
    if (tr > 0) _curveToCubic(right - tr + k * tr, y, right, y + tr - k * tr, right, y + tr);
    _lineTo(right, bottom - br);
    if (br > 0) _curveToCubic(right, bottom - br + k * br, right - br + k * br, bottom, right - br, bottom);
    _lineTo(x + bl, bottom);
    if (bl > 0) _curveToCubic(x + bl - k * bl, bottom, x, bottom - bl + k * bl, x, bottom - bl);
    _lineTo(x, y + tl);
    if (_fillColor != NO_FILL) _endFill();
    return *this;
}

DrawBase& DrawBase::capsule(double x, double y, double width, double height) {
    setDrawingProperties();
    const double r = height / 2;
    // Length of the straight part between the two end caps: 100 by 40 gives r = 20 and s = 60. A
    // width no larger than the height gives 0, so both caps share one centre.
    const double s = std::max(width, height) - height;
    circle(x + r, y + r, r, std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    // The negative sweep runs from π/2 down through 0, which bulges to the right; the cap before
    // it passes through π and bulges to the left.
    circle(x + r + s, y + r, r, std::numbers::pi / 2, -std::numbers::pi / 2);
    setDrawingProperties();
    _drawRect(x + r, y, s, height);
    return *this;
}

}  // namespace qorkit::display
