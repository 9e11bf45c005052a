// A display node that draws vector shapes: lines, curves, rectangles with equal or per-corner
// rounded corners, circles and pie wedges, and capsules, with a current line style and fill. The
// shapes are built on eleven primitives that a backend implements (Draw on the framework graphics);
// here they do nothing. Every public operation returns the drawing for chaining.
#pragma once

#include "qorkit/sys/flash/Node.h"

#include <cstdint>
#include <optional>

namespace qorkit::display {

class DrawBase : public sys::flash::Node {
public:
    // The fill colour that turns filling off.
    static constexpr uint32_t NO_FILL = 10000000;

    void init() override { init(0, 0, 0); }
    virtual void init(uint32_t fillColor, double lineWidth = 0, uint32_t lineColor = 0);

    DrawBase& lineWidth(double width) {
        _lineWidth = width;
        return *this;
    }
    DrawBase& lineColor(uint32_t colour) {
        _lineColor = colour;
        return *this;
    }
    DrawBase& fillColor(uint32_t colour, double opacity = 1) {
        _fillColor = colour;
        _fillOpacity = opacity;
        return *this;
    }
    DrawBase& clear() {
        _clear();
        return *this;
    }
    void setDrawingProperties();
    // Opens the style and fill; moves the pen unless x is −1. The fill stays open.
    DrawBase& beginPath(double x = -1, double y = 0);
    DrawBase& moveTo(double x, double y) {
        _moveTo(x, y);
        return *this;
    }
    DrawBase& lineTo(double x, double y) {
        _lineTo(x, y);
        return *this;
    }
    // A cubic curve from the pen position.
    DrawBase& curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        _curveToCubic(c1x, c1y, c2x, c2y, x, y);
        return *this;
    }
    DrawBase& endPath();
    DrawBase& rectangle(double x, double y, double width, double height, double cornerRadius = 0);
    // Angles in radians from +x towards +y; both 0 draws a whole circle, else a pie wedge.
    DrawBase& circle(double x, double y, double radius, double startAngle = 0, double endAngle = 0);
    // Closes its fill, unlike the other shapes.
    DrawBase& rectVariableCornerRadius(double x, double y, double width, double height, double topLeft = 0,
                                       double topRight = 0, double bottomRight = 0, double bottomLeft = 0);
    DrawBase& capsule(double x, double y, double width, double height);
    DrawBase& capsule(double width, double height) { return capsule(0, 0, width, height); }

    // Primitives.
    virtual void _clear() {}
    virtual void _setLineStyle(double, std::optional<uint32_t>) {}
    virtual void _beginFill(uint32_t, double) {}
    virtual void _endFill() {}
    virtual void _moveTo(double, double) {}
    virtual void _lineTo(double, double) {}
    virtual void _curveToQuad(double, double, double, double) {}
    virtual void _curveToCubic(double, double, double, double, double, double) {}
    virtual void _drawRect(double, double, double, double) {}
    virtual void _drawRoundRect(double, double, double, double, double) {}
    virtual void _drawCircle(double, double, double) {}

    double _lineWidth = 0;
    uint32_t _lineColor = 0;
    uint32_t _fillColor = 0;
    double _fillOpacity = 1;
};

}  // namespace qorkit::display
