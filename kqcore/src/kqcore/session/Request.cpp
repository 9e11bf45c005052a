/*
 * Tracks one request through its states and its clock; nothing here sends data. dispatch() starts
 * the wait, succeeded() or failed() ends it, and update() renews or times out a wait that lasts
 * too long. Remote::update() then reads the resulting state and runs the matching callback.
 */
#include "kqcore/session/Request.h"

#include "qorkit/QORGame.h"
#include "qorkit/runtime/Error.h"

namespace kqcore::session {

using qorkit::Dynamic;
using qorkit::QORGame;

void Request::init(const Dynamic&) {
    response.reset();
    parsedResponse = Dynamic();
    onSuccess = nullptr;
    onFail = nullptr;
    _attempts = 0;
}

void Request::reset() {}

void Request::dispatch() {
    state = STATE_WAITING;
    _dispatchedAt = QORGame::get_realTime();
    ++_attempts;
}

void Request::succeeded() { state = STATE_SUCCEEDED; }

void Request::failed(const std::optional<SessionError>& reason) {
    error = reason;
    state = STATE_FAILED;
}

void Request::setResponse(const std::optional<std::string>& text, const Dynamic& parsed) {
    response = text;
    if (!parsed.isNullOrUndefined()) {
        parsedResponse = parsed;
        return;
    }
    try {
        parsedResponse = text ? Dynamic::parseJson(*text) : Dynamic();
    } catch (const qorkit::Error&) {
        parsedResponse = Dynamic();
    }
}

void Request::update() {
    if (state != STATE_WAITING) return;
    double now = QORGame::get_realTime();
    if (now - _dispatchedAt <= timeout) return;
    // With retries at 3, the time-outs of attempts 1 to 3 renew the wait and that of attempt 4
    // fails it, about 12 seconds in at the default timeout.
    if (_attempts > retries) {
        error = SessionError::Timeout();
        state = STATE_FAILED;
        return;
    }
    state = STATE_WAITING;
    _dispatchedAt = now;
    ++_attempts;
}

double Request::get_timeSinceDispatch() const {
    return state == STATE_NEW ? 0 : QORGame::get_realTime() - _dispatchedAt;
}

}  // namespace kqcore::session
