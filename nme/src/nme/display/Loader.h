// Turns encoded image bytes (PNG, JPEG) into a Bitmap child. Each load decodes on a worker thread
// of its own; the result comes back through the main-thread queue, which then adds the content and
// dispatches "complete" (or "ioError" for bytes that do not decode) on contentLoaderInfo. The
// loader keeps itself alive until its result has been delivered.
#pragma once

#include "nme/display/DisplayObjectContainer.h"
#include "nme/display/LoaderInfo.h"
#include "nme/image/Image.h"

#include <cstdint>
#include <optional>
#include <span>

namespace nme::display {

class Loader : public DisplayObjectContainer {
public:
    Loader();
    ~Loader() override;

    LoaderInfo& get_contentLoaderInfo() { return *_info; }
    // A Bitmap once loaded, else null.
    DisplayObject* get_content() const { return _content.get(); }
    // The bytes are copied; a later load or unload makes an earlier one's result be dropped.
    void loadBytes(std::span<const uint8_t> bytes);
    void unload();

private:
    void _deliver(unsigned generation, std::optional<image::Image> image);

    qorkit::Ref<LoaderInfo> _info;
    qorkit::Ref<DisplayObject> _content;
    unsigned _generation = 0;
};

}  // namespace nme::display
