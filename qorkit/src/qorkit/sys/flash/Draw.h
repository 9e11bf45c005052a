// The vector-drawing backend on the framework's graphics: the drawing primitives as Graphics calls,
// with the pen position kept so cubic curves can be drawn as quadratic ones.
#pragma once

#include "qorkit/display/DrawBase.h"

namespace qorkit::sys::flash {

class Draw : public display::DrawBase {
public:
    static constexpr uint32_t NO_FILL = display::DrawBase::NO_FILL;

    using display::DrawBase::init;
    void init(uint32_t fillColor, double lineWidth = 0, uint32_t lineColor = 0) override;

    void _clear() override { get_graphics().clear(); }
    void _setLineStyle(double thickness, std::optional<uint32_t> colour) override;
    void _beginFill(uint32_t colour, double alpha) override { get_graphics().beginFill(colour & 0xFFFFFF, alpha); }
    void _endFill() override { get_graphics().endFill(); }
    void _moveTo(double x, double y) override;
    void _lineTo(double x, double y) override;
    void _curveToQuad(double cx, double cy, double x, double y) override;
    void _curveToCubic(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void _drawRect(double x, double y, double w, double h) override { get_graphics().drawRect(x, y, w, h); }
    void _drawRoundRect(double x, double y, double w, double h, double r) override {
        get_graphics().drawRoundRect(x, y, w, h, 2 * r, 2 * r);
    }
    void _drawCircle(double x, double y, double r) override { get_graphics().drawCircle(x, y, r); }

    double _pathX = -1;
    double _pathY = -1;
};

}  // namespace qorkit::sys::flash
