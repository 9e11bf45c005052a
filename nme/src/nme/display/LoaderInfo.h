// What a Loader reports about its load: the content once there, its size, and the "complete" or
// "ioError" event (dispatched here, not on the loader).
#pragma once

#include "nme/display/DisplayObject.h"
#include "nme/events/EventDispatcher.h"
#include "qorkit/runtime/Ref.h"

namespace nme::display {

class Loader;

class LoaderInfo : public events::EventDispatcher {
public:
    explicit LoaderInfo(Loader& loader) : _loader(loader) {}

    Loader* get_loader() const { return &_loader; }
    // Null until the load completes.
    DisplayObject* get_content() const { return _content.get(); }
    int get_width() const;
    int get_height() const;

    void _setContent(qorkit::Ref<DisplayObject> content) { _content = std::move(content); }

private:
    Loader& _loader;
    qorkit::Ref<DisplayObject> _content;
};

}  // namespace nme::display
