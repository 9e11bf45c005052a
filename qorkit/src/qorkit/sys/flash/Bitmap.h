// The engine's bitmap: pixels in the framework's BitmapData plus a load state, so a bitmap can be
// handed out before its pixels exist. Decoded from bytes through the framework's loader (main
// thread) or on a worker thread of its own. A bitmap without data reads as 0 × 0 and draws nothing.
#pragma once

#include "nme/display/BitmapData.h"
#include "qorkit/assets/IAsset.h"
#include "qorkit/core/IDisposable.h"
#include "qorkit/display/IBitmap.h"
#include "qorkit/display/IDrawable.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qorkit::sys::flash {

class Bitmap : public RefCounted,
               public core::IDisposable,
               public assets::IAsset,
               public display::IDrawable,
               public display::IBitmap {
public:
    using OnComplete = std::function<void(Bitmap&)>;
    using OnError = std::function<void()>;

    Bitmap() = default;
    void init(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

    static Ref<Bitmap> fromFlashBitmapData(Ref<nme::display::BitmapData> bitmapData);
    // Decodes through the framework's loader; reports completion or failure on the main thread.
    static Ref<Bitmap> fromBytes(const std::vector<uint8_t>& bytes, OnComplete onComplete = nullptr,
                                 OnError onError = nullptr);
    // Decodes on a new worker thread and completes through the main-thread queue. The bitmap is
    // kept alive until the completion has run.
    static Ref<Bitmap> fromBytesAsync(std::vector<uint8_t> bytes, OnComplete onComplete = nullptr,
                                      OnError onError = nullptr);

    int get_width() const override { return _data ? _data->get_width() : 0; }
    int get_height() const override { return _data ? _data->get_height() : 0; }
    bool get_disposed() const override { return !_data; }
    bool get_loaded() const override { return _loadState == 1; }
    bool get_error() const override { return _loadState == 2; }

    uint32_t getPixel32(int x, int y) const override { return _data ? _data->getPixel32(x, y) : 0; }
    // Copies with alpha merged over the destination.
    void copyPixels(const Bitmap& source, double x, double y, double width, double height, double destX,
                    double destY) override;
    void draw(display::IBitmapDrawable& source, const nme::geom::Matrix* matrix = nullptr,
              const nme::geom::ColorTransform* colorTransform = nullptr,
              const geom::QORRect* clipRect = nullptr) override;
    void drawToBitmap(Bitmap& target, const nme::geom::Matrix* matrix = nullptr,
                      const nme::geom::ColorTransform* colorTransform = nullptr,
                      const geom::QORRect* clipRect = nullptr) override;
    // No filtering choice on this backend.
    void setFilterMode(int) {}
    void dispose() override;

    const Ref<nme::display::BitmapData>& data() const { return _data; }

    bool disposed = false;
    int _loadState = 1;
    Ref<nme::display::BitmapData> _data;
};

}  // namespace qorkit::sys::flash
