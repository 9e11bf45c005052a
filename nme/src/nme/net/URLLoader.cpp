/*
 * Turns a URLRequest into an engine transfer and its results into events. load cancels what is in
 * flight and clears the old results before starting; _transfer keeps the new id, with 0 meaning
 * none. Both callbacks hold a reference to the loader, which ends when the engine drops the
 * transfer.
 */
#include "nme/net/URLLoader.h"

#include "nme/events/HTTPStatusEvent.h"
#include "nme/events/IOErrorEvent.h"
#include "nme/events/ProgressEvent.h"
#include "nme/net/CurlMulti.h"

#include <utility>

namespace nme::net {

URLLoader::~URLLoader() { close(); }

void URLLoader::close() {
    // Cancelling drops the engine's hold on this loader, which may be the last: touch nothing after.
    if (unsigned id = std::exchange(_transfer, 0)) CurlMulti::instance().cancel(id);
}

void URLLoader::load(const URLRequest& request) {
    close();
    data.clear();
    dataBytes.reset();
    bytesLoaded = bytesTotal = 0;
    status = 0;

    HttpTransfer::Request r;
    r.url = request.url;
    r.method = request.method;
    for (auto& h : request.requestHeaders) r.headers.emplace_back(h.name, h.value);
    if (request.data && !request.contentType.empty()) r.headers.emplace_back("Content-Type", request.contentType);
    r.body = request.data;
    // Milliseconds become seconds: 2500 gives 2.5, and 0 stays 0, meaning no limit.
    r.timeoutSeconds = request.idleTimeout / 1000.0;

    qorkit::Ref<URLLoader> self(this);  // held by the engine until the last event
    _transfer = CurlMulti::instance().start(
        r,
        [self](const HttpTransfer::Result& result) {
            // Cleared before any event, so a listener that calls load again does not cancel the
            // transfer just ended.
            self->_transfer = 0;
            self->status = static_cast<int>(result.status);
            if (result.status != 0) {
                events::HTTPStatusEvent e(events::HTTPStatusEvent::HTTP_STATUS, self->status);
                self->dispatchEvent(e);
            }
            // A 404 has curlCode 0 yet ends in ioError; its body is not stored.
            if (result.curlCode != 0 || result.status >= 400) {
                std::string text = result.curlCode != 0 ? result.error : "HTTP status " + std::to_string(result.status);
                events::IOErrorEvent e(events::IOErrorEvent::IO_ERROR, text);
                self->dispatchEvent(e);
                return;
            }
            if (self->dataFormat == URLLoaderDataFormat::BINARY)
                self->dataBytes = utils::ByteArray::fromString(result.body);
            else
                self->data = result.body;
            events::Event e(events::Event::COMPLETE);
            self->dispatchEvent(e);
        },
        [self](std::int64_t loaded, std::int64_t total) {
            self->bytesLoaded = loaded;
            self->bytesTotal = total;
            events::ProgressEvent e(events::ProgressEvent::PROGRESS, static_cast<double>(loaded), static_cast<double>(total));
            self->dispatchEvent(e);
        });
    // Transfer callbacks run only from a later pump, so "open" precedes them.
    events::Event open(events::Event::OPEN);
    dispatchEvent(open);
}

}  // namespace nme::net
