// One request of a remote's queue: its state, answer, error, time-out with a bounded number of
// renewals, and the callbacks its remote calls once when it has finished.
#pragma once

#include "kqcore/session/SessionError.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace kqcore::session {

class Request : public qorkit::RefCounted {
public:
    using Callback = std::function<void(const qorkit::Ref<Request>& request)>;

    static constexpr int STATE_NEW = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SUCCEEDED = 2;
    static constexpr int STATE_FAILED = 3;

    // Clears the answer, the callbacks and the attempt count; the argument plays no part.
    void init(const qorkit::Dynamic& unused);
    void reset();
    void dispatch();
    void succeeded();
    void failed(const std::optional<SessionError>& error);
    // Keeps the answer's text and its parsed form: `parsed` when given, else the text read as JSON
    // (null when it is not JSON).
    void setResponse(const std::optional<std::string>& response, const qorkit::Dynamic& parsed);
    // Renews a waiting attempt whose time is up, or fails it with Timeout once the renewals are spent.
    void update();
    double get_timeSinceDispatch() const;

    int id = 0;
    qorkit::Ref<Request> next;
    int state = STATE_NEW;
    std::optional<std::string> response;
    qorkit::Dynamic parsedResponse;
    double timeout = 3.0;
    int retries = 3;
    std::optional<SessionError> error = SessionError::None();
    Callback onSuccess;
    Callback onFail;
    int _attempts = 0;
    double _dispatchedAt = -1.0;
};

}  // namespace kqcore::session
