// A queue of requests: dispatching them, watching their time-outs and reporting each finished
// request once, through its own callback, as it leaves the queue.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <string>

namespace kqcore::session {

class Request;
class Save;

class Remote : public qorkit::RefCounted {
public:
    ~Remote() override;

    void insertRequest(const qorkit::Ref<Request>& request);
    void dispatchRequest(const qorkit::Ref<Request>& request);
    // Advances every queued request; a request that is no longer waiting is reported and removed.
    void update();
    void handleRequestSuccess(const qorkit::Ref<Request>& request);
    void handleRequestFailure(const qorkit::Ref<Request>& request);
    int count() const;
    void save(const qorkit::Ref<Save>& save, bool flag);
    void trackEvent(const std::string& a, const std::string& b, const std::string& c);

    qorkit::Dynamic _lastPlayerState;
    qorkit::Ref<Request> _firstActiveRequest;
    int _nextId = 0;

private:
    // Appends the request unless it is queued already; true when it was appended.
    bool _append(const qorkit::Ref<Request>& request);
    void _unlink(const qorkit::Ref<Request>& request, const qorkit::Ref<Request>& previous);
};

}  // namespace kqcore::session
