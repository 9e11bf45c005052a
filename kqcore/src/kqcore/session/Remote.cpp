#include "kqcore/session/Remote.h"

#include "kqcore/session/Request.h"

namespace kqcore::session {

using qorkit::Ref;

Remote::~Remote() {
    // Unlinked one by one, so that a long queue is not freed by a deep chain of destructors.
    while (_firstActiveRequest) {
        Ref<Request> request = _firstActiveRequest;
        _firstActiveRequest = request->next;
        request->next = nullptr;
    }
}

bool Remote::_append(const Ref<Request>& request) {
    if (!request) return false;
    if (!_firstActiveRequest) {
        _firstActiveRequest = request;
        return true;
    }
    Request* last = _firstActiveRequest.get();
    for (;;) {
        if (last == request.get()) return false;
        if (!last->next) break;
        last = last->next.get();
    }
    last->next = request;
    return true;
}

void Remote::insertRequest(const Ref<Request>& request) { _append(request); }

void Remote::dispatchRequest(const Ref<Request>& request) {
    if (!request) return;
    _append(request);
    request->dispatch();
}

void Remote::_unlink(const Ref<Request>& request, const Ref<Request>& previous) {
    // A callback may have changed the queue, so the neighbour is checked before it is trusted.
    Ref<Request> before = previous && previous->next == request ? previous : Ref<Request>();
    if (!before && _firstActiveRequest != request) {
        for (Ref<Request> r = _firstActiveRequest; r; r = r->next) {
            if (r->next == request) {
                before = r;
                break;
            }
        }
        if (!before) return;
    }
    if (before) before->next = request->next;
    else _firstActiveRequest = request->next;
    // A request that has left the queue no longer points into it.
    request->next = nullptr;
}

void Remote::update() {
    // Requests a callback adds during this walk are looked at from the next update on.
    Ref<Request> last = _firstActiveRequest;
    while (last && last->next) last = last->next;
    Ref<Request> previous;
    Ref<Request> request = _firstActiveRequest;
    while (request) {
        bool endOfWalk = request == last;
        request->update();
        Ref<Request> following = request->next;
        if (request->state == Request::STATE_WAITING) {
            previous = request;
        } else {
            if (request->state == Request::STATE_SUCCEEDED) handleRequestSuccess(request);
            else handleRequestFailure(request);
            following = request->next;
            if (request->state == Request::STATE_WAITING) {
                // Dispatched again by its own callback: a retry, which stays queued.
                previous = request;
            } else {
                _unlink(request, previous);
                request->reset();
            }
        }
        if (endOfWalk) break;
        request = following;
    }
}

void Remote::handleRequestSuccess(const Ref<Request>& request) {
    if (request && request->onSuccess) request->onSuccess(request);
}

void Remote::handleRequestFailure(const Ref<Request>& request) {
    if (request && request->onFail) request->onFail(request);
}

int Remote::count() const {
    int n = 0;
    for (Request* r = _firstActiveRequest.get(); r; r = r->next.get()) ++n;
    return n;
}

void Remote::save(const Ref<Save>&, bool) {}

void Remote::trackEvent(const std::string&, const std::string&, const std::string&) {}

}  // namespace kqcore::session
