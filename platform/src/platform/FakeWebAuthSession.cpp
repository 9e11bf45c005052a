#include "platform/FakeWebAuthSession.h"

#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"

namespace platform {

namespace {
struct Outcome {
    bool stayOpen = false;
    int code = 0;
    std::optional<std::string> data;
};
struct Script {
    std::deque<Outcome> outcomes;
    std::vector<FakeWebAuthSession::Started> started;
};
Script& script() {
    static Script s;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { script() = Script(); });
    return s;
}
}  // namespace

void FakeWebAuthSession::scriptCallback(const std::string& url) { script().outcomes.push_back({false, kSuccess, url}); }
void FakeWebAuthSession::scriptCancel() { script().outcomes.push_back({false, kCancelled, std::nullopt}); }
void FakeWebAuthSession::scriptFailure(int errorCode) {
    script().outcomes.push_back({false, kFailed, std::to_string(errorCode)});
}
void FakeWebAuthSession::scriptStayOpen() { script().outcomes.push_back({true, 0, std::nullopt}); }
const std::vector<FakeWebAuthSession::Started>& FakeWebAuthSession::started() { return script().started; }

void FakeWebAuthSession::install() {
    script() = Script();
    WebAuthSession::setFactory([] { return std::make_shared<FakeWebAuthSession>(); });
}

void FakeWebAuthSession::uninstall() {
    script() = Script();
    WebAuthSession::setFactory({});
}

void FakeWebAuthSession::start(const std::string& url, const std::string& callbackScheme, Completion completion) {
    script().started.push_back({url, callbackScheme});
    _completion = std::move(completion);
    _open = true;
    Outcome o;
    if (!script().outcomes.empty()) {
        o = script().outcomes.front();
        script().outcomes.pop_front();
    } else {
        o.stayOpen = true;  // nothing scripted: like a user who leaves the page open
    }
    if (o.stayOpen) return;
    auto self = shared_from_this();
    qorkit::MainThreadQueue::instance().post([self, o] { self->_finish(o.code, o.data); });
}

void FakeWebAuthSession::cancel() {
    if (!_open) return;
    auto self = shared_from_this();
    qorkit::MainThreadQueue::instance().post([self] { self->_finish(kCancelled, std::nullopt); });
}

void FakeWebAuthSession::_finish(int code, const std::optional<std::string>& data) {
    if (!_open) return;
    _open = false;
    auto completion = std::move(_completion);
    if (completion) completion(code, data);
}

}  // namespace platform
