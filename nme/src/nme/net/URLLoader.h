// Loads one URLRequest through the libcurl engine. Events, all on the main thread: "open" when
// the load starts, "progress" as bytes arrive, "httpStatus" once an answer came, then "complete"
// (status below 400) or "ioError" (no answer, or status 400 and above). A loader in flight is kept
// alive by the engine until its last event; make loaders with qorkit::make.
#pragma once

#include "nme/events/EventDispatcher.h"
#include "nme/net/URLLoaderDataFormat.h"
#include "nme/net/URLRequest.h"
#include "nme/utils/ByteArray.h"

#include <cstdint>

namespace nme::net {

class URLLoader : public events::EventDispatcher {
public:
    ~URLLoader() override;

    void load(const URLRequest& request);
    // Ends the load in flight; no further event arrives for it.
    void close();

    URLLoaderDataFormat dataFormat = URLLoaderDataFormat::TEXT;
    std::string data;                       // the body as text (TEXT format)
    qorkit::Ref<utils::ByteArray> dataBytes;  // the body as bytes (BINARY format)
    std::int64_t bytesLoaded = 0;
    std::int64_t bytesTotal = 0;
    int status = 0;

private:
    unsigned _transfer = 0;
};

}  // namespace nme::net
