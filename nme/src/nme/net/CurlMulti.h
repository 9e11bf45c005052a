// The one libcurl multi handle of the process, driven by a MainThreadQueue pump each frame, so
// every completion and progress callback runs on the main thread (inside runFrame), never inside
// libcurl. Transfers: http and https only (redirects too, and none from https to http), TLS peer
// and host verification on, redirects followed (within the origin when the request asks), answer
// bodies capped, proxy from the environment (http_proxy, https_proxy, no_proxy).
#pragma once

#include "nme/net/HttpTransfer.h"

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace nme::net {

class CurlMulti {
public:
    struct Transfer;  // one transfer's state, as libcurl's callbacks see it
    using Id = unsigned;
    using Done = std::function<void(const HttpTransfer::Result&)>;
    using Progress = std::function<void(std::int64_t loaded, std::int64_t total)>;
    // Asked before every connection; false refuses it (the transfer fails as unable to connect).
    using ConnectFilter = std::function<bool(const sockaddr* address, socklen_t length)>;

    static CurlMulti& instance();
    ~CurlMulti();

    Id start(const HttpTransfer::Request& request, Done done, Progress progress = {});
    // No callback runs for a cancelled transfer.
    void cancel(Id id);
    std::size_t active() const { return _transfers.size(); }

    void setConnectFilter(ConnectFilter filter) { _filter = std::move(filter); }

    // Runs libcurl and delivers what finished; the frame pump calls it.
    void pump();
    // Runs libcurl and delivers, as pump does, until no transfer younger than `patience` is left
    // (those started by the answers included). A replayed frame waits here, so a script meets the
    // same answers on the same frames however fast the services reply; a transfer that hangs holds
    // the frames no longer than `patience` in all.
    void awaitAnswers(std::chrono::milliseconds patience);

private:
    CurlMulti();
    void _dropTransfers();
    void _reset();
    static int _openSocket(void* self, int purpose, void* address);

    void* _multi = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> _transfers;
    Id _nextId = 1;
    unsigned _pumpId = 0;
    ConnectFilter _filter;
};

}  // namespace nme::net
