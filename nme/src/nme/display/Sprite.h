// A container with its own vector drawing, drawn below its children.
#pragma once

#include "nme/display/DisplayObjectContainer.h"
#include "nme/display/Graphics.h"

namespace nme::display {

class Sprite : public DisplayObjectContainer {
public:
    Graphics& get_graphics() { return _graphicsData; }
    Graphics* _graphics() override { return &_graphicsData; }
    bool _contentBounds(geom::Rectangle& out) const override { return _graphicsData.bounds(out); }
    bool _hitTestLocal(double x, double y, bool shapeFlag) const override {
        return _graphicsData.hitTest(x, y, shapeFlag);
    }

private:
    Graphics _graphicsData;
};

}  // namespace nme::display
