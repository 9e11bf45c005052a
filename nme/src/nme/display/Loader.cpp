/*
 * Decodes image bytes off the main thread and shows the result as a child bitmap. loadBytes copies
 * the bytes into a background task, whose result is posted to the main thread and handed to
 * _deliver. Both loadBytes and unload advance the generation counter, and _deliver compares it
 * with the number its load started with, so only the latest request takes effect.
 */
#include "nme/display/Loader.h"

#include "nme/display/Bitmap.h"
#include "nme/events/IOErrorEvent.h"
#include "nme/image/ImageDecoder.h"
#include "nme/utils/BackgroundTasks.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <vector>

namespace nme::display {

Loader::Loader() : _info(new LoaderInfo(*this)) {}

Loader::~Loader() = default;

void Loader::loadBytes(std::span<const uint8_t> bytes) {
    unsigned generation = ++_generation;
    // Reference counts are not atomic: the worker carries only a raw pointer, retained here and
    // released by the completion on the main thread.
    retain();
    Loader* self = this;
    utils::BackgroundTasks::run([self, generation, data = std::vector<uint8_t>(bytes.begin(), bytes.end())] {
        auto decoded = std::make_shared<std::optional<image::Image>>(image::ImageDecoder::decode(data));
        qorkit::MainThreadQueue::instance().post([self, generation, decoded] {
            // Taken before the release, so the count cannot reach zero while _deliver runs.
            qorkit::Ref<Loader> keep(self);
            self->release();
            keep->_deliver(generation, std::move(*decoded));
        });
    });
}

void Loader::unload() {
    ++_generation;
    if (_content) {
        // The content may have been moved to another parent, in which case it stays there.
        if (_content->get_parent() == this) removeChild(_content.get());
        _content.reset();
        _info->_setContent(nullptr);
    }
}

void Loader::_deliver(unsigned generation, std::optional<image::Image> image) {
    // After two quick loads numbered 1 and 2, result 1 stops here without any event.
    if (generation != _generation) return;
    qorkit::Ref<BitmapData> data = image ? BitmapData::fromImage(*image) : nullptr;
    if (!data) {
        events::IOErrorEvent error(events::IOErrorEvent::IO_ERROR, "Error #2124: Loaded file is an unknown type.",
                                   2124);
        _info->dispatchEvent(error);
        return;
    }
    if (_content && _content->get_parent() == this) removeChild(_content.get());
    _content = qorkit::Ref<DisplayObject>(new Bitmap(data));
    addChild(_content);
    _info->_setContent(_content);
    events::Event complete(events::Event::COMPLETE);
    _info->dispatchEvent(complete);
}

}  // namespace nme::display
