#include "platform/BrowserWebAuthSession.h"

#include "nme/net/BrowserLauncher.h"
#include "nme/utils/AsciiCase.h"
#include "nme/utils/SystemLog.h"
#include "platform/SchemeHandlers.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"

#include <vector>

namespace platform {

namespace {
// The sessions waiting for their callback, oldest first. Never destroyed: a session still waiting
// when the program ends (held by a static of the web login) is destroyed after every static here.
std::vector<std::weak_ptr<BrowserWebAuthSession>>& waiting() {
    static auto& w = *new std::vector<std::weak_ptr<BrowserWebAuthSession>>();
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { waiting().clear(); });
    return w;
}

void logWebAuth(const std::string& text) { nme::utils::SystemLog::write("[WebAuthNative] " + text); }
}  // namespace

BrowserWebAuthSession::~BrowserWebAuthSession() {
    std::erase_if(waiting(), [](const std::weak_ptr<BrowserWebAuthSession>& w) { return w.expired(); });
}

void BrowserWebAuthSession::start(const std::string& url, const std::string& callbackScheme, Completion completion) {
    logWebAuth("Starting, Scheme: " + callbackScheme + ", Url: " + WebAuthSession::redacted(url));
    _scheme = nme::utils::AsciiCase::lower(callbackScheme);
    _completion = std::move(completion);
    _waiting = true;
    auto self = shared_from_this();
    std::weak_ptr<BrowserWebAuthSession> weak = self;
    auto noBrowser = [weak] {
        if (auto s = weak.lock()) s->_finish(kNoBrowser, std::nullopt);
    };
    if (!SchemeHandlers::registered(_scheme)) {
        logWebAuth("No program is registered for " + _scheme + ": links, so the page could not come back");
        qorkit::MainThreadQueue::instance().post([self] { self->_finish(kNoHandler, std::nullopt); });
        return;
    }
    if (!nme::net::BrowserLauncher::open(url, noBrowser)) {
        qorkit::MainThreadQueue::instance().post([self] { self->_finish(kNoBrowser, std::nullopt); });
        return;
    }
    waiting().push_back(self);
}

void BrowserWebAuthSession::cancel() {
    if (!_waiting) return;
    auto self = shared_from_this();
    qorkit::MainThreadQueue::instance().post([self] { self->_finish(kCancelled, std::nullopt); });
}

bool BrowserWebAuthSession::offerUrl(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = nme::utils::AsciiCase::lower(url.substr(0, colon));
    for (auto& w : waiting()) {
        auto s = w.lock();
        if (s && s->_waiting && s->_scheme == scheme) {
            s->_finish(kSuccess, url);
            return true;
        }
    }
    return false;
}

void BrowserWebAuthSession::_finish(int code, const std::optional<std::string>& data) {
    if (!_waiting) return;
    _waiting = false;
    auto me = this;
    std::erase_if(waiting(), [me](const std::weak_ptr<BrowserWebAuthSession>& w) {
        auto s = w.lock();
        return !s || s.get() == me;
    });
    logWebAuth("Result code: " + std::to_string(code) + ", data: " + (data ? WebAuthSession::redacted(*data) : "(null)"));
    auto completion = std::move(_completion);
    if (completion) completion(code, data);
}

}  // namespace platform
