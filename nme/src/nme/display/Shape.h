// A leaf display object with vector drawing and no children; hits count for its parent.
#pragma once

#include "nme/display/DisplayObject.h"
#include "nme/display/Graphics.h"

namespace nme::display {

class Shape : public DisplayObject {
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
