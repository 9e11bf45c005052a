/*
 * Sends requests through the native bridge and hands the answers to the callbacks of the request
 * that asked. Setters return the object so that calls can be chained; dispatch then builds the
 * address, files the request under a new id in a shared registry and passes it on. The bridge
 * answers through handleNativeHTTP, which finds the request by that id, removes it and calls back.
 * The same pass also expires other requests that have waited too long.
 */
#include "kqcore/session/Http.h"

#include "platform/NativeBridge.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/ResetHooks.h"

#include <algorithm>
#include <cctype>

namespace kqcore::session {

Http::Registry& Http::_registry() {
    static Registry registry;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add(&Http::resetForTests);
    return registry;
}

Http::Http(std::string address) : url(std::move(address)) {
    Registry& r = _registry();
    // The response handler is installed once, by the first request object made, and again by the
    // next one made after a reset.
    if (!r.sysInitialised) {
        platform::NativeBridge::setHttpResponseHandler(&Http::handleNativeHTTP);
        r.sysInitialised = true;
    }
}

Http& Http::setHeader(const std::string& header, const std::string& value) {
    for (Header& h : headers) {
        // Names are compared exactly, including case, and only the first match changes; if
        // addHeader was used twice for a name, that is the newest one.
        if (h.header == header) {
            h.value = value;
            return *this;
        }
    }
    return addHeader(header, value);
}

Http& Http::addHeader(const std::string& header, const std::string& value) {
    headers.insert(headers.begin(), {header, value});
    return *this;
}

Http& Http::setParameter(const std::string& param, const std::string& value) {
    for (Param& p : params) {
        if (p.param == param) {
            p.value = value;
            return *this;
        }
    }
    return addParameter(param, value);
}

Http& Http::addParameter(const std::string& param, const std::string& value) {
    // Inserting at the front puts the newest first: adding a=1 and then b=2 is sent as "b=2&a=1".
    params.insert(params.begin(), {param, value});
    return *this;
}

Http& Http::setPostData(std::optional<std::string> data) {
    postData = std::move(data);
    return *this;
}

// The registry takes a counted reference, so the request outlives its caller's own reference until
// it is answered, expired or reset.
void Http::request(bool post) { dispatch(qorkit::Ref<Http>(this), post ? "POST" : "GET"); }

void Http::customRequest(bool post, const std::string&, const std::string&, const std::optional<std::string>& method) {
    // A given method wins over the post flag, and dispatch upper-cases it.
    if (method) dispatch(qorkit::Ref<Http>(this), method);
    else request(post);
}

std::string Http::urlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, unsigned so that the shift gives a valid index into hex. A space, 0x20,
    // becomes "%20", and a UTF-8 letter of two bytes becomes two escapes.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '!' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '-' || c == '.' ||
            c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Http::encodeParams(const std::vector<Param>& params) {
    std::string out;
    for (const Param& p : params) {
        if (!out.empty()) out += "&";
        out += urlEncode(p.param) + "=" + urlEncode(p.value);
    }
    return out;
}

void Http::dispatch(const qorkit::Ref<Http>& request, const std::optional<std::string>& method) {
    std::string address = request->url;
    // Parameters go into the address for every method, POST included; the body is postData alone.
    // An address that already has a "?" is continued with "&".
    if (!request->params.empty()) {
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += encodeParams(request->params);
    }
    std::string verb = method.value_or("GET");
    std::transform(verb.begin(), verb.end(), verb.begin(), [](unsigned char c) { return std::toupper(c); });
    Registry& r = _registry();
    int id = r.nextId++;
    // Filed before sending, so that an answer arriving during the send call still finds its entry.
    r.pending.push_back({id, request, qorkit::Clock::current().timerStamp()});
    std::vector<platform::NativeBridge::HttpHeader> headers;
    for (const Header& h : request->headers) headers.push_back({h.header, h.value});
    platform::NativeBridge::sendHttpRequest(id, address, verb, request->postData, headers,
                                            static_cast<float>(request->cnxTimeout));
}

void Http::handleNativeHTTP(int id, int status, const std::optional<std::string>& data, int errorKind) {
    double now = qorkit::Clock::current().timerStamp();
    Registry& r = _registry();
    // Backwards, so removing the current entry never moves one not yet visited; entries added by a
    // callback lie behind the walk. Indexes are re-checked because a callback may send (and so grow
    // the list) or reset it.
    for (std::size_t i = r.pending.size(); i-- > 0;) {
        if (i >= r.pending.size()) continue;
        // A copy, because the erase below would destroy the original while its callbacks are still
        // needed.
        Pending entry = r.pending[i];
        const qorkit::Ref<Http>& req = entry.request;
        bool done = entry.gid == id;
        // Expiry is checked only when some answer arrives. With a timeout of 10, a request sent at
        // 5 expires if another's answer comes at 16. Its own answer is delivered however late, and
        // a timeout of 0 or less never expires.
        bool expired = !done && req->cnxTimeout > 0 && now - entry.dispatchedAt > req->cnxTimeout;
        if (!done && !expired) continue;
        r.pending.erase(r.pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (expired) {
            if (req->onError) req->onError("timeout");
        } else if (errorKind != 0) {
            if (req->onError) req->onError(std::to_string(errorKind));
        } else {
            // Any HTTP status, 404 included, arrives here, ahead of the data; onError is kept for
            // timeouts and the bridge's own error kinds.
            if (req->onStatus) req->onStatus(status);
            if (req->onData) req->onData(data);
        }
    }
}

std::size_t Http::pendingCount() { return _registry().pending.size(); }
int Http::nextId() { return _registry().nextId; }

void Http::resetForTests() {
    Registry& r = _registry();
    r.nextId = 1;
    // Waiting requests are dropped without any callback.
    r.pending.clear();
    r.sysInitialised = false;
}

}  // namespace kqcore::session
