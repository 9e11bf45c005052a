// Decoding, load state and pixel access of the engine bitmap.
#include "qorkit/sys/flash/Bitmap.h"

#include "nme/display/Loader.h"
#include "nme/events/IOErrorEvent.h"
#include "nme/geom/Rectangle.h"
#include "nme/utils/BackgroundTasks.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <span>
#include <stdexcept>

namespace qorkit::sys::flash {

// Fills in a bitmap's pixels and load state (0 pending, 1 loaded, 2 failed), at once or after a
// decode. The two byte decoders hand back a bitmap marked pending, and their completion sets data
// and state before it calls back. Copying or drawing one bitmap onto another does nothing while
// either has no pixels, which covers pending, failed and disposed ones. A draw is handed to the
// source, which paints itself on the target.
void Bitmap::init(int width, int height, bool transparent, uint32_t fillColor) {
    _loadState = 1;
    if (width > 0) _data = make<nme::display::BitmapData>(width, height, transparent, fillColor);
}

// Shares the given BitmapData without copying it, so disposing this bitmap also disposes the
// pixels for any other holder.
Ref<Bitmap> Bitmap::fromFlashBitmapData(Ref<nme::display::BitmapData> bitmapData) {
    Ref<Bitmap> b(new Bitmap());
    b->_loadState = 1;
    b->_data = std::move(bitmapData);
    return b;
}

Ref<Bitmap> Bitmap::fromBytes(const std::vector<uint8_t>& bytes, OnComplete onComplete, OnError onError) {
    Ref<Bitmap> b(new Bitmap());
    // The field starts as 1, so without this the bitmap would count as loaded before its decode
    // ends.
    b->_loadState = 0;
    Ref<nme::display::Loader> loader(new nme::display::Loader());
    nme::display::LoaderInfo& info = loader->get_contentLoaderInfo();
    // Both outcomes are listened for, so a failed decode reports instead of leaving the bitmap pending.
    auto fail = [b, onError] {
        b->_loadState = 2;
        if (onError) onError();
    };
    nme::display::Loader* rawLoader = loader.get();
    info.addEventListener(nme::events::Event::COMPLETE, [b, rawLoader, onComplete, fail](nme::events::Event&) {
        try {
            nme::display::LoaderInfo& li = rawLoader->get_contentLoaderInfo();
            nme::display::DisplayObject* content = li.get_content();
            if (!content) throw std::runtime_error("no content");
            // 0xFFFFFF has a zero alpha byte, so the copy starts fully transparent and see-through
            // parts of the image stay so.
            Ref<nme::display::BitmapData> data = make<nme::display::BitmapData>(
                static_cast<int>(content->get_width()), static_cast<int>(content->get_height()), true, 0xFFFFFF);
            data->draw(*content);
            b->_data = data;
            b->_loadState = 1;
        } catch (const std::exception&) {
            fail();
            return;
        }
        // Runs outside the try, so an exception from the callback is not taken for a failed
        // decode.
        if (onComplete) onComplete(*b);
    });
    info.addEventListener(nme::events::IOErrorEvent::IO_ERROR, [fail](nme::events::Event&) { fail(); });
    loader->loadBytes(std::span<const uint8_t>(bytes));
    return b;
}

Ref<Bitmap> Bitmap::fromBytesAsync(std::vector<uint8_t> bytes, OnComplete onComplete, OnError onError) {
    Ref<Bitmap> b(new Bitmap());
    b->_loadState = 0;
    // The worker's closure holds a plain pointer, since copying or dropping a Ref there would
    // change a count that is not atomic.
    Bitmap* raw = b.get();
    raw->retain();  // released by the completion, so the bitmap outlives the decode
    nme::utils::BackgroundTasks::run([raw, bytes = std::move(bytes), onComplete = std::move(onComplete),
                                      onError = std::move(onError)]() mutable {
        Ref<nme::display::BitmapData> data;
        try {
            data = nme::display::BitmapData::loadFromBytes(std::span<const uint8_t>(bytes));
        } catch (...) {
            data = nullptr;
        }
        // The bitmap data moves to the main thread: its reference count is not atomic, so this
        // thread must not touch it once posted.
        MainThreadQueue::instance().post([raw, data = std::move(data), onComplete = std::move(onComplete),
                                          onError = std::move(onError)] {
            // Taken before the release: if the caller has dropped its Ref, the count goes 1, 2, 1
            // instead of reaching 0, and the bitmap lives through the callbacks.
            Ref<Bitmap> keep(raw);
            raw->release();
            raw->_loadState = data ? 1 : 2;
            raw->_data = data;
            if (data && onComplete) onComplete(*raw);
            if (!data && onError) onError();
        });
    });
    return b;
}

void Bitmap::copyPixels(const Bitmap& source, double x, double y, double width, double height, double destX,
                        double destY) {
    if (!_data || !source._data) return;
    _data->copyPixels(*source._data, nme::geom::Rectangle(x, y, width, height), nme::geom::Point(destX, destY),
                      true);
}

void Bitmap::draw(display::IBitmapDrawable& source, const nme::geom::Matrix* matrix,
                  const nme::geom::ColorTransform* colorTransform, const geom::QORRect* clipRect) {
    source.drawToBitmap(*this, matrix, colorTransform, clipRect);
}

void Bitmap::drawToBitmap(Bitmap& target, const nme::geom::Matrix* matrix,
                          const nme::geom::ColorTransform* colorTransform, const geom::QORRect* clipRect) {
    if (!_data || !target._data) return;
    nme::geom::Rectangle clip;
    if (clipRect) clip.setTo(clipRect->x, clipRect->y, clipRect->width, clipRect->height);
    target._data->draw(*_data, matrix, colorTransform, clipRect ? &clip : nullptr, true);
}

void Bitmap::dispose() {
    // A second call returns here. The load state is left alone, so a loaded bitmap still reports
    // get_loaded() after disposal.
    if (!_data) return;
    disposed = true;
    _data->dispose();
    _data = nullptr;
}

}  // namespace qorkit::sys::flash
