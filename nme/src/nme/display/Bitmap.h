// A leaf display object showing a BitmapData at (0, 0) at its own size, optionally smoothed when
// scaled; hits count for its parent.
#pragma once

#include "nme/display/BitmapData.h"
#include "nme/display/DisplayObject.h"

namespace nme::display {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(qorkit::Ref<BitmapData> bitmapData = nullptr, bool smoothing = false)
        : _bitmapData(std::move(bitmapData)), _smoothing(smoothing) {}

    const qorkit::Ref<BitmapData>& get_bitmapData() const { return _bitmapData; }
    void set_bitmapData(qorkit::Ref<BitmapData> data) { _bitmapData = std::move(data); }
    bool get_smoothing() const { return _smoothing; }
    void set_smoothing(bool v) { _smoothing = v; }

    bool _contentBounds(geom::Rectangle& out) const override;
    const Bitmap* _asBitmap() const override { return this; }
    bool _hitTestLocal(double x, double y, bool shapeFlag) const override;

private:
    qorkit::Ref<BitmapData> _bitmapData;
    bool _smoothing;
};

}  // namespace nme::display
